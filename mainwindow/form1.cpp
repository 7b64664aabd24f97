#include "mainwindow/form1.h"

#include "mainwindow/brandpicture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>
#include <cmath>

#include "engine/autosplay.h"
#include "engine/compat.h"
#include "engine/geometry.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/palette.h"
#include "engine/projectfile.h"
#include "engine/reference.h"
#include "engine/settings.h"
#include "engine/version.h"
#include "mainwindow/canvaswidget.h"
#include "mainwindow/commandline.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/programfolder.h"
#include "mainwindow/texts.h"
#include "mainwindow/viewfit.h"

namespace orq {

namespace {

QString keyOf(const QString &name, int index) { return index < 0 ? name : name + '(' + QString::number(index) + ')'; }

int px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

// The start picture the window carries when no picture file replaces it.
QPixmap builtInStartPicture() {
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
  p.drawText(pm.rect().adjusted(0, 0, 0, -120), Qt::AlignCenter, QString::fromUtf8(version::ProductName));
  f.setPointSize(18);
  f.setBold(false);
  p.setFont(f);
  p.drawText(
      pm.rect().adjusted(0, 200, 0, 0), Qt::AlignCenter,
      QStringLiteral("Line array design  %1.%2.%3").arg(version::Major).arg(version::Minor).arg(version::Revision));
  return pm;
}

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

QColor qtColour(long c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Text of the description box as the project keeps it (CR LF) and as the editor shows it (LF).
QString shownText(const std::string &crlf) {
  QString s = QString::fromStdString(crlf);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

std::string keptText(const QString &lf) {
  QString s = lf;
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return s.toStdString();
}

void showBox(QWidget *w, const TextBox &b, bool placed) {
  if (w == nullptr) {
    return;
  }
  auto *edit = static_cast<QLineEdit *>(w);
  const QString text = QString::fromStdString(b.Text);
  if (edit->text() != text) {
    edit->setText(text);
  }
  edit->setVisible(placed && b.Visible);
  edit->setEnabled(b.Enabled);
  const QColor back = qtColour(b.BackColor);
  if (edit->palette().color(QPalette::Base) != back) {
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, back);
    edit->setPalette(pal);
  }
}

void showList(QComboBox *combo, const std::vector<std::string> &items, int current) {
  const QSignalBlocker block(combo);
  bool same = combo->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < combo->count(); ++i) {
    same = combo->itemText(i) == QString::fromStdString(items[static_cast<std::size_t>(i)]);
  }
  if (!same) {
    combo->clear();
    for (const std::string &item : items) {
      combo->addItem(QString::fromStdString(item));
    }
  }
  combo->setCurrentIndex(current >= 0 && current < combo->count() ? current : -1);
}

// A picture file used only when it is longer than 200 bytes.
bool usablePicture(const std::string &path) {
  QFileInfo fi(QString::fromStdString(path));
  return fi.isFile() && fi.size() > 200;
}

} // namespace

void ApplyControlText(QObject *ctl, const std::string &caption, const std::string &toolTip,
                      std::optional<bool> visibleTag, std::optional<int> fontSize, bool russian,
                      const std::string &fontName) {
  if (ctl == nullptr) {
    return;
  }
  auto *w = qobject_cast<QWidget *>(ctl);
  auto *a = qobject_cast<QAction *>(ctl);
  if (!fontName.empty() && w != nullptr) {
    QFont f = w->font();
    f.setFamily(QString::fromStdString(fontName));
    w->setFont(f);
  }
  if (!TrimBlanks(caption).empty()) {
    const QString text = QString::fromStdString(PickLanguage(caption, russian));
    if (a != nullptr) {
      a->setText(text);
    } else if (auto *b = qobject_cast<QAbstractButton *>(ctl)) {
      b->setText(text);
    } else if (auto *l = qobject_cast<QLabel *>(ctl)) {
      l->setText(text);
    } else if (auto *g = qobject_cast<QGroupBox *>(ctl)) {
      g->setTitle(text);
    }
  }
  if (!TrimBlanks(toolTip).empty()) {
    const QString tip = QString::fromStdString(PickLanguage(toolTip, russian));
    if (a != nullptr) {
      a->setToolTip(tip);
    } else if (w != nullptr) {
      w->setToolTip(tip);
    }
  }
  if (visibleTag) {
    if (a != nullptr) {
      a->setVisible(*visibleTag);
    } else if (w != nullptr) {
      w->setVisible(*visibleTag);
    }
    ctl->setProperty("Tag", *visibleTag ? QStringLiteral("True") : QStringLiteral("False"));
  }
  if (fontSize && w != nullptr) {
    QFont f = w->font();
    f.setPointSize(*fontSize);
    w->setFont(f);
  }
}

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
  h.SAPR = [this] {
    SAPR();
    return Status::success();
  };
  h.ControleSon = [this] { ControleSon(); };
  h.MetNuage = [this] { MetNuage(); };
  h.UpdateLastProject = [this](const std::string &path) { showLastProject(path); };
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(version::ProductName));
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("Form1Client"));
  setCentralWidget(client_);
  buildMenus();
  buildDesign();
  Timer1.setInterval(static_cast<int>(CLng(5.01)));
  Timer2.setInterval(18);
  connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
  // The refreshes consult the window's own visibility flags of these two controls.
  app_.table.TabStrip1Visible = !widget("TabStrip1")->isHidden();
  app_.table.Picture1Visible = !widget("Picture1")->isHidden();
}

Form1::~Form1() = default;

void Form1::registerControl(QObject *o, const QString &name, int index) {
  o->setObjectName(name);
  if (index >= 0) {
    o->setProperty("Index", index);
  }
  controls_.insert(keyOf(name, index), o);
}

template <class T> T *Form1::make(QWidget *parent, const QString &name, int index) {
  auto *w = new T(parent);
  registerControl(w, name, index);
  return w;
}

QAction *Form1::makeAction(QMenu *menu, const QString &name, int index) {
  auto *a = menu->addAction(name);
  registerControl(a, name, index);
  return a;
}

QMenu *Form1::makeMenu(QMenu *parentMenu, const QString &name, int index) {
  QMenu *m = parentMenu != nullptr ? parentMenu->addMenu(name) : menuBar()->addMenu(name);
  m->setObjectName(name);
  registerControl(m->menuAction(), name, index);
  return m;
}

QObject *Form1::control(const QString &name, int index) const { return controls_.value(keyOf(name, index), nullptr); }
QWidget *Form1::widget(const QString &name, int index) const { return qobject_cast<QWidget *>(control(name, index)); }
QAction *Form1::action(const QString &name, int index) const { return qobject_cast<QAction *>(control(name, index)); }

QRect Form1::twips(const QWidget *w) const { return twips_.value(w); }

void Form1::setTw(QWidget *w, int left, int top, int width, int height) {
  twips_.insert(w, QRect(left, top, width, height));
  w->setGeometry(px(left), px(top), std::max(0, px(width)), std::max(0, px(height)));
}

