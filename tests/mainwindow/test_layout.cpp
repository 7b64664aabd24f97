/*
 * Checks the main window's layout: the pure metric helpers with worked twip figures, the colour
 * tables, and a real Form1 laid out at fixed client sizes, whose controls must land where those
 * metrics place them. The fixture-based tests depend on Layout having run before any position is
 * read.
 */
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "engine/palette.h"
#include "mainwindow/core/layout.h"
#include "mainwindow/form1.h"

namespace orq {
namespace {

TEST(LayoutMetrics, PanelOf13410By2088) {
  // The five column steps and 33 margins of 60 fill the width: (13410 - 33*60) / 5 = 2286. Label,
  // box and gap split each step: 1143 + 1074 + 69 = 2286.
  const TableMetrics m = ComputeTableMetrics(13410, 2088, 60);
  EXPECT_EQ(m.PasColonne, 2286);
  EXPECT_EQ(m.LargeurEtiquette, 1143);
  EXPECT_EQ(m.LargeurCase, 1074);
  EXPECT_EQ(m.Ecart, 69);
  EXPECT_EQ(m.PasTribune, 1804);
  EXPECT_EQ(m.PasLigne, 376);
  EXPECT_EQ(MargeFor(15), 60);
}

TEST(LayoutMetrics, ModulePanelStepsThreeHundredInFiveColumns) {
  const int S = ModuleRowStep(1440, 240, 2088, 288);
  EXPECT_EQ(S, 300);
  const std::vector<TwipPoint> rows = ModuleRowPlaces({2600, 240}, S, 2088, 2286);
  ASSERT_EQ(rows.size(), 26u);
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(rows[static_cast<std::size_t>(i)].left, 2600 + (i / 6) * 2286) << "row " << i + 1;
    EXPECT_EQ(rows[static_cast<std::size_t>(i)].top, 240 + (i % 6) * 300) << "row " << i + 1;
  }
  // A panel too low for its templates gets no division by zero.
  EXPECT_GT(ModuleRowStep(1440, 240, 500, 288), 0);
}

TEST(LayoutMetrics, DrawingAreaWithoutHeightGetsProportionTwo) {
  EXPECT_DOUBLE_EQ(ProportionVueFor(14550, 120, 420, 0, 60), 2.0);
  // With a height of 4000, the proportion is (14550 - 120 - 420 - 120) / 4000 = 3.4725. A zero
  // height falls back to 2.0 instead.
  EXPECT_DOUBLE_EQ(ProportionVueFor(14550, 120, 420, 4000, 60), (14550 - 120 - 420 - 120) / 4000.0);
}

TEST(LayoutMetrics, BandListsRunFromTheHighestBand) {
  // Index 0 is the highest band and higher indices go down in frequency.
  EXPECT_EQ(BandListItem(0), " 12500 Hz");
  EXPECT_EQ(BandListItem(11), " 1000 Hz");
  EXPECT_EQ(BandListItem(22), " 80 Hz");
}

TEST(Palette, GoldenEntries) {
  // Packs red into the low byte and blue into the high byte. For example, rgb(0, 16, 115) = 16*256
  // + 115*65536.
  auto rgb = [](int r, int g, int b) { return r + 256L * g + 65536L * b; };
  EXPECT_EQ(EchelleCouleurs[0], 0);
  EXPECT_EQ(EchelleCouleurs[9], rgb(0, 16, 115));
  EXPECT_EQ(EchelleCouleurs[49], rgb(140, 142, 24));
  EXPECT_EQ(EchelleCouleurs[56], rgb(198, 199, 198));
  EXPECT_EQ(EchelleCouleurs[92], rgb(132, 134, 132));
  EXPECT_EQ(EchelleCouleurs[120], rgb(255, 255, 255));
  // The sixteen standard colours stand at every eighth entry.
  const long standard[16] = {rgb(0, 0, 0),       rgb(0, 0, 132),   rgb(0, 134, 0),   rgb(0, 134, 132),
                             rgb(132, 0, 0),     rgb(132, 0, 132), rgb(132, 134, 0), rgb(198, 199, 198),
                             rgb(132, 134, 132), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
                             rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(EchelleCouleurs[static_cast<std::size_t>(8 * k)], standard[k]) << k;
  }
  const long planes[7] = {rgb(255, 128, 255), rgb(255, 128, 128), rgb(255, 255, 128), rgb(128, 255, 128),
                          rgb(128, 255, 255), rgb(128, 192, 255), rgb(128, 128, 255)};
  for (int p = 0; p < 7; ++p) {
    EXPECT_EQ(CouleursTribunes[static_cast<std::size_t>(p)], planes[p]);
  }
}

// app is declared before form so that it is built before the form that takes it; SetUp lays the
// form out at 15000 x 12000 twips.
class LaidOutForm : public ::testing::Test {
protected:
  Application app;
  Form1 form{app};
  void SetUp() override { form.Layout(15000, 12000); }
};

TEST_F(LaidOutForm, PanelsAndTablesStandWhereTheMetricsSay) {
  const QRect panel = form.twips(form.widget("FrameTab", 10));
  // 15000 - 1530 - 60 = 13410, the same width formula the wide-screen test uses.
  EXPECT_EQ(panel.width(), 13410);
  EXPECT_EQ(panel.height(), 2088);
  EXPECT_EQ(form.metrics().PasColonne, 2286);
  EXPECT_EQ(form.metrics().PasLigne, 376);
  for (int k = 10; k <= 16; ++k) {
    EXPECT_EQ(form.twips(form.widget("FrameTab", k)), panel);
    EXPECT_TRUE(form.widget("FrameTab", k)->isHidden());
  }
  // Row 0 "Elements" is entry 3: line 3 of column 0, with its box shown.
  EXPECT_EQ(form.twips(form.widget("Label1", 0)).topLeft(), QPoint(69, 188 + 3 * 376));
  EXPECT_FALSE(form.widget("VarPar", 0)->isHidden());
  // Row 25 is entry 17: column 3, line 2.
  EXPECT_EQ(form.twips(form.widget("Label1", 25)).topLeft(), QPoint(3 * 2286 + 69, 188 + 2 * 376));
  int hiddenBoxes = 0;
  for (int p = 0; p < 26; ++p) {
    hiddenBoxes += form.widget("VarPar", p)->isHidden() ? 1 : 0;
  }
  // 11 of the 26 parameter boxes are hidden, leaving 15 shown.
  EXPECT_EQ(hiddenBoxes, 11);
  EXPECT_EQ(form.twips(form.widget("Combo1")).topLeft(), form.twips(form.widget("VarPar", 16)).topLeft());
  // Hinge captions start from the template's own origin.
  const QRect h0 = form.twips(form.widget("Label2", 0));
  // The caption's bottom edge sits one margin (60) below the first line step.
  EXPECT_EQ(h0.top(), 376 - h0.height() + 60);
  EXPECT_EQ(form.twips(form.widget("Label2", 7)).topLeft(), QPoint(h0.left() + 2286, h0.top() + 2 * 376));
  EXPECT_EQ(static_cast<QComboBox *>(form.widget("ListCan", 3))->count(), 56);
  EXPECT_EQ(static_cast<QComboBox *>(form.widget("ListCan", 3))->itemText(55), "55.0 dg*");
  // Plane boxes: box 4p + k is field k of plane p.
  EXPECT_EQ(form.twips(form.widget("VarTri", 4 * 6 + 3)).left(),
            form.twips(form.widget("VarTri", 3)).left() + 6 * 1804);
  EXPECT_EQ(form.widget("VarTri", 27)->isHidden(), false);
  // The module panel in five columns.
  EXPECT_EQ(form.twips(form.widget("Label4", 7)).topLeft(),
            form.twips(form.widget("Label4", 1)).topLeft() + QPoint(2286, 0));
  // Index 25 is 24 past index 1, which is four columns of six.
  EXPECT_EQ(form.twips(form.widget("Label4", 25)).left(), form.twips(form.widget("Label4", 1)).left() + 4 * 2286);
  EXPECT_TRUE(form.widget("VarMod", 26)->isHidden());
  EXPECT_EQ(static_cast<QComboBox *>(form.widget("Combo5"))->itemText(11), " 1000 Hz");
  for (int i = 1; i <= 40; ++i) {
    ASSERT_NE(form.widget("GrilleH", i), nullptr);
    ASSERT_NE(form.widget("SPL", i), nullptr);
  }
  ASSERT_NE(form.widget("Shape1", 22), nullptr);
  EXPECT_EQ(form.twips(form.widget("Shape1", 22)).top(), form.twips(form.widget("Shape1", 0)).top() + 6600);
  EXPECT_EQ(form.twips(form.widget("Command33")).topLeft(), QPoint(400, 1100));
}

TEST(LayoutWide, ScreensPast32767TwipsLayOutWithoutOverflow) {
  Application app;
  Form1 form(app);
  // 3840*15 = 57600 twips, beyond the range of a signed 16-bit value.
  form.Layout(3840 * 15, 2160 * 15);
  EXPECT_EQ(form.twips(form.widget("FrameTab", 10)).width(), 57600 - 1530 - 60);
  // (56010 - 1980) / 5 = 10806, the same formula as the smaller panel.
  EXPECT_EQ(form.metrics().PasColonne, (57600 - 1530 - 60 - 33 * 60) / 5);
  EXPECT_GT(form.ProportionVue(), 0);
  // QRect::bottom() is top + height - 1, so adding 1 gives the client height.
  EXPECT_EQ(form.twips(form.widget("StatusBar1")).bottom() + 1, 2160 * 15);
}

TEST(LayoutLow, DrawingAreaWithoutHeightStillGetsAProportion) {
  Application app;
  Form1 form(app);
  // The height is just enough for the fixed bands, 720 + 2088 + 400 + 330 + 600, which leaves the
  // drawing area with no height; the proportion falls back to 2.0.
  form.Layout(15000, 720 + 2088 + 400 + 330 + 600);
  EXPECT_DOUBLE_EQ(form.ProportionVue(), 2.0);
}

} // namespace
} // namespace orq
