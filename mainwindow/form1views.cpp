// The section view of the main window: the full redraw's drawing steps, the grid line widgets,
// the pan and zoom bars and the status read-out.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "engine/reference.h"
#include "engine/version.h"
#include "mainwindow/core/viewfit.h"
#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"
#include "views/core/plots.h"
#include "views/core/readout.h"

namespace orq {

namespace {

// Sets the canvas scale only when both spans are non-zero. A null widget, or a scale with Left
// equal to Right or Top equal to Bottom, leaves the canvas with its earlier scale.
void applyScale(CanvasWidget *w, const SurfaceScale &s) {
  if (w != nullptr && s.Right != s.Left && s.Top != s.Bottom) {
    w->canvas().Scale(s.Left, s.Top, s.Right, s.Bottom);
  }
}

// Uses the same test as applyScale. Callers use it to decide whether a ruler's canvas is handed on
// at all.
bool hasScale(const SurfaceScale &s) { return s.Right != s.Left && s.Top != s.Bottom; }

// A straight line between two points of the picture it covers; clicks pass through it.
class SegmentWidget : public QWidget {
public:
  SegmentWidget(QWidget *parent, QColor colour, int width, Qt::PenStyle style)
      : QWidget(parent), pen_(colour, width, style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // The ends are in this widget's own pixels. showOverlay sizes the widget to the picture's whole
  // rect, so these pixels are the picture's pixels. update() only schedules the repaint.
  void setEnds(QPointF a, QPointF b) {
    a_ = a;
    b_ = b;
    update();
  }

protected:
  // Only the line is drawn and the background is never filled, so the picture shows through around
  // it.
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setPen(pen_);
    p.drawLine(a_, b_);
  }

private:
  QPen pen_;
  QPointF a_, b_;
};

// Right and middle map to their own values. Any other button, including Qt::NoButton or
// Qt::BackButton, counts as Left.
MouseButton buttonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) {
    return MouseButton::Right;
  }
  return b == Qt::MiddleButton ? MouseButton::Middle : MouseButton::Left;
}

// Forwards the section picture's mouse events and the level labels' clicks to the window.
class SectionMouse : public QObject {
public:
  // Parented to the picture, so Qt deletes the filter together with the picture. The form is held
  // by reference and must outlive it.
  SectionMouse(Form1 &form, CanvasWidget *picture) : QObject(picture), form_(form), picture_(picture) {}

protected:
  // Handles only press, move and release; every other event goes on to the watched widget
  // untouched.
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) {
      return false;
    }
    const auto *me = static_cast<QMouseEvent *>(event);
    // The two plots never lose their mouse events to this filter. It only adds the clipboard menu
    // on a right release.
    if (watched->objectName() == QLatin1String("PictureFrec") || watched->objectName() == QLatin1String("Picture6")) {
      // The plots' right button offers the clipboard menu at the cursor.
      if (t == QEvent::MouseButtonRelease && me->button() == Qt::RightButton) {
        form_.PopUpClipboard(me->globalPosition().toPoint());
      }
      return false;
    }
    if (watched != picture_) {
      // A level label takes the whole click, so the picture under it never sees the release and
      // places no new label there; the click, a left release over the label, removes it.
      if (t == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton &&
          static_cast<QWidget *>(watched)->rect().contains(me->position().toPoint())) {
        form_.SPL_Click(watched->property("Index").toInt());
      }
      // Presses and releases on a label are consumed, even a release outside its rect. Moves go on
      // to the label.
      return t != QEvent::MouseMove;
    }
    // The picture's horizontal pixel axis maps to the section's Y and the vertical axis to Z,
    // through the canvas's current scale.
    const Canvas &c = picture_->canvas();
    const double y = c.FromPixelX(me->position().x());
    const double z = c.FromPixelY(me->position().y());
    if (t == QEvent::MouseButtonPress) {
      form_.Picture1_MouseDown(buttonOf(me->button()), y, z);
    } else if (t == QEvent::MouseMove) {
      // Qt reports Qt::NoButton for button() on a move, so the held buttons are tested instead.
      form_.Picture1_MouseMove((me->buttons() & Qt::LeftButton) != 0, y, z);
    } else {
      form_.Picture1_MouseUp(buttonOf(me->button()), y, z);
    }
    // Every press, move and release on the picture is consumed, so the canvas widget's own mouse
    // handling never sees them.
    return true;
  }

