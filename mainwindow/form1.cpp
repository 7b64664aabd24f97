#include "mainwindow/form1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QUrl>

#include "engine/autosplay.h"
#include "engine/compat.h"
#include "engine/geometry.h"
#include "engine/modelfile.h"
#include "engine/planes.h"
#include "engine/reference.h"
#include "engine/version.h"
#include "mainwindow/core/tabcommands.h"
#include "mainwindow/core/viewcommands.h"
#include "mainwindow/tabpanels.h"
#include "ui/canvaswidget.h"
#include "ui/focuschain.h"

namespace orq {

namespace {

// Every question gets its safe answer: OK where that is the only button, otherwise No or Cancel.
class SilentDialogs : public Dialogs {
public:
  MsgAnswer MsgBox(const std::string &, MsgButtons buttons, MsgIcon, const std::string &) override {
    switch (buttons) {
    case MsgButtons::OK:
      return MsgAnswer::OK;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel:
      return MsgAnswer::Cancel;
    case MsgButtons::YesNo:
      break;
    }
    return MsgAnswer::No;
  }
  std::optional<std::string> InputBox(const std::string &, const std::string &, const std::string &) override {
    return std::nullopt;
  }
  std::optional<int> ChooseModel(const std::vector<std::string> &, int current) override { return current; }
};

Dialogs &dialogsOf(Application &app, std::unique_ptr<Dialogs> &own) {
  if (app.dialogs != nullptr) {
    return *app.dialogs;
  }
  own = std::make_unique<SilentDialogs>();
  return *own;
}

bool hasSectionScale(const TableModel &t) {
  return t.Picture1Scale.Right != t.Picture1Scale.Left && t.Picture1Scale.Top != t.Picture1Scale.Bottom;
}

} // namespace

Form1::Form1(Application &app, QWidget *parent)
    : QMainWindow(parent),
      app_(app), core_{app.project, app.folders, app.table, app.units, dialogsOf(app, ownDialogs_), {}},
      listHooks_(core_, app.engine), lists_(app.project, app.folders, core_.dlg, listHooks_) {
  Form1Hooks &h = core_.hooks;
  h.Clair = [this] { Clair(); };
  h.MenuOptimum_Click = [this] { MenuOptimum_Click(); };
  h.StampModelRecord = [](Modele &m) { orq::StampModelRecord(m); };
  h.ChoixModele = [this](const std::string &name) {
    std::string text = name;
    lists_.ChoixModele(text, app_.folders.ViaFichierLLA);
  };
  h.ModeleKept = [this] { lists_.SelectModelInMemory(); };
  h.SAPR = [this] {
    SAPR();
    return Status::success();
  };
  h.ControleSon = [this] { ControleSon(); };
  h.MetNuage = [this] { MetNuage(); };
  h.Slider_Change = [this] { Slider_Change(); };
  h.DessinBatterie = [this] { DessinBatterie(); };
  h.DessinModele = [this](int Index) { DessinModele(Index); };
  h.DessinBandeTribunes = [this] { DessinBandeTribunes(); };
  h.ClearStatus = [this] { ClearStatus(); };
  h.ProjectSaveBanned = [this] { return app_.engine.ProjectSaveDisabled; };
  // Another project in place of a split one may be saved again, and its edits are asked about.
  h.ProjectReplaced = [this] {
    if (app_.engine.ProjectSaveDisabled) {
      app_.engine.ProjectSaveDisabled = false;
      ShowSaveCommands();
    }
  };
  h.UpdateLastProject = [this](const std::string &path) {
    if (app_.settings != nullptr) {
      showLastProject(UpdateLastProject(*app_.settings, path));
    }
  };
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(version::ProductName));
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("Form1Client"));
  setCentralWidget(client_);
  buildMenus();
  buildDesign();
  connectCommands();
  panels_ = MakeForm1TabPanels(*this, controls_, app_, lists_);
  connectOptimisation();
  connectViews();
  connectLevelMap();
  // The read-out refreshes ten times a second; each tick computes afresh.
  Timer1.setInterval(100);
  Timer2.setInterval(18);
  connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
  // The refreshes consult the window's own visibility flags of these two controls.
  app_.table.TabStrip1Visible = !ctl<QFrame>("TabStrip1")->isHidden();
  app_.table.Picture1Visible = !ctl<QWidget>("Picture1")->isHidden();
}

