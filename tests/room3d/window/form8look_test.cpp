// The room window at 1280 x 1024 on the 16-element, 3-plane project, bare and with each of its four
// panels open, as the user sees it: whole texts, no control over another one unless the design
// puts it there.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/dialogs.h"
#include "engine/modelfile.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "room3d/form8.h"
#include "tests/mainwindow/windows_fixture.h"
#include "tests/ui/tabwalk.h"
#include "tests/ui/windowcheck.h"

namespace orq {
namespace {

WindowCheck RoomWindowCheck() {
  WindowCheck c;
  c.overlaps = {
      {"in:Frame3", "Picture1", "the loudspeaker panel floats over the scene"},
      {"in:FrameNids", "Picture1", "the wafer panel floats over the scene"},
      {"in:Frame4", "Picture1", "the areas panel floats over the scene"},
      {"in:Frame6", "Picture1", "the options panel floats over the scene"},
  };
  // The markers stand where their points project; one at the picture's edge is clipped with the
  // scene.
  c.pastEdge = {
      {"Image1", "Picture1", "the reference-point marker stands on the projected point"},
      {"Option3", "Picture1", "an array's marker stands on its projected position"},
  };
  // Each panel paints its whole rectangle over the scene and takes the clicks made in it.
  c.overlays = {"Frame3", "FrameNids", "Frame4", "Frame6"};
  return c;
}

class RoomWindowLook : public AppWindows {
protected:
  void SetUp() override {
    AppWindows::SetUp();
    // The room view converts the project to a scene beside it: a copy in a temporary folder.
    const std::string project = cwd.path().toStdString() + "/views16.LLA";
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORQ_TEST_DATA "/project/views16.LLA"), QString::fromStdString(project)));
    Form1 &f = form();
    f.showMaximized();
    f.Form_Load(env(project));
    windows->showRoomView();
    QCoreApplication::processEvents();
  }
  Form8 &room() { return windows->roomView(); }
  // The window bare, then with each panel opened by its button: the check over the whole window,
  // with what `more` finds.
  void expectEachPanelWhole(const std::function<QStringList()> &more = {}) {
    const ControlRegistry &c = room().controls();
    for (const int panel : {-1, 3, 0, 4, 7}) {
      if (panel >= 0) {
        c.get<QPushButton>("Check1", panel)->click();
        QCoreApplication::processEvents();
      }
      int looked = 0;
      QStringList findings = LookOver(&room(), RoomWindowCheck(), &looked);
      findings << WalkWithTab(&room());
      if (more) {
        findings << more();
      }
      EXPECT_GT(looked, 20) << "panel " << panel;
      EXPECT_TRUE(findings.isEmpty()) << "panel " << panel << ":\n" << findings.join('\n').toStdString();
    }
  }
};

TEST_F(RoomWindowLook, BareAndWithEachPanelShowsWholeTextsAndNoStrayOverlaps) {
  ASSERT_EQ(app.project.NbElements, 16);
  ASSERT_TRUE(room().isVisible());
  expectEachPanelWhole();
}

// The areas panel on a real hall's figures: coordinates of five digits with their unit.
TEST_F(RoomWindowLook, TheAreasPanelShowsLongCoordinatesWhole) {
  const ControlRegistry &c = room().controls();
  c.get<QPushButton>("Check1", 4)->click();
  QCoreApplication::processEvents();
  for (int i = 0; i < 16; ++i)
    c.get<QLineEdit>("Text1", i)->setText(QStringLiteral("-35.87 m"));
  int looked = 0;
  const QStringList findings = LookOver(&room(), RoomWindowCheck(), &looked);
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

// The reference point's read-out under the options panel's area buttons: its three coordinates
// read whole once a click on ">" has placed the point on an area.
TEST_F(RoomWindowLook, TheReferencePointReadOutShowsWhole) {
  const ControlRegistry &c = room().controls();
  QTest::mouseClick(c.get<QPushButton>("Check1", 7), Qt::LeftButton);
  QTest::mouseClick(c.get<QPushButton>("Command6", 2), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(c.get<QLabel>("Label9")->text().startsWith(QStringLiteral("x=")));
  const QStringList findings = LookOver(&room(), RoomWindowCheck());
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

// Restored from maximised by the window manager, the window keeps nearly the working area on the
// working area: its tool bar, picture and status read-out stay in sight and whole.
TEST_F(RoomWindowLook, RestoredFromMaximisedTheWindowKeepsTheWorkingArea) {
  const QRect working = room().screen()->availableGeometry();
  // The restore and any move back onto the working area arrive as events: wait until the window
  // has left its maximised place and stands on the working area (10 s at most).
  const QRect maximised = room().geometry();
  room().showNormal();
  (void)QTest::qWaitFor([&] { return room().geometry() != maximised && working.contains(room().geometry()); }, 10000);
  EXPECT_TRUE(working.contains(room().geometry()))
      << room().geometry().x() << "," << room().geometry().y() << " " << room().width() << "x" << room().height();
  EXPECT_GE(room().width(), working.width() * 3 / 4);
  EXPECT_GE(room().height(), working.height() * 3 / 4);
  const QStringList findings = LookOver(&room(), RoomWindowCheck());
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

// The room window on the screens users meet. The window lays itself out for the screen it starts
// on, so each size runs in a process whose screen has that size (ORQ_LOOK_SCREEN, set per test by
// the build); a whole run of the program looks at the size of its own screen only.
class RoomWindowAtSize : public RoomWindowLook, public ::testing::WithParamInterface<QSize> {
protected:
  void SetUp() override {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->availableGeometry().size() != GetParam()) {
      GTEST_SKIP() << "runs on a screen of this size: ORQ_LOOK_SCREEN=" << GetParam().width() << "x"
                   << GetParam().height();
    }
    RoomWindowLook::SetUp();
  }
};

TEST_P(RoomWindowAtSize, BareAndWithEachPanelLooksWholeAndFitsTheWorkingArea) {
  ASSERT_TRUE(room().isVisible());
  expectEachPanelWhole([this] { return FitsWorkingArea(&room(), GetParam(), 30); });
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomWindowAtSize,
                         ::testing::Values(QSize(1024, 768), QSize(1280, 1024), QSize(1600, 1000), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
} // namespace orq