private:
  Form1 &form_;
  CanvasWidget *picture_;
};

} // namespace

// SliderH carries the view's left edge (GaucheVue), from -300 to 32000. SliderV carries its width
// (LargeurVue), between kMinViewWidth and kMaxViewWidth, and starts at the minimum.
void Form1::connectViews() {
  auto *sliderH = ctl<QScrollBar>("SliderH");
  auto *sliderV = ctl<QScrollBar>("SliderV");
  sliderH->setRange(-300, 32000);
  sliderH->setPageStep(1000);
  sliderV->setRange(static_cast<int>(kMinViewWidth), static_cast<int>(kMaxViewWidth));
  sliderV->setPageStep(1000);
  sliderV->setValue(static_cast<int>(kMinViewWidth));
  // A drag or the wheel moves a bar many times in one pass of the event loop: one refresh each pass.
  const auto coalesce = [this] {
    if (sliderPending_) {
      return;
    }
    sliderPending_ = true;
    // The queued call is tied to this window and is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
      sliderPending_ = false;
      app_.project.GaucheVue = ctl<QScrollBar>("SliderH")->value();
      app_.project.LargeurVue = ctl<QScrollBar>("SliderV")->value();
      Slider_Change();
    });
  };
  connect(sliderH, &QScrollBar::valueChanged, this, coalesce);
  connect(sliderV, &QScrollBar::valueChanged, this, coalesce);
  // The rulers' labels in a small type, so that they fit the narrow rulers whole.
  for (const char *ruler : {"SliderValueH", "SliderValueV"}) {
    ctl<CanvasWidget>(ruler)->canvas().FontSize = 6.75;
  }
  // Created hidden and named "FrameCaption" so that DessinBandeTribunes can find it with
  // findChild. It lets clicks through to the plot beneath.
  auto *bandCaption = new QLabel(ctl<QFrame>("FrameTab", 13));
  bandCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
  bandCaption->setObjectName(QStringLiteral("FrameCaption"));
  bandCaption->hide();
  ctl<QLabel>("Nuage")->setEnabled(false);
  ctl<QLabel>("Nuage")->setText(QStringLiteral("(0)"));
  for (const char *marker : {"ButA", "ButB"}) {
    ctl<QLabel>(marker)->setEnabled(false);
  }
  // The white, black-bordered box that FrequencyResponseAt moves onto the point being examined.
  auto *shape2 = ctl<QFrame>("Shape2");
  shape2->setAutoFillBackground(true);
  shape2->setStyleSheet(QStringLiteral("background: white; border: 1px solid black"));
  ctl<QFrame>("Shape2")->setEnabled(false);
  // Runs after the markers above exist, because connectTools makes Shape2, Nuage and the A/B
  // labels transparent to the mouse.
  connectTools();
}

// Updates the view at once, without the coalescing used for the bar's valueChanged signal, and
// writes only this bar's value.
void Form1::SliderH_Change() {
  app_.project.GaucheVue = ctl<QScrollBar>("SliderH")->value();
  Slider_Change();
}

void Form1::SliderV_Change() {
  app_.project.LargeurVue = ctl<QScrollBar>("SliderV")->value();
  Slider_Change();
}