void Form1::buildMenus() {
  QMenu *file = makeMenu(nullptr, "Menu", 0);
  makeAction(file, "MenuNouveau");
  makeAction(file, "MenuOuvrir");
  QAction *last = makeAction(file, "MenuLast");
  last->setText(QStringLiteral("--"));
  makeAction(file, "MenuDir");
  makeAction(file, "MenuGarder");
  makeAction(file, "MenuGarderA");
  makeAction(file, "MenuDefault");
  QMenu *echange = makeMenu(file, "MenuEchange");
  for (int i = 0; i < 3; ++i) {
    makeAction(echange, "MenuCopie", i);
  }
  makeAction(file, "MenuQuitter");
  QAction *debug = makeAction(file, "MenuDebug");
  debug->setCheckable(true);
  debug->setVisible(false);
  QAction *lspk = makeAction(file, "MenuLSPK");
  lspk->setCheckable(true);
  lspk->setVisible(false);

  QMenu *view = makeMenu(nullptr, "Menu", 1);
  makeAction(view, "MenuOptimum");
  makeAction(view, "MenuClaire");
  makeAction(view, "MenuGrille")->setCheckable(true);
  QAction *axis = makeAction(view, "MenuAxis");
  axis->setText(QStringLiteral("Axis"));
  axis->setCheckable(true);
  axis->setChecked(true);
  makeAction(view, "MenuDiagramme");
  makeAction(view, "MenuMassif");

  QMenu *calc = makeMenu(nullptr, "Menu", 2);
  QMenu *couverture = makeMenu(calc, "MenuCouverture");
  makeAction(couverture, "MenuLigne");
  makeAction(couverture, "MenuCarte");
  makeAction(couverture, "MenuSpectre");
  makeAction(calc, "MenuStart");
  makeAction(calc, "MenuDistribution");
  makeAction(calc, "MenuFas3d");
  makeAction(calc, "MenuLaboratoire");
  makeAction(calc, "MenuRapport");

  QMenu *tools = makeMenu(nullptr, "Menu", 3);
  makeAction(tools, "MenuLiquidateur");
  makeAction(tools, "MenuModel");
  QMenu *mesure = makeMenu(tools, "MenuMesure");
  for (int i = 0; i < 4; ++i) {
    makeAction(mesure, "MenuMM", i);
  }
  QMenu *mesureB = makeMenu(tools, "MenuMesureB");
  for (int i = 0; i < 3; ++i) {
    makeAction(mesureB, "MenuMB", i);
  }
  QMenu *copo = makeMenu(tools, "MenuCoPo");
  for (const char *n : {"MenuPtClear", "MenuPtBatterie", "MenuSpl", "MenuPtNuage", "MenuMerrteNuage"}) {
    makeAction(copo, n);
  }
  QMenu *coli = makeMenu(tools, "MenuCoLi");
  for (const char *n : {"MenuLnClear", "MenuLnBatterie", "MenuLnMenuTribune"}) {
    makeAction(coli, n);
  }
  makeAction(tools, "MenuFont");

  QMenu *help = makeMenu(nullptr, "Menu", 4);
  connect(makeAction(help, "MenuContenu"), &QAction::triggered, this, [this] { MenuContenu_Click(); });
  makeAction(help, "MenuNuage");
  connect(makeAction(help, "MenuPropose"), &QAction::triggered, this, [this] { MenuPropose_Click(); });

  QAction *cont = menuBar()->addAction(QStringLiteral("Continue"));
  registerControl(cont, "MenuContinue", -1);
  connect(cont, &QAction::triggered, this, [this] { MenuContinue_Click(); });
  for (const char *n : {"MenuEASE", "Menu3d", "MenuLoad"}) {
    QAction *a = menuBar()->addAction(QString::fromUtf8(n));
    registerControl(a, n, -1);
    a->setVisible(false);
  }
  QMenu *option = makeMenu(nullptr, "MenuOption");
  option->menuAction()->setVisible(false);
  for (int i = 0; i < 5; ++i) {
    action("Menu", i)->setVisible(false);
    action("Menu", i)->setEnabled(false);
  }
}

