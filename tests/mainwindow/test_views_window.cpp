// The section view in the real main window: the redraw draws, the grid widgets follow their
// marks, and the mouse tools drive the markers, the context menus and the read-out.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/modelfile.h"
#include "engine/module1.h"
#include "tests/mainwindow/startup_fixture.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

// Loads the form at 15000 by 12000 and runs MenuContinue_Click, so each test starts from the
// window holding the StartUp fixture's project.
class SectionWindow : public StartUp {
protected:
  void SetUp() override {
    StartUp::SetUp();
    form->Form_Load(env(), 15000, 12000);
    form->MenuContinue_Click();
  }
  // isHidden reports only the widget's own flag, so this works while the form itself has never
  // been shown.
  bool shown(const char *name, int index = -1) { return !form->widget(name, index)->isHidden(); }
  QString label10(int i) { return static_cast<QLabel *>(form->widget("Label10", i))->text(); }
};

TEST_F(SectionWindow, TheRedrawDrawsAndTheBarsHoldTheirRanges) {
  form->show(); // the picture takes its size when first shown
  form->Clair();
  const QImage &img = static_cast<CanvasWidget *>(form->widget("Picture1"))->canvas().Image();
  long drawn = 0;
  // Samples every second pixel in both directions, a quarter of them, and counts those that differ
  // from the background colour 254,254,254.
  for (int y = 0; y < img.height(); y += 2) {
    for (int x = 0; x < img.width(); x += 2) {
      drawn += img.pixel(x, y) != qRgb(254, 254, 254) ? 1 : 0;
    }
  }
  EXPECT_GT(drawn, 50);
  auto *sliderV = static_cast<QScrollBar *>(form->widget("SliderV"));
  // The vertical bar ranges from 200 to 32767 and starts at the project's view width.
  EXPECT_EQ(sliderV->minimum(), 200);
  EXPECT_EQ(sliderV->maximum(), 32767);
  EXPECT_EQ(sliderV->value(), app.project.LargeurVue);
  int used = 0;
  // Walks GrilleV widgets by index until none exists and counts those marked "1", which must equal
  // the marked lines in the Grille model.
  for (int i = 0; form->widget("GrilleV", i) != nullptr; ++i) {
    used += form->widget("GrilleV", i)->property("Tag").toString() == "1" ? 1 : 0;
  }
  EXPECT_EQ(used, static_cast<int>(std::count_if(form->Grille.GrilleV.begin(), form->Grille.GrilleV.end(),
                                                 [](const GridLine &l) { return l.Tag == "1"; })));
  EXPECT_GT(used, 0);
}

TEST_F(SectionWindow, TheBarsAndRulersShowBesideTheViewWithTheirLabelsWholeAndLevel) {
  form->show();
  form->Clair();
  const char *names[] = {"Command4", "SliderV", "SliderValueV", "Picture1", "SliderH", "SliderValueH"};
  const QRect frame = form->widget("Frame2")->rect();
  for (std::size_t i = 0; i < std::size(names); ++i) {
    // Geometry is relative to the parent and is checked against Frame2's own rect, so each item
    // must lie inside Frame2 and overlap none of the later ones.
    const QRect a = form->widget(names[i])->geometry();
    EXPECT_TRUE(shown(names[i])) << names[i];
    EXPECT_TRUE(frame.contains(a)) << names[i];
    for (std::size_t j = i + 1; j < std::size(names); ++j) {
      EXPECT_FALSE(a.intersects(form->widget(names[j])->geometry())) << names[i] << " and " << names[j];
    }
  }
  auto *picture = static_cast<CanvasWidget *>(form->widget("Picture1"));
  auto *rulerH = static_cast<CanvasWidget *>(form->widget("SliderValueH"));
  auto *rulerV = static_cast<CanvasWidget *>(form->widget("SliderValueV"));
  // QRect::bottom is inclusive, so the bar starts on the row just below the picture.
  EXPECT_EQ(form->widget("SliderH")->y(), picture->geometry().bottom() + 1);
  // A label is one text line high on the horizontal ruler and up to " 1000 " wide on the vertical one.
  EXPECT_LE(QFontMetrics(rulerH->canvas().CurrentFont()).height(), rulerH->height());
  EXPECT_LE(QFontMetrics(rulerV->canvas().CurrentFont()).horizontalAdvance(" 1000 "), rulerV->width());
  // The vertical ruler names the height of the section view's row beside it.
  const double z = 0.25 * static_cast<double>(app.project.LargeurVue) / app.table.ProportionVue;
  EXPECT_NEAR(rulerV->y() + rulerV->canvas().ToPixelY(z), picture->y() + picture->canvas().ToPixelY(z), 1.0);
  EXPECT_NEAR(rulerH->canvas().ToPixelX(app.project.GaucheVue), picture->canvas().ToPixelX(app.project.GaucheVue), 1.0);
}