// Picture5 shares Picture1's scale. The vertical ruler's scale is derived from Picture1's before
// it is applied.
void Form1::applySectionScales() {
  const TableModel &t = app_.table;
  applyScale(ctl<CanvasWidget>("Picture1"), t.Picture1Scale);
  applyScale(ctl<CanvasWidget>("Picture5"), t.Picture1Scale);
  applyScale(ctl<CanvasWidget>("PictureFrec"), t.PictureFrecScale);
  applyScale(ctl<CanvasWidget>("SliderValueH"), t.SliderHScale);
  // The vertical ruler starts under the zoom button: it takes the heights of the section view's
  // rows beside it, so that each label stands level with the height it names.
  auto *picture = ctl<CanvasWidget>("Picture1");
  auto *rulerV = ctl<CanvasWidget>("SliderValueV");
  SurfaceScale v = t.SliderVScale;
  const SurfaceScale &p1 = t.Picture1Scale;
  // When Picture1 has no usable scale or no height, the ruler keeps its own SliderVScale.
  if (hasScale(p1) && picture->height() > 0) {
    // perRow is world units per pixel row. Example: Top 10, Bottom -10 and height 400 give -0.05.
    // A ruler 40 px below the picture top and 360 px high then gets Top 8 and Bottom -10.
    const double perRow = (p1.Bottom - p1.Top) / picture->height();
    v.Top = p1.Top + (rulerV->y() - picture->y()) * perRow;
    v.Bottom = p1.Top + (rulerV->y() + rulerV->height() - picture->y()) * perRow;
  }
  applyScale(rulerV, v);
}

// Frames are reused by name and index, and any missing ones are made as children of the picture.
// Only indexes below lines.size() are touched on each call.
void Form1::showGridLines(const char *name, const std::vector<GridLine> &lines) {
  auto *picture = ctl<CanvasWidget>("Picture1");
  const Canvas &c = picture->canvas();
  const QString n = QString::fromLatin1(name);
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const GridLine &l = lines[static_cast<std::size_t>(i)];
    auto *w = controls_.find<QFrame>(n, i);
    if (w == nullptr) {
      w = controls_.make<QFrame>(picture, n, i);
    }
    w->setFrameShape(QFrame::NoFrame);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    w->setPalette(pal);
    w->setProperty("Tag", QString::fromStdString(l.Tag));
    // min and max keep the rect's size positive whatever order the ends come in. The larger world
    // Y gives y1, which lies above y2 when the scale's Top exceeds its Bottom.
    const int x1 = static_cast<int>(c.ToPixelX(std::min(l.X1, l.X2)));
    const int x2 = static_cast<int>(c.ToPixelX(std::max(l.X1, l.X2)));
    const int y1 = static_cast<int>(c.ToPixelY(std::max(l.Y1, l.Y2)));
    const int y2 = static_cast<int>(c.ToPixelY(std::min(l.Y1, l.Y2)));
    // A line with equal ends on one axis still gets one pixel. For example, X1 == X2 gives x2 - x1
    // = 0 and width 1.
    w->setGeometry(x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1));
    w->setVisible(l.Visible);
  }
}

// A ProportionVue that is zero or negative is replaced by 1.0. Nothing is drawn for a view width
// of zero or less.
void Form1::DessinGrille() {
  const Project &p = app_.project;
  const TableModel &t = app_.table;
  const SectionFrame frame{p.GaucheVue, static_cast<double>(p.LargeurVue), t.ProportionVue > 0 ? t.ProportionVue : 1.0};
  if (!(frame.LargeurVue > 0)) {
    return;
  }
  auto *rulerH = ctl<CanvasWidget>("SliderValueH");
  auto *rulerV = ctl<CanvasWidget>("SliderValueV");
  // A ruler whose scale is degenerate is passed as null instead of its canvas.
  orq::DessinGrille(frame, app_.units, p.PasGrille, ctl<QAction>("MenuGrille")->isChecked(), Grille,
                    hasScale(t.SliderHScale) ? &rulerH->canvas() : nullptr,
                    hasScale(t.SliderVScale) ? &rulerV->canvas() : nullptr);
  showGridLines("GrilleV", Grille.GrilleV);
  showGridLines("GrilleH", Grille.GrilleH);
  rulerH->update();
  rulerV->update();
}

// Redraws the planes on the section picture, then refreshes the band plot, which depends on the
// same project.
void Form1::DessinTribunes() {
  auto *picture = ctl<CanvasWidget>("Picture1");
  orq::DessinTribunes(picture->canvas(), app_.project, app_.units);
  picture->update();
  DessinBandeTribunes();
}

// The axis option comes from the MenuAxis check. SuspensionBatterie is handed to the drawing call
// along with the project.
void Form1::DessinBatterie() {
  auto *picture = ctl<CanvasWidget>("Picture1");
  BatterieOptions o;
  o.Axis = ctl<QAction>("MenuAxis")->isChecked();
  o.ModeEASE = app_.modes.ModeEASE;
  orq::DessinBatterie(picture->canvas(), app_.project, app_.units, o, SuspensionBatterie);
  picture->update();
}

