// The section view of the main window: the full redraw's drawing steps, the grid line widgets,
// the pan and zoom bars and the status read-out.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "mainwindow/core/viewfit.h"
#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"
#include "views/core/plots.h"

namespace orq {

namespace {

void applyScale(CanvasWidget *w, const SurfaceScale &s) {
  if (w != nullptr && s.Right != s.Left && s.Top != s.Bottom) {
    w->canvas().Scale(s.Left, s.Top, s.Right, s.Bottom);
  }
}

bool hasScale(const SurfaceScale &s) { return s.Right != s.Left && s.Top != s.Bottom; }

} // namespace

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
    QTimer::singleShot(0, this, [this] {
      sliderPending_ = false;
      app_.project.GaucheVue = ctl<QScrollBar>("SliderH")->value();
      app_.project.LargeurVue = ctl<QScrollBar>("SliderV")->value();
      Slider_Change();
    });
  };
  connect(sliderH, &QScrollBar::valueChanged, this, coalesce);
  connect(sliderV, &QScrollBar::valueChanged, this, coalesce);
  ctl<QLabel>("Nuage")->setEnabled(false);
  ctl<QLabel>("Nuage")->setText(QStringLiteral("(0)"));
  for (const char *marker : {"ButA", "ButB"}) {
    ctl<QLabel>(marker)->setEnabled(false);
  }
  auto *shape2 = ctl<QFrame>("Shape2");
  shape2->setAutoFillBackground(true);
  shape2->setStyleSheet(QStringLiteral("background: white; border: 1px solid black"));
  ctl<QFrame>("Shape2")->setEnabled(false);
}

void Form1::SliderH_Change() {
  app_.project.GaucheVue = ctl<QScrollBar>("SliderH")->value();
  Slider_Change();
}

void Form1::SliderV_Change() {
  app_.project.LargeurVue = ctl<QScrollBar>("SliderV")->value();
  Slider_Change();
}

void Form1::applySectionScales() {
  const TableModel &t = app_.table;
  applyScale(ctl<CanvasWidget>("Picture1"), t.Picture1Scale);
  applyScale(ctl<CanvasWidget>("Picture5"), t.Picture1Scale);
  applyScale(ctl<CanvasWidget>("PictureFrec"), t.PictureFrecScale);
  applyScale(ctl<CanvasWidget>("SliderValueH"), t.SliderHScale);
  applyScale(ctl<CanvasWidget>("SliderValueV"), t.SliderVScale);
}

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
    const int x1 = static_cast<int>(c.ToPixelX(std::min(l.X1, l.X2)));
    const int x2 = static_cast<int>(c.ToPixelX(std::max(l.X1, l.X2)));
    const int y1 = static_cast<int>(c.ToPixelY(std::max(l.Y1, l.Y2)));
    const int y2 = static_cast<int>(c.ToPixelY(std::min(l.Y1, l.Y2)));
    w->setGeometry(x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1));
    w->setVisible(l.Visible);
  }
}

void Form1::DessinGrille() {
  const Project &p = app_.project;
  const TableModel &t = app_.table;
  const SectionFrame frame{p.GaucheVue, static_cast<double>(p.LargeurVue), t.ProportionVue > 0 ? t.ProportionVue : 1.0};
  if (!(frame.LargeurVue > 0)) {
    return;
  }
  auto *rulerH = ctl<CanvasWidget>("SliderValueH");
  auto *rulerV = ctl<CanvasWidget>("SliderValueV");
  orq::DessinGrille(frame, app_.units, p.PasGrille, ctl<QAction>("MenuGrille")->isChecked(), Grille,
                    hasScale(t.SliderHScale) ? &rulerH->canvas() : nullptr,
                    hasScale(t.SliderVScale) ? &rulerV->canvas() : nullptr);
  showGridLines("GrilleV", Grille.GrilleV);
  showGridLines("GrilleH", Grille.GrilleH);
  rulerH->update();
  rulerV->update();
}

void Form1::DessinTribunes() {
  auto *picture = ctl<CanvasWidget>("Picture1");
  orq::DessinTribunes(picture->canvas(), app_.project, app_.units);
  picture->update();
  DessinBandeTribunes();
}

void Form1::DessinBatterie() {
  auto *picture = ctl<CanvasWidget>("Picture1");
  BatterieOptions o;
  o.Axis = ctl<QAction>("MenuAxis")->isChecked();
  o.ModeEASE = app_.modes.ModeEASE;
  orq::DessinBatterie(picture->canvas(), app_.project, app_.units, o, SuspensionBatterie);
  picture->update();
}

void Form1::DessinBandeTribunes() {
  auto *plot = ctl<CanvasWidget>("PictureFrec");
  const bool plotsShown = !ctl<QFrame>("FrameTab", 13)->isHidden();
  const std::optional<std::string> caption =
      orq::DessinBandeTribunes(plot->canvas(), !plot->isHidden(), plotsShown, app_.project, app_.engine);
  if (caption) {
    ctl<QPushButton>("TabStripOption", 13)->setToolTip(QString::fromStdString(*caption));
    ctl<QFrame>("Shape2")->hide();
  }
  unsetCursor();
  plot->update();
}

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
    ctl<QGroupBox>("Frame6")->show();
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

void Form1::ClearStatus() {
  for (int i = 2; i <= 6; ++i) {
    ctl<QLabel>("Label10", i)->clear();
  }
}

void Form1::clairReset() {
  CompteurEtiquettes = 30;
  PasCarte = 0;
  for (int i = 0; i <= 40; ++i) {
    ctl<QLabel>("SPL", i)->hide();
  }
  for (const char *marker : {"ButA", "ButB"}) {
    ctl<QLabel>(marker)->hide();
  }
  applySectionScales();
  Canvas &c = ctl<CanvasWidget>("Picture1")->canvas();
  c.SetPicture(QImage());
  c.BackColor = RGB(254, 254, 254);
  c.Cls();
}

void Form1::clairFinish() {
  auto *label16 = ctl<QLabel>("Label16");
  label16->clear();
  label16->resize(0, label16->height());
  auto *combo = ctl<QComboBox>("Combo5");
  auto *bar = ctl<QFrame>("ToolBar2");
  combo->move(combo->x(), (bar->height() - combo->height()) / 2);
}

} // namespace orq