void Form1::buildDesign() {
  QStyle *st = style();
  // Tool bars.
  auto *tb1 = make<QFrame>(client_, "ToolBar1");
  tb1->setFrameShape(QFrame::StyledPanel);
  setTw(tb1, 0, 0, 7800, 720);
  const QStyle::StandardPixmap icons[13] = {QStyle::SP_FileIcon,
                                            QStyle::SP_DialogOpenButton,
                                            QStyle::SP_DialogSaveButton,
                                            QStyle::SP_ArrowDown,
                                            QStyle::SP_FileDialogContentsView,
                                            QStyle::SP_MediaPlay,
                                            QStyle::SP_FileDialogDetailedView,
                                            QStyle::SP_ArrowUp,
                                            QStyle::SP_FileDialogListView,
                                            QStyle::SP_DriveNetIcon,
                                            QStyle::SP_ArrowRight,
                                            QStyle::SP_CustomBase,
                                            QStyle::SP_DialogCloseButton};
  int left = 60;
  for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}) {
    auto *b = make<QPushButton>(tb1, "Command5", i);
    b->setIcon(st->standardIcon(icons[i]));
    setTw(b, left, 120, 480, 480);
    left += 510;
  }
  auto *c12 = make<QPushButton>(tb1, "Command12");
  c12->setIcon(st->standardIcon(QStyle::SP_DialogApplyButton));
  setTw(c12, left, 120, 480, 480);
  left += 600;
  for (int i = 0; i < 2; ++i) {
    setTw(make<QRadioButton>(tb1, "Option6", i), left + i * 900, 195, 880, 330);
  }
  auto *tb2 = make<QFrame>(client_, "ToolBar2");
  tb2->setFrameShape(QFrame::StyledPanel);
  setTw(tb2, 7800, 0, 7200, 720);
  for (int i = 0; i < 2; ++i) {
    setTw(make<QRadioButton>(tb2, "OptionP", i), 120 + i * 500, 195, 480, 330);
  }
  auto *c55 = make<QPushButton>(tb2, "Command5", 5);
  c55->setIcon(st->standardIcon(icons[5]));
  setTw(c55, 2000, 120, 480, 480);
  auto *c512 = make<QPushButton>(tb2, "Command5", 12);
  c512->setIcon(st->standardIcon(icons[12]));
  setTw(c512, 6000, 120, 480, 480);
  auto *combo5 = make<QComboBox>(tb2, "Combo5");
  setTw(combo5, 3600, 180, 1500, 360);
  connect(combo5, &QComboBox::activated, this, [this](int) { Combo5_Click(); });

  // Snapshot strip.
  auto *pic10 = make<QFrame>(client_, "Picture10");
  pic10->setFrameShape(QFrame::StyledPanel);
  setTw(pic10, 0, 720, 450, 6000);
  setTw(make<QPushButton>(pic10, "Command16", 0), 45, 60, 360, 360);
  auto *shape0 = make<QFrame>(pic10, "Shape1", 0);
  shape0->setFrameShape(QFrame::Box);
  setTw(shape0, 120, 500, 210, 210);

  // Drawing frame.
  auto *frame2 = make<QGroupBox>(client_, "Frame2");
  setTw(frame2, 450, 720, 14550, 6000);
  auto *cmd4 = make<QPushButton>(frame2, "Command4");
  cmd4->setIcon(st->standardIcon(QStyle::SP_TitleBarMaxButton));
  setTw(cmd4, 120, 300, 420, 420);
  auto *sliderV = make<QScrollBar>(frame2, "SliderV");
  sliderV->setOrientation(Qt::Vertical);
  setTw(sliderV, 120, 800, 255, 4000);
  setTw(make<QLabel>(frame2, "SliderValueV"), 390, 800, 150, 4000);
  auto *sliderH = make<QScrollBar>(frame2, "SliderH");
  sliderH->setOrientation(Qt::Horizontal);
  setTw(sliderH, 600, 5400, 13000, 255);
  setTw(make<QLabel>(frame2, "SliderValueH"), 600, 5655, 13000, 150);
  auto *pic1 = make<CanvasWidget>(frame2, "Picture1");
  setTw(pic1, 600, 300, 13000, 5000);
  auto *pic5 = make<CanvasWidget>(frame2, "Picture5");
  pic5->hide();
  setTw(pic5, 600, 300, 13000, 5000);
  for (const char *n : {"GrilleH", "GrilleV"}) {
    auto *line = make<QFrame>(pic1, n, 0);
    line->setFrameShape(QString(n) == "GrilleH" ? QFrame::HLine : QFrame::VLine);
    line->hide();
  }
  auto *spl0 = make<QLabel>(pic1, "SPL", 0);
  spl0->setAttribute(Qt::WA_TranslucentBackground);
  auto *pic9 = make<QFrame>(client_, "Picture9");
  pic9->hide();
  setTw(make<QPushButton>(pic9, "Command9", 2), 0, 0, 300, 300);
  for (int i = 0; i < 3; ++i) {
    make<CanvasWidget>(pic9, "Picture2", i);
  }
  auto *frame11 = make<QGroupBox>(frame2, "Frame11");
  frame11->hide();
  setTw(frame11, 7000, 3000, 3600, 2400);
  setTw(make<QPushButton>(frame11, "Command15", 0), 120, 240, 900, 345);
  setTw(make<QLabel>(frame11, "Label18"), 1100, 240, 2400, 345);
  setTw(make<QListWidget>(frame11, "List4"), 120, 700, 1400, 1600);

  // Tab panels.
  for (int k = 10; k <= 16; ++k) {
    auto *f = make<QFrame>(client_, "FrameTab", k);
    f->setFrameShape(QFrame::StyledPanel);
    f->hide();
    f->setMouseTracking(true);
    setTw(f, 1590, 6720, 13410, 2088);
  }
  QWidget *tab10 = widget("FrameTab", 10);
  for (int k = 0; k < 4; ++k) {
    setTw(make<QLabel>(tab10, "Label3", k), 60, 400 + 350 * k, 600, 285);
    setTw(make<QLineEdit>(tab10, "VarTri", k), 700, 400 + 350 * k, 1000, 285);
  }
  setTw(make<QPushButton>(tab10, "Command18", 0), 1000, 60, 700, 300);
  setTw(make<QCheckBox>(tab10, "CheckTri", 0), 750, 60, 250, 300);

  QWidget *tab11 = widget("FrameTab", 11);
  setTw(make<QLabel>(tab11, "Label1", 0), 180, 100, 1000, 285);
  auto *varPar0 = make<QLineEdit>(tab11, "VarPar", 0);
  varPar0->setMaxLength(12);
  setTw(varPar0, 1200, 100, 1000, 285);
  setTw(make<QComboBox>(tab11, "Combo1"), 0, 0, 1000, 315);
  setTw(make<QLabel>(tab11, "Label20"), 0, 0, 1000, 285);
  auto *frame8 = make<QGroupBox>(tab11, "Frame8");
  setTw(frame8, 11000, 100, 2200, 1300);
  setTw(make<QLabel>(frame8, "Label11", 0), 120, 300, 1000, 285);
  setTw(make<QLabel>(frame8, "Label11", 1), 120, 750, 1000, 285);
  setTw(make<QPushButton>(frame8, "Command6", 0), 1200, 270, 850, 345);
  setTw(make<QPushButton>(frame8, "Command6", 1), 1200, 720, 850, 345);

  QWidget *tab12 = widget("FrameTab", 12);
  setTw(make<QCheckBox>(tab12, "Check5"), 120, 100, 1800, 300);
  setTw(make<QCheckBox>(tab12, "Check7"), 120, 420, 1800, 300);
  setTw(make<QPushButton>(tab12, "Command10", 0), 120, 1500, 850, 345);
  setTw(make<QPushButton>(tab12, "Command10", 1), 1050, 1500, 850, 345);
  for (int j = 30; j <= 33; ++j) {
    setTw(make<QLineEdit>(tab12, "VarPar", j), 2100, 100 + 350 * (j - 30), 1000, 285);
  }
  for (int j = 0; j < 2; ++j) {
    setTw(make<QPushButton>(tab12, "Command14", j), 3150, 100 + 350 * j, 300, 285);
  }
  setTw(make<QLabel>(tab12, "Label6"), 3600, 100, 2600, 285);
  for (int j = 0; j < 5; ++j) {
    setTw(make<QPushButton>(tab12, "Command11", j), 3600 + 420 * j, 450, 400, 345);
  }
  auto *pic4 = make<CanvasWidget>(tab12, "Picture4");
  setTw(pic4, 6300, 100, 4400, 1800);
  auto *bliz = make<CanvasWidget>(tab12, "PictureBliz");
  setTw(bliz, 3600, 900, 2600, 1000);
  setTw(make<QLabel>(tab12, "Label8"), 10850, 100, 2400, 285);
  setTw(make<QListWidget>(tab12, "List2"), 10850, 400, 2400, 1000);
  auto *cmd33 = make<QPushButton>(tab12, "Command33");
  setTw(cmd33, 400, 1100, 5200, 700);

  QWidget *tab13 = widget("FrameTab", 13);
  setTw(make<CanvasWidget>(tab13, "PictureFrec"), 120, 60, 13000, 1700);

  QWidget *tab14 = widget("FrameTab", 14);
  setTw(make<QLabel>(tab14, "Label2", 0), 180, 100, 1000, 285);
  setTw(make<QLineEdit>(tab14, "VarCan", 0), 1200, 100, 1000, 285);
  setTw(make<QComboBox>(tab14, "ListCan", 0), 1200, 100, 1000, 285);
  setTw(make<QPushButton>(tab14, "Command19"), 12000, 1500, 900, 345);

  QWidget *tab15 = widget("FrameTab", 15);
  setTw(make<QComboBox>(tab15, "Combo3"), 120, 240, 2300, 315);
  setTw(make<QLabel>(tab15, "Label4", 0), 120, 1440, 800, 288);
  setTw(make<QLineEdit>(tab15, "VarMod", 0), 950, 1440, 1470, 288);
  setTw(make<QLabel>(tab15, "Label4", 1), 2600, 240, 800, 288);
  setTw(make<QLineEdit>(tab15, "VarMod", 1), 3450, 240, 800, 288);
  setTw(make<QPushButton>(tab15, "Command15", 1), 120, 650, 1100, 345);
  setTw(make<QPushButton>(tab15, "Command15", 2), 1320, 650, 1100, 345);
  setTw(make<QPushButton>(tab15, "Command15", 3), 120, 1050, 1100, 345);
  setTw(make<QListWidget>(tab15, "File1"), 0, 0, 1600, 1500);
  setTw(make<QPushButton>(tab15, "Command1"), 0, 240, 480, 480);
  setTw(make<QPushButton>(tab15, "Command7"), 0, 900, 480, 480);
  setTw(make<QComboBox>(tab15, "Combo2"), 0, 0, 1200, 315);
  setTw(make<QComboBox>(tab15, "Combo4"), 0, 0, 800, 315);

  QWidget *tab16 = widget("FrameTab", 16);
  setTw(make<QPlainTextEdit>(tab16, "TextComment"), 120, 120, 13000, 1800);

  // Tab strip, status bar and brand block.
  auto *strip = make<QFrame>(client_, "TabStrip1");
  setTw(strip, 1530, 8808, 13470, 400);
  for (int k = 10; k <= 16; ++k) {
    auto *b = make<QPushButton>(strip, "TabStripOption", k);
    b->setCheckable(true);
    QFont small = b->font();
    small.setPointSize(8);
    b->setFont(small);
    setTw(b, 348 + 1548 * (k - 10), 30, 1368, 345);
    connect(b, &QPushButton::clicked, this, [this, k] { TabStripOption_Click(k); });
  }
  auto *status = make<QFrame>(client_, "StatusBar1");
  status->setFrameShape(QFrame::StyledPanel);
  setTw(status, 1530, 9208, 13470, 330);
  for (int i = 0; i < 7; ++i) {
    auto *l = make<QLabel>(status, "Label10", i);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    setTw(l, 0, 0, 1500, 330);
  }
  auto *label5 = make<QLabel>(client_, "Label5");
  label5->setText(QStringLiteral("SORVANE\nsound technologies"));
  label5->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  label5->setAutoFillBackground(true);
  {
    QFont small = label5->font();
    small.setPointSize(7);
    label5->setFont(small);
  }
  setTw(label5, 0, 6720, 1530, 2818);
  auto *image1 = make<QLabel>(client_, "Image1");
  image1->setPixmap(BrandPicture(96, 60, 20, QStringLiteral("HXQ")));
  image1->setScaledContents(true);
  setTw(image1, 0, 7000, 1530, 900);

  // Point-response panel.
  auto *frame6 = make<QGroupBox>(client_, "Frame6");
  frame6->hide();
  setTw(make<CanvasWidget>(frame6, "Picture6"), 120, 300, 5000, 1500);
  setTw(make<QPushButton>(frame6, "Command9", 1), 0, 60, 300, 300);

  // Start screen.
  auto *image3 = make<QLabel>(client_, "Image3");
  image3->setPixmap(builtInStartPicture());
  image3->setScaledContents(true);
  image3->installEventFilter(this);
  for (int i = 0; i < 3; ++i) {
    auto *l = make<QLabel>(client_, "Label19", i);
    l->setText(QStringLiteral("Label19"));
    l->hide();
  }

  for (const char *n : {"ToolBar1", "ToolBar2", "Picture10", "Frame2", "TabStrip1", "StatusBar1", "Label5", "Image1"}) {
    widget(n)->hide();
  }
}