// Passes both the plot's own visibility and whether the Plots tab frame is shown. The caption is
// placed only when the drawing call returns one.
void Form1::DessinBandeTribunes() {
  auto *plot = ctl<CanvasWidget>("PictureFrec");
  const bool plotsShown = !ctl<QFrame>("FrameTab", 13)->isHidden();
  const std::optional<std::string> caption =
      orq::DessinBandeTribunes(plot->canvas(), !plot->isHidden(), plotsShown, app_.project, app_.engine);
  if (caption) {
    // The "Plots" panel's caption names the band, in the plot's top right corner.
    auto *label = ctl<QFrame>("FrameTab", 13)->findChild<QLabel *>(QStringLiteral("FrameCaption"));
    label->setText(QString::fromStdString(*caption));
    label->adjustSize();
    // Right-aligned 4 px inside the plot's right edge and 2 px below its top. For example, plot
    // right 500 and label width 80 give x = 416.
    label->move(plot->geometry().right() - label->width() - 4, plot->y() + 2);
    label->raise();
    label->show();
    ctl<QFrame>("Shape2")->hide();
  }
  // Ends any busy pointer set by the response or profile drawing.
  unsetCursor();
  plot->update();
}

// The marker moves to the point and shows even when no table results. The response panel, copy
// entry and captions are updated only when table.A is set.
void Form1::FrequencyResponseAt(double X, double Y, bool Absolute) {
  setCursor(Qt::WaitCursor);
  auto *picture = ctl<CanvasWidget>("Picture1");
  auto *shape2 = ctl<QFrame>("Shape2");
  const Canvas &c = picture->canvas();
  shape2->move(static_cast<int>(c.ToPixelX(X)), static_cast<int>(c.ToPixelY(Y)));
  shape2->show();
  const ResponseTable table = orq::FrequencyResponseAt(app_.project, app_.engine, X, Y, Absolute);
  auto *pic6 = ctl<CanvasWidget>("Picture6");
  if (table.A) {
    ShowResponsePanel();
    ctl<QAction>("MenuCopie", 2)->setEnabled(true);
    const ResponseCaptions captions = ResponseCaptionsAt(app_.units, X, Y);
    ctl<QLabel>("Label10", 3)->setText(QString::fromStdString(captions.status));
    ctl<QLabel>("Label15")->setText(QString::fromStdString(captions.panel));
    DrawResponse(pic6->canvas(), table, Absolute, app_.project.BandeCourante);
    pic6->show();
    pic6->update();
  }
  unsetCursor();
}

// A null or hidden target returns before the busy pointer is set.
void Form1::DessinProfilSon(int Index, CanvasWidget *Target, int Octave) {
  if (Target == nullptr || Target->isHidden()) {
    return;
  }
  setCursor(Qt::WaitCursor);
  const bool drew = orq::DessinProfilSon(Index, Target->canvas(), Octave, app_.project, app_.engine, app_.units);
  unsetCursor(); // also when nothing was drawn: the pointer never stays busy
  if (drew) {
    Target->update();
  }
}

// Clears status labels 2 to 6; labels 0 and 1 keep their text.
void Form1::ClearStatus() {
  for (int i = 2; i <= 6; ++i) {
    ctl<QLabel>("Label10", i)->clear();
  }
}

// Hides every SPL label and the A, B and line markers, and resets the label counter to 30. The
// scales are applied before the canvas is cleared to its near-white background.
void Form1::clairReset() {
  Overlay.CompteurEtiquettes = 30;
  PasCarte = 0;
  for (SplLabel &l : Overlay.SPL) {
    l.Visible = false;
  }
  Overlay.AShown = false;
  Overlay.BShown = false;
  Overlay.LineABShown = false;
  Overlay.LinePShown = false;
  showOverlay();
  applySectionScales();
  Canvas &c = ctl<CanvasWidget>("Picture1")->canvas();
  c.SetPicture(QImage());
  c.BackColor = RGB(254, 254, 254);
  c.Cls();
}

