// The main window's controls and menus, built from the design table.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include "engine/version.h"
#include "mainwindow/brandpicture.h"
#include "mainwindow/core/form1design.h"
#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"
#include "ui/controlfactory.h"

namespace orq {

namespace {

// The start picture the window carries when no picture file replaces it.
QPixmap builtInStartPicture() {
  // The picture is drawn at a fixed 960 by 600 size. Image3 stretches it to its own size through
  // setScaledContents, so these numbers set only its resolution.
  QPixmap pm(960, 600);
  QPainter p(&pm);
  QLinearGradient g(0, 0, 0, 600);
  g.setColorAt(0, QColor(20, 30, 60));
  g.setColorAt(1, QColor(70, 90, 140));
  p.fillRect(pm.rect(), g);
  p.setPen(QColor(230, 235, 245));
  QFont f = p.font();
  f.setPointSize(72);
  f.setBold(true);
  p.setFont(f);
  // The name is centred in the rect with 120 pixels cut off its bottom, rows 0 to 480, so it sits
  // 60 pixels above the middle. The version line below is centred in rows 200 to 600, so it sits
  // 100 pixels below the middle.
  p.drawText(pm.rect().adjusted(0, 0, 0, -120), Qt::AlignCenter, QString::fromUtf8(version::ProductName));
  f.setPointSize(18);
  f.setBold(false);
  p.setFont(f);
  p.drawText(
      pm.rect().adjusted(0, 200, 0, 0), Qt::AlignCenter,
      QStringLiteral("Line array design  %1.%2.%3").arg(version::Major).arg(version::Minor).arg(version::Revision));
  return pm;
}

// What a control needs beyond its kind, by its name.
void finishControl(QWidget *w, const std::string &name) {
  // Each name matches at most one branch, and names not listed keep what CreateControl gave them.
  // Each cast relies on the design table creating that name with the kind cast to, such as VarPar
  // as a line edit.
  if (name == "VarPar") {
    static_cast<QLineEdit *>(w)->setMaxLength(12);
  } else if (name == "SPL") {
    w->setAttribute(Qt::WA_TranslucentBackground);
  } else if (name == "FrameTab") {
    w->setMouseTracking(true);
  } else if (name == "Command9" && w->property("Index").toInt() == 2) {
    // The module drawing's close button.
    static_cast<QPushButton *>(w)->setText(QStringLiteral("x"));
  } else if (name == "Frame6" || name == "Frame11") {
    // Panels laid over others: nothing beneath may show through them.
    w->setAutoFillBackground(true);
  } else if (name == "Command5") {
    const int index = w->property("Index").toInt();
    // Of the Command5 buttons, only indices 3 and 10 get a text and the smaller font. The others
    // are left as created.
    if (index == 3 || index == 10) {
      auto *b = static_cast<QPushButton *>(w);
      b->setText(index == 3 ? QStringLiteral("Im port") : QStringLiteral("Ex port"));
      QFont small = b->font();
      small.setPointSize(8);
      b->setFont(small);
    }
  } else if (name == "TabStripOption") {
    QFont small = w->font();
    small.setPointSize(8);
    w->setFont(small);
  } else if (name == "Label10") {
    static_cast<QLabel *>(w)->setFrameShape(QFrame::Panel);
    static_cast<QLabel *>(w)->setFrameShadow(QFrame::Sunken);
    // The read-outs hold a point's two coordinates on a 1024-pixel screen.
    QFont small = w->font();
    small.setPointSize(8);
    w->setFont(small);
  } else if (name == "Label5") {
    auto *l = static_cast<QLabel *>(w);
    l->setText(QStringLiteral("SORVANE\nsound technologies"));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setAutoFillBackground(true);
    QFont small = l->font();
    small.setPointSize(7);
    l->setFont(small);
  } else if (name == "Image1") {
    static_cast<QLabel *>(w)->setPixmap(BrandPicture(96, 60, 20, QStringLiteral("HXQ")));
    static_cast<QLabel *>(w)->setScaledContents(true);
  } else if (name == "Image3") {
    static_cast<QLabel *>(w)->setPixmap(builtInStartPicture());
    static_cast<QLabel *>(w)->setScaledContents(true);
  } else if (name == "Check3") {
    static_cast<QCheckBox *>(w)->setText(QStringLiteral("graf"));
  } else if (name == "Option10") {
    // Relative levels are chosen at start.
    const bool relative = w->property("Index").toInt() == 1;
    static_cast<QRadioButton *>(w)->setText(relative ? QStringLiteral("Rel") : QStringLiteral("Max"));
    static_cast<QRadioButton *>(w)->setChecked(relative);
  } else if (name == "Label19") {
    static_cast<QLabel *>(w)->setText(QStringLiteral("Label19"));
  }
}

} // namespace

// Single controls are built first, then ranges, then tab runs, then signals. parentOf looks each
// parent up by name, so a parent must already exist: a table entry must come after its parent, and
// ranges can rely on any single control. Tab order and connections need every control built.
void Form1::buildDesign() {
  auto parentOf = [this](const std::string &key) -> QWidget * {
    // An empty parent key puts the control on the window's client area.
    if (key.empty()) {
      return client_;
    }
    const ControlName c = ParseControlKey(key);
    return ctl<QWidget>(c.name.c_str(), c.index);
  };
  auto create = [this, &parentOf](ControlKind kind, const std::string &parent, const std::string &name, int index) {
    QWidget *w = CreateControl(kind, parentOf(parent));
    controls_.add(w, QString::fromStdString(name), index);
    finishControl(w, name);
    return w;
  };
  for (const DesignControl &c : Form1Design()) {
    QWidget *w = create(c.kind, c.parent, c.name, c.index);
    if (c.icon != ControlIcon::None) {
      static_cast<QPushButton *>(w)->setIcon(ToolButtonIcon(style(), c.icon));
    }
    // A place equal to a default TwipRect means the table gives none, and such a control stays
    // where it was created until applyLayout places it.
    if (c.place != TwipRect{}) {
      controls_.place(w, c.place);
    }
    if (c.hidden) {
      w->hide();
    }
  }
  // Each index from first to last inclusive creates one control per member, all under the range's
  // parent. For example, first 0, last 2 and two members make six controls, ordered by index. If
  // last is below first, nothing is made.
  for (const DesignRange &r : Form1Ranges()) {
    for (int i = r.first; i <= r.last; ++i) {
      for (const RangeMember &m : r.members) {
        QWidget *w = create(m.kind, r.parent, m.name, i);
        if (m.kind == ControlKind::HLine || m.kind == ControlKind::VLine) {
          w->hide();
        }
      }
    }
  }
  for (const std::vector<std::string> &run : Form1TabRuns()) {
    // The run is chained pair by pair: A, B, C sets A before B, then B before C. A run of one
    // entry or none sets nothing.
    for (std::size_t i = 1; i < run.size(); ++i) {
      const ControlName before = ParseControlKey(run[i - 1]);
      const ControlName after = ParseControlKey(run[i]);
      QWidget::setTabOrder(ctl<QWidget>(before.name.c_str(), before.index),
                           ctl<QWidget>(after.name.c_str(), after.index));
    }
  }
  // activated fires only on a user's choice, not when code changes the current index, as Layout's
  // clear and refill do.
  connect(ctl<QComboBox>("Combo5"), &QComboBox::activated, this, [this](int) { Combo5_Click(); });
  // The seven tab buttons 10 to 16 each pass their own index.
  for (int k = 10; k <= 16; ++k) {
    connect(ctl<QPushButton>("TabStripOption", k), &QPushButton::clicked, this, [this, k] { TabStripOption_Click(k); });
  }
  // Events of Image3 and of the tab panels go to Form1::eventFilter.
  ctl<QLabel>("Image3")->installEventFilter(this);
  // A move over a panel, not over its controls (the panels track the mouse without a button).
  for (int k = 10; k <= 16; ++k) {
    ctl<QFrame>("FrameTab", k)->installEventFilter(this);
  }
}

QAction *Form1::makeAction(QMenu *menu, const QString &name, int index) {
  // The name is also the entry's first text. The entry is registered under name and index so that
  // ctl and control can find it later.
  auto *a = menu->addAction(name);
  controls_.add(a, name, index);
  return a;
}

QMenu *Form1::makeMenu(QMenu *parentMenu, const QString &name, int index) {
  // A null parentMenu puts the menu on the menu bar itself, otherwise it becomes a submenu.
  QMenu *m = parentMenu != nullptr ? parentMenu->addMenu(name) : menuBar()->addMenu(name);
  m->setObjectName(name);
  // A menu is registered by its menuAction, which is how ctl<QAction>("Menu", i) reaches the
  // top-level menus below.
  controls_.add(m->menuAction(), name, index);
  return m;
}

void Form1::buildMenus() {
  // Entries that are never shown carry no command; they exist so their texts have a place.
  auto hidden = [](QAction *a) { a->setVisible(false); };
  // The five top-level menus share the name "Menu" and differ only by index, 0 to 4.
  QMenu *file = makeMenu(nullptr, "Menu", 0);
  makeAction(file, "MenuNouveau");
  makeAction(file, "MenuOuvrir");
  makeAction(file, "MenuDir");
  file->addSeparator();
  makeAction(file, "MenuGarder");
  makeAction(file, "MenuGarderA");
  makeAction(file, "MenuDefault");
  file->addSeparator();
  QMenu *echange = makeMenu(file, "MenuEchange");
  for (int i = 0; i < 3; ++i) {
    makeAction(echange, "MenuCopie", i);
  }
  file->addSeparator();
  // MenuLast_Click reads this entry's Tag property, not its text.
  makeAction(file, "MenuLast")->setText(QStringLiteral("--"));
  file->addSeparator();
  makeAction(file, "MenuQuitter");
  // Translation reads MenuDebug's tick to decide which captions show, so the entry must stay
  // checkable even while hidden.
  for (const char *n : {"MenuDebug", "MenuLSPK"}) {
    QAction *a = makeAction(file, n);
    a->setCheckable(true);
    hidden(a);
  }

  QMenu *view = makeMenu(nullptr, "Menu", 1);
  makeAction(view, "MenuOptimum");
  makeAction(view, "MenuClaire");
  QAction *axis = makeAction(view, "MenuAxis");
  axis->setText(QStringLiteral("Axis"));
  axis->setCheckable(true);
  // Axis starts ticked.
  axis->setChecked(true);
  makeAction(view, "MenuGrille")->setCheckable(true);
  view->addSeparator();
  makeAction(view, "MenuDiagramme");
  makeAction(view, "MenuMassif");

  QMenu *calc = makeMenu(nullptr, "Menu", 2);
  QMenu *couverture = makeMenu(calc, "MenuCouverture");
  // Hiding the submenu's entry keeps its three actions registered and reachable by name.
  hidden(couverture->menuAction());
  for (const char *n : {"MenuLigne", "MenuCarte", "MenuSpectre"}) {
    makeAction(couverture, n);
  }
  makeAction(calc, "MenuStart");
  hidden(makeAction(calc, "MenuDistribution"));
  hidden(makeAction(calc, "MenuFas3d"));
  calc->addSeparator();
  makeAction(calc, "MenuLaboratoire");
  calc->addSeparator();
  makeAction(calc, "MenuRapport");

  QMenu *tools = makeMenu(nullptr, "Menu", 3);
  makeAction(tools, "MenuLiquidateur");
  hidden(makeAction(tools, "MenuModel"));
  QMenu *mesure = makeMenu(tools, "MenuMesure");
  for (int i = 0; i < 4; ++i) {
    makeAction(mesure, "MenuMM", i);
  }
  QMenu *mesureB = makeMenu(tools, "MenuMesureB");
  for (int i = 0; i < 3; ++i) {
    makeAction(mesureB, "MenuMB", i);
  }
  tools->addSeparator();
  QMenu *copo = makeMenu(tools, "MenuCoPo");
  for (const char *n : {"MenuPtClear", "MenuPtBatterie", "MenuSpl", "MenuPtNuage", "MenuMerrteNuage"}) {
    makeAction(copo, n);
  }
  QMenu *coli = makeMenu(tools, "MenuCoLi");
  for (const char *n : {"MenuLnClear", "MenuLnBatterie", "MenuLnMenuTribune"}) {
    makeAction(coli, n);
  }
  hidden(makeAction(tools, "MenuFont"));

  QMenu *help = makeMenu(nullptr, "Menu", 4);
  connect(makeAction(help, "MenuContenu"), &QAction::triggered, this, [this] { MenuContenu_Click(); });
  hidden(makeAction(help, "MenuNuage"));
  help->addSeparator();
  connect(makeAction(help, "MenuPropose"), &QAction::triggered, this, [this] { MenuPropose_Click(); });

  // Continue is a plain action on the menu bar, not a menu. Its command runs through
  // startScreenCommand.
  QAction *cont = menuBar()->addAction(QStringLiteral("Continue"));
  controls_.add(cont, "MenuContinue");
  connect(cont, &QAction::triggered, this, [this] { startScreenCommand([this] { MenuContinue_Click(); }); });
  for (const char *n : {"MenuEASE", "Menu3d", "MenuLoad"}) {
    QAction *a = menuBar()->addAction(QString::fromUtf8(n));
    controls_.add(a, n);
    a->setVisible(false);
  }
  makeMenu(nullptr, "MenuOption")->menuAction()->setVisible(false);
  // With all five top-level menus hidden and disabled, Continue is the only item built here that
  // the menu bar shows. Their actions stay registered, so Command5 index 4 can still pop up
  // MenuEchange's menu and Command6 can still open MenuMesure or MenuMesureB.
  for (int i = 0; i < 5; ++i) {
    ctl<QAction>("Menu", i)->setVisible(false);
    ctl<QAction>("Menu", i)->setEnabled(false);
  }
}

} // namespace orq
