// The section view in the real main window: the redraw draws, the grid widgets follow their
// marks, and the mouse tools drive the markers, the context menus and the read-out.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <gtest/gtest.h>

#include "tests/mainwindow/startup_fixture.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

class SectionWindow : public StartUp {
protected:
  void SetUp() override {
    StartUp::SetUp();
    form->Form_Load(env(), 15000, 12000);
    form->MenuContinue_Click();
  }
  bool shown(const char *name, int index = -1) { return !form->widget(name, index)->isHidden(); }
  QString label10(int i) { return static_cast<QLabel *>(form->widget("Label10", i))->text(); }
};

TEST_F(SectionWindow, TheRedrawDrawsAndTheBarsHoldTheirRanges) {
  form->show(); // the picture takes its size when first shown
  form->Clair();
  const QImage &img = static_cast<CanvasWidget *>(form->widget("Picture1"))->canvas().Image();
  long drawn = 0;
  for (int y = 0; y < img.height(); y += 2) {
    for (int x = 0; x < img.width(); x += 2) {
      drawn += img.pixel(x, y) != qRgb(254, 254, 254) ? 1 : 0;
    }
  }
  EXPECT_GT(drawn, 50);
  auto *sliderV = static_cast<QScrollBar *>(form->widget("SliderV"));
  EXPECT_EQ(sliderV->minimum(), 200);
  EXPECT_EQ(sliderV->maximum(), 32767);
  EXPECT_EQ(sliderV->value(), app.project.LargeurVue);
  int used = 0;
  for (int i = 0; form->widget("GrilleV", i) != nullptr; ++i) {
    used += form->widget("GrilleV", i)->property("Tag").toString() == "1" ? 1 : 0;
  }
  EXPECT_EQ(used, static_cast<int>(std::count_if(form->Grille.GrilleV.begin(), form->Grille.GrilleV.end(),
                                                 [](const GridLine &l) { return l.Tag == "1"; })));
  EXPECT_GT(used, 0);
}

TEST_F(SectionWindow, ADragShowsBAndTheLineContextAndAMovesTheArray) {
  const double W = static_cast<double>(app.project.LargeurVue);
  const double y0 = app.project.GaucheVue + (W / 4);
  form->Picture1_MouseMove(false, y0, W / 10);
  form->Timer1_Timer();
  EXPECT_TRUE(label10(3).startsWith("   y="));
  form->Picture1_MouseDown(MouseButton::Left, y0, W / 10);
  form->Picture1_MouseMove(true, y0 + (W / 4), W / 10);
  form->Picture1_MouseUp(MouseButton::Left, y0 + (W / 4), W / 10);
  EXPECT_TRUE(shown("ButA"));
  EXPECT_TRUE(shown("ButB"));
  EXPECT_TRUE(shown("LineAB"));
  form->Timer1_Timer();
  EXPECT_TRUE(form->action("MenuCoLi")->isEnabled());
  EXPECT_FALSE(form->action("MenuCoPo")->isEnabled());
  EXPECT_TRUE(label10(3).startsWith("(.)a    y="));
  EXPECT_TRUE(label10(5).endsWith(".0 dg")) << label10(5).toStdString();
  form->action("MenuCoLi")->menu()->hide();

  form->MenuLnBatterie_Click(); // aims the array along A-B and redraws, which hides the markers
  EXPECT_FLOAT_EQ(static_cast<float>(app.project.PointHaut.Y), static_cast<float>(y0));
  EXPECT_DOUBLE_EQ(app.project.AngleDepart, 0);
  EXPECT_FALSE(shown("ButA"));
  EXPECT_FALSE(shown("LineAB"));
}

TEST_F(SectionWindow, TheLevelToolLabelsAClickAndTheRedrawClearsIt) {
  static_cast<QRadioButton *>(form->widget("OptionP", 0))->setChecked(true);
  form->OptionP_Click(0);
  EXPECT_TRUE(shown("Frame10"));
  const PointYZ ref = app.project.PointRef;
  form->Picture1_MouseMove(false, ref.Y, ref.Z);
  form->Picture1_MouseDown(MouseButton::Left, ref.Y, ref.Z);
  form->Picture1_MouseUp(MouseButton::Left, ref.Y, ref.Z);
  ASSERT_TRUE(shown("SPL", 29));
  EXPECT_EQ(static_cast<QLabel *>(form->widget("SPL", 29))->text(), "0"); // "Rel" at the reference
  form->Clair();
  EXPECT_FALSE(shown("SPL", 29));
  EXPECT_EQ(form->Overlay.CompteurEtiquettes, 30);
}

} // namespace
} // namespace orq