// Empties Label16 and shrinks it to zero width. Combo5 is then centred vertically in ToolBar2; for
// example, a 30 px bar and a 22 px combo give y = 4.
void Form1::clairFinish() {
  auto *label16 = ctl<QLabel>("Label16");
  label16->clear();
  label16->resize(0, label16->height());
  auto *combo = ctl<QComboBox>("Combo5");
  auto *bar = ctl<QFrame>("ToolBar2");
  combo->move(combo->x(), (bar->height() - combo->height()) / 2);
}

// One SectionMouse filter serves the picture, every SPL label and both plots. Mouse tracking lets
// moves with no button held reach it.
void Form1::connectTools() {
  auto *picture = ctl<CanvasWidget>("Picture1");
  picture->setMouseTracking(true);
  auto *mouse = new SectionMouse(*this, picture);
  picture->installEventFilter(mouse);
  for (int i = 0; i < kSplLabels; ++i) {
    ctl<QLabel>("SPL", i)->installEventFilter(mouse);
  }
  ctl<CanvasWidget>("PictureFrec")->installEventFilter(mouse);
  ctl<CanvasWidget>("Picture6")->installEventFilter(mouse);
  // These markers sit on the picture and let clicks through to it.
  for (const char *marker : {"ButA", "ButB", "Nuage", "Shape2", "Label16"}) {
    ctl<QWidget>(marker)->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  ctl<QLabel>("ButA")->setText(QStringLiteral("A"));
  ctl<QLabel>("ButB")->setText(QStringLiteral("B"));
  // Registered by name so that showOverlay can find them with ctl. LineAB is a dotted black line;
  // LineP is a 5 px light green band.
  controls_.add(new SegmentWidget(picture, Qt::black, 1, Qt::DotLine), "LineAB");
  controls_.add(new SegmentWidget(picture, QColor(192, 255, 192), 5, Qt::SolidLine), "LineP");
  // The two tools are picture option buttons: the tool's name as the picture, pressed while chosen.
  const char *tools[2] = {"SPL", "Draw"};
  for (int i = 0; i < 2; ++i) {
    auto *option = ctl<QRadioButton>("OptionP", i);
    option->setText(QString::fromLatin1(tools[i]));
    option->setStyleSheet(QStringLiteral("QRadioButton { border: 1px solid palette(mid); border-radius: 2px; "
                                         "padding: 0px 2px; }"
                                         "QRadioButton:checked { background: palette(midlight); "
                                         "border: 1px inset palette(dark); }"
                                         "QRadioButton::indicator { width: 0px; height: 0px; }"));
  }
  // Each pair of option buttons is one group of its own: a click on the chosen button keeps it
  // chosen, and a choice in one pair leaves the other pairs as they are.
  for (const char *pair : {"Option6", "OptionP", "Option10"}) {
    // Each group is owned by the window and is exclusive by default.
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
      group->addButton(ctl<QRadioButton>(pair, i));
    }
  }
  // The start state is the Draw tool and the second Option10 button.
  ctl<QRadioButton>("OptionP", 1)->setChecked(true);
  ctl<QRadioButton>("Option10", 1)->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    // clicked fires only on user clicks, including a click on the button already chosen, and not
    // on setChecked.
    connect(ctl<QRadioButton>("OptionP", i), &QRadioButton::clicked, this, [this, i] { OptionP_Click(i); });
  }
  const std::pair<const char *, void (Form1::*)()> items[] = {{"MenuPtClear", &Form1::MenuPtClear_Click},
                                                              {"MenuPtBatterie", &Form1::MenuPtBatterie_Click},
                                                              {"MenuSpl", &Form1::MenuSpl_Click},
                                                              {"MenuPtNuage", &Form1::MenuPtNuage_Click},
                                                              {"MenuMerrteNuage", &Form1::MenuMerrteNuage_Click},
                                                              {"MenuLnClear", &Form1::MenuLnClear_Click},
                                                              {"MenuLnBatterie", &Form1::MenuLnBatterie_Click}};
  // Each context menu action is bound to its member handler.
  for (const auto &[name, handler] : items) {
    connect(ctl<QAction>(name), &QAction::triggered, this, handler);
  }
  // "Move listening plane #": one entry per plane.
  QAction *planes = ctl<QAction>("MenuLnMenuTribune");
  // The submenu entries read 1 to 7 and pass plane index 0 to 6. They are registered as
  // "MenuTribune" with that index.
  auto *sub = new QMenu(planes->text(), this);
  for (int i = 0; i < 7; ++i) {
    QAction *a = sub->addAction(QString::number(i + 1));
    controls_.add(a, "MenuTribune", i);
    connect(a, &QAction::triggered, this, [this, i] { MenuTribune_Click(i); });
  }
  planes->setMenu(sub);
  for (int i = 0; i < 7; ++i) {
    // The seven Command18 buttons reach the same plane handler as the submenu.
    connect(ctl<QPushButton>("Command18", i), &QPushButton::clicked, this, [this, i] { Command18_Click(i); });
  }
  // Timer1 drives the status read-out in Timer1_Timer.
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

