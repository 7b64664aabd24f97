/*
 * Draws a polar diagram on a picture box: a fixed grid, then one band's curve from the model's
 * table or from a polar-file block, each mapping L dB to radius L + 50.
 */
#include "mainwindow/polardiagram.h"

#include <cmath>
#include <numbers>

#include "engine/compat.h"

namespace orq {

void DrawPolarGrid(PictureBox &pic) {
  pic.Scale(-60, -60, 60, 60);
  pic.Cls();
  const Colour grey = RGB(128, 128, 128);
  for (int k = 0; k < 8; ++k) {
    const double a = k * std::numbers::pi / 4;
    pic.Line(0, 0, 70 * std::cos(a), 70 * std::sin(a), grey);
  }
  for (int radius = 50; radius >= 10; radius -= 10) {
    pic.Circle(0, 0, radius, grey);
  }
}

void DrawPolarFromTable(PictureBox &pic, const Modele &m, int band) {
  const auto levels = PolarTableBlock(m, band);
  if (!levels) {
    return;
  }
  pic.CurrentX = 0;
  pic.CurrentY = 0;
  for (std::size_t j = 0; j < levels->size(); ++j) {
    // The clamp keeps low levels at the centre: -60 dB gives radius 0, not -10.
    const double r = std::max(0.0, static_cast<double>((*levels)[j]) + 50);
    // Entries step 5 degrees (2π/72), so a 73rd entry lands back on 0 degrees and closes the
    // curve.
    const double theta = 2 * std::numbers::pi * static_cast<double>(j) / 72;
    pic.LineTo(r * std::cos(theta), r * std::sin(theta), RGB(255, 0, 0));
  }
}

void DrawPolarFromFile(PictureBox &pic, const PolarFileBlock &block) {
  if (!block.drawn) {
    return;
  }
  pic.CurrentX = 0;
  pic.CurrentY = 0;
  pic.Print(PlainNumber(block.frequency));
  pic.PSet(0, 0, pic.ForeColor);
  for (const PolarPoint &point : block.points) {
    // Degrees to radians: -10 dB at 90 degrees lands at radius 40 along +y.
    const double theta = point.angleDeg * 0.0174532925199433;
    const double r = point.level + 50;
    pic.LineTo(r * std::cos(theta), r * std::sin(theta), pic.ForeColor);
  }
}

} // namespace orq
