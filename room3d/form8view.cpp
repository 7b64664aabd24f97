// The room window's view: scroll bars, presets, panning, the status labels, the redraw with its
// markers over the picture, and the tool bar that opens the panels.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "engine/units.h"
#include "room3d/core/toolbar.h"
#include "room3d/form8.h"
#include "room3d/form8panels.h"
#include "ui/canvaswidget.h"
#include "ui/focuschain.h"

namespace orq {

namespace {

QString q(const std::string &s) { return QString::fromStdString(s); }

// The small picture of the reference point: a red ring with a cross.
QPixmap referencePicture() {
  // Inside the 15 × 15 pixmap, the ring and both lines centre on pixel (7, 7). Callers offset it
  // by half its size to put that pixel on the point.
  QPixmap pm(15, 15);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QPen(QColor(200, 0, 0), 1));
  p.drawEllipse(2, 2, 10, 10);
  p.drawLine(7, 0, 7, 14);
  p.drawLine(0, 7, 14, 7);
  return pm;
}

} // namespace

// Command14 also gets mouse tracking and this window as its event filter. That way eventFilter
// sees its press, move and release, not only the click. QComboBox::activated fires only on a user
// choice, so setting an index in code does not reach these handlers.
void Form8::connectControls() {
  connect(ctl<QScrollBar>("HScroll2"), &QScrollBar::valueChanged, this, [this] { HScroll2_Change(); });
  connect(ctl<QScrollBar>("VScroll2"), &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
  connect(ctl<QScrollBar>("VScroll22"), &QScrollBar::valueChanged, this, [this] { VScroll22_Change(); });
  for (int i = 0; i < 4; ++i) {
    connect(ctl<QPushButton>("Command2", i), &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
  }
  connect(ctl<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(ctl<QPushButton>("Command7"), &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(ctl<QPushButton>("Command20"), &QPushButton::clicked, this, [this] { Command20_Click(); });
  connect(ctl<QPushButton>("Command14"), &QPushButton::clicked, this, [this] { Command14_Click(); });
  ctl<QWidget>("Command14")->setMouseTracking(true);
  ctl<QWidget>("Command14")->installEventFilter(this);
  connect(ctl<QPushButton>("Command3"), &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(ctl<QPushButton>("Command4"), &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(ctl<QPushButton>("Command8"), &QPushButton::clicked, this, [this] { Command8_Click(); });
  connect(ctl<QPushButton>("Command27"), &QPushButton::clicked, this, [this] { Command27_Click(); });
  for (int i : {3, 0, 4, 7}) {
    connect(ctl<QPushButton>("Check1", i), &QPushButton::clicked, this, [this, i] { Check1_Click(i); });
  }
  connect(ctl<QComboBox>("Combo5"), &QComboBox::activated, this, [this] { Combo5_Click(); });
  connect(ctl<QComboBox>("Combo2"), &QComboBox::activated, this, [this] { Combo2_Click(); });
  // The loudspeaker style has no step of its own; the next redraw reads it. The two option boxes
  // the drawing reads redraw at once.
  connect(ctl<QComboBox>("Combo1"), &QComboBox::activated, this, [this] { DessinTotale(); });
  for (int i : {1, 3}) {
    connect(ctl<QCheckBox>("Check5", i), &QCheckBox::clicked, this, [this] { DessinTotale(); });
  }
}

// Sets a bar without emitting valueChanged. Callers then run the bar's handler themselves, exactly
// once.
void Form8::setScroll(const char *name, int value) {
  auto *bar = ctl<QScrollBar>(name);
  const QSignalBlocker block(bar);
  bar->setValue(value);
}

void Form8::HScroll2_Change() {
  auto *bar = ctl<QScrollBar>("HScroll2");
  // The bar runs opposite to the angle. With a maximum of 360, a value of 90 gives an azimuth of
  // 270.
  app_.scene.Par.Azimuth = static_cast<float>(bar->maximum() - bar->value());
  // DessinTotale only queues the redraw. RenouvelerVue updates the labels and the axes at once.
  DessinTotale();
  RenouvelerVue();
}

void Form8::VScroll2_Change() {
  auto *bar = ctl<QScrollBar>("VScroll2");
  app_.scene.Par.Elevation = static_cast<float>(bar->maximum() - bar->value());
  DessinTotale();
  RenouvelerVue();
}

void Form8::VScroll22_Change() {
  app_.scene.Par.Zoom = ZoomFromScroll(ctl<QScrollBar>("VScroll22")->value());
  DessinTotale();
  RenouvelerVue();
}

// The preset is written into Par and then into the bars. Each handler then reads its bar back into
// Par, so Par ends as the value the bar holds.
void Form8::Command2_Click(int Index) {
  ParRecord &Par = app_.scene.Par;
  const ViewAngles v = VuePreset(Index, Par.Azimuth, Par.Elevation);
  Par.Azimuth = v.Azimuth;
  Par.Elevation = v.Elevation;
  setScroll("HScroll2", AzimuthScrollValue(v.Azimuth));
  HScroll2_Change();
  setScroll("VScroll2", ElevationScrollValue(v.Elevation));
  VScroll2_Change();
}

void Form8::Command1_Click() {
  app_.scene.Par.PanX = 0;
  app_.scene.Par.PanY = 0;
  DessinTotale();
}

void Form8::Combo5_Click() {
  auto *combo = ctl<QComboBox>("Combo5");
  if (combo->currentIndex() >= 0) {
    // The band list is reversed. With five entries, index 0 gives band 4 and index 4 gives band 0.
    // No selection (-1) leaves Band as it is.
    app_.scene.Par.Band = static_cast<std::int16_t>(combo->count() - 1 - combo->currentIndex());
  }
}

void Form8::Combo2_Click() {
  const int i = ctl<QComboBox>("Combo2")->currentIndex();
  if (i >= 0) {
    app_.scene.Par.Carefulness = static_cast<std::int16_t>(i);
  }
}

// Pushes Par into every control. Each one is set silently and then its own handler runs, so Par is
// read back from the control.
void Form8::Par2Scroll() {
  const ParRecord &Par = app_.scene.Par;
  setScroll("HScroll2", AzimuthScrollValue(Par.Azimuth));
  HScroll2_Change();
  setScroll("VScroll2", ElevationScrollValue(Par.Elevation));
  VScroll2_Change();
  setScroll("VScroll22", ZoomScrollValue(Par.Zoom));
  auto *combo5 = ctl<QComboBox>("Combo5");
  // The inverse of Combo5_Click: with five entries, band 4 selects index 0. A band outside the
  // list leaves the combo box as it is.
  const int band = combo5->count() - 1 - Par.Band;
  if (band >= 0 && band < combo5->count()) {
    const QSignalBlocker block(combo5);
    combo5->setCurrentIndex(band);
    Combo5_Click();
  }
  auto *combo2 = ctl<QComboBox>("Combo2");
  if (Par.Carefulness >= 0 && Par.Carefulness < combo2->count()) {
    const QSignalBlocker block(combo2);
    combo2->setCurrentIndex(Par.Carefulness);
    Combo2_Click();
  }
  // "EASE Color" runs its own step when its value changes: the 0 dB frame, the reference marker and
  // "Relief" follow the colour mode.
  auto *ease = ctl<QCheckBox>("Check5", 2);
  const bool easeColour = Par.EaseColour != 0;
  if (ease->isChecked() != easeColour) {
    {
      const QSignalBlocker block(ease);
      ease->setChecked(easeColour);
    }
    panels_->optionClick(2, easeColour);
  }
  // Zoom comes last. Its handler queues the redraw, which the earlier handlers have usually
  // already queued, so only one draw follows.
  VScroll22_Change();
}

// Updates the three labels from Par on every call.
void Form8::RenouvelerVue() {
  const ParRecord &Par = app_.scene.Par;
  ctl<QLabel>("Label1", 0)->setText(q(ZoomText(Par.Zoom)));
  ctl<QLabel>("Label1", 1)->setText(q(AzimuthText(Par.Azimuth)));
  ctl<QLabel>("Label1", 2)->setText(q(ElevationText(Par.Elevation)));
  // The axes go over the scene: over the redraw still to come, or over the picture as it is. Before
  // the scene is loaded there is none, and the picture stays empty.
  if (!loaded_) {
    return;
  }
  if (redrawPending_) {
    // drawScene clears this flag and draws the axes after the scene, so the pending redraw does
    // not wipe them.
    axesOnTop_ = true;
    return;
  }
  drawAxes();
}

void Form8::drawAxes() {
  RoomPicture picture(picture1().canvas(), app_.scene.Par, cache_);
  // Axes 0 to 3 are drawn straight onto the current picture, and the widget is then updated.
  for (int axe = 0; axe <= 3; ++axe) {
    DessinAxe3d(axe, app_.scene.Par, picture);
  }
  picture1().update();
}

// The reference marker is created once, as a child of the picture. It ignores mouse events, so
// drags over it still reach the picture.
QLabel *Form8::Image1() {
  if (image1_ == nullptr) {
    image1_ = new QLabel(&picture1());
    controls_.add(image1_, QStringLiteral("Image1"));
    image1_->setPixmap(referencePicture());
    image1_->resize(15, 15);
    image1_->setToolTip(QStringLiteral("Point reference"));
    image1_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  return image1_;
}

void Form8::DessinVert3D() {
  std::int32_t sx = 0;
  std::int32_t sy = 0;
  std::int32_t depth = 0;
  const Canvas &pic = picture1().canvas();
  // The marker moves only when the projection succeeds. Otherwise it stays at its last place.
  if (Projection3d(app_.scene.Par, cache_, pic.WidthPx(), pic.HeightPx(), app_.scene.Par.RefPoint, sx, sy, depth)) {
    QLabel *marker = Image1();
    marker->move(sx - marker->width() / 2, sy - marker->height() / 2);
  }
}

// Returns nullptr for an index outside 0..kLastEme. Otherwise it creates every missing button up
// to n, each hidden, with tooltips counting from "S1" for index 0.
QRadioButton *Form8::Option3(int n) {
  if (n < 0 || n > kLastEme) {
    return nullptr;
  }
  while (static_cast<int>(option3_.size()) <= n) {
    const int k = static_cast<int>(option3_.size());
    auto *b = new QRadioButton(&picture1());
    controls_.add(b, QStringLiteral("Option3"), k);
    b->resize(16, 16);
    b->setToolTip(QStringLiteral("S%1").arg(k + 1));
    b->hide();
    option3_.push_back(b);
  }
  return option3_[static_cast<std::size_t>(n)];
}

SceneDrawOptions Form8::drawOptions() const {
  SceneDrawOptions o;
  const int style = ctl<QComboBox>("Combo1")->currentIndex();
  // Index 0, or no selection (-1), gives Mark. Index 1 gives Blank, and any higher index gives
  // Grey.
  o.style = style <= 0 ? SpeakerStyle::Mark : (style == 1 ? SpeakerStyle::Blank : SpeakerStyle::Grey);
  o.shadingEar = ctl<QCheckBox>("Check5", 1)->isChecked();
  o.showAxy = ctl<QCheckBox>("Check5", 3)->isChecked();
  return o;
}

void Form8::placeMarkers() {
  for (int n = 0; n <= kLastEme; ++n) {
    const auto &at = drawState_.arrayMarkers[static_cast<std::size_t>(n)];
    // A loudspeaker with no marker position keeps its button where it was.
    if (!at) {
      continue;
    }
    QRadioButton *b = Option3(n);
    b->move(static_cast<int>((*at)[0]) - b->width() / 2, static_cast<int>((*at)[1]) - b->height() / 2);
  }
  if (drawState_.refMarker) {
    QLabel *marker = Image1();
    marker->move((*drawState_.refMarker)[0] - marker->width() / 2, (*drawState_.refMarker)[1] - marker->height() / 2);
  }
  // Visibility is set on every draw, independently of whether a new position was given.
  Image1()->setVisible(drawState_.refMarkerVisible);
}

// Coalesces redraws. The first call queues one draw on the event loop, and later calls return
// while it is pending. Before the scene is loaded, nothing is queued.
void Form8::DessinTotale() {
  if (!loaded_ || redrawPending_) {
    return;
  }
  redrawPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The flag is cleared before drawing, so a DessinTotale call made during the draw queues
        // the next one.
        redrawPending_ = false;
        if (loaded_ && !blank_) {
          drawScene();
        }
      },
      Qt::QueuedConnection);
}

void Form8::drawScene() {
  ++drawsDone_;
  CanvasWidget &widget = picture1();
  // The picture is raised first and the loudspeaker buttons after it, so the buttons sit above the
  // picture.
  widget.raise();
  for (QRadioButton *b : option3_) {
    b->raise();
  }
  RoomPicture picture(widget.canvas(), app_.scene.Par, cache_);
  SceneDrawOptions o = drawOptions();
  // Captures the local picture by reference. o is a local of this call, so the reference stays
  // valid as long as o does.
  o.drawStack = [this, &picture] { panels_->drawStack(picture); };
  o.placeAreaMarkers = [this] { panels_->placeAreaMarkers(); };
  RoomContext r{app_.scene, sel_, picture, o.showAxy};
  orq::DessinTotale(r, picture, o, drawState_);
  placeMarkers();
  panels_->showDragged();
  // The panels stay in front of the picture.
  for (const char *panel : {"Frame3", "Frame4", "Frame6", "FrameNids"}) {
    ctl<QWidget>(panel)->raise();
  }
  // Picture2 is cleared on every full draw.
  ctl<CanvasWidget>("Picture2")->canvas().Cls();
  ctl<CanvasWidget>("Picture2")->update();
  if (axesOnTop_) {
    axesOnTop_ = false;
    drawAxes();
  }
  widget.update();
}

void Form8::Picture1_MouseMove(Qt::MouseButtons buttons, double X, double Y) {
  // Only the left button alone pans, and only the right button alone shows the pixel text. Both
  // buttons together do neither.
  if (buttons == Qt::LeftButton) {
    const Canvas &pic = picture1().canvas();
    pan_.Move(app_.scene.Par, X, Y, pic.WidthPx(), pic.HeightPx());
    DessinTotale();
    RenouvelerVue();
  } else if (buttons == Qt::RightButton) {
    ctl<QLabel>("Label2")->setText(q(PixelText(X, Y)));
  }
}

void Form8::Picture1_MouseUp() { pan_.Release(); }

bool Form8::focusNextPrevChild(bool next) { return FocusNextSeen(this, next); }

bool Form8::eventFilter(QObject *watched, QEvent *event) {
  // A press on Picture3 hides it and is consumed. All other events go on to
  // QMainWindow::eventFilter and are not consumed here.
  if (event->type() == QEvent::MouseButtonPress && watched == ctl<QWidget>("Picture3")) {
    ctl<QWidget>("Picture3")->hide();
    return true;
  }
  if (watched == ctl<QWidget>("Command14")) {
    if (event->type() == QEvent::MouseButtonPress) {
      Command14_MouseDown();
    } else if (event->type() == QEvent::MouseMove) {
      Command14_MouseMove();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      Command14_MouseUp();
    }
  }
  if (watched == client_ && event->type() == QEvent::Resize) {
    layoutClient();
  }
  if (watched == &picture1()) {
    if (event->type() == QEvent::MouseMove) {
      auto *e = static_cast<QMouseEvent *>(event);
      Picture1_MouseMove(e->buttons(), e->position().x(), e->position().y());
    } else if (event->type() == QEvent::MouseButtonRelease) {
      Picture1_MouseUp();
    } else if (event->type() == QEvent::Resize) {
      // A resized picture queues a full redraw.
      DessinTotale();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form8::Check1_Click(int Index) {
  // The button has already toggled when clicked fires, so down is its new state.
  const int down = ctl<QPushButton>("Check1", Index)->isChecked() ? 1 : 0;
  panels_->run([Index, down](PanelContext &c) { orq::Check1_Click(c, Index, down); }, true);
}

void Form8::Command3_Click() {
  panels_->run([](PanelContext &c) { orq::Command3_Click(c); }, true);
}

void Form8::Timer1_Timer() {
  panels_->run([](PanelContext &c) { orq::Timer1_Timer(c); }, false);
}

} // namespace orq
