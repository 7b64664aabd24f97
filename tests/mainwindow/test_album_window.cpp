// The snapshot album in the working window: letters, the Plots underline, opening and closing.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "mainwindow/form10.h"
#include "tests/mainwindow/startup_fixture.h"

namespace orq {
namespace {

// Each test starts in the working window: the form is loaded at 15000 by 12000 and the start
// screen is continued.
class AlbumWindow : public StartUp {
protected:
  void SetUp() override {
    StartUp::SetUp();
    form->Form_Load(env(), 15000, 12000);
    form->MenuContinue_Click();
  }
  // Snapshot button n of the album strip.
  QPushButton *button(int n) const { return static_cast<QPushButton *>(form->widget("Command16", n)); }
};

TEST_F(AlbumWindow, SnapshotsGetLettersAndTheTwentyThirdDisablesTheButton) {
  // The first snapshot is taken while Label16 holds a position, and its tooltip names it. The
  // second is taken with the label cleared and tab option 13 checked, giving the plain tooltip and
  // an underlined letter.
  static_cast<QLabel *>(form->widget("Label16"))->setText("X= 10 m");
  form->Command12_Click();
  static_cast<QLabel *>(form->widget("Label16"))->clear();
  static_cast<QPushButton *>(form->widget("TabStripOption", 13))->setChecked(true);
  form->Command12_Click();
  EXPECT_EQ(button(1)->text(), "a");
  EXPECT_EQ(button(1)->toolTip(), "View saved snapshot for X= 10 m");
  EXPECT_FALSE(button(1)->font().underline());
  EXPECT_EQ(button(2)->text(), "b");
  EXPECT_EQ(button(2)->toolTip(), "View saved snapshot");
  EXPECT_TRUE(button(2)->font().underline());
  // A fresh snapshot does not cover the live view.
  EXPECT_FALSE(form->widget("Frame2")->isHidden());
  // Snapshots 3..23 are taken while the button is still enabled. Letters run a to w, and the 23rd
  // disables Command12.
  for (int n = 3; n <= 23; ++n) {
    EXPECT_TRUE(form->widget("Command12")->isEnabled()) << n;
    form->Command12_Click();
  }
  EXPECT_EQ(button(23)->text(), "w");
  EXPECT_FALSE(form->widget("Command12")->isEnabled());
}

TEST_F(AlbumWindow, AViewWithoutExtentKeepsThePictureWithoutLabels) {
  // With no view extent, the snapshot still keeps a picture and a letter.
  app.project.LargeurVue = 0;
  form->Command12_Click();
  const auto *shot = static_cast<QLabel *>(form->widget("Picture21", 1));
  ASSERT_NE(shot, nullptr);
  EXPECT_FALSE(shot->pixmap().isNull());
  EXPECT_EQ(static_cast<QPushButton *>(form->widget("Command16", 1))->text(), "a");
}

TEST_F(AlbumWindow, OpeningTwoSnapshotsThenClosingRestoresThePanelCaption) {
  auto *frame6 = static_cast<QGroupBox *>(form->widget("Frame6"));
  const QString caption = frame6->title();
  form->Command12_Click();
  form->Command12_Click();
  // Opening a snapshot hides the live view and sets the panel caption to "0".
  form->Command16_Click(1);
  EXPECT_TRUE(form->widget("Frame2")->isHidden());
  EXPECT_FALSE(form->widget("Picture21", 1)->isHidden());
  EXPECT_EQ(frame6->title(), "0");
  // Opening another snapshot swaps the pictures, so only one shows at a time.
  form->Command16_Click(2);
  EXPECT_TRUE(form->widget("Picture21", 1)->isHidden());
  EXPECT_FALSE(form->widget("Picture22", 2)->isHidden());
  // Index 0 closes the album view: the caption comes back, the live view shows and Command21(0) is
  // hidden.
  form->Command16_Click(0);
  EXPECT_EQ(frame6->title(), caption);
  EXPECT_FALSE(form->widget("Frame2")->isHidden());
  EXPECT_TRUE(form->widget("Command21", 0)->isHidden());

  // "X" on the point-response panel closes the album view.
  form->Command16_Click(1);
  // Command9 index 1 closes the album view the same way and shows the toolbar again.
  form->Command9_Click(1);
  EXPECT_FALSE(form->widget("Frame2")->isHidden());
  EXPECT_FALSE(form->widget("ToolBar1")->isHidden());
  EXPECT_EQ(frame6->title(), caption);
}

// On the lowest window users meet (1024 x 768 less a title bar) the strip's slot marks reach down
// to the point-response panel; "Copy Plots" stands above the panel beside the strip, over none of
// its letters or marks.
TEST_F(StartUp, CopyPlotsStandsAboveThePanelBesideTheSnapshotStrip) {
  // The window is 1024 wide by 738 high, each multiplied by 15, matching the smallest window named
  // above.
  form->Form_Load(env(), 1024 * 15, 738 * 15);
  form->MenuContinue_Click();
  form->show();
  // Real clicks are used on a shown form so that the layout has placed the controls.
  QTest::mouseClick(form->widget("Command12"), Qt::LeftButton);
  QTest::mouseClick(form->widget("Command12"), Qt::LeftButton);
  QTest::mouseClick(form->widget("Command16", 1), Qt::LeftButton);
  QWidget *copy = form->widget("Command21", 1);
  ASSERT_TRUE(copy->isVisible());
  const QRect place(copy->mapTo(form.get(), QPoint(0, 0)), copy->size());
  const QWidget *frame6 = form->widget("Frame6");
  // The button's top is one and a half button heights above Frame6.
  EXPECT_EQ(place.top(), frame6->mapTo(form.get(), QPoint(0, 0)).y() - copy->height() * 3 / 2);
  QWidget *strip = form->widget("Picture10");
  EXPECT_FALSE(place.intersects(QRect(strip->mapTo(form.get(), QPoint(0, 0)), strip->size())));
  // Every visible child of the strip is checked, named by its object name and Index.
  for (QWidget *mark : strip->findChildren<QWidget *>()) {
    if (mark->isVisible()) {
      EXPECT_FALSE(place.intersects(QRect(mark->mapTo(form.get(), QPoint(0, 0)), mark->size())))
          << mark->objectName().toStdString() << "(" << mark->property("Index").toInt() << ")";
    }
  }
  // The point-response panel shows the stored plot under its caption.
  EXPECT_FALSE(form->widget("Picture22", 1)->isHidden());
  EXPECT_EQ(static_cast<QGroupBox *>(form->widget("Frame6"))->title(), "0");
}

} // namespace
} // namespace orq

