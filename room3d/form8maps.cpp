// The room window's level maps: "Sound" and "Run" start a map on the areas or on the coordinate
// planes. The stop window (Tag "8") is shown and the room window disabled with its timer stopped
// while the run lasts; the rows computed on the pool's threads are drawn here in order.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "room3d/core/roommaps.h"
#include "room3d/form8.h"
#include "room3d/form8panels.h"
#include "ui/canvaswidget.h"
#include "views/form2.h"

namespace orq {

void Form8::connectMaps() {
  connect(ctl<QPushButton>("Command5"), &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(ctl<QAction>("MenuRun"), &QAction::triggered, this, [this] { Command5_Click(); });
}

Form2 *Form8::stopWindow() const { return form2_ != nullptr && form2_->loaded() ? form2_.data() : nullptr; }

void Form8::Command5_Click() {
  if (mapping_) {
    return;
  }
  if (app_.scene.Par.Options[7] != 0) {
    CartePlans3d();
  } else {
    CarteTapi3d();
  }
}

void Form8::CarteTapi3d() { runMap(false); }

void Form8::CartePlans3d() { runMap(true); }

void Form8::mapBegin() {
  if (stopWindow() == nullptr) {
    Form2Links links;
    links.engine = &app_.engine;
    links.roomWindow = [this]() -> QWidget * { return this; };
    form2_ = new Form2(links, this);
  }
  form2_->Tag = QStringLiteral("8");
  form2_->show();
  setCursor(Qt::WaitCursor);
  setEnabled(false);
  Timer1.stop();
  app_.engine.TapiageEnCours = -1;
  Image1()->hide();
}

bool Form8::mapRow(const std::string &caption) {
  if (Form2 *stop = stopWindow()) {
    stop->setWindowTitle(QString::fromStdString(caption));
  }
  picture1().update();
  ctl<CanvasWidget>("Picture2")->update();
  QCoreApplication::processEvents();
  return app_.engine.TapiageEnCours != 0;
}

void Form8::runMap(bool planes) {
  mapping_ = true;
  Scene &s = app_.scene;
  RoomPicture picture(picture1().canvas(), s.Par, cache_);
  const SceneDrawOptions o = drawOptions();
  RoomMapHooks hooks;
  bool begun = false;
  hooks.begin = [&] {
    begun = true;
    mapBegin();
  };
  hooks.row = [this](const std::string &caption) { return mapRow(caption); };
  hooks.keepGoing = [this] {
    QCoreApplication::processEvents();
    return app_.engine.TapiageEnCours != 0;
  };
  RoomMapTarget t{s,
                  picture,
                  ctl<CanvasWidget>("Picture2")->canvas(),
                  o,
                  drawState_,
                  NiveauRef3d,
                  app_.engine.Compute,
                  app_.project.GainQueue};
  RoomMapResult r;
  try {
    r = planes ? orq::CartePlans3d(t, hooks) : orq::CarteTapi3d(t, hooks);
  } catch (const std::exception &) {
    // A row the engine could not compute (out of memory) ends the run like a stop: the rows drawn
    // stay and the window is given back.
  }
  if (begun) {
    mapEnd(planes, r);
  }
  mapping_ = false;
}

void Form8::mapEnd(bool planes, const RoomMapResult &r) {
  const Scene &s = app_.scene;
  // With relative colours the area map's scale brings the reference marker back.
  if (!planes && s.Par.EaseColour == 0 && r.lowest <= r.highest) {
    DessinVert3D();
  }
  show();
  setEnabled(true);
  unsetCursor();
  Timer1.start();
  if (Form2 *stop = stopWindow()) {
    stop->Unload();
  }
  app_.engine.TapiageEnCours = 0;
  // The sources and axes over the map; the picture is not cleared.
  RoomPicture picture(picture1().canvas(), app_.scene.Par, cache_);
  if (s.Par.Options[5] != 0) {
    panels_->drawStack(picture);
    for (int axe = 1; axe <= 3; ++axe) {
      DessinAxe3d(axe, s.Par, picture);
    }
  } else {
    const SceneDrawOptions o = drawOptions();
    RoomContext rc{app_.scene, sel_, picture, o.showAxy};
    DessinEme3d(rc, picture, o, drawState_);
    for (int axe = 1; axe <= 2; ++axe) {
      DessinAxe3d(axe, s.Par, picture);
    }
  }
  picture1().update();
  ctl<CanvasWidget>("Picture2")->update();
}

} // namespace orq