Form1::~Form1() = default;

QWidget *Form1::widget(const QString &name, int index) const { return controls_.find<QWidget>(name, index); }
QAction *Form1::action(const QString &name, int index) const { return controls_.find<QAction>(name, index); }

void Form1::ShowTable() {
  for (const auto &panel : panels_) {
    panel->show();
  }
  const TableModel &t = app_.table;
  // The splay option on the tool bar shows the project's splay: automatic while the target is 0 or
  // more. Set from here it is no click: the project already holds the state.
  if (t.Picture1Visible) {
    auto *splay = ctl<QRadioButton>("Option6", app_.project.VerDispersion >= 0 ? 0 : 1);
    const QSignalBlocker block(splay);
    splay->setChecked(true);
  }
  ctl<QAction>("MenuLaboratoire")->setVisible(t.MenuLaboratoireVisible);
  ShowSaveCommands();
  if (!t.Caption.empty()) {
    setWindowTitle(QString::fromStdString(t.Caption));
  }
}

void Form1::connectEdits() {
  if (editsConnected_) {
    return;
  }
  editsConnected_ = true;
  for (const auto &panel : panels_) {
    panel->connectControls();
  }
  for (int k = 0; k < 2; ++k) {
    connect(ctl<QRadioButton>("Option6", k), &QRadioButton::clicked, this, [this, k] { Option6_Click(k); });
  }
}

void Form1::SAPR() {
  // The plane check boxes follow the active flags on every solve. Setting them from here is not a
  // user's click: the flags already hold the state, so only the boxes' colours are brought along.
  bool changed = false;
  for (int p = 0; p < 7; ++p) {
    auto *check = ctl<QCheckBox>("CheckTri", p);
    const QSignalBlocker block(check);
    changed = changed || check->isChecked() != app_.project.TribuneActive[p];
    check->setChecked(app_.project.TribuneActive[p]);
  }
  if (changed) {
    ColourTribuneBoxes();
  }
  orq::SAPR(app_.project, app_.engine);
}

void Form1::Clair() {
  if (!app_.table.Picture1Visible) {
    return;
  }
  clairReset();
  ++clairCount_;
  const bool drawn = orq::Clair(core_, app_.engine, [this] {
    DessinGrille();
    DessinTribunes();
    DessinBatterie();
    // The levels along the planes and their statistics, shown while their picture shows. A step of
    // the optimisation samples them itself after this redraw.
    if (!app_.engine.OptimaEnCours) {
      BlizSonTribun(false, false);
    }
  });
  if (drawn) {
    clairFinish();
    ctl<QAction>("MenuLaboratoire")->setVisible(app_.table.MenuLaboratoireVisible);
    // A redraw closes the overlay panels.
    Command9_Click(1);
  }
}

void Form1::MenuOptimum_Click() {
  const std::optional<SliderPositions> s = orq::MenuOptimum_Click(core_);
  if (!s) {
    return;
  }
  // A bar set from code runs its change handler at once when its value changes.
  auto *sliderH = ctl<QScrollBar>("SliderH");
  auto *sliderV = ctl<QScrollBar>("SliderV");
  if (sliderH->value() != s->horizontal) {
    const QSignalBlocker bh(sliderH);
    sliderH->setValue(s->horizontal);
    SliderH_Change();
  }
  if (sliderV->value() != s->vertical) {
    const QSignalBlocker bv(sliderV);
    sliderV->setValue(s->vertical);
    SliderV_Change();
  }
}

void Form1::Slider_Change() {
  // The redraw of the mapping already refreshed the reference point (unless an optimisation
  // runs) and the band plot on these inputs; they are not repeated.
  const long redraws = clairCount_;
  RenouvelerVariables(core_);
  if (redraws == clairCount_ || app_.engine.OptimaEnCours) {
    MetNuage();
  }
  if (redraws == clairCount_) {
    DessinBandeTribunes();
  }
}