// The first OptionP button selects the SPL tool; anything else means the Draw tool.
SectionTool &Form1::currentTool() {
  if (ctl<QRadioButton>("OptionP", 0)->isChecked()) {
    return splTool_;
  }
  return drawTool_;
}

// Built fresh for each mouse event. levels builds its snapshot and plan only when it is called, so
// it sees the project as it is at that moment. The call also writes Overlay.Shape2Width, the
// marker's pixel width in world units.
ToolContext Form1::toolContext() {
  ToolContext c{Overlay, static_cast<double>(app_.project.LargeurVue), app_.project.PointRef, {}};
  c.levels = [this](const std::vector<PointXY> &points) {
    const ArraySnapshot snapshot(app_.project);
    const FrequencyPlan plan(snapshot, app_.project, app_.engine, SweepSpec{});
    return LevelsAt(snapshot, plan, points, app_.engine.Compute);
  };
  c.absolute = ctl<QRadioButton>("Option10", 0)->isChecked();
  c.graf = ctl<QCheckBox>("Check3")->isChecked();
  const Canvas &pic = ctl<CanvasWidget>("Picture1")->canvas();
  Overlay.Shape2Width = ctl<QFrame>("Shape2")->width() * pic.UnitsPerPixelX();
  return c;
}

// Every position is converted from world coordinates through the current canvas scale. It is
// called again after each change of scale or overlay state.
void Form1::showOverlay() {
  auto *picture = ctl<CanvasWidget>("Picture1");
  const Canvas &c = picture->canvas();
  const auto at = [&c](const PointYZ &p) { return QPointF(c.ToPixelX(p.Y), c.ToPixelY(p.Z)); };
  const auto place = [&](QWidget *w, const PointYZ &p, bool shown) {
    w->move(at(p).toPoint());
    w->setVisible(shown);
  };
  place(ctl<QLabel>("ButA"), Overlay.A, Overlay.AShown);
  place(ctl<QLabel>("ButB"), Overlay.B, Overlay.BShown);
  for (const auto &[name, shown, a, b] : {std::tuple{"LineAB", Overlay.LineABShown, Overlay.A, Overlay.B},
                                          std::tuple{"LineP", Overlay.LinePShown, Overlay.LineP1, Overlay.LineP2}}) {
    auto *line = static_cast<SegmentWidget *>(ctl<QWidget>(name));
    line->setGeometry(picture->rect());
    line->setEnds(at(a), at(b));
    line->setVisible(shown);
    // Puts each line above the picture's other children, the grid line frames included.
    line->raise();
  }
  for (int i = 0; i < kSplLabels; ++i) {
    const SplLabel &l = Overlay.SPL[static_cast<std::size_t>(i)];
    auto *label = ctl<QLabel>("SPL", i);
    label->setText(QString::fromStdString(l.Caption));
    label->adjustSize();
    place(label, {l.Left, l.Top}, l.Visible);
  }
}

// The overlay is redrawn after every tool call, whatever the tool changed.
void Form1::Picture1_MouseDown(MouseButton Button, double X, double Y) {
  ToolContext c = toolContext();
  const ToolResult r = currentTool().press(c, Button, X, Y);
  showOverlay();
  if (r.clearStatus) {
    ClearStatus();
  }
}

