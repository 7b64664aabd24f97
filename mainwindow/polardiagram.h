// The horizontal polar diagram: one band of the model's directivity table or of its polar file.
#pragma once

#include "canvas/picturebox.h"
#include "engine/polar.h"
#include "engine/state.h"

namespace orq {

// Clears pic to a scale of -60..60 each way (y down) and draws the grid: eight grey spokes and the
// circles of 0 dB (radius 50) down to -40 dB (radius 10).
void DrawPolarGrid(PictureBox &pic);

// The band's 73 levels from the model's table in light red, from the centre, each at radius
// level + 50 and never below 0. Band 0 and bands outside 1..22 draw nothing.
void DrawPolarFromTable(PictureBox &pic, const Modele &m, int band);

// A block of the polar file: the band's frequency at the centre, then the curve from the centre
// in the fore colour, each point at radius level + 50 without limit. A block not drawn shows
// nothing.
void DrawPolarFromFile(PictureBox &pic, const PolarFileBlock &block);

} // namespace orq