void Form1::Layout(int W, int H) {
  const int M = app_.Marge;
  QWidget *toolBar1 = widget("ToolBar1");
  QWidget *toolBar2 = widget("ToolBar2");
  QWidget *statusBar = widget("StatusBar1");
  QWidget *strip = widget("TabStrip1");
  QWidget *label5 = widget("Label5");
  QWidget *image1 = widget("Image1");
  QWidget *frame2 = widget("Frame2");
  QWidget *pic10 = widget("Picture10");
  QWidget *pic1 = widget("Picture1");
  QWidget *cmd4 = widget("Command4");
  QRect r;

  // 1. Tool bars.
  QRect tb1 = twips(toolBar1);
  QRect tb2 = twips(toolBar2);
  tb2.setLeft(tb1.width());
  tb2.setWidth(W - tb1.width());
  setTw(toolBar2, tb2);
  QWidget *c512 = widget("Command5", 12);
  r = twips(c512);
  setTw(c512, tb2.width() - r.width() - 2 * M, r.y(), r.width(), r.height());
  QWidget *combo5 = widget("Combo5");
  QRect rc = twips(combo5);
  rc.moveLeft(static_cast<int>(CLng(tb2.width() * 0.5)));
  setTw(combo5, rc);
  QWidget *c55 = widget("Command5", 5);
  r = twips(c55);
  setTw(c55, rc.x() - r.width() - 2 * M, r.y(), r.width(), r.height());

  // 2. Status bar and tab strip.
  QRect sb = twips(statusBar);
  sb.moveTop(H - sb.height());
  sb.setWidth(W - sb.x());
  setTw(statusBar, sb);
  QRect ts = twips(strip);
  ts = QRect(sb.x(), 0, sb.width(), ts.height());
  QWidget *last = widget("TabStripOption", 16);
  r = twips(last);
  setTw(last, ts.width() - r.width() - M, r.y(), r.width(), r.height());
  tabStripHeight_ = twips(widget("FrameTab", 12)).height();
  ts.moveTop(sb.y() - ts.height());
  setTw(strip, ts);

  // 3. Brand block.
  QRect i1 = twips(image1);
  const int brandHeight = tabStripHeight_ + ts.height() + sb.height();
  QRect l5(twips(label5).x(), H - brandHeight, i1.width(), brandHeight);
  label5->setBackgroundRole(QPalette::Button);
  setTw(label5, l5);
  i1.moveTop(l5.y() + (l5.height() - i1.height()) / 3);
  setTw(image1, i1);

  // 4. Drawing frame and the drawing area.
  QRect f2 = twips(frame2);
  f2.moveTop(tb1.y() + tb1.height());
  f2.setWidth(W - f2.x());
  f2.setHeight(ts.y() - f2.y() - tabStripHeight_);
  setTw(frame2, f2);
  QRect p10 = twips(pic10);
  p10.moveTop(f2.y());
  p10.setHeight(f2.height());
  setTw(pic10, p10);
  const QRect c4 = twips(cmd4);
  QRect p1 = twips(pic1);
  p1.setHeight(f2.height() - c4.height() - c4.y() - M);
  proportionVue_ = ProportionVueFor(f2.width(), c4.x(), c4.width(), p1.height(), M);
  p1.setWidth(static_cast<int>(CLng(p1.height() * proportionVue_)));
  if (p1.height() < 0) {
    p1.setHeight(0);
  }
  setTw(pic1, p1);
  app_.table.ProportionVue = proportionVue_;

  // 5. Overlays of the drawing frame.
  QWidget *pic9 = widget("Picture9");
  setTw(pic9, f2);
  QWidget *c92 = widget("Command9", 2);
  r = twips(c92);
  setTw(c92, f2.width() - r.width() - M, r.y(), r.width(), r.height());
  setTw(widget("Picture2", 1), 0, 0, twips(widget("Picture2", 1)).width(), f2.height());
  setTw(widget("Picture2", 0), 0, 0, f2.width(), twips(widget("Picture2", 0)).height());
  {
    QRect p22 = twips(widget("Picture2", 2));
    setTw(widget("Picture2", 2), 0, f2.height() - p22.height(), f2.width(), p22.height());
  }
  for (const char *n : {"SliderV", "SliderValueV"}) {
    r = twips(widget(n));
    setTw(widget(n), r.x(), r.y(), r.width(), p1.height());
  }
  for (const char *n : {"SliderH", "SliderValueH"}) {
    r = twips(widget(n));
    setTw(widget(n), r.x(), r.y(), p1.width(), r.height());
  }
  r = twips(widget("Frame11"));
  setTw(widget("Frame11"), static_cast<int>(CLng(f2.width() * 0.5)), static_cast<int>(CLng(f2.height() * 0.5)),
        r.width(), r.height());

  // 6. Status labels.
  {
    int fixed = 0;
    for (int i : {0, 1, 2, 6}) {
      fixed += twips(widget("Label10", i)).width();
    }
    const int w3 = (sb.width() - fixed - M) / 3;
    int x = 0;
    for (int i = 0; i < 7; ++i) {
      QWidget *l = widget("Label10", i);
      r = twips(l);
      if (i >= 3 && i <= 5) {
        r.setWidth(w3);
      }
      if (i > 0) {
        static_cast<QLabel *>(l)->setText(QString::number(i));
      }
      setTw(l, x, 0, r.width(), r.height());
      x += r.width();
    }
  }

  // 8. Tab panels.
  for (int k = 10; k <= 16; ++k) {
    QWidget *f = widget("FrameTab", k);
    f->hide();
    setTw(f, l5.x() + l5.width(), ts.y() - tabStripHeight_, W - l5.width() - M, tabStripHeight_);
  }
  const QRect panel = twips(widget("FrameTab", 10));

  // 9. Point-response panel and the table metrics.
  QWidget *frame6 = widget("Frame6");
  setTw(frame6, panel.x(), panel.y(), panel.width(), panel.height() + ts.height());
  {
    QWidget *pic6 = widget("Picture6");
    r = twips(pic6);
    const QRect f6 = twips(frame6);
    setTw(pic6, r.x(), r.y(), f6.width() - 2 * r.x(), static_cast<int>(CLng(f6.height() - 1.2 * r.y())));
    QWidget *c91 = widget("Command9", 1);
    r = twips(c91);
    setTw(c91, f6.width() - r.width() - M, r.y(), r.width(), r.height());
  }
  {
    QWidget *frame8 = widget("Frame8");
    r = twips(frame8);
    setTw(frame8, panel.width() - r.width() - M, r.y(), r.width(), r.height());
  }
  metrics_ = ComputeTableMetrics(panel.width(), panel.height(), M);
  const TableMetrics &m = metrics_;

  // 10. Templates.
  QLabel *label1_0 = static_cast<QLabel *>(widget("Label1", 0));
  label1_0->setText(QStringLiteral("Reserv"));
  r = twips(label1_0);
  const QRect l1t(3 * M, m.PasLigne - r.height() + M, m.LargeurEtiquette, r.height());
  setTw(label1_0, l1t);
  r = twips(widget("VarPar", 0));
  setTw(widget("VarPar", 0), r.x(), r.y(), m.LargeurCase, r.height());
  setTw(widget("Label2", 0), l1t);
  for (const char *n : {"VarCan", "ListCan"}) {
    r = twips(widget(n, 0));
    setTw(widget(n, 0), r.x(), r.y(), m.LargeurCase, r.height());
  }

  // 11-12. Parameter rows in their display order.
  QWidget *tab11 = widget("FrameTab", 11);
  for (int i = 1; i <= 25; ++i) {
    if (widget("Label1", i) == nullptr) {
      make<QLabel>(tab11, "Label1", i);
      auto *box = make<QLineEdit>(tab11, "VarPar", i);
      box->setMaxLength(12);
    }
  }
  for (int i = 0; i <= 25; ++i) {
    auto *l = static_cast<QLabel *>(widget("Label1", i));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->show();
    auto *box = static_cast<QLineEdit *>(widget("VarPar", i));
    box->setFocusPolicy(Qt::StrongFocus);
    if ((i >= 15 && i <= 19) || i == 22) {
      box->setMaxLength(32767);
    }
  }
  QWidget *prevFocus = widget("Combo1");
  for (int k = 0; k < 26; ++k) {
    const int p = std::abs(OrdreParametres[static_cast<std::size_t>(k)]);
    QWidget *l = widget("Label1", p);
    QWidget *box = widget("VarPar", p);
    box->setVisible(OrdreParametres[static_cast<std::size_t>(k)] >= 0);
    const int top = static_cast<int>(CLng(m.PasLigne * 0.5)) + (k % 5) * m.PasLigne;
    const int lft = (k / 5) * m.PasColonne + m.Ecart;
    setTw(l, lft, top, m.LargeurEtiquette, l1t.height());
    setTw(box, lft + m.LargeurEtiquette + m.Ecart, top, m.LargeurCase, twips(widget("VarPar", 0)).height());
    QWidget::setTabOrder(prevFocus, box);
    prevFocus = box;
  }
  {
    const QRect b16 = twips(widget("VarPar", 16));
    r = twips(widget("Combo1"));
    setTw(widget("Combo1"), b16.x(), b16.y(), b16.width(), r.height());
    const QRect b24 = twips(widget("VarPar", 24));
    setTw(widget("Label20"), b24.x(), b24.y(), b24.width(), twips(widget("Label20")).height());
    // The model list stands over the model row's box.
    widget("Combo1")->raise();
  }

  // 13. Hinge rows.
  QWidget *tab14 = widget("FrameTab", 14);
  const QRect l2t = twips(widget("Label2", 0));
  for (int i = 0; i <= 25; ++i) {
    if (i > 0 && widget("Label2", i) == nullptr) {
      make<QLabel>(tab14, "Label2", i);
      make<QComboBox>(tab14, "ListCan", i);
      make<QLineEdit>(tab14, "VarCan", i);
    }
    auto *l = static_cast<QLabel *>(widget("Label2", i));
    const QRect lr(l2t.x() + (i / 5) * m.PasColonne, l2t.y() + (i % 5) * m.PasLigne, l2t.width(), l2t.height());
    if (i > 0) {
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      setTw(l, lr);
    }
    l->show();
    for (const char *n : {"ListCan", "VarCan"}) {
      QWidget *w = widget(n, i);
      setTw(w, lr.x() + lr.width() + m.Ecart, lr.y(), m.LargeurCase, twips(widget(n, 0)).height());
      w->setFocusPolicy(Qt::StrongFocus);
      w->show();
    }
    HingeList &hinge = app_.table.ListCan[static_cast<std::size_t>(i)];
    hinge.Items.clear();
    for (int a = 0; a <= 55; ++a) {
      hinge.Items.push_back(std::to_string(a) + ".0 dg*");
    }
    hinge.ListIndex = -1;
    hinge.BuiltMax = -1;
    showList(static_cast<QComboBox *>(widget("ListCan", i)), hinge.Items, hinge.ListIndex);
  }

  // 14. Listening planes.
  QWidget *tab10 = widget("FrameTab", 10);
  for (int k = 0; k < 4; ++k) {
    r = twips(widget("VarTri", k));
    setTw(widget("VarTri", k), r.x(), r.y(), static_cast<int>(CLng(0.8 * m.PasTribune)), r.height());
  }
  for (int i = 4; i < 28; ++i) {
    if (widget("VarTri", i) == nullptr) {
      make<QLineEdit>(tab10, "VarTri", i);
    }
    r = twips(widget("VarTri", i - 4));
    setTw(widget("VarTri", i), r.x() + m.PasTribune, r.y(), r.width(), r.height());
    widget("VarTri", i)->show();
    widget("VarTri", i)->setEnabled(true);
  }
  const QRect vt0 = twips(widget("VarTri", 0));
  for (int p = 0; p < 7; ++p) {
    if (p > 0 && widget("Command18", p) == nullptr) {
      make<QCheckBox>(tab10, "CheckTri", p);
      make<QPushButton>(tab10, "Command18", p);
    }
    QWidget *b = widget("Command18", p);
    const QRect b0 = twips(widget("Command18", 0));
    const QRect br(vt0.x() + vt0.width() - b0.width() + p * m.PasTribune, b0.y(), b0.width(), b0.height());
    setTw(b, br);
    const QRect c0 = twips(widget("CheckTri", 0));
    setTw(widget("CheckTri", p), br.x() - c0.width(), c0.y(), c0.width(), c0.height());
    const long colour = CouleursTribunes[static_cast<std::size_t>(p)];
    b->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                         .arg(colour & 0xFF)
                         .arg((colour >> 8) & 0xFF)
                         .arg((colour >> 16) & 0xFF));
    b->show();
    widget("CheckTri", p)->show();
  }

  // 15. Module panel.
  QWidget *tab15 = widget("FrameTab", 15);
  {
    QWidget *l0 = widget("Label4", 0);
    QRect l0r = twips(l0);
    if (l0r.height() < kEpsilon) {
      l0r.setHeight(100);
      setTw(l0, l0r);
    }
    const QRect l1r = twips(widget("Label4", 1));
    const int S = ModuleRowStep(l0r.y(), l1r.y(), twips(tab15).height(), l0r.height());
    const std::vector<TwipPoint> places = ModuleRowPlaces({l1r.x(), l1r.y()}, S, twips(tab15).height(), m.PasColonne);
    for (int i = 0; i <= 26; ++i) {
      if (i > 1 && widget("Label4", i) == nullptr) {
        make<QLabel>(tab15, "Label4", i);
        make<QLineEdit>(tab15, "VarMod", i);
      }
      QWidget *l = widget("Label4", i);
      if (i > 1) {
        const TwipPoint &pt = places[static_cast<std::size_t>(i - 1)];
        setTw(l, pt.left, pt.top, l1r.width(), l1r.height());
        l->show();
      }
      const QRect lr = twips(l);
      QWidget *box = widget("VarMod", i);
      const QRect br = twips(widget("VarMod", i > 1 ? 1 : i));
      setTw(box, lr.x() + lr.width() + m.Ecart, lr.y(), br.width(), br.height());
      box->setFocusPolicy(Qt::StrongFocus);
      box->show();
    }
    static_cast<QLineEdit *>(widget("VarMod", 0))->setMaxLength(32767);
    const QRect v0 = twips(widget("VarMod", 0));
    r = twips(widget("VarMod", 20));
    setTw(widget("VarMod", 20), r.x(), r.y(), static_cast<int>(CLng(0.5 * v0.width())), r.height());
    r = twips(widget("VarMod", 1));
    setTw(widget("VarMod", 1), r.x(), r.y(), v0.width(), r.height());
    widget("VarMod", 26)->hide();
    const QRect v19 = twips(widget("VarMod", 19));
    r = twips(widget("File1"));
    setTw(widget("File1"), v19.x() + 2 * v19.width() + m.Ecart, l1r.y(), r.width(), r.height());
    const int cw = twips(widget("Command1")).width();
    for (const char *n : {"Command1", "Command7"}) {
      r = twips(widget(n));
      setTw(widget(n), twips(tab15).width() - cw - m.Ecart, r.y(), r.width(), r.height());
    }
    const QRect v23 = twips(widget("VarMod", 23));
    r = twips(widget("Combo2"));
    setTw(widget("Combo2"), v23.x(), twips(widget("Label4", 6)).y(), r.width(), r.height());
    const QRect v20 = twips(widget("VarMod", 20));
    r = twips(widget("Combo4"));
    setTw(widget("Combo4"), v20.x() + v20.width(), v20.y(), r.width(), r.height());
  }

  // 16. Drawing marks.
  for (int i = 1; i <= 40; ++i) {
    if (widget("GrilleH", i) == nullptr) {
      auto *h = make<QFrame>(pic1, "GrilleH", i);
      h->setFrameShape(QFrame::HLine);
      h->hide();
      auto *v = make<QFrame>(pic1, "GrilleV", i);
      v->setFrameShape(QFrame::VLine);
      v->hide();
      auto *s = make<QLabel>(pic1, "SPL", i);
      s->setAttribute(Qt::WA_TranslucentBackground);
    }
    widget("SPL", i)->show();
  }

  // 17. Band lists.
  auto *combo = static_cast<QComboBox *>(widget("Combo5"));
  auto *list4 = static_cast<QListWidget *>(widget("List4"));
  combo->clear();
  list4->clear();
  for (int i = 0; i <= 22; ++i) {
    const QString item = QString::fromStdString(BandListItem(i));
    combo->addItem(item);
    list4->addItem(item);
  }

  // 18. Other panels.
  const QRect t11 = twips(tab11);
  QWidget *frec = widget("PictureFrec");
  r = twips(frec);
  setTw(frec, r.x(), r.y(), t11.width() - 2 * r.x(), t11.height() - 5 * M);
  QWidget *comment = widget("TextComment");
  r = twips(comment);
  setTw(comment, r.x(), r.y(), twips(widget("FrameTab", 16)).width() - r.x() - 4 * M, r.height());
  {
    const QRect p4 = twips(widget("Picture4"));
    r = twips(widget("List2"));
    setTw(widget("List2"), r.x(), r.y(), r.width(), p4.y() + p4.height() - r.y());
  }
  setTw(widget("Picture5"), p1);

  // 19. Snapshot strip.
  const QRect s0 = twips(widget("Shape1", 0));
  for (int i = 1; i <= 22; ++i) {
    if (widget("Shape1", i) == nullptr) {
      auto *s = make<QFrame>(pic10, "Shape1", i);
      s->setFrameShape(QFrame::Box);
    }
    setTw(widget("Shape1", i), s0.x(), s0.y() + 300 * i, s0.width(), s0.height());
    widget("Shape1", i)->show();
  }
  r = twips(widget("Command33"));
  setTw(widget("Command33"), 400, 1100, r.width(), r.height());
  connectEdits();
}

