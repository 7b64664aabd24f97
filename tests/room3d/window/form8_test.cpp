/*
 * Runs the whole room window, Form8, inside the Qt application through RoomStart, and checks its
 * start, close, drawing, tool bar, colour mode, close button and text editor against the scene,
 * the window set and the dialog stub. Each RoomStart gets a program folder and a working folder.
 * The backup scene is written into the program folder, so a second start on the same folders reads
 * what the first one left. Answers and file names are queued on run.dialogs before the action that
 * asks for them, and the messages shown are collected there.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "engine/compat.h"
#include "engine/language.h"
#include "engine/modelfile.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "mainwindow/form10.h"
#include "mainwindow/form7.h"
#include "mainwindow/windows.h"
#include "room3d/core/scenecommands.h"
#include "room3d/core/scenefile.h"
#include "room3d/form8.h"
#include "tests/room3d/window/room_start.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

// Gives each test two fresh temporary folders: one stands for the program's folder and one for the
// working folder. Both are removed when the test ends, so a backup scene never reaches another
// test.
class RoomWindow : public ::testing::Test {
protected:
  QTemporaryDir exeDir;
  QTemporaryDir cwd;
  // Adds the trailing slash because callers append file names such as kInsuranceName straight onto
  // it.
  std::string exe() const { return exeDir.path().toStdString() + "/"; }
};

TEST_F(RoomWindow, ThreeDimensionalStartConvertsThenCloseKeepsTheSceneForTheNextStart) {
  {
    // The first start on empty folders converts the project, as the title's " Converted from ["
    // shows. The inner braces end this run before the second start reads the same folders.
    RoomStart run(exe(), cwd.path().toStdString());
    Form8 &room = run.room();
    EXPECT_TRUE(room.isVisible());
    EXPECT_FALSE(run.windows->form1().isVisible());
    EXPECT_NE(room.windowTitle().indexOf(QStringLiteral(" Converted from [")), -1);
    EXPECT_EQ(run.app.scene.EmePresent[0], -1);
    EXPECT_EQ(run.app.scene.Par.Band, 11);
    EXPECT_EQ(run.app.scene.Par.Carefulness, 1);
    QCoreApplication::processEvents();
    // Saves a picture of the window for inspection by eye; nothing is asserted on it.
    room.grab().save(QString::fromUtf8(ORQ_TEST_OUTPUT) + QStringLiteral("/orq-room-widget.png"));
    // Close in the three-dimensional mode writes the backup scene and ends.
    run.app.scene.Par.Azimuth = 120;
    // Azimuth and band are changed just before the close, so the next start can show they came
    // back from the backup scene and not from defaults.
    run.app.scene.Par.Band = 3;
    room.Command14_Click();
    // In the three-dimensional mode the close writes the backup into the program folder without
    // asking anything.
    ASSERT_TRUE(std::filesystem::exists(exe() + kInsuranceName));
    EXPECT_TRUE(run.dialogs.messages.empty());
  }
  RoomStart again(exe(), cwd.path().toStdString());
  EXPECT_EQ(again.room().windowTitle(), QStringLiteral("ORQ  insurance.LLC"));
  EXPECT_EQ(again.app.scene.EmePresent[0], -1);
  EXPECT_EQ(again.app.scene.Par.Azimuth, 120);
  // The azimuth bar is set from the restored angle: 120 degrees gives a value of 240.
  EXPECT_EQ(again.room().controls().get<QScrollBar>("HScroll2")->value(), 240);
  EXPECT_EQ(again.app.scene.Par.Band, 3);
  // Band 3 comes back as the combo text " 160 Hz", so the restored band also reaches the controls.
  EXPECT_EQ(again.room().controls().get<QComboBox>("Combo5")->currentText(), QStringLiteral(" 160 Hz"));
}

// A folder where the backup scene goes: the close asks whether to end anyway, in English alone
// with its question once, and No keeps the room view.
TEST_F(RoomWindow, CloseThatCannotWriteTheBackupSceneAsksInEnglishAlone) {
  RoomStart run(exe(), cwd.path().toStdString());
  const std::string backup = exe() + kInsuranceName;
  // A folder at the backup's path makes the write fail. The queued No is the answer to the
  // question that this failure raises.
  ASSERT_TRUE(std::filesystem::create_directory(backup));
  run.dialogs.answers.push_back(MsgAnswer::No);
  QTest::mouseClick(run.room().controls().get<QPushButton>("Command14"), Qt::LeftButton);
  ASSERT_EQ(run.dialogs.messages.size(), 1U);
  // The backup path appears twice in the expected text: once as the target and once inside the
  // quoted file error.
  EXPECT_EQ(PickLanguage(run.dialogs.lastMessage()), "The scene was not saved over " + backup +
                                                         ": no copy of the file there could be kept (File not found: " +
                                                         backup + ").\r\nEnd the program anyway?");
  EXPECT_TRUE(run.room().isVisible());
}

TEST_F(RoomWindow, OutsideTheThreeDimensionalModeClosingGivesTheMainWindowBack) {
  RoomStart run(exe(), cwd.path().toStdString());
  // Leaving the three-dimensional mode and showing the room view from the window set turns the
  // close into a return to the main window.
  run.app.modes.Mode3D = false;
  run.windows->showRoomView();
  EXPECT_FALSE(run.windows->form1().isVisible());
  run.room().Command14_Click();
  EXPECT_FALSE(run.room().isVisible());
  EXPECT_TRUE(run.windows->form1().isVisible());
  EXPECT_FALSE(std::filesystem::exists(exe() + kInsuranceName));
}

// The gallery's close box only minimises it; it never holds the end of the program. Every way of
// ending the program ends its event loop, with the gallery open or minimised.
TEST_F(RoomWindow, TheProgramEndsWhileTheGalleryIsOpenOrMinimised) {
  struct Case {
    const char *name;
    bool mode3D;
    bool minimised;
    std::function<void(RoomStart &)> end;
  };
  // The four ways of ending are the room view's close button, the main window's Command5 at index
  // 12, its quit action and its native window close.
  const auto roomClose = [](RoomStart &run) {
    QTest::mouseClick(run.room().controls().get<QPushButton>("Command14"), Qt::LeftButton);
  };
  const auto exitButton = [](RoomStart &run) {
    QTest::mouseClick(run.windows->form1().widget(QStringLiteral("Command5"), 12), Qt::LeftButton);
  };
  const auto exitMenu = [](RoomStart &run) {
    run.windows->form1().controls().get<QAction>(QStringLiteral("MenuQuitter"))->trigger();
  };
  const auto closeBox = [](RoomStart &run) { run.windows->form1().windowHandle()->close(); };
  const std::vector<Case> cases = {
      {"the room view's close, the gallery open", true, false, roomClose},
      {"the room view's close, the gallery minimised", true, true, roomClose},
      {"\"Exit program\", the gallery minimised", false, true, exitButton},
      {"the File menu's exit, the gallery open", false, false, exitMenu},
      {"the main window's close box, the gallery minimised", false, true, closeBox},
  };
  // Each case gets its own folders and its own start, so a backup left by one case cannot satisfy
  // the check of another.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir exeFolder;
    QTemporaryDir cwdFolder;
    RoomStart run(exeFolder.path().toStdString() + "/", cwdFolder.path().toStdString());
    if (!c.mode3D) {
      run.app.modes.Mode3D = false;
      run.windows->showRoomView();
    }
    // Showing the gallery need not finish within the click, so qWaitFor allows it up to five
    // seconds.
    QTest::mouseClick(run.room().controls().get<QPushButton>("Command8"), Qt::LeftButton); // "Photo view"
    Form10 &gallery = run.windows->gallery();
    ASSERT_TRUE(QTest::qWaitFor([&gallery] { return gallery.isVisible(); }, 5000));
    if (c.minimised) {
      // Closing the gallery's native window minimises it, and the gallery stays visible.
      gallery.windowHandle()->close(); // its close box
      ASSERT_TRUE(QTest::qWaitFor([&gallery] { return gallery.isMinimized(); }, 5000));
      ASSERT_TRUE(gallery.isVisible());
    }
    // Outside the three-dimensional mode the room view is closed first, so the ending starts from
    // the main window while the gallery is still up.
    if (!c.mode3D) {
      // Back in the main window, the gallery still there.
      QTest::mouseClick(run.room().controls().get<QPushButton>("Command14"), Qt::LeftButton);
      ASSERT_TRUE(QTest::qWaitFor([&run] { return run.windows->form1().isVisible(); }, 5000));
    }
    // The ending is queued with a zero timeout so that it runs only after QApplication::exec below
    // has started the loop it must end.
    QTimer::singleShot(0, &run.windows->form1(), [&c, &run] { c.end(run); });
    QTimer guard;
    guard.setSingleShot(true);
    // After twenty seconds the guard ends the loop with code 1. An ending that fails therefore
    // shows up as a wrong exit code instead of a hung test.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(20000);
    EXPECT_EQ(QApplication::exec(), 0) << "the event loop ran on";
    EXPECT_TRUE(run.dialogs.messages.empty()) << run.dialogs.lastMessage();
    if (c.mode3D) {
      // Every three-dimensional ending also writes the backup scene.
      EXPECT_TRUE(std::filesystem::exists(exeFolder.path().toStdString() + "/" + kInsuranceName));
    }
  }
}

// While the room view asks whether to replace an existing scene file, its picture is empty: no
// axes and no scene of an earlier opening are drawn before this opening's scene is loaded.
TEST_F(RoomWindow, ThePictureIsEmptyWhileTheReplaceQuestionIsUp) {
  { RoomStart first(exe(), cwd.path().toStdString()); } // converts the project and writes its scene
  std::vector<QImage> behind;
  // The third argument runs before the room opens and hooks the message stub. When the replace
  // question comes up, the picture is copied at that moment. No is then pushed to the front of the
  // queue so that it answers this question ahead of any other queued answer.
  RoomStart run(exe(), cwd.path().toStdString(), [&behind](RoomStart &r) {
    r.dialogs.beforeMessage = [&behind, &r](const std::string &text) {
      if (text.find(" exists. Replace it with the project converted now?") != std::string::npos) {
        behind.push_back(r.room().picture1().canvas().Image().copy());
        r.dialogs.answers.push_front(MsgAnswer::No); // the file stays and opens
      }
    };
  });
  // There is exactly one replace question on this start, because the first start left a scene file
  // behind.
  ASSERT_EQ(behind.size(), 1u) << run.dialogs.lastMessage();
  QCoreApplication::processEvents();
  // The scene opened is drawn; opened again, the question comes over an empty picture once more.
  const QImage opened = run.room().picture1().canvas().Image().copy();
  // Leaving the mode and showing the room view opens it again, which asks the same question a
  // second time.
  run.app.modes.Mode3D = false;
  run.windows->showRoomView();
  ASSERT_EQ(behind.size(), 2u) << run.dialogs.lastMessage();
  // Counts the pixels that are not white; a picture with a count of 0 is empty.
  const auto drawn = [](const QImage &image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        n += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
      }
    }
    return n;
  };
  // A count above 100 shows that the check can tell an empty picture from a drawn one.
  EXPECT_GT(drawn(opened), 100) << "the scene opened is drawn";
  for (const QImage &image : behind) {
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(drawn(image), 0) << "pixels drawn behind the question";
  }
}

TEST_F(RoomWindow, ChangesWithinOnePassDrawOnce) {
  RoomStart run(exe(), cwd.path().toStdString());
  Form8 &room = run.room();
  QCoreApplication::processEvents();
  // Events are processed first, so the start's own draw is already counted in drawsDone.
  const long before = room.drawsDone();
  // A preset and two zoom changes in one pass only mark the picture for redrawing. The single draw
  // comes when the event loop runs again.
  room.Command2_Click(3); // both angles
  room.controls().get<QScrollBar>("VScroll22")->setValue(12000);
  room.controls().get<QScrollBar>("VScroll22")->setValue(14000);
  EXPECT_EQ(room.drawsDone(), before);
  QCoreApplication::processEvents();
  EXPECT_EQ(room.drawsDone(), before + 1);
  // The last scroll value wins: 14000 gives a zoom of 1400, a tenth of the value.
  EXPECT_EQ(run.app.scene.Par.Zoom, 1400);
}

TEST_F(RoomWindow, PresetsSlidersAndPanningMoveTheView) {
  RoomStart run(exe(), cwd.path().toStdString());
  Form8 &room = run.room();
  ParRecord &Par = run.app.scene.Par;
  EXPECT_EQ(Par.Azimuth, 70);
  EXPECT_EQ(Par.Elevation, 50);
  EXPECT_EQ(Par.Zoom, 1000);
  // Preset 2 is the plan view, with azimuth 0 and elevation 0; for these angles the azimuth bar
  // reads 360 and the elevation bar 90.
  room.Command2_Click(2);
  EXPECT_EQ(Par.Azimuth, 0);
  EXPECT_EQ(Par.Elevation, 0);
  EXPECT_EQ(room.controls().get<QScrollBar>("HScroll2")->value(), 360);
  EXPECT_EQ(room.controls().get<QScrollBar>("VScroll2")->value(), 90);
  EXPECT_EQ(room.controls().get<QLabel>("Label1", 1)->text(), QStringLiteral("J =  0\u00B0"));
  // The zoom bar holds ten times the zoom, so 20000 sets 2000, which the label shows as 1 : 160.
  room.controls().get<QScrollBar>("VScroll22")->setValue(20000);
  EXPECT_EQ(Par.Zoom, 2000);
  EXPECT_EQ(room.controls().get<QLabel>("Label1", 0)->text(), QStringLiteral("M = 1 : 160"));

  CanvasWidget &pic = room.picture1();
  const double W = pic.canvas().WidthPx();
  // Both events are moves with the left button held, even the one named press. The first move only
  // records the position, and the second pans by the 30 px difference.
  QMouseEvent press(QEvent::MouseMove, QPointF(100, 100), QPointF(100, 100), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&pic, &press);
  QMouseEvent move(QEvent::MouseMove, QPointF(130, 100), QPointF(130, 100), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&pic, &move);
  // The picture spans three times the zoom in centimetres across. A 30 px move to the right
  // therefore lowers PanX by 30 / W × 6000.
  EXPECT_NEAR(Par.PanX, -30 / W * 2000 * 3, 0.01);
  // The origin button resets the pan and keeps the zoom.
  room.Command1_Click();
  EXPECT_EQ(Par.PanX, 0);
  EXPECT_EQ(Par.Zoom, 2000);
}

TEST_F(RoomWindow, ToolBarOpensOnePanelAtATime) {
  RoomStart run(exe(), cwd.path().toStdString());
  Form8 &room = run.room();
  const ControlRegistry &c = room.controls();
  // Check1 index 3 opens Frame3 with its first marker. Pressing index 4 then releases it, swaps
  // Frame3 for Frame4 and brings up the close-all button Command3.
  c.get<QPushButton>("Check1", 3)->click();
  EXPECT_FALSE(c.get<QGroupBox>("Frame3")->isHidden());
  EXPECT_FALSE(room.Option3(0)->isHidden());
  c.get<QPushButton>("Check1", 4)->click();
  EXPECT_TRUE(c.get<QGroupBox>("Frame3")->isHidden());
  EXPECT_FALSE(c.get<QPushButton>("Check1", 3)->isChecked());
  EXPECT_FALSE(c.get<QGroupBox>("Frame4")->isHidden());
  EXPECT_FALSE(c.get<QPushButton>("Command3")->isHidden());
  QCoreApplication::processEvents();
  room.grab().save(QString::fromUtf8(ORQ_TEST_OUTPUT) + QStringLiteral("/orq-room-areas-panel.png"));
  // Close-all hides the open panel, itself and Command23.
  c.get<QPushButton>("Command3")->click();
  EXPECT_TRUE(c.get<QGroupBox>("Frame4")->isHidden());
  EXPECT_TRUE(c.get<QPushButton>("Command3")->isHidden());
  EXPECT_TRUE(c.get<QPushButton>("Command23")->isHidden());
}

// A scene saved in the EASE colour mode ticks "EASE Color" when it is opened, and the box's own
// step hides the 0 dB frame and "Relief".
TEST_F(RoomWindow, OpeningASceneInTheEaseColourModeRunsTheColourBoxsStep) {
  RoomStart run(exe(), cwd.path().toStdString());
  Form8 &room = run.room();
  const ControlRegistry &c = room.controls();
  // Check1 index 7 opens the options panel with the Check5 boxes. Box 7 is ticked first so that
  // "Relief" shows again when box 2 is unticked.
  c.get<QPushButton>("Check1", 7)->click();
  c.get<QCheckBox>("Check5", 7)->click(); // "Plane coordinates"
  c.get<QCheckBox>("Check5", 2)->click(); // "EASE Color"
  QCoreApplication::processEvents();
  EXPECT_TRUE(room.Image1()->isHidden()) << "ticking the box hides the reference marker";
  c.get<QCheckBox>("Check5", 2)->click(); // off again: "Relief" shows
  QCoreApplication::processEvents();
  EXPECT_FALSE(room.Image1()->isHidden());
  ASSERT_FALSE(c.get<QCheckBox>("Check5", 6)->isHidden());
  ASSERT_FALSE(c.get<QGroupBox>("Frame8")->isHidden());
  // A copy of the current scene is saved with the colour mode set and box 2 ticked. It is opened
  // through Command7 with the file name queued for the file dialog; the empty queue afterwards
  // shows the dialog took it.
  Scene saved = run.app.scene;
  saved.Par.EaseColour = -1;
  saved.Par.Options[2] = 1;
  const std::string path = cwd.path().toStdString() + "/ease.llc";
  ASSERT_TRUE(OutFile3d(saved, path).ok());
  run.dialogs.files.push_back(path);
  room.Command7_Click();
  ASSERT_TRUE(run.dialogs.files.empty());
  // Opening the file ticks box 2 and runs that box's step, which hides Frame8 and box 6 just as a
  // click would.
  EXPECT_NE(run.app.scene.Par.EaseColour, 0);
  EXPECT_TRUE(c.get<QCheckBox>("Check5", 2)->isChecked());
  EXPECT_TRUE(c.get<QGroupBox>("Frame8")->isHidden());
  EXPECT_TRUE(c.get<QCheckBox>("Check5", 6)->isHidden());
  QCoreApplication::processEvents();
  EXPECT_TRUE(room.Image1()->isHidden()) << "no reference marker in the EASE colour mode";
}

// The room view closed in the EASE colour mode and opened again starts with its controls afresh:
// the colour mode's step runs again and the 0 dB frame stays hidden.
TEST_F(RoomWindow, ReopenedInTheEaseColourModeTheZeroDbFrameStaysHidden) {
  RoomStart run(exe(), cwd.path().toStdString());
  // Outside the three-dimensional mode the close returns to the main window, so the room view can
  // be shown again.
  run.app.modes.Mode3D = false;
  run.windows->showRoomView();
  Form8 &room = run.room();
  const ControlRegistry &c = room.controls();
  c.get<QPushButton>("Check1", 7)->click();
  c.get<QCheckBox>("Check5", 2)->click(); // "EASE Color"
  ASSERT_TRUE(c.get<QGroupBox>("Frame8")->isHidden());
  // After the close and the new showing, the colour mode is still in the scene. The box's step
  // runs on the fresh controls, so Frame8 is hidden at once and stays hidden when the options
  // panel opens.
  room.Command14_Click();
  run.windows->showRoomView();
  QCoreApplication::processEvents();
  ASSERT_NE(run.app.scene.Par.EaseColour, 0);
  EXPECT_TRUE(c.get<QCheckBox>("Check5", 2)->isChecked());
  EXPECT_TRUE(c.get<QGroupBox>("Frame8")->isHidden());
  c.get<QPushButton>("Check1", 7)->click();
  EXPECT_TRUE(c.get<QGroupBox>("Frame8")->isHidden());
}

// The close button: "Exit" on mouse-over in the three-dimensional mode; outside it, the main
// window's icon while it is pressed.
TEST_F(RoomWindow, CloseButtonsTooltipAndPressedPicture) {
  RoomStart run(exe(), cwd.path().toStdString());
  Form8 &room = run.room();
  auto *close = room.controls().get<QPushButton>("Command14");
  // Released off the button: the close command itself does not run.
  const auto mouse = [close](QEvent::Type type, Qt::MouseButtons buttons) {
    // Releases land at (-20,-20), outside the button, so a press and a release never count as a
    // click and the close command never runs.
    const QPointF at = type == QEvent::MouseButtonRelease ? QPointF(-20, -20) : QPointF(5, 5);
    QMouseEvent e(type, at, close->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(close, &e);
  };
  // With a plain red icon on the main window, showsRed can tell from the centre pixel whether the
  // button is showing that icon.
  QPixmap red(16, 16);
  red.fill(Qt::red);
  run.windows->form1().setWindowIcon(QIcon(red));
  const auto showsRed = [close] { return close->icon().pixmap(16, 16).toImage().pixelColor(8, 8) == QColor(Qt::red); };
  // The tooltip becomes "Exit" only when the mouse moves over the button.
  ASSERT_NE(close->toolTip(), QStringLiteral("Exit"));
  mouse(QEvent::MouseButtonPress, Qt::LeftButton);
  EXPECT_FALSE(showsRed()) << "no pressed picture in the three-dimensional mode";
  mouse(QEvent::MouseButtonRelease, Qt::NoButton);
  mouse(QEvent::MouseMove, Qt::NoButton);
  EXPECT_EQ(close->toolTip(), QStringLiteral("Exit"));

  // Outside the mode, mouse-over leaves a tooltip that was set by hand. Pressing swaps in the main
  // window's icon until the release.
  run.app.modes.Mode3D = false;
  close->setToolTip(QStringLiteral("Close programm"));
  mouse(QEvent::MouseMove, Qt::NoButton);
  EXPECT_EQ(close->toolTip(), QStringLiteral("Close programm"));
  mouse(QEvent::MouseButtonPress, Qt::LeftButton);
  EXPECT_TRUE(showsRed()) << "the main window's icon while pressed";
  mouse(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_FALSE(showsRed()) << "its own picture again";
  EXPECT_FALSE(close->icon().isNull());
  // The window is still open because no release landed on the button.
  EXPECT_TRUE(room.isVisible());
}

// "Interface" opens the interface-text editor over the room view's own controls; the room view's
// timer rests while it is open.
TEST(RoomTextEditor, InterfaceMenuEditsTheRoomViewsTexts) {
  RoomStart run;
  Form8 &room = run.room();
  // The timer is started by hand so that its pause while the editor is open can be seen.
  room.Timer1.start();
  room.controls().get<QAction>(QStringLiteral("MenuInterface"))->trigger();
  auto *editor = room.findChild<Form7 *>();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(room.Timer1.isActive());
  // More than 20 entries shows that the editor lists the room view's own controls.
  EXPECT_GT(editor->ListComTip->count(), 20);
  editor->close();
  EXPECT_TRUE(room.Timer1.isActive());
}

} // namespace
} // namespace orq
