// The room window's controls and menus, built from the design table, and its layout.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include "room3d/core/form8layout.h"
#include "room3d/core/toolbar.h"
#include "room3d/form8.h"
#include "room3d/form8design.h"
#include "room3d/form8panels.h"
#include "ui/canvaswidget.h"
#include "ui/controlfactory.h"

namespace orq {

namespace {

void setCaption(QObject *o, const QString &text) {
  if (auto *b = qobject_cast<QAbstractButton *>(o)) {
    b->setText(text);
  } else if (auto *g = qobject_cast<QGroupBox *>(o)) {
    g->setTitle(text);
  } else if (auto *l = qobject_cast<QLabel *>(o)) {
    l->setText(text);
  }
}

void setRange(QScrollBar *bar, int lo, int hi, int value) {
  bar->setRange(lo, hi);
  bar->setValue(value);
}

} // namespace

// Creates the controls in table order. A row with a parent is looked up by its parsed key, so the
// table must list each frame before the controls inside it. An empty parent means the client area.
void Form8::buildDesign() {
  client_ = new QWidget(this);
  setCentralWidget(client_);
  for (const DesignControl &c : Form8Design()) {
    QWidget *parent = client_;
    if (!c.parent.empty()) {
      const ControlName p = ParseControlKey(c.parent);
      parent = ctl<QWidget>(p.name.c_str(), p.index);
    }
    QWidget *w = CreateControl(c.kind, parent, QFrame::Sunken);
    controls_.add(w, QString::fromStdString(c.name), c.index);
    // In the design table only Button rows carry an icon, which is what makes this cast hold.
    if (c.icon != ControlIcon::None) {
      static_cast<QPushButton *>(w)->setIcon(ToolButtonIcon(style(), c.icon));
    }
    controls_.place(w, c.place);
    // Rows marked hidden start invisible, for example the four edit panels and Picture3.
    w->setVisible(!c.hidden);
  }
  // Texts are applied only after the loop, because applyTexts finds each control by name and
  // silently skips any that does not yet exist.
  applyTexts();
  // Ranges and start values of the scroll bars.
  setRange(ctl<QScrollBar>("HScroll2"), 0, kAzimuthScrollMax, kAzimuthScrollStart);
  setRange(ctl<QScrollBar>("VScroll2"), 0, kElevationScrollMax, kElevationScrollStart);
  setRange(ctl<QScrollBar>("VScroll22"), kZoomScrollMin, kZoomScrollMax, kZoomScrollStart);
  ctl<QScrollBar>("VScroll22")->setPageStep(1000);
  ctl<QScrollBar>("VScroll22")->setSingleStep(100);
  ctl<QScrollBar>("HScroll2")->setPageStep(10);
  ctl<QScrollBar>("VScroll2")->setPageStep(10);
  // VScroll1 on the wafer panel counts 1 to 20 and starts at 1.
  setRange(ctl<QScrollBar>("VScroll1"), 1, 20, 1);
  // One entry per HScroll3 bar, in the order of its row labels hor, ver, X, Y, Z. So hor runs
  // 0..360 from 90, ver runs -90..90 from 90, X and Y run -3200..3200 from 180, and Z runs 0..3200
  // from 180.
  const int start3[5] = {90, 90, 180, 180, 180};
  const int lo3[5] = {0, -90, -3200, -3200, 0};
  const int hi3[5] = {360, 90, 3200, 3200, 3200};
  for (int i = 0; i < 5; ++i) {
    setRange(ctl<QScrollBar>("HScroll3", i), lo3[i], hi3[i], start3[i]);
  }
  for (int i = 0; i < 8; ++i) {
    // All eight rectangle bars run 0..3600. Bars 0-1 start at 90, bars 2-4 at 180, and bars 5-7 at
    // 100.
    setRange(ctl<QScrollBar>("HScroll4", i), 0, 3600, i < 2 ? 90 : (i < 5 ? 180 : 100));
  }
  for (int i = 0; i < 2; ++i) {
    // Both reference-point bars start in the middle of 0..100. Per their tooltips, index 1 is
    // left-right and index 0 is fore-back.
    setRange(ctl<QScrollBar>("HScroll5", i), 0, 100, 50);
  }
  auto *pic = ctl<CanvasWidget>("Picture1");
  pic->canvas().BackColor = kWhite;
  // Tracking delivers moves with no button held. The filter routes the picture's events through
  // eventFilter.
  pic->setMouseTracking(true);
  pic->installEventFilter(this);
  ctl<QComboBox>("Combo1")->addItems({QStringLiteral("Mark"), QStringLiteral("Blank"), QStringLiteral("Grey")});
  ctl<QComboBox>("Combo2")->addItems({QStringLiteral("Roughly"), QStringLiteral("So-so"), QStringLiteral("Thin")});
  ctl<QListWidget>("List1")->addItems({QStringLiteral("hook"), QStringLiteral("arc"), QStringLiteral("bow")});
  // The "Trapeze" box has no hidden flag in its design row, so the loop above showed it. It is
  // hidden here afterwards.
  ctl<QCheckBox>("Check5", 4)->hide();
  ctl<QLabel>("Label2")->setWordWrap(true);
  // The reference point's coordinates break between themselves when feet or long figures need it.
  ctl<QLabel>("Label9")->setWordWrap(true);
  // A resize of the client area reaches eventFilter, which lays the window out again.
  client_->installEventFilter(this); // its resize lays the window out again
}

// First applies the table's captions and tooltips, then the load step's texts. The load step's
// texts run later, so they overwrite table entries for the same control: Check5 index 2 shows
// "Ease color" rather than "EASE Color".
void Form8::applyTexts() {
  for (const DesignText &t : Form8Texts()) {
    const ControlName c = ParseControlKey(t.key);
    QObject *o = controls_.find(QString::fromStdString(c.name), c.index);
    if (o == nullptr) {
      continue;
    }
    // An empty caption leaves the control as it is, so icon-only buttons such as Command7 keep no
    // text.
    if (!t.caption.empty()) {
      setCaption(o, QString::fromStdString(t.caption));
    }
    if (!t.tooltip.empty()) {
      if (auto *w = qobject_cast<QWidget *>(o)) {
        w->setToolTip(QString::fromStdString(t.tooltip));
      }
    }
  }
  // The load step's texts.
  const char *presets[4] = {"Side Wiev", "End Wiev", "Plan Wiev", "Perspective Wiev"};
  for (int i = 0; i < 4; ++i) {
    ctl<QPushButton>("Command2", i)->setToolTip(QString::fromUtf8(presets[i]));
  }
  ctl<QComboBox>("Combo5")->setToolTip(QStringLiteral("Frequency"));
  ctl<QComboBox>("Combo2")->setToolTip(QStringLiteral("Carefulness"));
  // Label4 index 7 has no row in the text table; its caption comes only from this line.
  ctl<QLabel>("Label4", 7)->setText(QStringLiteral("Carefulness"));
  ctl<QCheckBox>("Check5", 2)->setText(QStringLiteral("Ease color"));
  ctl<QCheckBox>("Check5", 2)->setToolTip(QStringLiteral("To each decibel individual colour"));
  ctl<QPushButton>("Check3")->setToolTip(QStringLiteral("To enable to move"));
  ctl<QCheckBox>("Check4")->setToolTip(QStringLiteral("To enable to move and to change the sizes"));
}

// Every action is registered in controls_ under a name and index, so it can be looked up like a
// control. The four view actions share the name "Vue" with indices 0..3.
void Form8::buildMenus() {
  auto add = [this](QMenu *menu, const QString &caption, const QString &name, int index, auto slot) {
    QAction *a = menu->addAction(caption);
    controls_.add(a, name, index);
    // The slots take no arguments, so triggered's checked flag is dropped.
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
  add(file, QStringLiteral("Open"), QStringLiteral("MenuOpen"), -1, [this] { Command7_Click(); });
  add(file, QStringLiteral("Save"), QStringLiteral("MenuSave"), -1, [this] { MenuSave_Click(); });
  add(file, QStringLiteral("Save as"), QStringLiteral("MenuSaveAs"), -1, [this] { Command20_Click(); });
  QMenu *clip = file->addMenu(QStringLiteral("Clipboard"));
  add(clip, QStringLiteral("Copy"), QStringLiteral("MenuCopy"), -1, [this] { MenuCopy_Click(); });
  file->addSeparator();
  add(file, QStringLiteral("Close"), QStringLiteral("MenuClose"), -1, [this] { Command14_Click(); });
  QMenu *view = menuBar()->addMenu(QStringLiteral("View"));
  const char *vue[4] = {"Side", "End", "Plan", "Perspektive"};
  for (int i = 0; i < 4; ++i) {
    add(view, QString::fromUtf8(vue[i]), QStringLiteral("Vue"), i, [this, i] { Command2_Click(i); });
  }
  QMenu *edit = menuBar()->addMenu(QStringLiteral("Edit"));
  add(edit, QStringLiteral("Interface"), QStringLiteral("MenuInterface"), -1, [this] {
    // The link may be empty, and calling an empty std::function throws, hence the test.
    if (links_.ShowTextEditor) {
      links_.ShowTextEditor();
    }
  });
  add(edit, QStringLiteral("Loudspeaker"), QStringLiteral("MenuEdBat"), -1,
      [this] { panels_->run([](PanelContext &c) { orq::MenuEdBat_Click(c); }, false); });
  add(edit, QStringLiteral("Areas"), QStringLiteral("MenuAreas"), -1, [] {});
  // "Run" starts the level map (form8maps.cpp).
  QAction *run = menuBar()->addAction(QStringLiteral("Run"));
  // The "Run" action is registered here without a connection of its own.
  controls_.add(run, QStringLiteral("MenuRun"), -1);
}

// The layout for the client area the window really has now.
void Form8::layoutClient() {
  // A client area of zero width or height, as before the window is first shown, skips the layout.
  // Otherwise pixels are turned into twips for the layout.
  if (client_->width() > 0 && client_->height() > 0) {
    Layout(client_->width() * kTwipsPerPixel, client_->height() * kTwipsPerPixel);
  }
}

// The tool bar buttons are gathered in design order, and the result's toolBar places are applied
// by position. The two vectors must therefore stay in the same order. Label2 and Command14 are
// kept out of that list and placed on their own.
void Form8::Layout(int W, int H) {
  Form8LayoutInput in;
  in.W = W;
  in.H = H;
  in.Marge = app_.Marge;
  // The tool bar's buttons as designed, from the left up to the EASE export button.
  std::vector<QWidget *> toolBar;
  for (const DesignControl &c : Form8Design()) {
    if (c.parent == "Frame2" && c.name != "Label2" && c.name != "Command14") {
      toolBar.push_back(ctl<QWidget>(c.name.c_str(), c.index));
      in.toolBar.push_back(c.place);
    } else if (c.name == "Label2") {
      in.Label2 = c.place;
    }
  }
  // The EASE export button's least width comes from its size hint in twips, so its caption fits.
  in.command27Least = ctl<QWidget>("Command27")->sizeHint().width() * kTwipsPerPixel;
  const Form8LayoutResult r = Form8Layout(in);
  for (std::size_t i = 0; i < toolBar.size(); ++i) {
    controls_.place(toolBar[i], r.toolBar[i]);
  }
  controls_.place(ctl<QWidget>("Label2"), r.Label2);
  controls_.place(ctl<QWidget>("Frame2"), r.Frame2);
  controls_.place(ctl<QWidget>("Command14"), r.Command14);
  controls_.place(ctl<QWidget>("Picture2"), r.Picture2);
  controls_.place(ctl<QWidget>("VScroll22"), r.VScroll22);
  controls_.place(ctl<QWidget>("Picture1"), r.Picture1);
  controls_.place(ctl<QWidget>("VScroll2"), r.VScroll2);
  controls_.place(ctl<QWidget>("HScroll2"), r.HScroll2);
  controls_.place(ctl<QWidget>("Frame12"), r.Frame12);
  controls_.place(ctl<QWidget>("Command1"), r.Command1);
  // The five panels keep their own width and height; only their top-left corner moves, and all
  // five share it.
  for (const char *panel : {"Frame3", "Frame4", "Frame6", "FrameRect", "FrameNids"}) {
    QWidget *p = ctl<QWidget>(panel);
    TwipRect at = controls_.twips(p);
    at.left = r.panelLeft;
    at.top = r.panelTop;
    controls_.place(p, at);
  }
}

} // namespace orq
