// Where the room window's main parts stand for a client area: tool frame, colour scale, zoom bar,
// picture (three wide for two high), elevation and azimuth bars, status frame, "0" button, and
// the corner where the panels open. All figures in twips.
#pragma once

#include <vector>

#include "ui/twips.h"

namespace orq {

struct Form8LayoutInput {
  int W = 0; // client area
  int H = 0;
  int Marge = 60;
  int toolBarHeight = 600; // Frame2
  int toolBoxWidth = 480;  // a tool-bar button
  int scrollSize = 255;    // thickness of a scroll bar
  int statusWidth = 3255;  // Frame12
  int closeWidth = 480;    // Command14
  // The tool bar as designed: its buttons left of the read-out label in their order, the last
  // being the EASE export button, the narrowest that button shows its caption whole, and the
  // read-out label.
  std::vector<TwipRect> toolBar;
  int command27Least = 0;
  TwipRect Label2;
};

struct Form8LayoutResult {
  TwipRect Frame2, Command14, Picture2, VScroll22, Picture1, VScroll2, HScroll2, Frame12, Command1;
  std::vector<TwipRect> toolBar; // where the buttons of the input's tool bar stand
  TwipRect Label2;
  int panelLeft = 0;
  int panelTop = 0;
};

Form8LayoutResult Form8Layout(const Form8LayoutInput &in);

} // namespace orq
