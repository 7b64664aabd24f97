// What a control of a window's design table is, and the standard picture a tool button shows:
// plain data, shared by the Qt-free design tables and the builders that turn them into widgets.
#pragma once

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

} // namespace orq