namespace orq {
namespace {

// A separate gallery window: closing only minimises it, and adds after that still work.
TEST(Gallery, TwentyTwoLettersThenNothingAndClosingOnlyMinimises) {
  Form10 gallery;
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::red);
  gallery.addd(picture);
  gallery.show();
  gallery.close();
  EXPECT_TRUE(gallery.isMinimized());
  for (int n = 2; n <= 22; ++n) {
    gallery.addd(picture); // adding after closing goes on
  }
  const auto *last = gallery.controls().get<QPushButton>(QStringLiteral("Command16"), 22);
  // The 22nd letter is "v", and its tooltip is empty.
  EXPECT_EQ(last->text(), "v");
  EXPECT_TRUE(last->toolTip().isEmpty());
  // A 23rd add is dropped: the count stays 22 and no 23rd button exists.
  gallery.addd(picture);
  EXPECT_EQ(gallery.NbCliches(), 22);
  EXPECT_EQ(gallery.controls().find(QStringLiteral("Command16"), 23), nullptr);
  // Opening snapshot 3 shows its picture and keeps the others, such as 22, hidden.
  gallery.Command16_Click(3);
  EXPECT_FALSE(gallery.controls().get<QLabel>(QStringLiteral("Picture21"), 3)->isHidden());
  EXPECT_TRUE(gallery.controls().get<QLabel>(QStringLiteral("Picture21"), 22)->isHidden());
}

} // namespace
} // namespace orq
