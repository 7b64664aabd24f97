// The command surface of the main window: menus, tool buttons, tabs, the overlay panels' close
// buttons and the closing of the window. Each method calls the command's logic and shows the result.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "engine/projectcommands.h"
#include "engine/projectfile.h"
#include "engine/unitcommands.h"
#include "mainwindow/core/menucommands.h"
#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"
#include "ui/focuschain.h"

namespace orq {

void Form1::connectCommands() {
  auto on = [this](const char *name, auto handler, int index = -1) {
    connect(ctl<QAction>(name, index), &QAction::triggered, this, handler);
  };
  on("MenuOptimum", [this] { MenuOptimum_Click(); });
  on("MenuClaire", [this] { MenuClaire_Click(); });
  on("MenuAxis", [this] { MenuAxis_Click(); });
  on("MenuMassif", [this] { MenuMassif_Click(); });
  on("MenuGrille", [this] { MenuGrille_Click(); });
  on("MenuDir", [this] { MenuDir_Click(); });
  on("MenuQuitter", [this] { MenuQuitter_Click(); });
  // A menu entry takes no focus: an entry that writes the project, or asks whether to save it,
  // commits the box being edited first, as leaving it would, so that what is written is what the
  // boxes hold after their commit.
  auto onWriting = [this, on](const char *name, auto handler) {
    on(name, [this, handler] {
      CommitFocusedControl(this);
      handler();
    });
  };
  onWriting("MenuNouveau", [this] { MenuNouveau_Click(); });
  onWriting("MenuOuvrir", [this] { MenuOuvrir_Click(); });
  onWriting("MenuGarder", [this] { MenuGarder_Click(); });
  onWriting("MenuGarderA", [this] { MenuGarderA_Click(); });
  onWriting("MenuDefault", [this] { MenuDefault_Click(); });
  onWriting("MenuLast", [this] { MenuLast_Click(); });
  on("MenuLiquidateur", [this] { MenuLiquidateur_Click(); });
  onWriting("MenuLaboratoire", [this] { MenuLaboratoire_Click(); });
  for (int i = 0; i < 4; ++i) {
    on(
        "MenuMM", [this, i] { MenuMM_Click(i); }, i);
  }
  for (int i = 0; i < 3; ++i) {
    on(
        "MenuMB", [this, i] { MenuMb_Click(i); }, i);
  }
  for (int k = 0; k < 2; ++k) {
    connect(ctl<QPushButton>("Command6", k), &QPushButton::clicked, this, [this, k] { Command6_Click(k); });
  }
  for (int i = 0; i < 3; ++i) {
    on(
        "MenuCopie", [this, i] { MenuCopie_Click(i); }, i);
  }
  ctl<QAction>("MenuCopie", 2)->setEnabled(false);
  for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 5, 12}) {
    connect(ctl<QPushButton>("Command5", i), &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
  }
  ctl<QPushButton>("Command9", 0)->setText(QStringLiteral("X"));
  for (int i = 0; i <= 2; ++i) {
    connect(ctl<QPushButton>("Command9", i), &QPushButton::clicked, this, [this, i] { Command9_Click(i); });
  }
  connect(ctl<QCheckBox>("Check3"), &QCheckBox::clicked, this, [this] { Check3_Click(); });
  connect(ctl<QPushButton>("Command4"), &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(ctl<QComboBox>("Combo5"), &QComboBox::highlighted, this, [this](int position) { combo5_Scroll(position); });
  // The list closing, chosen or not, leaves the band in force that its box shows.
  ctl<QComboBox>("Combo5")->view()->installEventFilter(this);
  // Moves over the strip with no button held also set its pointer.
  ctl<QFrame>("TabStrip1")->setMouseTracking(true);
  ctl<QFrame>("TabStrip1")->installEventFilter(this);
  // The work of these entries and buttons comes with the level map, the report, the section
  // view's windows; until then they are not offered.
  for (const char *name : {"MenuStart", "MenuRapport", "MenuDiagramme", "MenuCoPo", "MenuCoLi"}) {
    ctl<QAction>(name)->setEnabled(false);
  }
  for (int i : {5, 6, 7}) {
    ctl<QPushButton>("Command5", i)->setEnabled(false);
  }
  connectReport();
  connect(ctl<QPushButton>("Command12"), &QPushButton::clicked, this, [this] { Command12_Click(); });
  connect(ctl<QPushButton>("Command16", 0), &QPushButton::clicked, this, [this] { Command16_Click(0); });
  for (int i = 0; i < 2; ++i) {
    connect(ctl<QPushButton>("Command21", i), &QPushButton::clicked, this, [this, i] { Command21_Click(i); });
  }
}

void Form1::TabStripOption_Click(int Index) {
  ctl<QWidget>("Picture9")->hide();
  for (int k = 10; k <= 16; ++k) {
    ctl<QPushButton>("TabStripOption", k)->setChecked(k == Index);
    ctl<QFrame>("FrameTab", k)->setVisible(k == Index);
  }
  if (orq::TabStripOption_Click(core_, app_.engine, lists_, Index)) {
    ctl<QPushButton>("TabStripOption", 15)->hide();
  }
  ShowTable();
}

void Form1::tabStripMouse(QEvent *event) {
  if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease) {
    return;
  }
  const auto *me = static_cast<QMouseEvent *>(event);
  const TwipRect modules = controls_.twips(ctl<QPushButton>("TabStripOption", 15));
  const Qt::MouseButtons buttons = event->type() == QEvent::MouseMove ? me->buttons() : me->button();
  const int button = buttons == Qt::RightButton ? 2 : (buttons == Qt::LeftButton ? 1 : 0);
  const int shift = me->modifiers() == Qt::ControlModifier ? 2 : 0;
  const bool gesture =
      HiddenTabGesture(modules.left, modules.width, me->position().x() * kTwipsPerPixel, button, shift);
  if (event->type() == QEvent::MouseMove) {
    ctl<QFrame>("TabStrip1")->setCursor(gesture ? Qt::SizeAllCursor : Qt::ArrowCursor);
  } else {
    TabStrip1_MouseUp(app_.folders, app_.settings, gesture);
  }
}

