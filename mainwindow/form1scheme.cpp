// The loudspeaker scheme over the drawing frame while a model is edited in the Modules tab, and
// the "Array" command that opens the Array window.
#include <QPushButton>

#include "engine/modelfile.h"
#include "mainwindow/form1.h"
#include "ui/canvaswidget.h"
#include "views/core/schemeview.h"

namespace orq {

namespace {

// The strips over the scheme, in twips: the height of the top and bottom ones, the width of the
// left one; the "+" and "-" buttons at the left end of the bottom strip.
constexpr int kStripHeight = 450;
constexpr int kLeftStripWidth = 900;
constexpr int kMarginButton = 300;

void placeCanvas(CanvasWidget *w, int left, int top, int width, int height) {
  w->setGeometry(left, top, width, height);
  // A hidden strip gets no resize event until shown: its canvas takes the size now.
  w->canvas().Resize(width, height);
}

} // namespace

void Form1::DessinModele(int Index) {
  auto *scheme = ctl<CanvasWidget>("Picture9");
  if (scheme->isHidden()) {
    return;
  }
  StampModelRecord(app_.project.ModelePrincipal);
  const int W = scheme->width();
  const int H = scheme->height();
  const int strip = TwipsToPixels(kStripHeight);
  scheme->canvas().Resize(W, H);
  placeCanvas(ctl<CanvasWidget>("Picture2", 0), 0, 0, W, strip);
  placeCanvas(ctl<CanvasWidget>("Picture2", 1), 0, 0, TwipsToPixels(kLeftStripWidth), H);
  placeCanvas(ctl<CanvasWidget>("Picture2", 2), 0, H - strip, W, strip);
  SchemePictures pics{scheme->canvas(), ctl<CanvasWidget>("Picture2", 0)->canvas(),
                      ctl<CanvasWidget>("Picture2", 1)->canvas(), ctl<CanvasWidget>("Picture2", 2)->canvas()};
  orq::DessinModele(pics, app_.project.ModelePrincipal, app_.units, MargeSchema, Index);
  const int button = TwipsToPixels(kMarginButton);
  for (int i = 0; i < 2; ++i) {
    auto *b = ctl<QPushButton>("Command13", i);
    b->setGeometry(i * button, H - strip + (strip - button) / 2, button, button);
    b->raise();
  }
  // The name on the top strip stays visible over the left strip's top end.
  ctl<CanvasWidget>("Picture2", 0)->raise();
  ctl<QPushButton>("Command9", 2)->raise();
  scheme->update();
  for (int i = 0; i < 3; ++i) {
    ctl<CanvasWidget>("Picture2", i)->update();
  }
}

void Form1::MenuMassif_Click() {
  if (app_.windows.ShowArray) {
    app_.windows.ShowArray(!ctl<QPushButton>("TabStripOption", 15)->isHidden());
  }
}

} // namespace orq