void Form1::MetNuage() {
  // The marker is centred on the reference point, in the section view's scale.
  auto *nuage = ctl<QLabel>("Nuage");
  const Canvas &c = ctl<CanvasWidget>("Picture1")->canvas();
  if (hasSectionScale(app_.table)) {
    nuage->adjustSize();
    nuage->move(static_cast<int>(c.ToPixelX(app_.project.PointRef.Y)) - (nuage->width() / 2),
                static_cast<int>(c.ToPixelY(app_.project.PointRef.Z)) - (nuage->height() / 2));
  }
  if (orq::MetNuage(app_.project, app_.engine)) {
    for (SplLabel &l : Overlay.SPL) {
      l.Visible = false;
    }
    for (int i = 0; i <= 40; ++i) {
      ctl<QLabel>("SPL", i)->hide();
    }
  }
}

void Form1::ControleSon() {
  orq::ControleSon(app_.engine);
  const EngineState &e = app_.engine;
  for (const auto &[name, on] : {std::pair{"MenuLigne", e.ModeLigne}, std::pair{"MenuCarte", e.ModeCouleur}}) {
    QAction *a = ctl<QAction>(name);
    a->setCheckable(true);
    a->setChecked(on);
  }
}

void Form1::CheckTri_Click(int Index) {
  if (Index < 0 || Index > 6) {
    return;
  }
  orq::CheckTri_Click(core_, Index, ctl<QCheckBox>("CheckTri", Index)->isChecked());
  ShowTable();
}

void Form1::ColourTribuneBoxes() {
  orq::ColourTribuneBoxes(core_);
  ShowTable();
}

void Form1::Option6_Click(int Index) {
  orq::Option6_Click(core_, Index);
  ShowTable();
}

void Form1::Check6_Click() {
  orq::Check6_Click(core_, ctl<QCheckBox>("Check6")->isChecked());
  ShowTable();
}

void Form1::Command19_Click() {
  orq::Command19_Click(core_);
  ShowTable();
}

void Form1::LoadModelFile(const std::string &name) { LoadMainModel(core_, listHooks_, name); }

void Form1::MenuPropose_Click() {
  if (app_.windows.ShowAbout) {
    app_.windows.ShowAbout();
  }
}

QPixmap Form1::startPicture() const { return ctl<QLabel>("Image3")->pixmap(); }

void Form1::MenuContenu_Click() {
  const QString path = QString::fromStdString(app_.folders.ViaHelp + "QM58.hlp");
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Form1::focusNextPrevChild(bool next) { return FocusNextSeen(this, next); }

bool Form1::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ctl<QFrame>("TabStrip1")) {
    tabStripMouse(event);
    return QMainWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::Hide && watched == ctl<QComboBox>("Combo5")->view()) {
    combo5ListClosed();
    return QMainWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseMove && watched->objectName() == QLatin1String("FrameTab")) {
    FrameTab_MouseMove(watched->property("Index").toInt());
    return QMainWindow::eventFilter(watched, event);
  }
  if (!startScreen_ || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto *me = static_cast<QMouseEvent *>(event);
  const bool press = event->type() == QEvent::MouseButtonPress;
  if (watched == ctl<QLabel>("Image3")) {
    if (press && me->button() == Qt::MiddleButton) {
      startScreenCommand([this] { label19_Click(2); });
    } else if (!press && me->button() == Qt::LeftButton) {
      startScreenCommand([this] { Image3_Click(); });
    }
    return true;
  }
  for (int i = 0; i < 2; ++i) {
    if (watched != ctl<QLabel>("Label19", i)) {
      continue;
    }
    if (press && i == 0 && me->button() == Qt::RightButton) {
      // The pop-up of the start screen has no entries: nothing to show.
    } else if (!press && me->button() == Qt::LeftButton) {
      startScreenCommand([this, i] { label19_Click(i); });
    }
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

} // namespace orq
