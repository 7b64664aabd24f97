// The start-up of the main window: the start screen, the layout for the screen, the project, and
// the way from the start screen into the working window.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QVariant>

#include "engine/module1.h"
#include "engine/projectfile.h"
#include "engine/tablemodel.h"
#include "mainwindow/core/commandline.h"
#include "mainwindow/core/startup.h"
#include "mainwindow/form1.h"

namespace orq {

namespace {

// A picture file used only when it is longer than 200 bytes.
bool usablePicture(const std::string &path) {
  QFileInfo fi(QString::fromStdString(path));
  return fi.isFile() && fi.size() > 200;
}

} // namespace

void Form1::showStartPictures() {
  const std::string logo = app_.folders.ViaExe + "TradeMark.jpg";
  if (usablePicture(logo)) {
    QPixmap pm(QString::fromStdString(logo));
    if (!pm.isNull()) {
      ctl<QLabel>("Image1")->setPixmap(pm);
    }
  }
  const std::string start = app_.folders.ViaExe + "TradeMark-logo.jpg";
  if (usablePicture(start)) {
    QPixmap pm(QString::fromStdString(start));
    if (!pm.isNull()) {
      auto *image3 = ctl<QLabel>("Image3");
      image3->setScaledContents(true);
      image3->setPixmap(pm);
    }
  }
}

void Form1::showLastProject(const std::optional<LastProjectMenu> &last) {
  if (!last) {
    return;
  }
  QAction *menuLast = ctl<QAction>("MenuLast");
  menuLast->setProperty("Tag", QString::fromStdString(last->tag));
  menuLast->setText(QString::fromStdString(last->caption));
}

void Form1::setTabStripVisible(bool visible) {
  ctl<QFrame>("TabStrip1")->setVisible(visible);
  app_.table.TabStrip1Visible = visible;
}

void Form1::setPicture1Visible(bool visible) {
  ctl<QWidget>("Picture1")->setVisible(visible);
  app_.table.Picture1Visible = visible;
}

// The labels of the start screen at the bottom right of the start picture.
void Form1::placeStartLabels(int W) {
  int widths = 0;
  for (int i = 0; i < 3; ++i) {
    auto *l = ctl<QLabel>("Label19", i);
    l->setText(QString());
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->adjustSize();
    const QSize s = l->size().expandedTo(QSize(40, 20));
    controls_.place(l, 0, 0, s.width() * kTwipsPerPixel, s.height() * kTwipsPerPixel);
    widths += controls_.twips(l).width;
  }
  const TwipRect im = controls_.twips(ctl<QLabel>("Image3"));
  const int height = controls_.twips(ctl<QLabel>("Label19", 0)).height;
  int x = W - widths;
  for (int i = 0; i < 3; ++i) {
    auto *l = ctl<QLabel>("Label19", i);
    const TwipRect r = controls_.twips(l);
    controls_.place(l, x, im.top + im.height - height, r.width, r.height);
    x += r.width;
    l->setVisible(i < 2);
    l->raise();
    l->installEventFilter(this);
  }
}

namespace {
constexpr int kLeastBorder = 2;
} // namespace

MainWindowArea Form1::maximisedClientArea() {
  QScreen *screen = QGuiApplication::primaryScreen();
  const QRect avail = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
  const PixelSize working{avail.width(), avail.height()};
  const int menu = menuBar()->sizeHint().height();
  // The least frame a window manager gives a restored window: a title bar and thin borders.
  const FrameMargins least{kLeastBorder, style()->pixelMetric(QStyle::PM_TitleBarHeight), kLeastBorder, kLeastBorder};
  if (!isVisible()) {
    return MainWindowAreaFor(working, {}, least, menu, std::nullopt);
  }
  // A window manager maximises the window after it was shown and takes its title bar and frame
  // from the screen: wait until the client area stops changing, for a second and a half at most.
  QElapsedTimer waited;
  waited.start();
  QSize last;
  int steady = 0;
  while (waited.elapsed() < 1500 && steady < 5) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(20);
    const QSize now = client_->size();
    steady = now == last ? steady + 1 : 0;
    last = now;
  }
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  const FrameMargins frame{inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom()};
  // Without a window manager nothing maximises the window: it keeps its first small size, though
  // Qt counts it maximised. Only a client area near the working area's size was given by one.
  const bool maximised = last.width() >= working.width * 3 / 5 && last.height() >= working.height * 3 / 5;
  return MainWindowAreaFor(working, frame, least, menu,
                           maximised ? std::optional<PixelSize>({last.width(), last.height()}) : std::nullopt);
}