void Form1::Combo5_Click() {
  auto *combo = ctl<QComboBox>("Combo5");
  orq::Combo5_Click(core_, app_.engine, combo->currentIndex(), combo->count());
}

void Form1::combo5_Scroll(int position) {
  orq::combo5_Scroll(app_.project, position, ctl<QComboBox>("Combo5")->count());
}

void Form1::combo5ListClosed() {
  auto *combo = ctl<QComboBox>("Combo5");
  orq::combo5_Scroll(app_.project, combo->currentIndex(), combo->count());
}

void Form1::Command5_Click(int Index) {
  switch (Index) {
  case 0:
    MenuNouveau_Click();
    break;
  case 1:
    MenuOuvrir_Click();
    break;
  case 2:
    MenuGarderA_Click();
    break;
  case 3:
    ImportBunch(core_, ViaImport_);
    afterProjectCommand();
    break;
  case 6:
    MenuRapport_Click();
    break;
  case 7:
    MenuDiagramme_Click();
    break;
  case 10:
    ExportBunch(core_, ViaImport_);
    afterProjectCommand();
    break;
  case 4: {
    const QRect p1 = ctl<QWidget>("Picture1")->geometry();
    QMenu *clipboard = ctl<QAction>("MenuEchange")->menu();
    const QPoint centre = ctl<QWidget>("Picture1")->parentWidget()->mapToGlobal(p1.center());
    clipboard->popup(centre - QPoint(clipboard->sizeHint().width() / 2, 0));
    break;
  }
  case 8:
    MenuMassif_Click();
    break;
  case 5:
    MenuStart_Click();
    break;
  case 12:
    MenuQuitter_Click();
    break;
  default:
    break;
  }
}

void Form1::Command9_Click(int) {
  if (auto *marker = controls_.find<QWidget>("Shape2")) {
    marker->hide();
  }
  ctl<QGroupBox>("Frame6")->hide();
  ctl<QAction>("MenuCopie", 2)->setEnabled(false);
  // The album view closes with the panels (its copy buttons show only while it is open).
  if (!ctl<QPushButton>("Command21", 0)->isHidden()) {
    Command16_Click(0);
  }
  ctl<QGroupBox>("Frame11")->hide();
  ctl<QWidget>("Picture9")->hide();
  auto *graf = ctl<QCheckBox>("Check3");
  if (graf->isChecked()) {
    {
      const QSignalBlocker block(graf);
      graf->setChecked(false);
    }
    Check3_Click();
  }
}

void Form1::Check3_Click() {
  if (!ctl<QCheckBox>("Check3")->isChecked()) {
    Command9_Click(1);
  }
}

void Form1::Command4_Click() { MenuOptimum_Click(); }

void Form1::MenuDir_Click() {
  if (app_.windows.ShowFolders) {
    app_.windows.ShowFolders();
  }
}

void Form1::MenuCopie_Click(int Index) {
  QApplication::clipboard()->clear();
  const char *pictures[] = {"Picture1", "PictureFrec", "Picture6"};
  if (Index >= 0 && Index < 3) {
    ctl<CanvasWidget>(pictures[Index])->canvas().CopyToClipboard();
  }
}

void Form1::MenuClaire_Click() { Clair(); }

// The entry is checkable: its tick has already changed when the procedure runs, and the drawing
// reads it.
void Form1::MenuAxis_Click() {
  Clair();
  // The section drawn again over the redraw, in the redraw's order: grid, planes, array.
  SAPR();
  DessinGrille();
  DessinTribunes();
  DessinBatterie();
}

