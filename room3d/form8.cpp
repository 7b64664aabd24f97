#include "room3d/form8.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <iostream>

#include "engine/compat.h"
#include "engine/language.h"
#include "engine/state.h"
#include "engine/units.h"
#include "room3d/core/scenecommands.h"
#include "room3d/core/scenefile.h"
#include "room3d/form8panels.h"
#include "ui/canvaswidget.h"
#include "ui/focuschain.h"

namespace orq {

namespace {

QString q(const std::string &s) { return QString::fromStdString(s); }

// Pixels kept free for a window manager's border on each side of the restored window.
constexpr int kFrameAllowance = 8;

} // namespace

Form8::Form8(Application &app, Form1Core &core, RoomWindowLinks links, QWidget *parent)
    : QMainWindow(parent), app_(app), core_(core), links_(std::move(links)) {
  setObjectName(QStringLiteral("Form8"));
  buildDesign();
  buildMenus();
  connectControls();
  panels_ = std::make_unique<Form8Panels>(*this);
  connectMaps();
  Timer1.setInterval(2500);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

Form8::~Form8() = default;

CanvasWidget &Form8::picture1() const { return *ctl<CanvasWidget>("Picture1"); }

void Form8::Form_Load() {
  // A window loaded afresh starts without areas, selection, tool button or debug listing of its
  // own.
  ctl<QWidget>("Picture3")->hide();
  // The picture of an earlier opening goes: nothing shows there until this scene is loaded.
  picture1().canvas().Cls();
  picture1().update();
  app_.scene.Tapi.fill(TapiRecord{});
  app_.scene.TapiPresent.fill(0);
  sel_ = RoomSelection{};
  drawState_ = SceneDrawState{};
  LastToolButton.reset();
  panels_->reset();
  // 2. Caption, the loudspeaker style and the carefulness.
  setWindowTitle(QStringLiteral("ORQ (3d)"));
  ctl<QComboBox>("Combo1")->setCurrentIndex(1);
  {
    const QSignalBlocker block(ctl<QComboBox>("Combo2"));
    ctl<QComboBox>("Combo2")->setCurrentIndex(1);
  }
  Combo2_Click();
  // 3-4. Shown, then laid out for the inner area it gets; the window manager's frame may make that
  // smaller later, and every change of it lays the window out again.
  const QRect area = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                 : QRect(0, 0, 1280, 800);
  const int menuHeight = menuBar()->sizeHint().height();
  Layout(area.width() * kTwipsPerPixel, (area.height() - menuHeight) * kTwipsPerPixel);
  // Restored from maximised, the window keeps the working area less a title bar and frame rather
  // than the small size it was made with, where the tool bar and picture cannot show.
  if (!isVisible()) {
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    setGeometry(area.adjusted(kFrameAllowance, titleBar + kFrameAllowance, -kFrameAllowance, -kFrameAllowance));
  }
  showMaximized();
  layoutClient();
  // 6. The main window gives way.
  if (links_.HideMain) {
    links_.HideMain();
  }
  // 7. The bands, highest first; 1000 Hz selected.
  auto *combo5 = ctl<QComboBox>("Combo5");
  {
    const QSignalBlocker block(combo5);
    combo5->clear();
    for (auto it = Frequences.rbegin(); it != Frequences.rend(); ++it) {
      combo5->addItem(q(PlainNumber(*it) + " Hz"));
    }
    combo5->setCurrentIndex(11);
  }
  Combo5_Click();
  // 8. The start view.
  HScroll2_Change();
  VScroll2_Change();
  VScroll22_Change();
  // 9. The scene: the backup scene or the project converted.
  NullPainter quiet;
  RoomContext r{app_.scene, sel_, quiet, ctl<QCheckBox>("Check5", 3)->isChecked()};
  const SceneStart start = StartScene(r, core_, app_.modes, converted_);
  setWindowTitle(q(start.caption));
  loaded_ = true;
  Par2Scroll();
  // 10. The option boxes follow the scene, then the picture.
  Check1_Click(7);
  DessinTotale();
  ctl<QGroupBox>("Frame4")->hide();
  DessinTotale();
  Timer1.start();
}

void Form8::Form_Unload() {
  Timer1.stop();
  loaded_ = false;
  if (app_.modes.Mode3D) {
    return;
  }
  if (links_.RestoreMain) {
    links_.RestoreMain();
  }
}

void Form8::Command7_Click() {
  // The picture stands empty behind the dialog: the drawing and the markers lying on it.
  picture1().canvas().Cls();
  std::vector<QPointer<QWidget>> markers;
  for (QWidget *m : picture1().findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    if (!m->isHidden()) {
      m->hide();
      markers.emplace_back(m);
    }
  }
  picture1().repaint();
  NullPainter quiet;
  RoomContext r{app_.scene, sel_, quiet, ctl<QCheckBox>("Check5", 3)->isChecked()};
  blank_ = true; // a redraw asked for earlier waits until the dialog is gone
  const std::optional<std::string> caption = OpenScene(r, core_.dlg);
  blank_ = false;
  for (const QPointer<QWidget> &m : markers) {
    if (m) {
      m->show();
    }
  }
  if (caption) {
    setWindowTitle(q(*caption));
    Par2Scroll();
  }
  DessinTotale();
}

void Form8::Command20_Click() {
  CommitFocusedControl(this);
  if (const std::optional<std::string> caption = SaveSceneAs(app_.scene, core_.dlg)) {
    setWindowTitle(q(*caption));
  }
}

void Form8::MenuSave_Click() {
  CommitFocusedControl(this);
  SaveScene(app_.scene, core_.dlg);
}

void Form8::Command14_Click() {
  // The box being edited commits first, as leaving it for the button would: the frame's close, the
  // menu's "Close" and a termination request take no focus.
  CommitFocusedControl(this);
  switch (CloseRoom(app_.scene, app_.folders, app_.modes, core_.dlg)) {
  case CloseOutcome::Stay:
    return;
  case CloseOutcome::End:
    ending_ = true;
    Timer1.stop();
    if (links_.EndProgram) {
      links_.EndProgram();
    }
    return;
  case CloseOutcome::Unload:
    ending_ = true;
    close();
    ending_ = false;
    return;
  }
}

void Form8::Command14_MouseDown() {
  if (app_.modes.Mode3D || !links_.MainIcon) {
    return;
  }
  auto *close = ctl<QPushButton>("Command14");
  if (!command14Icon_) {
    command14Icon_ = close->icon();
  }
  close->setIcon(links_.MainIcon());
}

void Form8::Command14_MouseMove() {
  if (app_.modes.Mode3D) {
    ctl<QPushButton>("Command14")->setToolTip(QStringLiteral("Exit"));
  }
}

void Form8::Command14_MouseUp() {
  if (command14Icon_) {
    ctl<QPushButton>("Command14")->setIcon(*command14Icon_);
    command14Icon_.reset();
  }
}

bool Form8::WriteInsuranceNow() {
  CommitFocusedControl(this);
  std::string keptAs;
  const Status st = WriteSceneOver(app_.scene, InsuranceFile(app_.folders), keptAs);
  if (!st) {
    std::cerr << PickLanguage(st.message()) << '\n';
  } else if (!keptAs.empty()) {
    std::cerr << PickLanguage(KeptMessage(InsuranceFile(app_.folders), keptAs)) << '\n';
  }
  return st.ok();
}

void Form8::closeEvent(QCloseEvent *event) {
  if (!ending_ && app_.modes.Mode3D) {
    // The frame's close in the three-dimensional mode is the close command.
    event->ignore();
    Command14_Click();
    return;
  }
  Form_Unload();
  event->accept();
}

void Form8::Command4_Click() {
  if (links_.AddSnapshot) {
    links_.AddSnapshot(picture1().canvas().Image());
  }
}

void Form8::Command8_Click() {
  if (links_.ShowGallery) {
    links_.ShowGallery();
  }
}

void Form8::MenuCopy_Click() { picture1().canvas().CopyToClipboard(); }

} // namespace orq
