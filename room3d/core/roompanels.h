// The values of the room window's panel controls (boxes, sliders, check boxes, visibility), held
// without a window so that every panel step runs headless: the Qt panels copy widget values into
// these structs before a step and show them again after it. What a step needs beside them travels
// in PanelContext.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/dialogs.h"
#include "engine/state.h"
#include "engine/units.h"
#include "room3d/core/areas.h"
#include "room3d/core/roomcontext.h"

namespace orq {

// One slider's range.
struct SliderRange {
  int Min = 0;
  int Max = 0;
};

// The loudspeaker panel: "hor", "ver", "X", "Y", "Z" sliders and their ranges.
inline constexpr std::array<SliderRange, 5> kHScroll3Ranges = {
    {{0, 360}, {-90, 90}, {-3200, 3200}, {-3200, 3200}, {0, 3200}}};

struct LoudspeakerPanel {
  bool visible = false;             // Frame3
  std::array<std::string, 5> Text3; // hor, ver, X, Y, Z
  std::array<int, 5> HScroll3{90, 90, 180, 180, 180};
  bool filling = false; // Frame5 painted black: slider changes write nothing
  int Check11 = 0;      // "Enabled", the off switch: 1 ticked
  int Check3 = 0;       // "To enable to move": the selected marker may be dragged
  bool check3Visible = false;
  std::string Label8;         // name of the selected array
  std::string Label13;        // base name of its source file
  std::string Label13Caption; // full path of its source file
  int option3Selected = -1;   // the marker option button that is down, -1 none
  std::array<bool, kLastEme + 1> option3Visible{};
  std::bitset<5> dragChanged; // position boxes a marker drag has written since its drop
};

// The areas panel: boxes Text1(0..27), the rectangle boxes and the check boxes.
struct AreasPanel {
  bool visible = false; // Frame4
  std::array<std::string, 28> Text1;
  RectTexts Text4;
  int Check9 = 0; // "Heigth"
  int Check7 = 0; // "Add"
  int Check4 = 0; // "Move"
  bool check4Visible = false;
  bool baseVisible = false; // Label4(15) "Base" and Text4(7)
  std::string Label7;
  std::string OldAreaText;  // the text a box held when it got the focus, for Esc
  int option4Selected = -1; // the marker option button that is down, -1 none
  std::array<bool, kLastTapi + 1> option4Visible{};
};

// The wafer panel: boxes Text5(0..22), "On" and the wafer spinner.
inline constexpr int kText5Count = 23;
struct StackPanel {
  bool visible = false; // FrameNids
  std::array<std::string, kText5Count> Text5;
  int Check6 = 0; // "On"
  int VScroll1Min = 1;
  int VScroll1Max = 20;
};

// The options panel: "Ear level", "Long axes", "Radius of Together" and the option boxes.
inline constexpr int kCheck5Count = 9;
struct OptionsPanel {
  bool visible = false; // Frame6
  std::array<std::string, 3> Text2;
  std::array<int, kCheck5Count> Check5{};
  bool frame8Visible = true;  // the 0 dB frame
  bool image1Visible = true;  // the reference marker
  bool reliefVisible = false; // Check5(6)
};

// The frame "0 dB ref.point:": "For - Back" (0) and "Left - Rihgt" (1) sliders, 0 to 100.
struct ReferencePanel {
  std::array<int, 2> HScroll5{50, 50};
  std::string Label3; // the area
  std::string Label9; // the point
};

// The four panels with the tool bar that opens them.
struct RoomPanels {
  LoudspeakerPanel speaker;
  AreasPanel areas;
  StackPanel stack;
  OptionsPanel options;
  ReferencePanel reference;
  std::array<int, 8> Check1{};       // tool-bar buttons 0, 3, 4 and 7: 1 down
  std::optional<int> LastToolButton; // the button pressed last
  bool closeAllVisible = false;      // "><"
  bool snapCirclesVisible = false;   // Shape26(0..3)
};

// What a panel step works on: the scene with the window's selection and picture, the panel values,
// the units of typed and shown lengths, the dialogs for messages and the program's folders.
struct PanelContext {
  RoomContext &r;
  RoomPanels &ui;
  const Units &u;
  Dialogs &dlg;
  Folders &f;
};

// A typed length in centimetres; an unknown unit suffix shows its warning.
double PanelLength(PanelContext &c, const std::string &text);

// A value held in a 16-bit integer field, rounded halves to even and held at the field's ends.
std::int16_t SaturateInt16(double v);

// The angle text of the panels: the value cut to one decimal, a leading blank when not negative,
// and " dg".
std::string PanelAngleText(double degrees);

} // namespace orq