void Form1::Form_Load(const StartEnvironment &env, std::optional<int> innerWidth, std::optional<int> innerHeight) {
  loading_ = true;
  loadStart(env, innerWidth, innerHeight);
  loading_ = false;
  const std::function<void()> held = std::move(heldStartCommand_);
  heldStartCommand_ = nullptr;
  // The start-up may have continued by itself already (a named project, the EASE or 3D mode).
  if (held && startScreen_ && !startAborted_) {
    held();
  }
}

void Form1::startScreenCommand(const std::function<void()> &command) {
  if (!loading_) {
    command();
  } else if (!heldStartCommand_) {
    // The first gesture counts: it ends the start screen, so any later one would find none.
    heldStartCommand_ = command;
  }
}

void Form1::loadStart(const StartEnvironment &env, std::optional<int> innerWidth, std::optional<int> innerHeight) {
  // 1. Only "Continue" stays in the menu bar.
  for (int i = 0; i < 5; ++i) {
    ctl<QAction>("Menu", i)->setEnabled(false);
    ctl<QAction>("Menu", i)->setVisible(false);
  }
  // 2. The window and its timers. The window's own 24-point font serves only text printed on the
  // window itself, which nothing does; a Qt window would pass its font on to every control, which
  // keep the fonts of the layout, so it is not set on the widget.
  Timer1.start();
  Timer2.start();
  ctl<QPushButton>("Command33")->raise();

  // 5. Command line.
  const CommandLine cl = ParseCommandLine(env.argument, env.exeBaseName);
  textCommand_ = cl.TextCommand;
  app_.modes.ModeEASE = cl.ModeEASE;
  app_.modes.ModeLSPK = cl.ModeLSPK;
  app_.modes.Mode3D = cl.Mode3D;

  // 6. Constants.
  app_.Marge = MargeFor(kTwipsPerPixel);

  // 7-8. Folders and settings, with the last project in the menu.
  showLastProject(ReadFolders(app_, env));

  // 3. Start pictures (the program folder is known now).
  showStartPictures();

  // The client area of the maximised window.
  int W = innerWidth.value_or(0);
  int H = innerHeight.value_or(0);
  QSize least(TwipsToPixels(W), TwipsToPixels(H));
  if (!innerWidth || !innerHeight) {
    const MainWindowArea client = maximisedClientArea();
    W = client.inner.width * kTwipsPerPixel;
    H = client.inner.height * kTwipsPerPixel;
    least = QSize(client.minimum.width, client.minimum.height);
  }
  client_->setMinimumSize(least);
  client_->setMaximumSize(TwipsToPixels(W), TwipsToPixels(H));

  // 4. The start picture covers the window.
  controls_.place(ctl<QLabel>("Image3"), 0, 0, W, H);
  ctl<QLabel>("Image3")->show();

  // 9. The labels of the start screen.
  placeStartLabels(W);

  // 10. Layout.
  auto *progress = ctl<QLabel>("Label19", 0);
  progress->setText(QStringLiteral(" geometrie "));
  Layout(W, H);
  progress->setText(QStringLiteral(" FrameTab "));
  progress->setText(QStringLiteral(" initialize "));
  progress->adjustSize();

  // 11. The model lists, then the units.
  if (PrepareModelFiles(core_, lists_) == ModelFilesOutcome::EndProgram) {
    startAborted_ = true;
    return;
  }
  DefMesureA(app_.units, app_.units.UniteEspace);
  DefMesureB(app_.units, app_.units.UniteTaille);
  showUnits();

  // 12. The project named on the command line; else, or when that file was refused, the default
  // one, written first on a first start.
  bool named = false;
  if (!textCommand_.empty()) {
    Translation();
    setTabStripVisible(true);
    named = OpenNamedProject(core_, textCommand_, env.currentDirectory);
    setTabStripVisible(false);
  }
  if (!named && !FileExists(app_.folders.ViaExe + std::string(kDefaultProject))) {
    CreateDefaultProject(core_, listHooks_, lists_, env, [this] { Translation(); });
    ShowTable();
  }
  // 13. The model the list shows is the main model.
  LoadModelFile(lists_.text(ModelCombo::Combo1));
  ctl<QAction>("MenuOption")->setVisible(false);
  ShowTable();

  // 14. Continue at once for a named project and for the EASE and three-dimensional modes.
  if (!textCommand_.empty()) {
    MenuContinue_Click();
  }
  if (app_.modes.ModeEASE) {
    MenuContinue_Click();
  }
  if (app_.modes.Mode3D) {
    MenuContinue_Click();
  }
}