void Form1::Picture1_MouseMove(bool leftHeld, double X, double Y) {
  ToolContext c = toolContext();
  currentTool().move(c, leftHeld, X, Y);
  showOverlay();
}

// Drops the cursor's Y so that the read-out no longer reports a point once the pointer is over a
// tab frame.
void Form1::FrameTab_MouseMove(int) { Overlay.CurseurY.reset(); }

// A release may ask for a context menu or a frequency response at the point the tool reports.
void Form1::Picture1_MouseUp(MouseButton Button, double X, double Y) {
  ToolContext c = toolContext();
  const ToolResult r = currentTool().release(c, Button, X, Y);
  showOverlay();
  if (r.request == ToolRequest::PointContext) {
    popUpContext("MenuCoPo");
  } else if (r.request == ToolRequest::LineContext) {
    popUpContext("MenuCoLi");
  } else if (r.request == ToolRequest::FrequencyResponse) {
    FrequencyResponseAt(r.at.Y, r.at.Z, c.absolute);
  }
  if (r.clearStatus) {
    ClearStatus();
  }
}

// The action is enabled before its menu pops up. The menu's right edge meets Combo5's left edge,
// at y = -5 * Marge / 15 in window coordinates; for example, Marge 45 gives -15. The integer
// division truncates.
void Form1::popUpContext(const char *menu) {
  QAction *action = ctl<QAction>(menu);
  action->setEnabled(true);
  QMenu *m = action->menu();
  const QPoint left = ctl<QComboBox>("Combo5")->mapTo(this, QPoint(0, 0));
  const int y = -5 * app_.Marge / 15;
  m->popup(mapToGlobal(QPoint(left.x() - m->sizeHint().width(), y)));
}

// Centres the menu on the cursor. For example, a 200×100 menu at (500, 400) opens at (400, 350).
void Form1::PopUpClipboard(QPoint at) {
  QMenu *m = ctl<QAction>("MenuEchange")->menu();
  const QSize size = m->sizeHint();
  m->popup(at - QPoint(size.width() / 2, size.height() / 2));
}

// Indexes outside 0..kSplLabels-1 are ignored.
void Form1::SPL_Click(int Index) {
  if (Index >= 0 && Index < kSplLabels) {
    Overlay.SPL[static_cast<std::size_t>(Index)].Visible = false;
    ctl<QLabel>("SPL", Index)->hide();
  }
}

// Frame10 shows only with the SPL tool. Switching to Draw unticks Check3 and then calls its
// handler directly, since setChecked does not emit clicked.
void Form1::OptionP_Click(int) {
  MetNuage();
  ctl<QLabel>("Label10", 4)->clear();
  ctl<QLabel>("Label10", 5)->clear();
  const bool spl = ctl<QRadioButton>("OptionP", 0)->isChecked();
  ctl<QFrame>("Frame10")->setVisible(spl);
  if (!spl) {
    ctl<QCheckBox>("Check3")->setChecked(false);
    Check3_Click();
    Clair();
  }
}

// Only labels for which the read-out returns text are rewritten; the rest keep their text. The
// pointer changes only for the NoDrop and Own cases.
void Form1::Timer1_Timer() {
  ReadoutInput in{Overlay.CurseurY, Overlay.CurseurZ, ctl<QRadioButton>("OptionP", 0)->isChecked(),
                  Overlay.AShown,   Overlay.BShown,   Overlay.A,
                  Overlay.B,        version::Revision};
  in.debug = ctl<QAction>("MenuDebug")->isChecked();
  if (in.debug) {
    // The help and report paths are filled in only in debug mode.
    in.helpPath = app_.folders.ViaHelp + "QM58.hlp"; // the help file "Contents" opens
    in.reportPath = app_.folders.ViaRapport + FichierRapport_;
  }
  const Readout r = Timer1Readout(app_.project, app_.engine, app_.units, in);
  for (int i = 0; i < 7; ++i) {
    if (const auto &text = r.labels[static_cast<std::size_t>(i)]) {
      ctl<QLabel>("Label10", i)->setText(QString::fromStdString(*text));
    }
  }
  ctl<QAction>("MenuCoPo")->setEnabled(r.pointMenuEnabled);
  ctl<QAction>("MenuCoLi")->setEnabled(r.lineMenuEnabled);
  if (r.hideB) {
    Overlay.BShown = false;
    showOverlay();
  }
  auto *picture = ctl<CanvasWidget>("Picture1");
  if (r.cursor == ReadoutCursor::NoDrop) {
    picture->setCursor(Qt::ForbiddenCursor);
  } else if (r.cursor == ReadoutCursor::Own) {
    picture->setCursor(Qt::CrossCursor);
  }
}

