// The room window's panels wired to the room core's steps, the area markers over the picture and
// the stack drawing.
#include "room3d/form8panels.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "engine/module1.h"
#include "engine/palette.h"
#include "room3d/core/areaadd.h"
#include "room3d/core/areas.h"
#include "room3d/core/areaspanel.h"
#include "room3d/core/loudspeakerpanel.h"
#include "room3d/core/optionspanel.h"
#include "room3d/core/painter.h"
#include "room3d/core/refpoint.h"
#include "room3d/core/stackdrawing.h"
#include "room3d/core/stackpanel.h"
#include "room3d/form8.h"
#include "ui/canvaswidget.h"
#include "ui/typedkey.h"

namespace orq {

Form8Panels::Form8Panels(Form8 &w) : w_(w) {
  // The panels stand over the picture: opaque, so that the scene does not show through them.
  for (const char *panel : {"Frame3", "Frame4", "Frame6", "FrameNids"}) {
    w_.ctl<QWidget>(panel)->setAutoFillBackground(true);
  }
  makeEdgeLines();
  connectSpeaker();
  connectAreas();
  connectStackAndOptions();
}

void Form8Panels::reset() {
  ui = RoomPanels{};
  // The widgets keep what the last run of the window showed; the option boxes start clear, so
  // that setting them from the scene runs their steps.
  for (int i = 0; i < kCheck5Count; ++i) {
    auto *box = w_.ctl<QCheckBox>("Check5", i);
    const QSignalBlocker block(box);
    box->setChecked(false);
  }
}

// What a step draws on its way (the numbered points of an area it derives) goes onto the picture
// and stays there until the next whole redraw.
void Form8Panels::run(const std::function<void(PanelContext &)> &step, bool redraw) {
  gather();
  CanvasWidget &pic = w_.picture1();
  RoomPicture picture(pic.canvas(), w_.app_.scene.Par, w_.cache_);
  RoomContext r{w_.app_.scene, w_.sel_, picture, w_.ctl<QCheckBox>("Check5", 3)->isChecked()};
  PanelContext c{r, ui, w_.core_.u, w_.core_.dlg, w_.core_.f};
  step(c);
  pic.update();
  scatter();
  if (redraw) {
    w_.DessinTotale();
  }
}

// Choosing an area ("<", ">", a marker) places the markers without a whole redraw, so the points
// the area's derivation draws stay visible. A change of the trapeze flag redraws first, as its
// option box does, and the points are drawn again over the new picture.
void Form8Panels::chooseArea(const std::function<void(PanelContext &)> &step) {
  const int trapeze = w_.ctl<QCheckBox>("Check5", 4)->isChecked() ? 1 : 0;
  run(step, false);
  if (ui.options.Check5[4] != trapeze && w_.loaded_) {
    w_.drawScene();
    run(
        [](PanelContext &c) {
          const int cur = c.r.sel.CurrentTapi;
          if (cur >= 0) {
            CalcTapi(c.r.s.Tapi[cur], cur, c.r.painter);
          }
        },
        false);
  }
  placeAreaMarkers();
}

void Form8Panels::watch(QWidget *w, Box box, int index) {
  boxes_[w] = {box, index};
  w->installEventFilter(this);
}

void Form8Panels::connectSpeaker() {
  for (int i : {0, 2}) {
    connect(w_.ctl<QPushButton>("Command19", i), &QPushButton::clicked, this,
            [this, i] { run([i](PanelContext &c) { Command19_Click(c, i); }, true); });
  }
  connect(w_.ctl<QPushButton>("Command12"), &QPushButton::clicked, this,
          [this] { run([](PanelContext &c) { Command12_Click(c); }, true); });
  connect(w_.ctl<QPushButton>("Command15"), &QPushButton::clicked, this,
          [this] { run([](PanelContext &c) { Command15_Click(c); }, true); });
  connect(w_.ctl<QCheckBox>("Check11"), &QCheckBox::clicked, this,
          [this](bool on) { run([on](PanelContext &c) { Check11_Click(c, on ? 1 : 0); }, true); });
  connect(w_.ctl<QPushButton>("Check3"), &QPushButton::clicked, this,
          [this](bool on) { run([on](PanelContext &c) { Check3_Click(c, on ? 1 : 0); }, false); });
  for (int i = 0; i < 5; ++i) {
    connect(w_.ctl<QScrollBar>("HScroll3", i), &QScrollBar::valueChanged, this,
            [this, i](int v) { run([i, v](PanelContext &c) { HScroll3_Change(c, i, v); }, true); });
    watch(w_.ctl<QLineEdit>("Text3", i), Box::Text3, i);
  }
  for (int i = 0; i < 4; ++i) {
    connect(w_.ctl<QPushButton>("CommandBrowse", i), &QPushButton::clicked, this,
            [this, i] { run([this, i](PanelContext &c) { CommandBrowse_Click(c, w_.core_, i); }, true); });
  }
  connect(w_.ctl<QPushButton>("Command13"), &QPushButton::clicked, this,
          [this] { run([this](PanelContext &c) { openArray(c); }, false); });
  for (int n = 0; n <= kLastEme; ++n) {
    QRadioButton *b = w_.Option3(n);
    b->setAutoExclusive(false);
    b->installEventFilter(this);
    connect(b, &QRadioButton::clicked, this, [this, n] { run([n](PanelContext &c) { Option3_Click(c, n); }, true); });
  }
}

void Form8Panels::openArray(PanelContext &c) {
  Command13_Click(c, w_.core_.p, w_.app_.engine);
  if (w_.app_.windows.ShowArray) {
    w_.app_.windows.ShowArray(false);
  }
}

void Form8Panels::connectAreas() {
  for (int i : {0, 2}) {
    connect(w_.ctl<QPushButton>("Command9", i), &QPushButton::clicked, this,
            [this, i] { chooseArea([i](PanelContext &c) { Command9_Click(c, i); }); });
  }
  for (int i = 0; i < 28; ++i) {
    watch(w_.ctl<QLineEdit>("Text1", i), Box::Text1, i);
  }
  for (int i = 0; i < 8; ++i) {
    watch(w_.ctl<QLineEdit>("Text4", i), Box::Text4, i);
  }
  const auto check = [this](const char *name, void (*step)(PanelContext &, int), bool redraw) {
    connect(w_.ctl<QCheckBox>(name), &QCheckBox::clicked, this,
            [this, step, redraw](bool on) { run([step, on](PanelContext &c) { step(c, on ? 1 : 0); }, redraw); });
  };
  check("Check9", Check9_Click, false);
  check("Check7", Check7_Click, true); // the "+" buttons show at the markers' places
  check("Check4", Check4_Click, true); // the markers are placed again
  // Every selection runs the camber step, by the mouse or by a key that moves it; a click on the
  // row already selected runs it as well. The keyboard arriving in the list (Tab) only marks a row
  // as current and chooses nothing.
  auto *list = w_.ctl<QListWidget>("List1");
  connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    if (!chosen.isEmpty()) {
      List1_Click(list->row(chosen.first()));
    }
  });
  list->viewport()->installEventFilter(this);
  connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem *item) {
    if (list->row(item) == list1Pressed_) {
      List1_Click(list1Pressed_);
    }
  });
  connect(w_.ctl<QPushButton>("Command16"), &QPushButton::clicked, this,
          [this] { run([](PanelContext &c) { Command16_Click(c); }, true); });
  connect(w_.ctl<QPushButton>("Command24"), &QPushButton::clicked, this, [this] {
    std::optional<TapiRecord> area;
    run([&area](PanelContext &c) { area = Command24_Click(c); }, false);
    if (area) {
      moveBand(std::array<Coord3d, 4>{area->Pt[1], area->Pt[2], area->Pt[3], area->Pt[4]}, std::bitset<4>().set(),
               false);
    }
  });
  connect(w_.ctl<QPushButton>("Command17"), &QPushButton::clicked, this,
          [this] { run([](PanelContext &c) { Command17_Click(c); }, true); });
  connect(w_.ctl<QPushButton>("Command10"), &QPushButton::clicked, this,
          [this] { run([](PanelContext &c) { Command10_Click(c); }, true); });
}