void Form1::connectEdits() {
  if (editsConnected_) {
    return;
  }
  editsConnected_ = true;
  TableModel &t = app_.table;
  auto follow = [this](const char *name, int index, TextBox &box) {
    auto *edit = qobject_cast<QLineEdit *>(widget(name, index));
    if (edit != nullptr) {
      connect(edit, &QLineEdit::textEdited, this, [&box](const QString &text) { box.Text = text.toStdString(); });
    }
  };
  for (int k = 0; k < kParRows; ++k) {
    follow("VarPar", k, t.VarPar[static_cast<std::size_t>(k)]);
  }
  for (int i = 0; i < kHingeBoxes; ++i) {
    follow("VarCan", i, t.VarCan[static_cast<std::size_t>(i)]);
    auto *list = static_cast<QComboBox *>(widget("ListCan", i));
    connect(list, &QComboBox::activated, this, [this, i](int position) {
      app_.table.ListCan[static_cast<std::size_t>(i)].ListIndex = position;
      ListCan_Click(core_, i);
      ShowTable();
    });
  }
  for (int i = 0; i < kPlaneBoxes; ++i) {
    follow("VarTri", i, t.VarTri[static_cast<std::size_t>(i)]);
  }
  for (int i = 1; i < kModBoxes; ++i) {
    follow("VarMod", i, t.VarMod[static_cast<std::size_t>(i)]);
  }
  auto *comment = static_cast<QPlainTextEdit *>(widget("TextComment"));
  connect(comment, &QPlainTextEdit::textChanged, this, [this, comment] {
    if (!showingTable_) {
      app_.table.TextComment = keptText(comment->toPlainText());
    }
  });
  const std::pair<const char *, ModelCombo> combos[] = {
      {"Combo1", ModelCombo::Combo1}, {"Combo2", ModelCombo::Combo2}, {"Combo3", ModelCombo::Combo3}};
  for (const auto &entry : combos) {
    const ModelCombo which = entry.second;
    connect(static_cast<QComboBox *>(widget(entry.first)), &QComboBox::activated, this, [this, which](int position) {
      lists_.select(which, position);
      ShowTable();
    });
  }
  for (int p = 0; p < 7; ++p) {
    connect(static_cast<QCheckBox *>(widget("CheckTri", p)), &QCheckBox::clicked, this,
            [this, p] { CheckTri_Click(p); });
  }
  for (int k = 0; k < 2; ++k) {
    connect(static_cast<QRadioButton *>(widget("Option6", k)), &QRadioButton::clicked, this,
            [this, k] { Option6_Click(k); });
  }
}

