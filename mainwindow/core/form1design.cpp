#include "mainwindow/core/form1design.h"

namespace orq {

std::string ControlKey(const std::string &name, int index) {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

ControlName ParseControlKey(const std::string &key) {
  const auto open = key.find('(');
  if (open == std::string::npos) {
    return {key, -1};
  }
  return {key.substr(0, open), std::stoi(key.substr(open + 1))};
}

namespace {

using K = ControlKind;
using I = ControlIcon;

std::vector<DesignControl> buildDesign() {
  std::vector<DesignControl> d;
  auto add = [&d](K kind, const std::string &parent, const std::string &name, int index, TwipRect place,
                  bool hidden = false, I icon = I::None) {
    d.push_back({kind, parent, name, index, place, hidden, icon});
  };

  // Tool bars. The buttons of the first bar stand side by side; Command5(5) and (12) sit on the second.
  add(K::SunkenPanel, "", "ToolBar1", -1, {0, 0, 7800, 720}, true);
  const I toolIcons[11] = {I::File,    I::Open, I::Save,     I::Down,    I::Contents, I::Play,
                           I::Details, I::Up,   I::ListView, I::Network, I::Right};
  int left = 60;
  for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 10}) {
    // The import and export buttons carry their captions instead of a picture.
    const bool captioned = i == 3 || i == 10;
    const int width = captioned ? 780 : 480;
    add(K::Button, "ToolBar1", "Command5", i, {left, 120, width, 480}, false, captioned ? I::None : toolIcons[i]);
    left += width + 30;
  }
  // Button 9 has no command and is never shown.
  add(K::Button, "ToolBar1", "Command5", 9, {left, 120, 480, 480}, true);
  add(K::Button, "ToolBar1", "Command12", -1, {left, 120, 480, 480}, false, I::Apply);
  left += 600;
  for (int i = 0; i < 2; ++i) {
    add(K::Radio, "ToolBar1", "Option6", i, {left + i * 900, 195, 880, 330});
  }
  add(K::SunkenPanel, "", "ToolBar2", -1, {7800, 0, 7200, 720}, true);
  for (int i = 0; i < 2; ++i) {
    add(K::Radio, "ToolBar2", "OptionP", i, {60 + i * 700, 165, 680, 390});
  }
  add(K::Button, "ToolBar2", "Command5", 5, {2000, 120, 480, 480}, false, I::Play);
  add(K::Button, "ToolBar2", "Command5", 12, {6000, 120, 480, 480}, false, I::Close);
  add(K::Combo, "ToolBar2", "Combo5", -1, {3600, 180, 1500, 360});
  // The response options of the level tool: "graf", and absolute or relative levels one above the
  // other. Between the tool options and Command5(5), which the layout puts 600 twips short of the
  // bar's middle, a 1024-pixel screen leaves 1740 twips: too little for the three in one row.
  add(K::Panel, "ToolBar2", "Frame10", -1, {1500, 90, 1560, 540}, true);
  add(K::Check, "Frame10", "Check3", -1, {0, 120, 720, 300});
  add(K::Radio, "Frame10", "Option10", 0, {760, 0, 800, 270});
  add(K::Radio, "Frame10", "Option10", 1, {760, 270, 800, 270});

  // Snapshot strip.
  add(K::SunkenPanel, "", "Picture10", -1, {0, 720, 450, 6000}, true);
  add(K::Button, "Picture10", "Command16", 0, {45, 60, 360, 360});
  add(K::BoxMark, "Picture10", "Shape1", 0, {120, 500, 210, 210});

  // Drawing frame.
  add(K::Group, "", "Frame2", -1, {450, 720, 14550, 6000}, true);
  // The bars and rulers: the vertical ones under the zoom button, wide enough for a ruler label;
  // the horizontal ones follow the section view's bottom (the layout places them).
  add(K::Button, "Frame2", "Command4", -1, {240, 300, 420, 420}, false, I::Maximise);
  add(K::ScrollV, "Frame2", "SliderV", -1, {15, 800, 240, 4000});
  add(K::Canvas, "Frame2", "SliderValueV", -1, {255, 800, 465, 4000});
  add(K::ScrollH, "Frame2", "SliderH", -1, {720, 5300, 13000, 255});
  add(K::Canvas, "Frame2", "SliderValueH", -1, {720, 5555, 13000, 210});
  add(K::Canvas, "Frame2", "Picture1", -1, {720, 300, 13000, 5000});
  add(K::Canvas, "Frame2", "Picture5", -1, {720, 300, 13000, 5000}, true);
  add(K::HLine, "Picture1", "GrilleH", 0, {}, true);
  add(K::VLine, "Picture1", "GrilleV", 0, {}, true);
  add(K::Label, "Picture1", "SPL", 0, {});
  // Markers over the section view: A and B of the drawing tool, the response point, the
  // reference point; the level map's band caption.
  add(K::Label, "Picture1", "ButA", -1, {0, 0, 120, 120}, true);
  add(K::Label, "Picture1", "ButB", -1, {0, 0, 120, 120}, true);
  add(K::Panel, "Picture1", "Shape2", -1, {0, 0, 96, 96}, true);
  add(K::Label, "Picture1", "Nuage", -1, {0, 0, 240, 180});
  add(K::Label, "Picture1", "Label16", -1, {0, 0, 0, 285});
  add(K::Canvas, "", "Picture9", -1, {}, true);
  add(K::Button, "Picture9", "Command9", 2, {0, 0, 300, 300});
  for (int i = 0; i < 2; ++i) {
    add(K::Button, "Picture9", "Command13", i, {0, 360 + 360 * i, 300, 300});
  }
  for (int i = 0; i < 3; ++i) {
    add(K::Canvas, "Picture9", "Picture2", i, {});
  }
  add(K::Group, "Frame2", "Frame11", -1, {7000, 3000, 3800, 2400}, true);
  add(K::Button, "Frame11", "Command15", 0, {120, 240, 900, 345});
  add(K::Label, "Frame11", "Label18", -1, {1100, 240, 2100, 345});
  add(K::Button, "Frame11", "Command9", 0, {3440, 240, 300, 300});
  add(K::List, "Frame11", "List4", -1, {120, 700, 1400, 1600});
  add(K::Check, "Frame11", "Check4", -1, {1560, 700, 560, 300});
  add(K::Canvas, "Frame11", "Picture7", -1, {2150, 700, 1500, 1500});

  // Tab panels.
  for (int k = 10; k <= 16; ++k) {
    add(K::SunkenPanel, "", "FrameTab", k, {1590, 6720, 13410, 2088}, true);
  }
  const std::string tab10 = ControlKey("FrameTab", 10);
  for (int k = 0; k < 4; ++k) {
    add(K::Label, tab10, "Label3", k, {60, 400 + 350 * k, 600, 285});
    add(K::Edit, tab10, "VarTri", k, {700, 400 + 350 * k, 1000, 285});
  }
  add(K::Button, tab10, "Command18", 0, {1000, 60, 700, 300});
  add(K::Check, tab10, "CheckTri", 0, {750, 60, 250, 300});

  const std::string tab11 = ControlKey("FrameTab", 11);
  add(K::Label, tab11, "Label1", 0, {180, 100, 1000, 285});
  add(K::Edit, tab11, "VarPar", 0, {1200, 100, 1000, 285});
  add(K::Combo, tab11, "Combo1", -1, {0, 0, 1000, 315});
  add(K::Label, tab11, "Label20", -1, {0, 0, 1000, 285});
  add(K::Group, tab11, "Frame8", -1, {11000, 100, 2200, 1300});
  // The captions take what the unit buttons, which show a short unit name, leave.
  add(K::Label, "Frame8", "Label11", 0, {60, 300, 1230, 285});
  add(K::Label, "Frame8", "Label11", 1, {60, 750, 1230, 285});
  add(K::Button, "Frame8", "Command6", 0, {1320, 270, 800, 345});
  add(K::Button, "Frame8", "Command6", 1, {1320, 720, 800, 345});

  const std::string tab12 = ControlKey("FrameTab", 12);
  // The four stepped rows: caption, box, the step buttons up and down, and the remedies beside
  // the rows they change ("Elements" and "Ver. Dispersion").
  for (int j = 0; j < 4; ++j) {
    const int y = 100 + 350 * j;
    add(K::Label, tab12, "Label1", 30 + j, {120, y, 1450, 285});
    add(K::Edit, tab12, "VarPar", 30 + j, {1600, y, 800, 285});
    add(K::Button, tab12, "Command40", j, {2430, y, 280, 285}, j == 3);
    add(K::Button, tab12, "Command40", j + 4, {2730, y, 280, 285}, j == 3);
  }
  for (int j = 0; j < 2; ++j) {
    add(K::Button, tab12, "Command14", j, {3040, 100 + 700 * j, 280, 285});
  }
  add(K::Check, tab12, "Check5", -1, {120, 1500, 1780, 270});
  add(K::Check, tab12, "Check7", -1, {120, 1790, 1780, 270});
  add(K::Button, tab12, "Command30", 0, {1950, 1490, 700, 300});
  add(K::Button, tab12, "Command10", 0, {2700, 1490, 700, 300});
  add(K::Button, tab12, "Command10", 1, {2700, 1800, 700, 270}, true);
  // The memory of variants beside the deviation graph.
  add(K::Label, tab12, "Label6", -1, {4800, 100, 1400, 1480});
  for (int j = 0; j < 5; ++j) {
    add(K::Button, tab12, "Command11", j, {4800 + 280 * j, 1620, 260, 300});
  }
  // The planes' level plot, then the deviation graph and the statistics.
  add(K::Canvas, tab12, "Picture4", -1, {9400, 100, 4000, 1800});
  add(K::VLine, "Picture4", "Line1", -1, {0, 0, 15, 1800}, true);
  add(K::BoxMark, "Picture4", "ShapeBliz", -1, {0, 0, 90, 90}, true);
  add(K::Canvas, tab12, "PictureBliz", -1, {6300, 100, 3000, 1800});
  add(K::Label, tab12, "Label8", -1, {13500, 100, 3600, 285});
  add(K::List, tab12, "List2", -1, {13500, 400, 3600, 1000});
  // The manual-splay note covers only the "Articulation" row, which it makes meaningless.
  add(K::Button, tab12, "Command33", -1, {120, 1080, 4600, 420});

  add(K::Canvas, ControlKey("FrameTab", 13), "PictureFrec", -1, {120, 60, 13000, 1700});

  const std::string tab14 = ControlKey("FrameTab", 14);
  add(K::Label, tab14, "Label2", 0, {180, 100, 1000, 285});
  add(K::Edit, tab14, "VarCan", 0, {1200, 100, 1000, 285});
  add(K::Combo, tab14, "ListCan", 0, {1200, 100, 1000, 285});
  add(K::Check, tab14, "Check6", -1, {12000, 900, 1400, 285});
  add(K::Button, tab14, "Command19", -1, {12000, 1500, 900, 345});

  const std::string tab15 = ControlKey("FrameTab", 15);
  add(K::Combo, tab15, "Combo3", -1, {60, 240, 2300, 315});
  add(K::Label, tab15, "Label4", 0, {60, 1440, 560, 288});
  add(K::Edit, tab15, "VarMod", 0, {690, 1440, 1250, 288});
  add(K::Label, tab15, "Label4", 1, {2500, 240, 900, 288});
  add(K::Edit, tab15, "VarMod", 1, {3530, 240, 800, 288});
  add(K::Button, tab15, "Command15", 1, {60, 650, 1100, 345});
  add(K::Button, tab15, "Command15", 2, {1260, 650, 1100, 345});
  add(K::Button, tab15, "Command15", 3, {60, 1050, 1100, 345});
  add(K::Button, tab15, "Command15", 4, {1260, 1050, 1100, 345});
  add(K::Button, tab15, "Command15", 5, {60, 1760, 1100, 300});
  add(K::Button, tab15, "Command23", -1, {0, 0, 300, 300}, true);
  add(K::List, tab15, "File1", -1, {0, 0, 1600, 1500}, true);
  // The scheme button carries a drawn picture of a module (the window draws it). Command7 has no
  // command and is never shown.
  add(K::Button, tab15, "Command1", -1, {0, 840, 480, 480});
  add(K::Button, tab15, "Command7", -1, {0, 1400, 480, 480}, true);
  add(K::Combo, tab15, "Combo2", -1, {0, 0, 1200, 315});
  add(K::Combo, tab15, "Combo4", -1, {0, 0, 800, 315});

  add(K::TextArea, ControlKey("FrameTab", 16), "TextComment", -1, {120, 120, 13000, 1800});

  // Tab strip, status bar and brand block.
  add(K::Panel, "", "TabStrip1", -1, {1530, 8808, 13470, 400}, true);
  for (int k = 10; k <= 16; ++k) {
    add(K::ToggleButton, "TabStrip1", "TabStripOption", k, {348 + 1548 * (k - 10), 30, 1400, 345});
  }
  add(K::SunkenPanel, "", "StatusBar1", -1, {1530, 9208, 13470, 330}, true);
  // The units, the model name and the version are short: the three read-outs between them take
  // the rest of the strip.
  const int statusWidths[7] = {540, 540, 1500, 1500, 1500, 1500, 660};
  for (int i = 0; i < 7; ++i) {
    add(K::Label, "StatusBar1", "Label10", i, {0, 0, statusWidths[i], 330});
  }
  add(K::Label, "", "Label5", -1, {0, 6720, 1530, 2818}, true);
  add(K::Label, "", "Image1", -1, {0, 7000, 1530, 900}, true);

  // Point-response panel.
  add(K::Group, "", "Frame6", -1, {}, true);
  add(K::Canvas, "Frame6", "Picture6", -1, {120, 300, 5000, 1500});
  add(K::Label, "Frame6", "Label15", -1, {1800, 60, 4000, 240});
  add(K::Button, "Frame6", "Command9", 1, {0, 60, 300, 300});
  add(K::Button, "", "Command21", 0, {0, 0, 1200, 345}, true);
  add(K::Button, "", "Command21", 1, {0, 0, 1200, 345}, true);

  // Start screen.
  add(K::Label, "", "Image3", -1, {});
  for (int i = 0; i < 3; ++i) {
    add(K::Label, "", "Label19", i, {}, true);
  }
  return d;
}

std::vector<DesignRange> buildRanges() {
  return {
      {ControlKey("FrameTab", 11), {{K::Label, "Label1"}, {K::Edit, "VarPar"}}, 1, 25},
      {ControlKey("FrameTab", 14), {{K::Label, "Label2"}, {K::Combo, "ListCan"}, {K::Edit, "VarCan"}}, 1, 25},
      {ControlKey("FrameTab", 10), {{K::Edit, "VarTri"}}, 4, 27},
      {ControlKey("FrameTab", 10), {{K::Check, "CheckTri"}, {K::Button, "Command18"}}, 1, 6},
      {ControlKey("FrameTab", 15), {{K::Label, "Label4"}, {K::Edit, "VarMod"}}, 2, 26},
      {"Picture1", {{K::HLine, "GrilleH"}, {K::VLine, "GrilleV"}, {K::Label, "SPL"}}, 1, 40},
      {"Picture10", {{K::BoxMark, "Shape1"}}, 1, 22},
  };
}

// The listening planes as the user reads them: plane by plane from the first, each plane's check
// box and button (side by side above its column), then its four boxes from top to bottom.
std::vector<std::string> planesTabRun() {
  std::vector<std::string> run;
  for (int p = 0; p < 7; ++p) {
    run.push_back(ControlKey("CheckTri", p));
    run.push_back(ControlKey("Command18", p));
    for (int k = 0; k < 4; ++k) {
      run.push_back(ControlKey("VarTri", 4 * p + k));
    }
  }
  return run;
}

} // namespace

const std::vector<DesignControl> &Form1Design() {
  static const std::vector<DesignControl> design = buildDesign();
  return design;
}

const std::vector<DesignRange> &Form1Ranges() {
  static const std::vector<DesignRange> ranges = buildRanges();
  return ranges;
}

const std::vector<std::vector<std::string>> &Form1TabRuns() {
  static const std::vector<std::vector<std::string>> runs = {planesTabRun()};
  return runs;
}

} // namespace orq
