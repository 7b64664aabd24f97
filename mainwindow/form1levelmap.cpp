// The level map of the section in the main window: "SPL mapping" and "Wave", the run on Picture5
// with the stop window, and the finished map as the section view's background.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "engine/acoustics.h"
#include "engine/compat.h"
#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"
#include "ui/qtdialogs.h"
#include "ui/twips.h"
#include "views/core/levelmap.h"
#include "views/form2.h"

namespace orq {

void Form1::connectLevelMap() {
  connect(ctl<QAction>("MenuStart"), &QAction::triggered, this, [this] { MenuStart_Click(); });
  connect(ctl<QAction>("MenuDistribution"), &QAction::triggered, this, [this] { MenuDistribution_Click(); });
  ctl<QAction>("MenuStart")->setEnabled(true);
  ctl<QPushButton>("Command5", 5)->setEnabled(true);
  ctl<CanvasWidget>("Picture5")->hide();
  // The spectrum colours are never offered.
  ctl<QAction>("MenuSpectre")->setVisible(false);
  ctl<QAction>("MenuSpectre")->setEnabled(false);
}

Form2 *Form1::stopWindow() const { return form2_ != nullptr && form2_->loaded() ? form2_.data() : nullptr; }

void Form1::MenuStart_Click() { Couverture(); }

void Form1::MenuDistribution_Click() {
  if (mapping_) {
    return;
  }
  EngineState &e = app_.engine;
  e.ModeOndes = true;
  RenouvelerVariables(core_);
  Couverture();
  e.ModeOndes = false;
  // What the run computed in phases is computed again in levels; the wave map stays shown.
  MetNuage();
  ComputeColourScale(app_.project, e);
  DessinBandeTribunes();
  BlizSonTribun(false, false);
}

void Form1::StopTapiage() {
  ClearStatus();
  ctl<QAction>("MenuCouverture")->setEnabled(true);
  app_.engine.TapiageEnCours = 0;
}

void Form1::DessinLigne(double Ln, double Lk, double X, double Y, double L1, double L2, double L3, double L4, bool Cg) {
  orq::DessinLigne(ctl<CanvasWidget>("Picture5")->canvas(), Ln, Lk, X, Y, L1, L2, L3, L4, Cg, app_.project.Precision,
                   PixelCarte);
}

bool Form1::levelMapCloseRequest() {
  if (!mapping_) {
    return false;
  }
  app_.engine.TapiageEnCours = 0;
  closeAfterMap_ = true;
  return true;
}

void Form1::Couverture() {
  if (mapping_) {
    return;
  }
  mapping_ = true;
  EngineState &e = app_.engine;
  Project &p = app_.project;
  levelMapBegin();
  auto *picture5 = ctl<CanvasWidget>("Picture5");
  if (p.Precision < kEpsilon) {
    p.Precision = 1;
  }
  LevelMapSettings s;
  s.GaucheVue = p.GaucheVue;
  s.LargeurVue = static_cast<double>(p.LargeurVue);
  s.grid = MapGrid(picture5->canvas().WidthPx() * static_cast<double>(kTwipsPerPixel), app_.Marge, p.Precision,
                   s.LargeurVue, app_.table.ProportionVue);
  PixelCarte = s.grid.PixelCarte;
  PasCarte = s.grid.PasCarte;
  if (s.grid.tooFine()) {
    // Nothing can be sampled: the run closes as an empty one would, with no map.
    StopTapiage();
    picture5->hide();
    if (Form2 *stop = stopWindow()) {
      stop->Unload();
    }
    mapping_ = false;
    return;
  }
  s.fill = e.ModeSpectre || e.ModeCouleur;
  if (e.ModeLigne) {
    s.isolineRef = p.NiveauRef;
  }
  Timer1.stop();
  ctl<QFrame>("StatusBar1")->setEnabled(false);
  setCursor(Qt::WaitCursor);
  setEnabled(false);
  ctl<QFrame>("ToolBar1")->setEnabled(false);
  ctl<QFrame>("TabStrip1")->setEnabled(false);
  e.TapiageEnCours = -1;
  levelMapDraw(s);
  levelMapEnd();
}

void Form1::levelMapDraw(const LevelMapSettings &s) {
  const Project &p = app_.project;
  const EngineState &e = app_.engine;
  auto *picture5 = ctl<CanvasWidget>("Picture5");
  // The workers read only this snapshot and plan, never the project.
  const ArraySnapshot snapshot(p);
  const FrequencyPlan plan(snapshot, p, e, SweepSpec{std::nullopt, true, false, std::nullopt});
  const bool vector = e.Compute.VectorKernel;
  try {
    DrawLevelMap(
        picture5->canvas(), s, ColonneNiveaux,
        [&](double X, double Y) { return LevelAt(snapshot, plan, X, Y, vector); },
        [this](double v) { return static_cast<Colour>(Couleur(app_.project, app_.engine, v)); },
        [this, picture5](const std::string &caption) {
          if (Form2 *stop = stopWindow()) {
            stop->setWindowTitle(QString::fromStdString(caption));
          }
          picture5->update();
          QCoreApplication::processEvents();
          return app_.engine.TapiageEnCours != 0;
        },
        e.Compute);
  } catch (const std::exception &) {
    // A sample the engine could not compute (out of memory) ends the run like a stop: the columns
    // drawn stay and the window is given back.
  }
}

void Form1::levelMapBegin() {
  if (stopWindow() == nullptr) {
    Form2Links links;
    links.engine = &app_.engine;
    links.mainWindow = this;
    links.mainTimer = &Timer1;
    form2_ = new Form2(links, this);
    // It goes when the run ends, so a box never belongs to it.
    QtDialogs::MarkClosesByItself(form2_);
  }
  form2_->Tag = QStringLiteral("1");
  form2_->show();
  EngineState &e = app_.engine;
  if (!e.ModeSpectre && !e.ModeCouleur && !e.ModeLigne) {
    e.ModeCouleur = true;
  }
  ctl<QAction>("MenuCouverture")->setEnabled(false);
  RenouvelerVariables(core_);
  applySectionScales();
  MetNuage();
  auto *picture5 = ctl<CanvasWidget>("Picture5");
  Canvas &c = picture5->canvas();
  c.BackColor = FromQColor(palette().color(QPalette::Window));
  c.Cls();
  picture5->show();
  picture5->raise();
}

void Form1::levelMapEnd() {
  StopTapiage();
  show();
  if (isHidden()) {
    Timer1.stop();
  } else {
    Timer1.start();
  }
  auto *picture5 = ctl<CanvasWidget>("Picture5");
  auto *picture1 = ctl<CanvasWidget>("Picture1");
  picture1->canvas().SetPicture(picture5->canvas().Image());
  picture5->hide();
  DessinGrille();
  DessinBatterie();
  DessinTribunes();
  setEnabled(true);
  unsetCursor();
  for (const char *bar : {"ToolBar1", "TabStrip1", "StatusBar1"}) {
    ctl<QFrame>(bar)->setEnabled(true);
  }
  Timer1.start();
  const std::size_t band = static_cast<std::size_t>(std::clamp(app_.project.BandeCourante, 0, kBandCount - 1));
  auto *label16 = ctl<QLabel>("Label16");
  label16->setText(QString::fromStdString(MapBandLabel(Frequences[band])));
  label16->adjustSize();
  label16->raise();
  picture1->update();
  if (Form2 *stop = stopWindow()) {
    stop->Unload();
  }
  mapping_ = false;
  if (closeAfterMap_) {
    closeAfterMap_ = false;
    QTimer::singleShot(0, this, [this] { close(); });
  }
}

} // namespace orq
