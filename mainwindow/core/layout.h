// The arithmetic of the main window's layout, in twips (15 twips = 1 pixel at 96 dpi), kept apart
// from the widgets so every figure can be checked without a window. All of it is 32-bit: a
// screen wider than 2184 pixels passes 32767 twips.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/twips.h"

namespace orq {

inline constexpr int LignesParColonne = 5;

// Four screen pixels in twips: the spacing unit of the window layouts.
int MargeFor(double twipsPerPixel);

// Row and column pitches of the parameter, hinge, plane and module tables for a tab panel of
// pw x ph twips.
struct TableMetrics {
  int PasLigne = 0;
  int PasColonne = 0;
  int LargeurEtiquette = 0;
  int LargeurCase = 0;
  int Ecart = 0;
  int PasTribune = 0;
};
TableMetrics ComputeTableMetrics(int pw, int ph, int marge);

// Display order of the parameter rows: entry k places row |entry| at column k \ 5, line k Mod 5;
// a negative entry hides that row's box.
inline constexpr std::array<int, 26> OrdreParametres = {16,  4,  5,   0,  22, 3,  8,  9,  10,  15,  12,  13,  20,
                                                        -21, -6, -24, 23, 25, -1, -2, -7, -11, -14, -17, -18, -19};

struct ParameterPlace {
  int entry = 0; // position in the display order
  int column = 0;
  int line = 0;
  bool boxShown = true;
};
// Where parameter row p (0..25) stands.
ParameterPlace PlaceOfParameter(int p);

// Width over height of the drawing area. A drawing area without height gets 2, the proportion
// the snapshot command also falls back on, so nothing later divides by zero.
double ProportionVueFor(int frameWidth, int command4Left, int command4Width, int pictureHeight, int marge);

// Row step of the module panel from its two templates and the panel height.
int ModuleRowStep(int label0Top, int label1Top, int panelHeight, int label0Height);

struct TwipPoint {
  int left = 0;
  int top = 0;
};
// Places of the module rows 1..26 (index 0 of the result is row 1): they run down from row 1's
// template by the step and start a new column, PasColonne to the right, below panelHeight - step.
std::vector<TwipPoint> ModuleRowPlaces(TwipPoint row1, int step, int panelHeight, int pasColonne);

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize &) const = default;
};
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
struct MainWindowArea {
  PixelSize inner;   // the client area the window is laid out for
  PixelSize minimum; // the least client area the window keeps
};
// The client area of the main window below its menu bar, in pixels: the working area less the
// frame the window stands in, at least leastFrame (a title bar and borders), and no more than the
// window manager gave the maximised window. A window may lose that least frame when maximised
// and get it back when restored: laid out for this area and keeping it as its minimum, the whole
// window, frame included, fits the working area and shows all it holds either way.
MainWindowArea MainWindowAreaFor(PixelSize working, FrameMargins frame, FrameMargins leastFrame, int menuBar,
                                 std::optional<PixelSize> maximisedClient);

// Item i of the band lists: band 22 - i as plain number text and " Hz" (item 11 is " 1000 Hz").
std::string BandListItem(int i);

} // namespace orq
