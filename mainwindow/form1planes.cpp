// The plane statistics on the optimisation tab: the list, the title and the level plot.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "engine/planes.h"
#include "mainwindow/core/planesdisplay.h"
#include "mainwindow/form1.h"
#include "mainwindow/planesplot.h"
#include "ui/canvaswidget.h"

namespace orq {

void Form1::BlizSonTribun(bool SiLarge, bool Toujours) {
  // The plot's own flag, not whether its tab is on screen.
  auto *plot = ctl<CanvasWidget>("PictureBliz");
  const bool display = !plot->isHidden();
  if (!display && !Toujours) {
    return;
  }
  const bool fastCalc = ctl<QCheckBox>("Check5")->isChecked();
  const std::vector<PlaneSample> samples = orq::BlizSonTribun(app_.project, app_.engine, SiLarge, fastCalc);
  if (!display) {
    return;
  }
  const PlaneStats &s = app_.engine.Stats;
  auto *list = ctl<QListWidget>("List2");
  list->setVisible(SiLarge);
  ctl<QWidget>("Picture4")->setVisible(!SiLarge);
  if (SiLarge) {
    ctl<QLabel>("Label8")->setText(QStringLiteral("Wide band continuous SPL"));
    list->clear();
    for (const std::string &line : PlaneStatsLines(s)) {
      list->addItem(QString::fromStdString(line));
    }
  } else {
    ctl<QLabel>("Label8")->setText(QString::fromStdString(DispersionCaption(s.SplDispersion)));
  }
  DrawPlaneLevels(plot->canvas(), samples, s, app_.project.GaucheVue, app_.project.LargeurVue, fastCalc);
  plot->update();
}

void Form1::Check5_Click() { BlizSonTribun(false, false); }

void Form1::PictureBliz_Click() { BlizSonTribun(false, false); }

} // namespace orq
