// The section view: the grid and the rulers, and the listening planes. Everything is in section
// centimetres (distance y to the right, height z up); the grid lines are objects floating over the
// picture, described here as data the window mirrors into its line widgets.
#pragma once

#include <string>
#include <vector>

#include "canvas/picturebox.h"
#include "engine/state.h"
#include "engine/units.h"

namespace orq {

// Grid line objects that exist from the start, per direction.
inline constexpr int kGridLinesAtStart = 41;
// The most grid lines drawn per direction; a finer grid gets a whole multiple of its step.
inline constexpr int kMaxGridLines = 500;

struct GridLine {
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
  bool Visible = false;
  std::string Tag = "0"; // "1" while the line is part of the current grid
};

// The grid line objects of both directions: vertical lines GrilleV, horizontal lines GrilleH.
struct SectionGrid {
  std::vector<GridLine> GrilleV = std::vector<GridLine>(kGridLinesAtStart);
  std::vector<GridLine> GrilleH = std::vector<GridLine>(kGridLinesAtStart);
};

// What the section view shows: left edge, width and the width-over-height ratio of the picture.
struct SectionFrame {
  double GaucheVue = 0;
  double LargeurVue = 0;
  double ProportionVue = 1;
  double Height() const { return LargeurVue / ProportionVue; }
};

// The steps of the grid and of the rulers, in cm.
struct GridSteps {
  double ruler = 0;      // ticks of both rulers
  double vertical = 0;   // between vertical grid lines
  double horizontal = 0; // between horizontal grid lines
};

// The steps for the view and the space unit; pasGrille (space units) above 1/32767 replaces the
// automatic grid steps. A grid step below 1 cm becomes 1 cm, and one that would give more than
// kMaxGridLines lines across the view is multiplied by the smallest whole factor that fits.
GridSteps GrilleSteps(const SectionFrame &v, double facteurEspace, double pasGrille);

// The grid lines and both rulers. A space-unit factor not above 1/32767 is set to 1 first. With a
// target given, nothing more is done: grid and rulers stay as they were. Lines beyond the ones
// that exist are added; those not used are hidden and marked "0". gridShown is the "Grid" menu's
// check. The rulers may be absent (nothing is drawn on them then).
void DessinGrille(const SectionFrame &v, Units &u, double pasGrille, bool gridShown, SectionGrid &grid,
                  PictureBox *rulerH, PictureBox *rulerV, const PictureBox *target = nullptr);

// One labelled tick of each ruler.
void DessinRegleH(PictureBox &ruler, double X, double Y, double Value);
void DessinRegleV(PictureBox &ruler, double X, double Y, double Value);

// The active listening planes: every thick coloured line first, then the thin black lines, the
// ear-level line and each plane's length.
void DessinTribunes(PictureBox &oB, const Project &p, const Units &u);

} // namespace orq