// The entry is checkable: its tick has already changed when the procedure runs.
void Form1::MenuGrille_Click() {
  const QAction *grid = ctl<QAction>("MenuGrille");
  for (const char *name : {"GrilleV", "GrilleH"}) {
    std::vector<QFrame *> lines;
    std::vector<std::string> marks;
    for (int i = 0; auto *line = controls_.find<QFrame>(name, i); ++i) {
      lines.push_back(line);
      marks.push_back(line->property("Tag").toString().toStdString());
    }
    const std::vector<bool> shown = GridLinesShown(grid->isChecked(), marks);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      lines[i]->setVisible(shown[i]);
    }
  }
}

void Form1::MenuQuitter_Click() {
  if (app_.modes.Depuis3D) {
    // Back to the room view, which keeps the project; it comes with the room view, with the box
    // being edited committed first.
    CommitFocusedControl(this);
    hide();
    Timer1.stop();
    app_.modes.Depuis3D = false;
    return;
  }
  close();
}

void Form1::Form_Unload(bool &cancel) {
  const bool saveEnabled = ctl<QAction>("MenuGarder")->isEnabled() && !app_.engine.ProjectSaveDisabled;
  const UnloadAction action =
      FormUnloadAction(Timer2.isActive(), saveEnabled, app_.modes.Depuis3D, [this] { return UnloadAllowed(core_); });
  switch (action) {
  case UnloadAction::ReturnToRoomView:
    cancel = true;
    MenuQuitter_Click();
    break;
  case UnloadAction::Stay:
    cancel = true;
    break;
  case UnloadAction::CloseSilently:
  case UnloadAction::End:
    cancel = false;
    break;
  }
}

void Form1::closeEvent(QCloseEvent *event) {
  // A running level map or search is stopped first; the window closes once it has ended.
  if (levelMapCloseRequest() || stopSearchBeforeClose()) {
    event->ignore();
    return;
  }
  // A close that comes while this one asks is this one (a close box or a termination request):
  // the question up is the one answer.
  if (closeAsking_) {
    event->ignore();
    return;
  }
  bool cancel = false;
  closeAsking_ = true;
  // The box being edited commits first, as leaving it would: a refused value brings its message
  // and the former text back before the question, and Yes writes what the boxes then hold.
  CommitFocusedControl(this);
  Form_Unload(cancel);
  closeAsking_ = false;
  if (cancel) {
    event->ignore();
    return;
  }
  event->accept();
  RemoveScratchFolder(app_.folders);
  // The program ends with its main window, whatever other window is open.
  if (app_.windows.EndProgram) {
    app_.windows.EndProgram();
  } else {
    QCoreApplication::quit();
  }
}

void Form1::afterProjectCommand() { ShowTable(); }

void Form1::MenuNouveau_Click() {
  orq::MenuNouveau_Click(core_);
  afterProjectCommand();
}

void Form1::MenuOuvrir_Click() {
  orq::MenuOuvrir_Click(core_);
  afterProjectCommand();
}

void Form1::MenuGarder_Click() {
  orq::MenuGarder_Click(core_);
  afterProjectCommand();
}

void Form1::MenuGarderA_Click() {
  orq::MenuGarderA_Click(core_);
  afterProjectCommand();
}

void Form1::MenuDefault_Click() {
  orq::MenuDefault_Click(core_);
  afterProjectCommand();
}

void Form1::MenuLast_Click() {
  orq::MenuLast_Click(core_, ctl<QAction>("MenuLast")->property("Tag").toString().toStdString());
  afterProjectCommand();
}

void Form1::MenuLiquidateur_Click() { orq::MenuLiquidateur_Click(core_, FichierRapport_); }

void Form1::showUnits() {
  const auto show = [this](const UnitMenuShown &shown, const char *entries, int count, int button) {
    if (!shown.ticked) {
      return;
    }
    for (int i = 0; i < count; ++i) {
      QAction *entry = ctl<QAction>(entries, i);
      entry->setCheckable(true);
      entry->setChecked(i == *shown.ticked);
    }
    ctl<QPushButton>("Command6", button)->setText(QString::fromStdString(shown.button));
  };
  show(SpaceUnitShown(app_.units), "MenuMM", 4, 0);
  show(SizeUnitShown(app_.units), "MenuMB", 3, 1);
}

void Form1::MenuMM_Click(int Index) {
  orq::MenuMM_Click(core_, Index);
  showUnits();
  ShowTable();
}

void Form1::MenuMb_Click(int Index) {
  orq::MenuMb_Click(core_, Index);
  showUnits();
  ShowTable();
}

void Form1::Command6_Click(int Index) {
  QMenu *units = ctl<QAction>(Index == 0 ? "MenuMesure" : "MenuMesureB")->menu();
  units->exec(QCursor::pos());
  orq::Command6_Click(core_, app_.settings, app_.LangueRusse);
  ShowTable();
}

} // namespace orq
