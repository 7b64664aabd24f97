// The controls of the main window as data: what each control is, where it belongs and where it
// stands at design time, in twips. One builder turns the table into widgets; the layout starts
// from these places. Rows that repeat (parameter rows, hinges, plane boxes, module rows, grid
// lines, snapshot marks) are described once as ranges of indexes.
#pragma once

#include <string>
#include <vector>

#include "ui/twips.h"

namespace orq {

enum class ControlKind {
  Panel,       // a plain container
  SunkenPanel, // a container with a styled border (tool bars, tab panels, status bar)
  Group,       // a titled group frame
  BoxMark,     // a small boxed frame (snapshot marks)
  HLine,
  VLine,
  Button,
  ToggleButton, // a button that stays pressed (the tab strip)
  Radio,
  Check,
  Combo,
  Edit,
  Label,
  List,
  ScrollV,
  ScrollH,
  Canvas,
  TextArea,
};

// Standard pictures of the tool buttons, turned into the style's icons by the window.
enum class ControlIcon {
  None,
  File,
  Open,
  Save,
  Down,
  Contents,
  Play,
  Details,
  Up,
  ListView,
  Network,
  Right,
  Close,
  Apply,
  Maximise
};

struct DesignControl {
  ControlKind kind = ControlKind::Panel;
  std::string parent; // the parent's key ("FrameTab(11)"); empty for the window's client area
  std::string name;
  int index = -1; // -1 for a single control
  TwipRect place;
  bool hidden = false;
  ControlIcon icon = ControlIcon::None;
};

struct RangeMember {
  ControlKind kind = ControlKind::Panel;
  std::string name;
};

// Indexes first..last of one or more control arrays under one parent, created after the design
// controls, index by index (Label1(1), VarPar(1), Label1(2), ...). Grid lines start hidden.
struct DesignRange {
  std::string parent;
  std::vector<RangeMember> members;
  int first = 0;
  int last = 0;
};

// The key under which a control is registered: "Name" or "Name(index)".
std::string ControlKey(const std::string &name, int index = -1);

struct ControlName {
  std::string name;
  int index = -1;
};
// A key back into name and index.
ControlName ParseControlKey(const std::string &key);

// Every control of the design, parents before their children, in creation order.
const std::vector<DesignControl> &Form1Design();
// The repeated rows that extend the design's control arrays, created after the design.
const std::vector<DesignRange> &Form1Ranges();

} // namespace orq
