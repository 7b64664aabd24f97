// The main window's layout as a function of the client area, without a window.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "mainwindow/core/form1design.h"
#include "mainwindow/core/form1layout.h"
#include "mainwindow/core/layout.h"

namespace orq {
namespace {

TEST(Form1Layout, PanelsRowsAndBarsForA1000By800PixelClientArea) {
  const Form1LayoutResult l = ComputeForm1Layout(15000, 12000, 60);
  EXPECT_EQ(l.at("FrameTab(10)"), (TwipRect{1530, 12000 - 330 - 400 - 2088, 13410, 2088}));
  EXPECT_EQ(l.metrics.PasColonne, 2286);
  EXPECT_EQ(l.metrics.PasLigne, 376);
  EXPECT_EQ(l.TabStripHeight, 2088);
  EXPECT_EQ(l.at("StatusBar1"), (TwipRect{1530, 12000 - 330, 13470, 330}));
  EXPECT_EQ(l.at("TabStrip1"), (TwipRect{1530, 12000 - 330 - 400, 13470, 400}));
  EXPECT_EQ(l.at("ToolBar2"), (TwipRect{7800, 0, 7200, 720}));
  // Row 0 "Elements" is entry 3: line 3 of column 0; row 25 is entry 17: column 3, line 2.
  EXPECT_EQ(l.at("Label1(0)").left, 69);
  EXPECT_EQ(l.at("Label1(0)").top, 188 + 3 * 376);
  EXPECT_EQ(l.at("Label1(25)").left, 3 * 2286 + 69);
  EXPECT_EQ(l.at("Label1(25)").top, 188 + 2 * 376);
  int hidden = 0;
  for (int p = 0; p < 26; ++p) {
    hidden += l.shown(ControlKey("VarPar", p)) ? 0 : 1;
  }
  EXPECT_EQ(hidden, 11);
  EXPECT_EQ(l.at("Combo1").left, l.at("VarPar(16)").left);
  EXPECT_EQ(l.at("Label2(7)").left, l.at("Label2(0)").left + 2286);
  EXPECT_EQ(l.at("VarTri(27)").left, l.at("VarTri(3)").left + 6 * 1804);
  EXPECT_EQ(l.at("Label4(25)").left, l.at("Label4(1)").left + 4 * 2286);
  EXPECT_FALSE(l.shown("VarMod(26)"));
  EXPECT_EQ(l.at("Shape1(22)").top, l.at("Shape1(0)").top + 6600);
  EXPECT_FALSE(l.shown("GrilleH(5)"));
  EXPECT_TRUE(l.shown("SPL(40)"));
  // The drawing area keeps the frame's proportion.
  const TwipRect p1 = l.at("Picture1");
  EXPECT_NEAR(p1.width, p1.height * l.ProportionVue, 1);
  EXPECT_EQ(l.at("Picture5"), p1);
}

TEST(Form1Layout, EveryPlaceNamesADesignedControlAndNothingLeavesTheClientArea) {
  std::set<std::string> known;
  for (const DesignControl &c : Form1Design()) {
    known.insert(ControlKey(c.name, c.index));
  }
  for (const DesignRange &r : Form1Ranges()) {
    for (int i = r.first; i <= r.last; ++i) {
      for (const RangeMember &m : r.members) {
        EXPECT_TRUE(known.insert(ControlKey(m.name, i)).second) << "twice: " << ControlKey(m.name, i);
      }
    }
  }
  for (const auto &[W, H] :
       {std::pair{15000, 12000}, std::pair{3840 * 15, 2160 * 15}, std::pair{1280 * 15, 984 * 15}}) {
    const Form1LayoutResult l = ComputeForm1Layout(W, H, 60);
    for (const Form1Placement &p : l.places) {
      EXPECT_TRUE(known.count(p.key)) << p.key;
    }
    for (const char *top : {"ToolBar1", "ToolBar2", "Frame2", "FrameTab(10)", "TabStrip1", "StatusBar1", "Label5"}) {
      const TwipRect r = l.at(top);
      EXPECT_GE(r.left, 0) << top;
      EXPECT_GE(r.top, 0) << top;
      EXPECT_LE(r.right(), W) << top;
      EXPECT_LE(r.bottom(), H) << top;
    }
  }
}

TEST(Form1Layout, WideAndLowClientAreas) {
  const Form1LayoutResult wide = ComputeForm1Layout(3840 * 15, 2160 * 15, 60);
  EXPECT_EQ(wide.at("FrameTab(10)").width, 57600 - 1530 - 60);
  EXPECT_EQ(wide.metrics.PasColonne, (57600 - 1530 - 60 - 33 * 60) / 5);
  EXPECT_EQ(wide.at("StatusBar1").bottom(), 2160 * 15);
  EXPECT_GT(wide.ProportionVue, 0);
  const Form1LayoutResult low = ComputeForm1Layout(15000, 720 + 2088 + 400 + 330 + 600, 60);
  EXPECT_DOUBLE_EQ(low.ProportionVue, 2.0);
  EXPECT_EQ(low.at("Picture1").height, 0);
}

// The main window's client area on a 1024 x 768 screen with a 30-pixel panel and a 22-pixel menu
// bar, a restored window standing in at least a 24-pixel title bar and 2-pixel borders: whatever
// the window manager did, the whole window fits the working area at its minimum, and it is laid
// out for no more than that, so restored it shows all it holds.
TEST(Form1Layout, MainWindowAreaLeavesRoomForTheTitleBar) {
  const PixelSize working{1024, 738};
  const FrameMargins least{2, 24, 2, 2};
  struct Case {
    const char *what;
    FrameMargins frame;
    std::optional<PixelSize> maximised;
    PixelSize inner;
    PixelSize minimum;
  };
  const Case cases[] = {
      {"not yet framed", {}, std::nullopt, {1020, 690}, {1020, 690}},
      {"framed, not maximised", {3, 26, 3, 3}, std::nullopt, {1018, 687}, {1018, 687}},
      {"maximised in its frame", {1, 24, 1, 1}, PixelSize{1022, 691}, {1020, 690}, {1020, 690}},
      {"maximised without a title bar", {}, PixelSize{1024, 716}, {1020, 690}, {1020, 690}},
      {"maximised smaller than the framed area", {}, PixelSize{1000, 680}, {1000, 680}, {1000, 680}},
      {"a client larger than the screen", {}, PixelSize{1280, 1000}, {1020, 690}, {1020, 690}},
  };
  for (const Case &c : cases) {
    const MainWindowArea a = MainWindowAreaFor(working, c.frame, least, 22, c.maximised);
    EXPECT_EQ(a.inner, c.inner) << c.what;
    EXPECT_EQ(a.minimum, c.minimum) << c.what;
    EXPECT_LE(a.minimum.height + 22 + std::max(c.frame.top, 24) + std::max(c.frame.bottom, 2), working.height)
        << c.what;
  }
}

} // namespace
} // namespace orq