void Form1::MenuPtClear_Click() {
  Overlay.AShown = false;
  showOverlay();
}

void Form1::MenuLnClear_Click() {
  Overlay.AShown = false;
  Overlay.BShown = false;
  Overlay.LineABShown = false;
  ctl<QAction>("MenuCoLi")->setEnabled(false);
  showOverlay();
}

// Point A, narrowed to float, becomes PointHaut. Table rows 4 and 5 are recomputed before the
// table is shown and the view cleared.
void Form1::MenuPtBatterie_Click() {
  app_.project.PointHaut = {static_cast<float>(Overlay.A.Y), static_cast<float>(Overlay.A.Z)};
  RenouvelerTable2(core_, 4);
  RenouvelerTable2(core_, 5);
  ShowTable();
  Clair();
}

// Also takes the start angle from the line A to B and recomputes rows 3 to 5. FasOptima runs only
// if its hook is set.
void Form1::MenuLnBatterie_Click() {
  app_.project.PointHaut = {static_cast<float>(Overlay.A.Y), static_cast<float>(Overlay.A.Z)};
  app_.project.AngleDepart = AngleFromLine(Overlay.A, Overlay.B);
  for (int row : {3, 4, 5}) {
    RenouvelerTable2(core_, row);
  }
  ShowTable();
  Clair();
  if (core_.hooks.FasOptima) {
    core_.hooks.FasOptima();
  }
}

// Whether the response is absolute follows the first Option10 button; A is hidden afterwards.
void Form1::MenuSpl_Click() {
  FrequencyResponseAt(Overlay.A.Y, Overlay.A.Z, ctl<QRadioButton>("Option10", 0)->isChecked());
  Overlay.AShown = false;
  showOverlay();
}

// Point A becomes the reference point. The reference display and rows 9 and 10 are refreshed
// before the view is cleared.
void Form1::MenuPtNuage_Click() {
  app_.project.PointRef = {static_cast<float>(Overlay.A.Y), static_cast<float>(Overlay.A.Z)};
  MetNuage();
  RenouvelerTable2(core_, 9);
  RenouvelerTable2(core_, 10);
  ShowTable();
  Clair();
}

// A is hidden first. When a point on a plane is found, A keeps its Y and takes that point's Z,
// then goes through the same path as MenuPtNuage_Click.
void Form1::MenuMerrteNuage_Click() {
  Overlay.AShown = false;
  showOverlay();
  if (const std::optional<PointYZ> on = PointOnPlane(app_.project, Overlay.A)) {
    Overlay.A.Z = on->Z;
    MenuPtNuage_Click();
  }
}

// Nothing is refreshed when MoveTribune reports no move.
void Form1::MenuTribune_Click(int Index) {
  if (!MoveTribune(app_.project, Index, Overlay)) {
    return;
  }
  // Ticking the plane's box switches the plane on as a click on it does, boxes' colours and
  // activation mask included; a box already ticked runs nothing.
  auto *check = ctl<QCheckBox>("CheckTri", Index);
  if (!check->isChecked()) {
    {
      // The blocker keeps the box's own signal from running, so the call below is the only run of
      // CheckTri_Click.
      const QSignalBlocker block(check);
      check->setChecked(true);
    }
    CheckTri_Click(Index);
  }
  RenouvelerTable2(core_, 7);
  RenouvelerTable2(core_, 41);
  ShowTable();
  Clair();
}

// Each button moves the plane with the same index as the submenu entry.
void Form1::Command18_Click(int Index) { MenuTribune_Click(Index); }

} // namespace orq
