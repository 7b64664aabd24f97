// Where every control of the main window stands for a client area of W x H twips: a pure function
// of the design places, so each figure is tested without a window. The window applies the result.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "mainwindow/core/layout.h"
#include "ui/twips.h"

namespace orq {

struct Form1Placement {
  std::string key; // "Name" or "Name(index)"
  TwipRect place;
};

struct Form1Visibility {
  std::string key;
  bool visible = false;
};

struct Form1LayoutResult {
  // In the order the layout sets them; a control may be placed more than once, the last place counts.
  std::vector<Form1Placement> places;
  // Controls the layout shows or hides, in order.
  std::vector<Form1Visibility> visibility;
  TableMetrics metrics;
  double ProportionVue = 0;
  int TabStripHeight = 0;

  // The final place of a control; its design place when the layout leaves it.
  TwipRect at(const std::string &key) const;
  // The final visibility the layout gives a control, or its design visibility.
  bool shown(const std::string &key) const;

  std::unordered_map<std::string, TwipRect> final;
  std::unordered_map<std::string, bool> finalVisible;
};

// The layout for a client area of W x H twips with the spacing unit marge (Marge).
Form1LayoutResult ComputeForm1Layout(int W, int H, int marge);

} // namespace orq