void Form1::Timer2_Timer() {
  // The time-out counts from the end of the start-up.
  if (loading_ || !startScreen_ || !app_.clock) {
    return;
  }
  if (timeout_.expired(app_.clock())) {
    MenuContinue_Click();
  }
}

void Form1::label19_Click(int Index) {
  StartModeFromLabel(app_.modes, Index);
  MenuContinue_Click();
}

void Form1::Image3_Click() { label19_Click(0); }

void Form1::MenuContinue_Click() {
  // 1. The EASE mode hides the main window at once.
  if (app_.modes.ModeEASE) {
    hide();
  }
  // 2. The module-editor mode.
  app_.modes.ModeLSPK = ModuleEditorMode(app_.modes, ctl<QAction>("MenuLSPK")->isChecked(), app_.folders.ViaExe);
  // 3. The start screen goes.
  setPicture1Visible(false);
  Timer2.stop();
  Timer1.start();
  ctl<QGroupBox>("Frame6")->hide();
  for (const char *n : {"MenuOption", "MenuLoad", "MenuContinue", "MenuEASE", "Menu3d"}) {
    ctl<QAction>(n)->setVisible(false);
  }
  for (int i = 0; i < 5; ++i) {
    ctl<QAction>("Menu", i)->setEnabled(true);
    ctl<QAction>("Menu", i)->setVisible(true);
  }
  ctl<QLabel>("Image3")->hide();
  for (int i = 0; i < 3; ++i) {
    ctl<QLabel>("Label19", i)->hide();
  }
  startScreen_ = false;
  // 4. Texts.
  Translation();
  // 5. The working parts.
  for (const char *n : {"StatusBar1", "Frame2", "Picture10", "Label5", "ToolBar1", "ToolBar2", "Image1"}) {
    ctl<QWidget>(n)->show();
  }
  setTabStripVisible(true);
  for (int k = 16; k >= 10; --k) {
    ctl<QFrame>("FrameTab", k)->show();
  }
  ctl<QFrame>("FrameTab", 11)->show();
  ctl<QPushButton>("TabStripOption", 15)->setVisible(app_.modes.ModeLSPK);
  // 6. Plane boxes, reference point, display mode and every row.
  ColourTribuneBoxes();
  MetNuage();
  ControleSon();
  RenouvelerTable(core_, -1);
  // 7. The planes tab and the 1000 Hz band.
  TabStripOption_Click(10);
  {
    auto *combo5 = ctl<QComboBox>("Combo5");
    const QSignalBlocker block(combo5);
    combo5->setCurrentIndex(11);
  }
  Combo5_Click();
  // 8. The default project, when no project is loaded yet.
  LoadProjectOnContinue(core_);
  // 9. Geometry, the drawing area and the fit of the view.
  SAPR();
  setPicture1Visible(true);
  MenuOptimum_Click();
  Slider_Change();
  MenuOptimum_Click();
  FasOptima();
  // 10. The splay option follows the project's automatic splay.
  if (const std::optional<int> option = SplayOptionToSelect(app_.project, ctl<QRadioButton>("Option6", 0)->isChecked(),
                                                            ctl<QRadioButton>("Option6", 1)->isChecked())) {
    auto *radio = ctl<QRadioButton>("Option6", *option);
    {
      const QSignalBlocker block(radio);
      radio->setChecked(true);
    }
    Option6_Click(*option);
  }
  ShowTable();
  // 11. The EASE window or the room view takes the place of the main window in its mode.
  if (app_.modes.ModeEASE && app_.windows.ShowEase) {
    app_.windows.ShowEase();
    return;
  }
  if (app_.modes.Mode3D && app_.windows.ShowRoomView) {
    app_.windows.ShowRoomView();
    return;
  }
  // A mode whose window is not linked: say so and stay in the main window.
  if (const std::string message = ModeNotAvailableMessage(app_.modes); !message.empty()) {
    show();
    core_.dlg.MsgBox(message, MsgButtons::OK, MsgIcon::Information);
  }
}

} // namespace orq