void Form8Panels::connectStackAndOptions() {
  for (int i = 0; i < kText5Count; ++i) {
    watch(w_.ctl<QLineEdit>("Text5", i), Box::Text5, i);
  }
  connect(w_.ctl<QScrollBar>("VScroll1"), &QScrollBar::valueChanged, this, [this](int v) {
    run(
        [v](PanelContext &c) {
          c.ui.stack.Text5[13] = std::to_string(v);
          Text5_DblClick(c, 13);
        },
        true);
  });
  connect(w_.ctl<QCheckBox>("Check6"), &QCheckBox::clicked, this,
          [this](bool on) { run([on](PanelContext &c) { Check6_Click(c, on ? 1 : 0); }, false); });
  connect(w_.ctl<QPushButton>("Command31"), &QPushButton::clicked, this,
          [this] { run([](PanelContext &c) { Command31_Click(c); }, true); });
  for (int i = 0; i < kCheck5Count; ++i) {
    connect(w_.ctl<QCheckBox>("Check5", i), &QCheckBox::clicked, this, [this, i](bool on) { optionClick(i, on); });
  }
  for (int i = 0; i < 3; ++i) {
    watch(w_.ctl<QLineEdit>("Text2", i), Box::Text2, i);
  }
  for (int i = 0; i < 2; ++i) {
    connect(w_.ctl<QScrollBar>("HScroll5", i), &QScrollBar::valueChanged, this, [this, i](int v) {
      run([i, v](PanelContext &c) { HScroll5_Change(c, i, v); }, false);
      w_.DessinVert3D();
    });
  }
  for (int i : {0, 2}) {
    connect(w_.ctl<QPushButton>("Command6", i), &QPushButton::clicked, this, [this, i] {
      run([i](PanelContext &c) { Command6_Click(c, i); }, false);
      w_.DessinVert3D();
    });
  }
}