void Form1::ShowTable() {
  showingTable_ = true;
  const TableModel &t = app_.table;
  for (int k = 0; k < kParRows; ++k) {
    const bool placed = k >= 26 || PlaceOfParameter(k).boxShown;
    showBox(widget("VarPar", k), t.VarPar[static_cast<std::size_t>(k)], placed);
    if (auto *label = static_cast<QLabel *>(widget("Label1", k)); label != nullptr && k < 26) {
      const LabelBox &lb = t.Label1[static_cast<std::size_t>(k)];
      label->setVisible(lb.Visible);
      QFont f = label->font();
      f.setBold(lb.Bold);
      label->setFont(f);
    }
  }
  for (int i = 0; i < kHingeBoxes; ++i) {
    const auto s = static_cast<std::size_t>(i);
    QWidget *box = widget("VarCan", i);
    auto *list = static_cast<QComboBox *>(widget("ListCan", i));
    auto *label = static_cast<QLabel *>(widget("Label2", i));
    if (box == nullptr || list == nullptr || label == nullptr) {
      continue;
    }
    showBox(box, t.VarCan[s], true);
    showList(list, t.ListCan[s].Items, t.ListCan[s].ListIndex);
    list->setVisible(t.ListCan[s].Visible);
    list->setEnabled(t.ListCan[s].Enabled);
    // The "Text Box" switch decides which of the two the user sees.
    if (t.Check6) {
      box->raise();
    } else {
      list->raise();
    }
    label->setVisible(t.Label2[s].Visible);
    QFont f = label->font();
    f.setBold(t.Label2[s].Bold);
    label->setFont(f);
  }
  widget("FrameTab", 14)->setEnabled(t.HingeFrameEnabled);
  for (int i = 0; i < kPlaneBoxes; ++i) {
    showBox(widget("VarTri", i), t.VarTri[static_cast<std::size_t>(i)], true);
  }
  for (int p = 0; p < 7; ++p) {
    auto *check = static_cast<QCheckBox *>(widget("CheckTri", p));
    if (check != nullptr) {
      const QSignalBlocker block(check);
      check->setChecked(app_.project.TribuneActive[p]);
    }
  }
  for (int i = 1; i < kModBoxes; ++i) {
    if (auto *edit = qobject_cast<QLineEdit *>(widget("VarMod", i))) {
      const QString text = QString::fromStdString(t.VarMod[static_cast<std::size_t>(i)].Text);
      if (edit->text() != text) {
        edit->setText(text);
      }
    }
  }
  if (!t.Label18.empty()) {
    static_cast<QLabel *>(widget("Label18"))->setText(QString::fromStdString(t.Label18));
  }
  if (auto *combo4 = static_cast<QComboBox *>(widget("Combo4")); t.Combo4 < combo4->count()) {
    const QSignalBlocker block(combo4);
    combo4->setCurrentIndex(t.Combo4);
  }
  for (int k = 0; k < 2; ++k) {
    QWidget *remedy = widget("Command14", k);
    remedy->setVisible(t.RemedyVisible[static_cast<std::size_t>(k)]);
    if (!t.RemedyHint[static_cast<std::size_t>(k)].empty()) {
      remedy->setToolTip(QString::fromStdString(t.RemedyHint[static_cast<std::size_t>(k)]));
    }
  }
  widget("Command33")->setVisible(t.Command33Visible);
  action("MenuLaboratoire")->setVisible(t.MenuLaboratoireVisible);
  if (!t.Caption.empty()) {
    setWindowTitle(QString::fromStdString(t.Caption));
  }
  auto *comment = static_cast<QPlainTextEdit *>(widget("TextComment"));
  if (comment->toPlainText() != shownText(t.TextComment)) {
    comment->setPlainText(shownText(t.TextComment));
  }
  // The model lists: Combo2 offers "None" before the models.
  std::vector<std::string> tails{kNoTail};
  tails.insert(tails.end(), lists_.names().begin(), lists_.names().end());
  showList(static_cast<QComboBox *>(widget("Combo1")), lists_.names(), lists_.selected(ModelCombo::Combo1));
  showList(static_cast<QComboBox *>(widget("Combo3")), lists_.names(), lists_.selected(ModelCombo::Combo3));
  showList(static_cast<QComboBox *>(widget("Combo2")), tails, lists_.selected(ModelCombo::Combo2));
  showingTable_ = false;
}

void Form1::Translation() {
  const bool debug = action("MenuDebug")->isChecked();
  for (const TextRow &row : MainWindowTexts()) {
    QObject *ctl = control(QString::fromStdString(row.control), row.index);
    std::optional<bool> visible;
    std::optional<int> size;
    if (row.also == TextAlso::DebugOnly) {
      visible = debug;
      // The parameter captions follow the table model, which must keep them as hidden as this.
      if (row.control == "Label1" && row.index >= 0 && row.index < kParRows) {
        app_.table.Label1[static_cast<std::size_t>(row.index)].Visible = debug;
      }
    } else if (row.also == TextAlso::Hidden) {
      visible = false;
    } else if (row.also == TextAlso::FontSize) {
      size = row.fontSize;
    }
    ApplyControlText(ctl, row.caption, row.tooltip, visible, size, app_.LangueRusse, app_.PoliceEcran);
  }
  widget("Command16", 0)
      ->setProperty("Tag", QString::fromStdString(PickLanguage(kSnapshotTooltipPair, app_.LangueRusse)));
}

void Form1::showStartPictures() {
  const std::string logo = app_.folders.ViaExe + "TradeMark.jpg";
  if (usablePicture(logo)) {
    QPixmap pm(QString::fromStdString(logo));
    if (!pm.isNull()) {
      static_cast<QLabel *>(widget("Image1"))->setPixmap(pm);
    }
  }
  const std::string start = app_.folders.ViaExe + "TradeMark-logo.jpg";
  if (usablePicture(start)) {
    QPixmap pm(QString::fromStdString(start));
    if (!pm.isNull()) {
      auto *image3 = static_cast<QLabel *>(widget("Image3"));
      image3->setScaledContents(true);
      image3->setPixmap(pm);
    }
  }
}

void Form1::readFolders(const StartEnvironment &env) {
  Folders &f = app_.folders;
  f.ViaExe = WithBackslash(env.programFolder);
  f.ViaDefaultSource = WithBackslash(env.currentDirectory);
  f.ViaSource = f.ViaDefaultSource;
  f.ViaRapport = f.ViaDefaultSource;
  f.ViaHelp = f.ViaExe;
  f.ViaPLR = f.ViaExe;
  auto getenv = env.getenv ? env.getenv : [](const char *) { return std::optional<std::string>(); };
  f.ViaTemp = ScratchFolder(getenv, f.ViaExe);
  // Scratch copies are written on every load: a program folder that cannot take them gives way
  // to the system's scratch folder.
  if (f.ViaTemp == f.ViaExe && !FolderWritable(f.ViaExe)) {
    f.ViaTemp = WithBackslash(QDir::tempPath().toStdString());
  }
  app_.units.UniteEspace = "m";
  app_.units.UniteTaille = "cm";

  auto read = [this](const char *section, const char *key) -> std::optional<std::string> {
    if (app_.settings == nullptr) {
      return std::nullopt;
    }
    return app_.settings->value(section, key);
  };
  auto folder = [&](const char *key, std::string &var) {
    if (const std::optional<std::string> v = read(kSectionPath, key)) {
      var = DirOrDefault(*v, var);
    }
  };
  folder("Source", f.ViaDefaultSource);
  folder("Rapport", f.ViaRapport);
  f.ViaEASE = DirOrDefault(read(kSectionPath, "EASE").value_or("c:\\Program Files\\EASE 4.0\\Easepath\\"), f.ViaExe);
  folder("PLR", f.ViaPLR);
  folder("Help", f.ViaHelp);
  folder("Temp", f.ViaTemp);
  if (auto v = read(kSectionSettings, "Space units")) {
    app_.units.UniteEspace = *v;
  }
  if (auto v = read(kSectionSettings, "Size units")) {
    app_.units.UniteTaille = *v;
  }
  // The last project of the settings, shown in the menu item "Last".
  showLastProject("");
  f.ViaSource = f.ViaDefaultSource;
}

