// The controls of the main window as data: what each control is, where it belongs and where it
// stands at design time, in twips. One builder turns the table into widgets; the layout starts
// from these places. Rows that repeat (parameter rows, hinges, plane boxes, module rows, grid
// lines, snapshot marks) are described once as ranges of indexes.
#pragma once

#include <string>
#include <vector>

#include "ui/controlkinds.h"
#include "ui/twips.h"

namespace orq {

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

// Runs of controls (by key) that Tab walks in the order given, where the order of creation is not
// the order the user reads: a panel whose rows the ranges extend after the whole design. Each run
// keeps the place in the walk of its first control.
const std::vector<std::vector<std::string>> &Form1TabRuns();

} // namespace orq