void Form8Panels::optionClick(int Index, bool on) {
  run([Index, on](PanelContext &c) { Check5_Click(c, Index, on ? 1 : 0); }, true);
  // The colour mode shows or hides the reference marker at once; the redraw keeps that until it
  // draws the areas again.
  if (Index == 2) {
    w_.drawState_.refMarkerVisible = ui.options.image1Visible;
    w_.Image1()->setVisible(ui.options.image1Visible);
  }
}

void Form8Panels::List1_Click(int row) {
  if (row >= 0) {
    run([row](PanelContext &c) { orq::List1_Click(c, row); }, false);
  }
}

bool Form8Panels::eventFilter(QObject *watched, QEvent *event) {
  if (auto *list = w_.ctl<QListWidget>("List1"); watched == list->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      // The row selected before the click: a click on it changes no selection.
      const QList<QListWidgetItem *> chosen = list->selectedItems();
      list1Pressed_ = chosen.isEmpty() ? -1 : list->row(chosen.first());
    }
    return false;
  }
  if (auto it = boxes_.find(watched); it != boxes_.end()) {
    return boxEvent(static_cast<QLineEdit *>(watched), it->second.first, it->second.second, event);
  }
  if (auto *w = qobject_cast<QWidget *>(watched)) {
    return dragEvent(w, event);
  }
  return false;
}

// Enter, Esc, a double-click, the focus coming and going: each box's commit or restore.
bool Form8Panels::boxEvent(QLineEdit *edit, Box box, int index, QEvent *event) {
  const auto i = index;
  switch (event->type()) {
  case QEvent::KeyPress: {
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && box == Box::Text1) {
      run([i](PanelContext &c) { Text1_DblClick(c, i); }, true);
    } else if (enter && box == Box::Text3) {
      run([i](PanelContext &c) { Text3_Enter(c, i); }, true);
    } else if (enter && box == Box::Text5) {
      run([i](PanelContext &c) { Text5_DblClick(c, i); }, true);
    } else if (key == Qt::Key_Escape && box == Box::Text1) {
      run([i](PanelContext &c) { Text1_Escape(c, i); }, false);
    } else if (key == Qt::Key_Escape && box == Box::Text3) {
      run([i](PanelContext &c) { Text3_Escape(c, i); }, false);
    } else if (key == Qt::Key_Escape && box == Box::Text4) {
      run([i](PanelContext &c) { Text4_Escape(c, i); }, false);
    } else {
      // Every box but the options panel's and the stack's name takes only numbers.
      const bool numeric = box != Box::Text2 && !(box == Box::Text5 && index == 18);
      // What is no part of a number is dropped and "," becomes ".".
      return numeric &&
             FilterTypedKey(edit, static_cast<QKeyEvent *>(event), [](int &KeyAscii) { NumericKeyFilter(KeyAscii); });
    }
    return true;
  }
  case QEvent::MouseButtonDblClick:
    if (box == Box::Text1) {
      run([i](PanelContext &c) { Text1_DblClick(c, i); }, true);
    } else if (box == Box::Text2) {
      run([i](PanelContext &c) { Text2_DblClick(c, i); }, false);
    } else if (box == Box::Text5) {
      run([i](PanelContext &c) { Text5_DblClick(c, i); }, true);
    }
    return false;
  case QEvent::FocusIn:
    if (box == Box::Text1) {
      run([i](PanelContext &c) { Text1_GotFocus(c, i); }, false);
    }
    return false;
  case QEvent::FocusOut: {
    const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
    const bool left = why == Qt::MouseFocusReason || why == Qt::TabFocusReason || why == Qt::BacktabFocusReason;
    if (box == Box::Text1 && left) {
      run([i](PanelContext &c) { Text1_DblClick(c, i); }, true);
    }
    return false;
  }
  default:
    return false;
  }
}

} // namespace orq