void Form1::showLastProject(const std::string &path) {
  if (app_.settings == nullptr) {
    return;
  }
  const LastProjectMenu last = UpdateLastProject(*app_.settings, path);
  QAction *menuLast = action("MenuLast");
  menuLast->setProperty("Tag", QString::fromStdString(last.tag));
  menuLast->setText(QString::fromStdString(last.caption));
}

void Form1::setTabStripVisible(bool visible) {
  widget("TabStrip1")->setVisible(visible);
  app_.table.TabStrip1Visible = visible;
}

void Form1::setPicture1Visible(bool visible) {
  widget("Picture1")->setVisible(visible);
  app_.table.Picture1Visible = visible;
}

void Form1::createDefaultProject(const StartEnvironment &env) {
  Folders &f = app_.folders;
  IniVar(app_.project, f, env.currentDirectory, env.programFolder);
  // The second model of the list, as a new project always had.
  const std::vector<std::string> &names = lists_.names();
  LoadModelFile(names.size() > 1 ? names[1] : std::string());
  Translation();
  setTabStripVisible(true);
  RenouvelerTable(core_, -1);
  {
    auto *plane0 = static_cast<QCheckBox *>(widget("CheckTri", 0));
    const QSignalBlocker block(plane0);
    plane0->setChecked(true);
  }
  CheckTri_Click(0);
  setTabStripVisible(false);
  // The name goes with one trailing blank: a name of exactly "Default.LLA" would be asked for.
  std::string name = std::string(kDefaultProject) + " ";
  bool written = false;
  if (!FolderWritable(f.ViaExe)) {
    core_.dlg.MsgBox(UnwritableFolderMessage(f.ViaExe, false), MsgButtons::OK, MsgIcon::Exclamation);
  } else {
    written = ExFile(core_, f.ViaExe, name, false);
  }
  if (!written) {
    // The defaults stay in memory as the current project, so continuing reads no missing file.
    f.Fichier = kDefaultProject;
    app_.table.Caption = std::string(version::ProductName) + " - (Default)";
  }
}

void Form1::Form_Load(const StartEnvironment &env, std::optional<int> innerWidth, std::optional<int> innerHeight) {
  // 1. Only "Continue" stays in the menu bar.
  for (int i = 0; i < 5; ++i) {
    action("Menu", i)->setEnabled(false);
    action("Menu", i)->setVisible(false);
  }
  // 2. The window and its timers. The window's own 24-point font serves only text printed on the
  // window itself, which nothing does; a Qt window would pass its font on to every control, which
  // keep the fonts of the layout, so it is not set on the widget.
  Timer1.start();
  Timer2.start();
  widget("Command33")->raise();

  // 5. Command line.
  const CommandLine cl = ParseCommandLine(env.argument, env.exeBaseName);
  textCommand_ = cl.TextCommand;
  app_.modes.ModeEASE = cl.ModeEASE;
  app_.modes.ModeLSPK = cl.ModeLSPK;
  app_.modes.Mode3D = cl.Mode3D;

  // 6. Constants.
  QScreen *screen = QGuiApplication::primaryScreen();
  const double twipsPerPixel = kTwipsPerPixel;
  app_.Marge = MargeFor(twipsPerPixel);

  // 7-8. Folders and settings.
  readFolders(env);

  // 3. Start pictures (the program folder is known now).
  showStartPictures();

  // The client area of the maximised window.
  int W = innerWidth.value_or(0);
  int H = innerHeight.value_or(0);
  if (!innerWidth || !innerHeight) {
    const QRect avail = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const int menuHeight = menuBar()->sizeHint().height();
    W = avail.width() * kTwipsPerPixel;
    H = (avail.height() - menuHeight) * kTwipsPerPixel;
  }
  client_->setMinimumSize(px(W), px(H));
  client_->setMaximumSize(px(W), px(H));

  // 4. The start picture covers the window.
  setTw(widget("Image3"), 0, 0, W, H);
  widget("Image3")->show();

  // 9. The labels of the start screen at the bottom right of the start picture.
  {
    int widths = 0;
    for (int i = 0; i < 3; ++i) {
      auto *l = static_cast<QLabel *>(widget("Label19", i));
      l->setText(QString());
      l->setAttribute(Qt::WA_TranslucentBackground);
      l->adjustSize();
      const QSize s = l->size().expandedTo(QSize(40, 20));
      setTw(l, 0, 0, s.width() * kTwipsPerPixel, s.height() * kTwipsPerPixel);
      widths += twips(l).width();
    }
    const QRect im = twips(widget("Image3"));
    int x = W - widths;
    for (int i = 0; i < 3; ++i) {
      QWidget *l = widget("Label19", i);
      const QRect r = twips(l);
      setTw(l, x, im.y() + im.height() - twips(widget("Label19", 0)).height(), r.width(), r.height());
      x += r.width();
      l->setVisible(i < 2);
      l->raise();
      l->installEventFilter(this);
    }
  }

  // 10. Layout.
  auto *progress = static_cast<QLabel *>(widget("Label19", 0));
  progress->setText(QStringLiteral(" geometrie "));
  Layout(W, H);
  progress->setText(QStringLiteral(" FrameTab "));
  progress->setText(QStringLiteral(" initialize "));
  progress->adjustSize();

  // 11. The model lists, then the units. Without model files the lists make them from the model
  // table, which needs a program folder that can be written.
  const std::string &exe = app_.folders.ViaExe;
  if (ListModelFiles(exe).empty() && !FolderWritable(exe)) {
    core_.dlg.MsgBox(UnwritableFolderMessage(exe, true), MsgButtons::OK, MsgIcon::Critical);
    startAborted_ = true;
    return;
  }
  if (lists_.RemplirModeles() == TableOutcome::EndProgram) {
    startAborted_ = true;
    return;
  }
  if (lists_.names().empty()) {
    core_.dlg.MsgBox(UnwritableFolderMessage(exe, true), MsgButtons::OK, MsgIcon::Critical);
    startAborted_ = true;
    return;
  }
  DefMesureA(app_.units, app_.units.UniteEspace);
  DefMesureB(app_.units, app_.units.UniteTaille);

  // 12. The project: the default one on a first start, or the one named on the command line.
  if (textCommand_.empty()) {
    if (!FileExists(exe + std::string(kDefaultProject))) {
      createDefaultProject(env);
    }
  } else {
    const ProjectLocation loc = LocateProject(textCommand_, env.currentDirectory);
    app_.folders.Fichier = loc.Fichier;
    app_.folders.ViaSource = loc.ViaSource;
    Translation();
    setTabStripVisible(true);
    InFile(core_, loc.ViaSource + loc.Fichier);
    setTabStripVisible(false);
  }
  // 13. The model the list shows is the main model.
  LoadModelFile(lists_.text(ModelCombo::Combo1));
  action("MenuOption")->setVisible(false);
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
  if (!startScreen_ || !app_.clock) {
    return;
  }
  const double now = app_.clock();
  if (!timer2Start_) {
    timer2Start_ = now;
  }
  if (now - *timer2Start_ > 25) {
    MenuContinue_Click();
  }
}

void Form1::label19_Click(int Index) {
  if (Index == 1) {
    app_.modes.ModeEASE = true;
  } else if (Index == 2) {
    app_.modes.Mode3D = true;
  }
  MenuContinue_Click();
}

void Form1::Image3_Click() { label19_Click(0); }