TEST_F(SectionWindow, ThePlotsPanelNamesItsBand) {
  form->show();
  form->TabStripOption_Click(13);
  form->DessinBandeTribunes();
  const auto *caption = form->widget("FrameTab", 13)->findChild<QLabel *>("FrameCaption");
  ASSERT_NE(caption, nullptr);
  // The band caption keeps its leading blank.
  EXPECT_EQ(caption->text(), " 1000 Hz");
  EXPECT_FALSE(caption->isHidden());
  EXPECT_TRUE(form->widget("PictureFrec")->geometry().contains(caption->geometry()));
  EXPECT_EQ(form->widget("TabStripOption", 13)->toolTip(), "SPL distribution along seating planes");
}

TEST_F(SectionWindow, ADragShowsBAndTheLineContextAndAMovesTheArray) {
  const double W = static_cast<double>(app.project.LargeurVue);
  // A sits a quarter of the view width right of GaucheVue, at height W/10.
  const double y0 = app.project.GaucheVue + (W / 4);
  form->Picture1_MouseMove(false, y0, W / 10);
  // The read-out is refreshed only on a timer tick, so each check of Label10 follows one.
  form->Timer1_Timer();
  EXPECT_TRUE(label10(3).startsWith("   y="));
  form->Picture1_MouseDown(MouseButton::Left, y0, W / 10);
  // B is a further quarter width to the right at the same height, so A-B is level.
  form->Picture1_MouseMove(true, y0 + (W / 4), W / 10);
  form->Picture1_MouseUp(MouseButton::Left, y0 + (W / 4), W / 10);
  EXPECT_TRUE(shown("ButA"));
  EXPECT_TRUE(shown("ButB"));
  EXPECT_TRUE(shown("LineAB"));
  form->Timer1_Timer();
  // With a line drawn, the line context menu is enabled and the point one is not.
  EXPECT_TRUE(form->action("MenuCoLi")->isEnabled());
  EXPECT_FALSE(form->action("MenuCoPo")->isEnabled());
  EXPECT_TRUE(label10(3).startsWith("(.)a    y="));
  EXPECT_TRUE(label10(5).endsWith(".0 dg")) << label10(5).toStdString();
  // Closes the line context menu the drag opened so it does not stay up for the rest of the test.
  form->action("MenuCoLi")->menu()->hide();

  form->MenuLnBatterie_Click(); // aims the array along A-B and redraws, which hides the markers
  // Because A and B share the height W/10, aiming along A-B puts the array top at A's y and gives
  // a start angle of 0.
  EXPECT_FLOAT_EQ(static_cast<float>(app.project.PointHaut.Y), static_cast<float>(y0));
  EXPECT_DOUBLE_EQ(app.project.AngleDepart, 0);
  EXPECT_FALSE(shown("ButA"));
  EXPECT_FALSE(shown("LineAB"));
}

