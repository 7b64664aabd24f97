// The controls of the room window as data: tool bar, pictures, scroll bars, status frame and the
// panels with their boxes, in the design's places (twips). The layout moves the main parts to
// the window's size; the panels keep their inner places.
#pragma once

#include <string>
#include <vector>

#include "mainwindow/core/form1design.h"

namespace orq {

// A control's caption or tooltip in the design.
struct DesignText {
  std::string key; // ControlKey of the control
  std::string caption;
  std::string tooltip;
};

const std::vector<DesignControl> &Form8Design();
const std::vector<DesignText> &Form8Texts();

} // namespace orq