void Form1::MenuContinue_Click() {
  // 1. The EASE mode hides the main window at once.
  if (app_.modes.ModeEASE) {
    hide();
  }
  // 2. The module-editor mode.
  const std::string developerFolder =
      "D:\\RIRIR\\RE71" + TrimBlanks(PlainNumber(-static_cast<double>(version::Revision)));
  QString exeUpper = QString::fromStdString(app_.folders.ViaExe).toUpper();
  app_.modes.ModeLSPK =
      app_.modes.ModeLSPK || action("MenuLSPK")->isChecked() || exeUpper.toStdString() == developerFolder;
  // 3. The start screen goes.
  setPicture1Visible(false);
  Timer2.stop();
  Timer1.start();
  widget("Frame6")->hide();
  for (const char *n : {"MenuOption", "MenuLoad", "MenuContinue", "MenuEASE", "Menu3d"}) {
    action(n)->setVisible(false);
  }
  for (int i = 0; i < 5; ++i) {
    action("Menu", i)->setEnabled(true);
    action("Menu", i)->setVisible(true);
  }
  widget("Image3")->hide();
  for (int i = 0; i < 3; ++i) {
    widget("Label19", i)->hide();
  }
  startScreen_ = false;
  // 4. Texts.
  Translation();
  // 5. The working parts.
  for (const char *n : {"StatusBar1", "Frame2", "Picture10", "Label5", "ToolBar1", "ToolBar2", "Image1"}) {
    widget(n)->show();
  }
  setTabStripVisible(true);
  for (int k = 16; k >= 10; --k) {
    widget("FrameTab", k)->show();
  }
  widget("FrameTab", 11)->show();
  widget("TabStripOption", 15)->setVisible(app_.modes.ModeLSPK);
  // 6. Plane boxes, reference point, display mode and every row.
  ColourTribuneBoxes();
  MetNuage();
  ControleSon();
  RenouvelerTable(core_, -1);
  // 7. The planes tab and the 1000 Hz band.
  TabStripOption_Click(10);
  auto *combo5 = static_cast<QComboBox *>(widget("Combo5"));
  {
    const QSignalBlocker block(combo5);
    combo5->setCurrentIndex(11);
  }
  Combo5_Click();
  // 8. The default project, when no project is loaded yet.
  Folders &folders = app_.folders;
  if (folders.Fichier.empty()) {
    if (!folders.ViaFichierLLA.empty()) {
      InFile(core_, folders.ViaFichierLLA);
    } else {
      InFile2(core_, folders.ViaExe + std::string(kDefaultProject), false);
      folders.Fichier = kDefaultProject;
    }
  }
  // 9. Geometry, the drawing area and the fit of the view.
  SAPR();
  setPicture1Visible(true);
  MenuOptimum_Click();
  Slider_Change();
  MenuOptimum_Click();
  // 10. The splay option follows the project's automatic splay.
  {
    auto *auto0 = static_cast<QRadioButton *>(widget("Option6", 0));
    auto *manual = static_cast<QRadioButton *>(widget("Option6", 1));
    if (app_.project.VerDispersion < 0 && !manual->isChecked()) {
      {
        const QSignalBlocker block(manual);
        manual->setChecked(true);
      }
      Option6_Click(1);
    } else if (app_.project.VerDispersion >= 0 && !auto0->isChecked()) {
      {
        const QSignalBlocker block(auto0);
        auto0->setChecked(true);
      }
      Option6_Click(0);
    }
  }
  ShowTable();
  continued_ = true;
  // 11. The EASE window and the room view do not exist yet: say so and stay in the main window.
  if (app_.modes.ModeEASE || app_.modes.Mode3D) {
    show();
    {
      core_.dlg.MsgBox(app_.modes.ModeEASE
                           ? "Окно EASE пока недоступно; работа продолжается в главном окне.==The EASE window is "
                             "not available in this version; work goes on in the main window."
                           : "Трёхмерный вид пока недоступен; работа продолжается в главном окне.==The room view "
                             "is not available in this version; work goes on in the main window.",
                       MsgButtons::OK, MsgIcon::Information);
    }
  }
}

void Form1::SAPR() {
  // The plane check boxes follow the active flags on every solve. Setting them from here is not a
  // user's click: the flags already hold the state, so only the boxes' colours are brought along.
  bool changed = false;
  for (int p = 0; p < 7; ++p) {
    auto *check = static_cast<QCheckBox *>(widget("CheckTri", p));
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
  if (widget("Picture1")->isHidden()) {
    return;
  }
  // The drawings of the section view are not made here yet; the geometry and the levels at the
  // reference point are.
  SAPR();
  if (!app_.engine.OptimaEnCours) {
    MetNuage();
  }
  app_.table.MenuLaboratoireVisible = app_.project.ModelePrincipal.Type != 0;
  action("MenuLaboratoire")->setVisible(app_.table.MenuLaboratoireVisible);
}

void Form1::MenuOptimum_Click() {
  if (widget("Picture1")->isHidden()) {
    return;
  }
  const ViewFit fit = FitSectionView(app_.project, proportionVue_);
  app_.project.LargeurVue = fit.LargeurVue;
  app_.project.GaucheVue = fit.GaucheVue;
  RenouvelerVariables(core_);
  auto *sliderH = static_cast<QScrollBar *>(widget("SliderH"));
  auto *sliderV = static_cast<QScrollBar *>(widget("SliderV"));
  const QSignalBlocker bh(sliderH);
  const QSignalBlocker bv(sliderV);
  sliderH->setRange(-300, 32000);
  sliderV->setRange(0, 32000);
  sliderH->setValue(static_cast<int>(CLng(app_.project.GaucheVue)));
  sliderV->setValue(static_cast<int>(std::clamp<long>(app_.project.LargeurVue, 0, 32000)));
}

void Form1::Slider_Change() {
  RenouvelerVariables(core_);
  MetNuage();
}

void Form1::MetNuage() {
  if (orq::MetNuage(app_.project, app_.engine)) {
    for (int i = 0; i <= 40; ++i) {
      if (QWidget *spl = widget("SPL", i)) {
        spl->hide();
      }
    }
  }
}

void Form1::ControleSon() {
  EngineState &e = app_.engine;
  if (!e.ModeLigne && !e.ModeCouleur) {
    e.ModeCouleur = true;
  }
  for (const auto &[name, on] : {std::pair{"MenuLigne", e.ModeLigne}, std::pair{"MenuCarte", e.ModeCouleur}}) {
    QAction *a = action(name);
    a->setCheckable(true);
    a->setChecked(on);
  }
}

void Form1::CheckTri_Click(int Index) {
  if (Index < 0 || Index > 6) {
    return;
  }
  Project &p = app_.project;
  p.TribuneActive[Index] = static_cast<QCheckBox *>(widget("CheckTri", Index))->isChecked();
  Tribune &plane = p.Tribunes[static_cast<std::size_t>(Index)];
  if (plane.Xb == plane.Xa) {
    // An empty plane takes the extent of plane 0.
    plane.Xb = p.Tribunes[0].Xb;
    plane.Xa = p.Tribunes[0].Xa;
    RenouvelerTable2(core_, 7);
    RenouvelerTable2(core_, 41);
    RenouvelerVariables(core_);
  }
  if (!widget("Picture1")->isHidden()) {
    Clair();
  }
  ColourTribuneBoxes();
  RenouvelerTable2(core_, 7);
  ShowTable();
}

void Form1::ColourTribuneBoxes() {
  for (int p = 0; p < 7; ++p) {
    const long colour = app_.project.TribuneActive[p] ? kColourWhite : kColourLightGrey;
    for (int j = 0; j < 4; ++j) {
      app_.table.VarTri[static_cast<std::size_t>(4 * p + j)].BackColor = colour;
    }
  }
  ShowTable();
}

void Form1::Option6_Click(int Index) {
  orq::Option6_Click(core_, Index);
  ShowTable();
}

void Form1::LoadModelFile(const std::string &name) {
  Project &p = app_.project;
  listHooks_.modelLoaded(orq::LoadModelFile(name, p.ModelePrincipal, true, p, app_.folders, core_.dlg));
}

void Form1::TabStripOption_Click(int Index) {
  for (int k = 10; k <= 16; ++k) {
    widget("FrameTab", k)->setVisible(k == Index);
    static_cast<QPushButton *>(widget("TabStripOption", k))->setChecked(k == Index);
  }
}

void Form1::Combo5_Click() {
  const int i = static_cast<QComboBox *>(widget("Combo5"))->currentIndex();
  if (i >= 0 && i <= 22) {
    app_.project.BandeCourante = 22 - i;
  }
}

void Form1::MenuPropose_Click() {
  if (about_ == nullptr) {
    about_ = new frmAbout(this);
  }
  about_->Form_Load();
  about_->show();
}

void Form1::MenuContenu_Click() {
  const QString path = QString::fromStdString(app_.folders.ViaHelp + "QM58.hlp");
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void Form1::closeEvent(QCloseEvent *event) { event->accept(); }

bool Form1::eventFilter(QObject *watched, QEvent *event) {
  if (!startScreen_ || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto *me = static_cast<QMouseEvent *>(event);
  const bool press = event->type() == QEvent::MouseButtonPress;
  if (watched == widget("Image3")) {
    if (press && me->button() == Qt::MiddleButton) {
      label19_Click(2);
    } else if (!press && me->button() == Qt::LeftButton) {
      Image3_Click();
    }
    return true;
  }
  for (int i = 0; i < 2; ++i) {
    if (watched != widget("Label19", i)) {
      continue;
    }
    if (press && i == 0 && me->button() == Qt::RightButton) {
      // The pop-up of the start screen has no entries: nothing to show.
    } else if (!press && me->button() == Qt::LeftButton) {
      label19_Click(i);
    }
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

} // namespace orq