// Leaving the section view for a tab panel ends the read-out of the point: a tab change clears
// the labels, and the next ticks leave the position empty until the mouse is back over the view.
TEST_F(SectionWindow, TheReadOutForgetsThePointWhenTheMouseMovesOverATabPanel) {
  const double W = static_cast<double>(app.project.LargeurVue);
  form->Picture1_MouseMove(false, app.project.GaucheVue + (W / 4), W / 10);
  form->Timer1_Timer();
  EXPECT_TRUE(label10(3).startsWith("   y="));
  QWidget *panel = form->widget("FrameTab", 10);
  const QPointF at(5, 5);
  // A synthetic move with no buttons is delivered straight to the tab panel at 5,5, as if the
  // mouse had left the view.
  QMouseEvent move(QEvent::MouseMove, at, panel->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(panel, &move);
  form->TabStripOption_Click(13);
  form->Timer1_Timer();
  EXPECT_EQ(label10(3).toStdString(), "");
  // The model line survives the clear; only the position line empties.
  EXPECT_EQ(label10(2).toStdString(), TrimBlanks(ModeleName(app.project.ModelePrincipal)));
  form->Picture1_MouseMove(false, app.project.GaucheVue + (W / 2), W / 10);
  form->Timer1_Timer();
  EXPECT_TRUE(label10(3).startsWith("   y="));
}

TEST_F(SectionWindow, TheLevelToolLabelsAClickAndTheRedrawClearsIt) {
  EXPECT_EQ(static_cast<QRadioButton *>(form->widget("OptionP", 0))->text(), "SPL");
  EXPECT_EQ(static_cast<QRadioButton *>(form->widget("OptionP", 1))->text(), "Draw");
  for (int i = 0; i < 2; ++i) {
    // Each option's preferred width must fit its actual width, so neither caption is clipped.
    EXPECT_LE(form->widget("OptionP", i)->sizeHint().width(), form->widget("OptionP", i)->width()) << i;
  }
  static_cast<QRadioButton *>(form->widget("OptionP", 0))->setChecked(true);
  // Checks SPL, then runs its click handler, which shows the level tool's frame.
  form->OptionP_Click(0);
  EXPECT_TRUE(shown("Frame10"));
  const PointYZ ref = app.project.PointRef;
  form->Picture1_MouseMove(false, ref.Y, ref.Z);
  form->Picture1_MouseDown(MouseButton::Left, ref.Y, ref.Z);
  // A press and release at the reference point itself, where the relative level is 0.
  form->Picture1_MouseUp(MouseButton::Left, ref.Y, ref.Z);
  ASSERT_TRUE(shown("SPL", 29));
  EXPECT_EQ(static_cast<QLabel *>(form->widget("SPL", 29))->text(), "0"); // "Rel" at the reference
  form->Clair();
  EXPECT_FALSE(shown("SPL", 29));
  // After the clear, the label counter is expected to read 30.
  EXPECT_EQ(form->Overlay.CompteurEtiquettes, 30);
}

TEST_F(SectionWindow, APlaneButtonMakesTheLineAPlaneOnlyWhileTheLineShows) {
  // A copy, so later checks can show the first click left plane 2 untouched.
  const auto plane2 = app.project.Tribunes[2];
  auto *button = static_cast<QPushButton *>(form->widget("Command18", 2));
  button->click(); // no line A-B: nothing changes
  EXPECT_EQ(app.project.Tribunes[2].Xb, plane2.Xb);
  EXPECT_FALSE(app.project.TribuneActive[2]);

  const double W = static_cast<double>(app.project.LargeurVue);
  const double y0 = app.project.GaucheVue + (W / 2);
  form->Picture1_MouseDown(MouseButton::Left, y0, W / 20);
  // A is at mid-width and height W/20; B is a quarter width to its left at W/10.
  form->Picture1_MouseMove(true, y0 - (W / 4), W / 10); // B left of A: the plane keeps that order
  form->Picture1_MouseUp(MouseButton::Left, y0 - (W / 4), W / 10);
  // Closes the line context menu opened by the mouse-up before the plane button is clicked.
  form->action("MenuCoLi")->menu()->hide();
  button->click();
  // Xa takes A's y and Xb takes B's, with no reordering, and the plane becomes active with its
  // check box ticked.
  EXPECT_FLOAT_EQ(static_cast<float>(app.project.Tribunes[2].Xa), static_cast<float>(y0));
  EXPECT_FLOAT_EQ(static_cast<float>(app.project.Tribunes[2].Xb), static_cast<float>(y0 - (W / 4)));
  EXPECT_TRUE(app.project.TribuneActive[2]);
  EXPECT_TRUE(static_cast<QCheckBox *>(form->widget("CheckTri", 2))->isChecked());
  EXPECT_FALSE(shown("LineAB")); // the redraw hid the markers
}

TEST_F(SectionWindow, TheProfilePlotDrawsAVisiblePlaneAndNeverLeavesTheBusyPointer) {
  CanvasWidget target;
  target.resize(300, 150);
  target.canvas().Cls();
  // Uses plane 0 if it is active, otherwise plane 1.
  const int active = app.project.TribuneActive[0] ? 0 : 1;
  const QImage before = target.canvas().Image();
  form->DessinProfilSon(active, &target, 9); // hidden target: nothing happens
  EXPECT_EQ(target.canvas().Image(), before);
  target.show();
  const QImage blank = target.canvas().Image();
  form->DessinProfilSon(6, &target, 9); // an inactive plane draws nothing
  EXPECT_EQ(target.canvas().Image(), blank);
  // The busy pointer must be restored even when nothing is drawn.
  EXPECT_NE(form->cursor().shape(), Qt::WaitCursor);
  form->DessinProfilSon(active, &target, 9);
  EXPECT_NE(target.canvas().Image(), blank);
  EXPECT_NE(form->cursor().shape(), Qt::WaitCursor);
}

} // namespace
} // namespace orq
