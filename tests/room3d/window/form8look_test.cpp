// The room window at 1280 x 1024 on the 16-element, 3-plane project, bare and with each of its four
// panels open, as the user sees it: whole texts, no control over another one unless the design
// puts it there.
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/dialogs.h"
#include "engine/modelfile.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "room3d/form8.h"
#include "tests/mainwindow/windows_fixture.h"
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
};

TEST_F(RoomWindowLook, BareAndWithEachPanelShowsWholeTextsAndNoStrayOverlaps) {
  ASSERT_EQ(app.project.NbElements, 16);
  ASSERT_TRUE(room().isVisible());
  const ControlRegistry &c = room().controls();
  for (const int panel : {-1, 3, 0, 4, 7}) {
    if (panel >= 0) {
      c.get<QPushButton>("Check1", panel)->click();
      QCoreApplication::processEvents();
    }
    int looked = 0;
    const QStringList findings = LookOver(&room(), RoomWindowCheck(), &looked);
    EXPECT_GT(looked, 20) << "panel " << panel;
    EXPECT_TRUE(findings.isEmpty()) << "panel " << panel << ":\n" << findings.join('\n').toStdString();
  }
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

} // namespace
} // namespace orq
