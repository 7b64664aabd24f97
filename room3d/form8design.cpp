/*
 * Builds the room window's control table and text table once, on first request, into a single
 * static Builder that both accessors read. Seven section builders run in a fixed order, and each
 * writes a frame's row before the rows of the controls inside it, so a consumer creating controls
 * in table order always finds the parent already made. Places are twips relative to the parent.
 * Along the tool bar a running left cursor lays the buttons side by side. Texts are keyed by
 * ControlKey(name, index), so they are matched to controls by key rather than by position.
 */
#include "room3d/form8design.h"

namespace orq {

namespace {

using K = ControlKind;
using I = ControlIcon;

struct Builder {
  std::vector<DesignControl> d;
  std::vector<DesignText> t;
  void add(K kind, const std::string &parent, const std::string &name, int index, TwipRect place, bool hidden = false,
           I icon = I::None) {
    // The braces fill DesignControl in its member order: kind, parent, name, index, place, hidden,
    // icon.
    d.push_back({kind, parent, name, index, place, hidden, icon});
  }
  void text(const std::string &name, int index, std::string caption, std::string tooltip = {}) {
    // The key is made by ControlKey, the same form that ParseControlKey splits back into name and
    // index.
    t.push_back({ControlKey(name, index), std::move(caption), std::move(tooltip)});
  }
};

void toolBar(Builder &b) {
  b.add(K::SunkenPanel, "", "Frame2", -1, {0, 0, 15000, 600});
  // The toggles are laid left to right in index order 3, 0, 4, 7, so an index says nothing of
  // position. With a step of 630 (width 600 plus a 30 gap), they start at 60, 690, 1320 and 1950,
  // leaving the cursor at 2580.
  const int toggles[4] = {3, 0, 4, 7};
  const char *toggleTips[4] = {"Edit Loud Speaker", "Edit Wafers", "Edit Areace", "Option"};
  const char *toggleCaptions[4] = {"Spk", "Waf", "Area", "Opt"};
  int left = 60;
  for (int k = 0; k < 4; ++k) {
    b.add(K::ToggleButton, "Frame2", "Check1", toggles[k], {left, 60, 600, 480});
    b.text("Check1", toggles[k], toggleCaptions[k], toggleTips[k]);
    left += 630;
  }
  // The cursor then advances as follows. Command3 sits at 2580, hidden. Command7 is at 3120 and
  // Command20 at 3630. The four view buttons are at 4230, 4860, 5490 and 6120. Combo5 is at 6840,
  // Command5 at 8230, Command4 at 8830, Command8 at 10120, Command27 at 11410, and Label2 at
  // 14200.
  b.add(K::Button, "Frame2", "Command3", -1, {left, 60, 420, 480}, true);
  b.text("Command3", -1, "><");
  left += 540;
  b.add(K::Button, "Frame2", "Command7", -1, {left, 60, 480, 480}, false, I::Open);
  b.text("Command7", -1, "", "Open ");
  left += 510;
  b.add(K::Button, "Frame2", "Command20", -1, {left, 60, 480, 480}, false, I::Save);
  b.text("Command20", -1, "", "Save");
  left += 600;
  const char *sight[4] = {"Side", "End", "Plan", "Persp"};
  for (int i = 0; i < 4; ++i) {
    b.add(K::Button, "Frame2", "Command2", i, {left, 60, 600, 480});
    b.text("Command2", i, sight[i]);
    left += 630;
  }
  left += 90;
  // The combo is 360 tall with a top of 120, which centres it against the 480-high buttons.
  b.add(K::Combo, "Frame2", "Combo5", -1, {left, 120, 1300, 360});
  left += 1390;
  b.add(K::Button, "Frame2", "Command5", -1, {left, 60, 480, 480}, false, I::Play);
  b.text("Command5", -1, "", "Sound");
  left += 600;
  b.add(K::Button, "Frame2", "Command4", -1, {left, 60, 1260, 480});
  b.text("Command4", -1, "Photo chick");
  left += 1290;
  b.add(K::Button, "Frame2", "Command8", -1, {left, 60, 1260, 480});
  b.text("Command8", -1, "Photo view");
  left += 1290;
  b.add(K::Button, "Frame2", "Command27", -1, {left, 60, 2700, 480});
  b.text("Command27", -1, "Export areas from EASE");
  left += 2790;
  b.add(K::Label, "Frame2", "Label2", -1, {left, 30, 1500, 540});
  // The close button takes a fixed left rather than the cursor; the layout places it on its own
  // anyway.
  b.add(K::Button, "Frame2", "Command14", -1, {14400, 60, 480, 480}, false, I::Close);
  b.text("Command14", -1, "", "Close programm");
}

void viewParts(Builder &b) {
  // All view parts start at top 660, just under the 600-high tool bar frame plus a 60 gap. From
  // left to right they are Picture2, the VScroll22 strip, Picture1, then VScroll2, with HScroll2
  // underneath.
  b.add(K::Canvas, "", "Picture2", -1, {60, 660, 540, 8000});
  b.add(K::ScrollV, "", "VScroll22", -1, {660, 660, 255, 8000});
  b.add(K::Canvas, "", "Picture1", -1, {975, 660, 12000, 8000});
  b.add(K::ScrollV, "", "VScroll2", -1, {13000, 660, 255, 8000});
  b.add(K::ScrollH, "", "HScroll2", -1, {975, 8700, 9000, 255});
  b.add(K::SunkenPanel, "", "Frame12", -1, {10000, 8700, 3255, 255});
  const int labelLeft[5] = {30, 1500, 2300, 1380, 2180};
  const int labelWidth[5] = {1400, 700, 900, 120, 120};
  for (int i = 0; i < 5; ++i) {
    // Status labels 0-2 are shown. Labels 3 and 4 are only 120 wide, carry "j" and "y", and start
    // hidden.
    b.add(K::Label, "Frame12", "Label1", i, {labelLeft[i], 0, labelWidth[i], 255}, i >= 3);
  }
  b.text("Label1", 3, "j");
  b.text("Label1", 4, "y");
  b.add(K::Button, "", "Command1", -1, {660, 8700, 255, 255});
  b.text("Command1", -1, "0", "To put a Beginning of coordinates in the centre de screen");
  // The slim picture of the EASE file listing.
  b.add(K::Canvas, "", "Picture3", -1, {975, 660, 3000, 120}, true);
}

void speakerPanel(Builder &b) {
  b.add(K::Group, "", "Frame3", -1, {975, 660, 3900, 6300}, true);
  b.text("Frame3", -1, "Edit loudspeaker");
  b.add(K::Label, "Frame3", "Label8", -1, {120, 300, 1800, 255});
  b.add(K::Label, "Frame3", "Label13", -1, {1980, 300, 1800, 255});
  // The arrow buttons take indices 0 and 2; no index 1 is made.
  b.add(K::Button, "Frame3", "Command19", 0, {120, 620, 420, 360});
  b.text("Command19", 0, "<", "Change Areace");
  b.add(K::Button, "Frame3", "Command19", 2, {600, 620, 420, 360});
  b.text("Command19", 2, ">", "Change Areace");
  b.add(K::Button, "Frame3", "Command12", -1, {1140, 620, 600, 360});
  b.text("Command12", -1, "Del");
  b.add(K::Button, "Frame3", "Command15", -1, {1800, 620, 600, 360});
  b.text("Command15", -1, "add");
  b.add(K::Check, "Frame3", "Check11", -1, {2520, 640, 1300, 300});
  b.text("Check11", -1, "Enabled");
  b.add(K::Panel, "Frame3", "Frame5", -1, {120, 1080, 3660, 3000});
  const char *labels[5] = {"hor", "ver", "X", "Y", "Z"};
  for (int i = 0; i < 5; ++i) {
    // Rows step 580 apart. The edit box sits 30 higher than its label and bar, so for Z (i = 4)
    // the label and bar are at 2380 and the box at 2350.
    b.add(K::Label, "Frame5", "Text3Label", i, {0, 60 + i * 580, 400, 285});
    b.text("Text3Label", i, labels[i]);
    b.add(K::Edit, "Frame5", "Text3", i, {420, 30 + i * 580, 1200, 315});
    b.add(K::ScrollH, "Frame5", "HScroll3", i, {1680, 60 + i * 580, 1950, 255});
  }
  b.add(K::ToggleButton, "Frame3", "Check3", -1, {120, 4200, 600, 480});
  b.text("Check3", -1, "Move", "To enable to move");
  b.add(K::Button, "Frame3", "Command13", -1, {780, 4200, 600, 480}, false, I::ListView);
  b.text("Command13", -1, "", "Wiev Array");
  // "Edit Array" is built but starts hidden.
  b.add(K::Button, "Frame3", "Command23", -1, {1440, 4200, 600, 480}, true);
  b.text("Command23", -1, "Edit Array");
  const char *browse[4] = {"LLA", "Lspk", "Spher", "Balloon"};
  for (int i = 0; i < 4; ++i) {
    b.add(K::Button, "Frame3", "CommandBrowse", i, {120 + i * 920, 4860, 860, 360});
    b.text("CommandBrowse", i, browse[i]);
  }
}

void waferPanel(Builder &b) {
  b.add(K::Group, "", "FrameNids", -1, {975, 660, 3900, 7000}, true);
  b.text("FrameNids", -1, "Parameters of a Wafers");
  const char *labels[23] = {"Base x",  "Base y", "Base z",    "Width",      "Height", "Margin w", "Margin h", "Cells w",
                            "Cells h", "Wafers", "Left leaf", "Right leaf", "Splay",  "Wafer",    "",         "ver",
                            "hor",     "LMax",   "Name",      "",           "",       "",         ""};
  // Entries 0-11 fill column 0, and entries 12-22 fill column 1, shifted 1900 to the right with
  // rows restarting at 0. For example, "Wafer" (i = 13) lands in column 1, row 1: its label is at
  // (2000, 700) and its box at (2900, 670). Entries 14 and 19-22, which have empty captions, are
  // made hidden.
  for (int i = 0; i < 23; ++i) {
    const int col = i < 12 ? 0 : 1;
    const int row = i < 12 ? i : i - 12;
    const bool unused = i == 14 || i > 18;
    b.add(K::Label, "FrameNids", "Text5Label", i, {100 + col * 1900, 300 + row * 400, 890, 285}, unused);
    b.text("Text5Label", i, labels[i]);
    b.add(K::Edit, "FrameNids", "Text5", i, {1000 + col * 1900, 270 + row * 400, 840, 315}, unused);
  }
  b.add(K::ScrollV, "FrameNids", "VScroll1", -1, {3600, 5070, 240, 400});
  b.add(K::Check, "FrameNids", "Check6", -1, {2020, 5100, 900, 300});
  b.text("Check6", -1, "On");
  b.add(K::Button, "FrameNids", "Command31", -1, {2020, 5600, 900, 360});
  b.text("Command31", -1, "Apply");
}

void areasPanel(Builder &b) {
  b.add(K::Group, "", "Frame4", -1, {975, 660, 4260, 7400}, true);
  b.text("Frame4", -1, "Edit Areas");
  b.add(K::Button, "Frame4", "Command9", 0, {120, 300, 420, 360});
  b.text("Command9", 0, "<", "Change Areace");
  b.add(K::Label, "Frame4", "Label7", -1, {600, 340, 700, 285});
  b.add(K::Button, "Frame4", "Command9", 2, {1320, 300, 420, 360});
  b.text("Command9", 2, ">", "Change Areace");
  b.add(K::Button, "Frame4", "Command10", -1, {1860, 300, 600, 360});
  b.text("Command10", -1, "Del");
  b.add(K::Check, "Frame4", "Check7", -1, {2520, 320, 700, 300});
  b.text("Check7", -1, "Add");
  b.add(K::Button, "Frame4", "Command17", -1, {120, 740, 1000, 360});
  b.text("Command17", -1, "Fasten", "To make together neighbours");
  b.add(K::Check, "Frame4", "Check4", -1, {1200, 760, 900, 300});
  b.text("Check4", -1, "Move", "To enable to move and to change the sizes");
  // Rows X, Y, Zo, Zp, Hp of the four corners a..d, then Homo, Excentr, Tip and the common height.
  // A corner box shows a hall's coordinate whole, sign, five digits and unit ("-35.87 m").
  const char *rows[5] = {"X", "Y", "Zo", "Zp", "Hp"};
  for (int r = 0; r < 5; ++r) {
    b.add(K::Label, "Frame4", "Text1Label", r, {120, 1230 + r * 380, 290, 285});
    b.text("Text1Label", r, rows[r]);
    for (int k = 0; k < 4; ++k) {
      // Corner boxes are numbered r*4+k, giving 0..19. Zp of corner c (r = 3, k = 2) is index 14,
      // placed at (2320, 2340).
      b.add(K::Edit, "Frame4", "Text1", r * 4 + k, {420 + k * 950, 1200 + r * 380, 920, 315});
    }
  }
  const char *more[3] = {"Homo", "Excentr", "Tip"};
  for (int j = 0; j < 3; ++j) {
    b.add(K::Label, "Frame4", "Text1Label", 5 + j, {120 + j * 1240, 3150, 700, 285});
    b.text("Text1Label", 5 + j, more[j]);
    // Homo, Excentr and Tip take box indices 22-24 and label indices 5-7.
    b.add(K::Edit, "Frame4", "Text1", 22 + j, {120 + j * 1240, 3450, 1100, 315});
  }
  // Indices 20, 21, 26 and 27 exist only as hidden boxes at the panel's corner. Index 25, the
  // common height beside Check9, is made just below, also hidden.
  for (int i : {20, 21, 26, 27}) {
    b.add(K::Edit, "Frame4", "Text1", i, {0, 0, 300, 315}, true);
  }
  b.add(K::Check, "Frame4", "Check9", -1, {120, 3880, 1000, 300});
  b.text("Check9", -1, "Heigth");
  b.add(K::Edit, "Frame4", "Text1", 25, {1200, 3870, 1000, 315}, true);
  b.add(K::List, "Frame4", "List1", -1, {2300, 3850, 1450, 700});
  b.add(K::Group, "Frame4", "Frame7", -1, {120, 4650, 3660, 2600});
  b.text("Frame7", -1, "Rec.:");
  const char *rect[8] = {"hor", "ver", "x", "y", "z", "Length", "Width", "Base"};
  for (int i = 0; i < 8; ++i) {
    const int col = i % 2;
    const int row = i / 2;
    // The eighth entry, "Base", goes to Label4 index 15 rather than Text4Label 7, and both it and
    // its box Text4 7 start hidden. The other entries fill two columns: "Length" (i = 5) sits in
    // column 1, row 2, with its label at (1860, 1140).
    b.add(K::Label, "Frame7", i == 7 ? "Label4" : "Text4Label", i == 7 ? 15 : i,
          {60 + col * 1800, 300 + row * 420, 620, 285}, i == 7);
    b.text(i == 7 ? "Label4" : "Text4Label", i == 7 ? 15 : i, rect[i]);
    b.add(K::Edit, "Frame7", "Text4", i, {680 + col * 1800, 270 + row * 420, 1060, 315}, i == 7);
  }
  b.add(K::Button, "Frame7", "Command24", -1, {680, 2060, 1000, 360});
  b.text("Command24", -1, "Visi");
  b.add(K::Button, "Frame7", "Command16", -1, {2480, 2060, 1000, 360});
  b.text("Command16", -1, "Make");
}

void optionsPanel(Builder &b) {
  b.add(K::Group, "", "Frame6", -1, {975, 660, 3900, 7250}, true);
  b.text("Frame6", -1, "Paramerts");
  const char *boxes[3] = {"Ear level", "Long axes", "Radius of Together"};
  for (int i = 0; i < 3; ++i) {
    b.add(K::Label, "Frame6", "Text2Label", i, {120, 330 + i * 400, 1900, 285});
    b.text("Text2Label", i, boxes[i]);
    b.add(K::Edit, "Frame6", "Text2", i, {2100, 300 + i * 400, 1600, 315});
  }
  const char *checks[9] = {"Show Num Pt",   "Shading Ear", "EASE Color",        "Show axy",      "Trapeze",
                           "Source Wafers", "Relief",      "Plane coordinates", "Show together "};
  int row = 0;
  // Index 4 is skipped but the following rows pack up with no gap, so index 5 lands on row 4 at
  // 1560+4*330 = 2880. The indices themselves still run 0..8.
  for (int i = 0; i < 9; ++i) {
    if (i == 4) {
      continue; // "Trapeze" stands on the rectangle frame
    }
    b.add(K::Check, "Frame6", "Check5", i, {120, 1560 + row * 330, 2400, 300});
    b.text("Check5", i, checks[i]);
    ++row;
  }
  b.add(K::Combo, "Frame6", "Combo1", -1, {120, 4300, 1700, 360});
  b.text("Combo1", -1, "", "Style loudspeaker");
  // This label has no text row; its caption is set when the texts are applied to the built window.
  b.add(K::Label, "Frame6", "Label4", 7, {1950, 4330, 1100, 285});
  b.add(K::Combo, "Frame6", "Combo2", -1, {1950, 4620, 1700, 360});
  b.add(K::Group, "Frame6", "Frame8", -1, {120, 5100, 3660, 2000});
  b.text("Frame8", -1, "0 dB ref.point:");
  b.add(K::Button, "Frame8", "Command6", 0, {60, 300, 360, 330});
  b.text("Command6", 0, "<", "Change Areace");
  b.add(K::Label, "Frame8", "Label3", -1, {480, 330, 1100, 285});
  b.add(K::Button, "Frame8", "Command6", 2, {1640, 300, 360, 330});
  b.text("Command6", 2, ">", "Change Areace");
  // The point's three coordinates with their units take a row of their own across the frame.
  b.add(K::Label, "Frame8", "Label9", -1, {60, 690, 3540, 450});
  // The left-right bar, index 1, is placed above the fore-back bar, index 0.
  b.add(K::ScrollH, "Frame8", "HScroll5", 1, {60, 1200, 3500, 255});
  b.text("HScroll5", 1, "", "Left - Rihgt");
  b.add(K::ScrollH, "Frame8", "HScroll5", 0, {60, 1580, 3500, 255});
  b.text("HScroll5", 0, "", "For - Back");
}

void rectanglePanel(Builder &b) {
  b.add(K::Group, "", "FrameRect", -1, {975, 660, 3900, 4000}, true);
  b.text("FrameRect", -1, "Parameters of a rectangular");
  for (int i = 0; i < 8; ++i) {
    b.add(K::ScrollH, "FrameRect", "HScroll4", i, {120, 300 + i * 380, 3600, 255});
  }
  // Check5 index 4 belongs to this frame, not to the options frame where its sibling boxes sit.
  b.add(K::Check, "FrameRect", "Check5", 4, {120, 3400, 1600, 300});
  b.text("Check5", 4, "Trapeze");
}

// The function-local static is initialised once, on the first call, in a way C++ makes
// thread-safe. The order of the section calls is the table's order, so Frame2 and its buttons come
// first.
const Builder &Built() {
  static const Builder b = [] {
    Builder x;
    toolBar(x);
    viewParts(x);
    speakerPanel(x);
    waferPanel(x);
    areasPanel(x);
    optionsPanel(x);
    rectanglePanel(x);
    return x;
  }();
  return b;
}

} // namespace

// Both accessors return references into that static, which stay valid for the rest of the program.
const std::vector<DesignControl> &Form8Design() { return Built().d; }
const std::vector<DesignText> &Form8Texts() { return Built().t; }

} // namespace orq
