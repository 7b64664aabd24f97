// The room window driven by the user's input: clicks, keys and drops reach their steps.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "mainwindow/form10.h"
#include "mainwindow/form7.h"
#include "room3d/form8.h"
#include "room3d/form8lines.h"
#include "room3d/form8panels.h"
#include "tests/room3d/window/room_start.h"
#include "tests/ui/scrollbarpart.h"
#include "tests/ui/userinput.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

// Fixture for the tests that drive the room window through real mouse and key events. Google Test
// builds a new fixture for each test, so each test gets a fresh RoomStart and scene. app is a
// reference into run, so run must stay declared first: members are initialised in declaration
// order.
class RoomInput : public ::testing::Test {
protected:
  RoomStart run;
  Application &app = run.app;

  // QTest's key clicks and the focus checks such as hasFocus only behave as a user's would once
  // the window is active. processEvents then drains the events the activation queued, so each test
  // starts from a settled window.
  void SetUp() override {
    room().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&room()));
    QCoreApplication::processEvents();
  }
  Form8 &room() { return run.room(); }
  // Looks a control up by its name and, for indexed controls, its index in the window's controls
  // registry. The default of -1 asks for a control without an index, as "Check4" or "List1".
  template <class T> T *ctl(const char *name, int index = -1) { return room().controls().get<T>(name, index); }
  // A null point makes QTest click at the widget's centre. processEvents afterwards lets queued
  // handlers and redraws run before the caller reads any state.
  void click(QWidget *w, QPoint at = QPoint()) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
  }
  // The plan view with the areas panel open on its first area; "Move" ticked when asked.
  int openAreas(bool move) {
    // Per the table below, Command2(2) is "Plan" and Check1(4) opens the areas panel. The panel
    // then opens on the first area.
    click(ctl<QPushButton>("Command2", 2));
    click(ctl<QPushButton>("Check1", 4));
    if (move) {
      click(ctl<QCheckBox>("Check4"));
    }
    // The returned index is used to subscript app.scene.Tapi, so callers assert it is not negative
    // before using it.
    return room().selection().CurrentTapi;
  }
  // Where the picture's point lies in w's own coordinates.
  QPoint fromPicture(QWidget *w, QPoint at) { return w->mapFrom(&room().picture1(), at); }
  // Taken in the picture's own coordinates; callers pass it through fromPicture to drive a marker
  // that is a separate widget.
  QPoint pictureMiddle() { return {room().picture1().width() / 2, room().picture1().height() / 2}; }
};

// The camber list runs its step on a click, on a row chosen with the keys, and on a click on the
// row already selected.
TEST_F(RoomInput, EverySelectionOfTheCamberListStoresTheShape) {
  // The record's Tip follows the list row as 6 + row. Row 0 "hook" gives 6, row 1 "arc" gives 7
  // and row 2 "bow" gives 8.
  const int cur = openAreas(false);
  ASSERT_GE(cur, 0);
  auto *list = ctl<QListWidget>("List1");
  // Gives the centre of row r in the list viewport's coordinates, which is where a mouse click on
  // the viewport must land to hit that row.
  const auto row = [list](int r) { return list->visualItemRect(list->item(r)).center(); };
  click(list->viewport(), row(0)); // "hook"
  EXPECT_EQ(app.scene.Tapi[cur].Tip, 6);
  QTest::keyClick(list, Qt::Key_Down); // "arc"
  EXPECT_EQ(app.scene.Tapi[cur].Tip, 7);
  // End moves to the last row. The expected 8 makes that row 2, "bow".
  QTest::keyClick(list, Qt::Key_End); // "bow"
  EXPECT_EQ(app.scene.Tapi[cur].Tip, 8);
  // "Tip" typed as 0 (hook), then a click on "bow", the row still selected, stores bow again.
  auto *tip = ctl<QLineEdit>("Text1", 24);
  click(tip);
  tip->selectAll();
  QTest::keyClicks(tip, QStringLiteral("0"));
  QTest::keyClick(tip, Qt::Key_Return);
  // At this point the box has stored hook while the list still shows bow as its selected row.
  ASSERT_EQ(app.scene.Tapi[cur].Tip, 6);
  // A click on the row that is already current changes no current row. The expectation therefore
  // requires the list's step to run on the click itself, not only on a change of row.
  click(list->viewport(), row(2));
  EXPECT_EQ(app.scene.Tapi[cur].Tip, 8);
}

// The keyboard arriving in the camber list chooses nothing: Tab from "Tip" past "Heigth" leaves the
// shape typed there; a key that then moves the selection chooses the row it moves to.
TEST_F(RoomInput, TabIntoTheCamberListKeepsTheShape) {
  const int cur = openAreas(false);
  ASSERT_GE(cur, 0);
  auto *list = ctl<QListWidget>("List1");
  auto *tip = ctl<QLineEdit>("Text1", 24);
  click(tip);
  tip->selectAll();
  QTest::keyClicks(tip, QStringLiteral("2")); // bow
  // The tab order runs from Text1(24) to Check9 ("Heigth") and on to List1; the two ASSERTs below
  // pin that order.
  QTest::keyClick(tip, Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_TRUE(ctl<QCheckBox>("Check9")->hasFocus());
  QTest::keyClick(ctl<QCheckBox>("Check9"), Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_TRUE(list->hasFocus());
  // Typed 2 gives 8 (6 + 2). Focus arriving in the list must not apply the list's current row over
  // it.
  EXPECT_EQ(app.scene.Tapi[cur].Tip, 8);
  EXPECT_EQ(tip->text(), QStringLiteral("2"));
  QTest::keyClick(list, Qt::Key_Down);
  // Down moves to whichever row lies below the current one. The shape must then equal 6 plus that
  // row, and the next line requires that it left bow.
  EXPECT_EQ(app.scene.Tapi[cur].Tip, 6 + list->currentRow());
  EXPECT_NE(app.scene.Tapi[cur].Tip, 8);
}

// A corner label dragged over the picture previews the corner in its boxes; over a panel or over
// another control lying on the picture there is no preview, and a drop there commits nothing.
TEST_F(RoomInput, AMarkerDroppedOffThePictureItselfCommitsNothing) {
  const int cur = openAreas(true);
  ASSERT_GE(cur, 0);
  // Label26(0) is the marker of corner a. "Move" being ticked makes it visible, which the ASSERT
  // checks.
  QLabel *a = room().panels().Label26(0);
  ASSERT_FALSE(a->isHidden());
  auto *frame4 = ctl<QGroupBox>("Frame4");
  QLabel *ab = room().panels().Label27(1);
  ASSERT_FALSE(ab->isHidden());
  // A null target stands for the picture itself. moves says whether the drop there must change
  // corner a (Pt[1]) of the record.
  struct Case {
    const char *what;
    QWidget *target; // where the drop lands, at its middle
    bool moves;
  };
  const Case cases[] = {
      {"the areas panel", frame4, false}, {"the edge label ab", ab, false}, {"the picture", nullptr, true}};
  int step = 0;
  for (const Case &c : cases) {
    step += 20; // each drag previews a corner of its own
    // Redraws and drains events before each case, so every case reads its X box and its record
    // from the same settled state.
    room().DessinTotale();
    QCoreApplication::processEvents();
    // Kept by value, so the comparison after the drop sees the corner as it was before the drag.
    const TapiRecord was = app.scene.Tapi[cur];
    auto *x = ctl<QLineEdit>("Text1", 0);
    const QString shownX = x->text();
    CanvasWidget &pic = room().picture1();
    // The picture's own spot lies off the markers, which meet at the room's origin.
    const QPoint drop = c.target == nullptr ? pictureMiddle() + QPoint(90, 70)
                                            : pic.mapFromGlobal(c.target->mapToGlobal(c.target->rect().center()));
    // The press lands inside the marker at (3, 3). Every later move is given in the marker's own
    // coordinates through fromPicture.
    QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseMove(a, fromPicture(a, pictureMiddle() + QPoint(step, step)));
    const QString preview = x->text();
    EXPECT_NE(preview, shownX) << c.what << ": the drag over the picture previews the corner";
    // Second leg of the drag. Over a panel or a label the X box must keep the last preview,
    // neither updating it nor going back to shownX.
    QTest::mouseMove(a, fromPicture(a, drop));
    if (!c.moves) {
      EXPECT_EQ(x->text(), preview) << c.what << ": no preview off the picture itself";
    }
    QTest::mouseRelease(a, Qt::LeftButton, Qt::NoModifier, fromPicture(a, drop));
    QCoreApplication::processEvents();
    const TapiRecord &now = app.scene.Tapi[cur];
    if (c.moves) {
      // The drop lies 90 px right of and 70 px below the picture's middle. In plan that gives a
      // positive X and a negative Y, so screen down maps to plan Y going down.
      EXPECT_GT(now.Pt[1].X, 0) << c.what << ": right of the picture's middle in plan";
      EXPECT_LT(now.Pt[1].Y, 0) << c.what << ": below the middle";
    } else {
      EXPECT_EQ(now.Pt[1].X, was.Pt[1].X) << c.what;
      EXPECT_EQ(now.Pt[1].Y, was.Pt[1].Y) << c.what;
    }
  }
}

// A corner typed into its X box is committed when the user leaves the box for the picture, for
// another box or for a scroll bar of the view: the box shows the value in the space unit and the
// area's corner moves (and the bar moves the view as well).
TEST_F(RoomInput, LeavingACornerBoxByAClickCommitsIt) {
  const int cur = openAreas(false);
  ASSERT_GE(cur, 0);
  // The azimuth bar HScroll2 and the zoom bar VScroll22. A click on either bar's arrow both takes
  // focus from the box and steps the bar.
  auto *azimuth = ctl<QScrollBar>("HScroll2");
  auto *zoom = ctl<QScrollBar>("VScroll22");
  struct Case {
    const char *what;
    const char *typed;
    // The record holds centimetres while the box is read in metres: typed "8" must store 800.
    double x; // cm
    QWidget *target;
    QPoint at;
  };
  const Case cases[] = {
      {"a click on the picture", "8", 800, &room().picture1(), QPoint(20, 20)},
      {"a click into the Y box", "-3", -300, ctl<QLineEdit>("Text1", 4), QPoint()},
      {"a click on the azimuth bar's arrow", "5", 500, azimuth,
       ScrollBarPartCentre(azimuth, QStyle::SC_ScrollBarSubLine)},
      {"a click on the zoom bar's arrow", "6", 600, zoom, ScrollBarPartCentre(zoom, QStyle::SC_ScrollBarSubLine)},
  };
  for (const Case &c : cases) {
    auto *box = ctl<QLineEdit>("Text1", 0);
    click(box);
    ASSERT_TRUE(box->hasFocus()) << c.what;
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
    // qobject_cast yields null for targets that are not scroll bars. was is then unused, and only
    // bars have their value checked.
    const auto *bar = qobject_cast<QScrollBar *>(c.target);
    const int was = bar != nullptr ? bar->value() : 0;
    // Leaving the box is the only commit here: no Enter is pressed, so the stored corner must come
    // from the box losing focus.
    click(c.target, c.at);
    EXPECT_FALSE(box->hasFocus()) << c.what;
    // After the commit the box shows the value with the space unit, e.g. "-3" becomes "-3 m".
    EXPECT_EQ(box->text(), QString::fromLatin1(c.typed) + QStringLiteral(" m")) << c.what;
    EXPECT_NEAR(app.scene.Tapi[cur].Pt[1].X, c.x, 0.01) << c.what;
    if (bar != nullptr) {
      EXPECT_NE(bar->value(), was) << c.what << ": the view moves too";
    }
  }
}

// What the areas panel shows: every area box that can show a value, then (when asked) the
// rectangle boxes.
std::string areaPanelTexts(Form8 &room, bool rectangle) {
  QStringList shown;
  // Text1 runs to index 27, but only 0..19 and 22..24 are read, 23 boxes in all. Text1(20) stays
  // hidden, as a table row below checks.
  for (int i = 0; i < 28; ++i) {
    if (i < 20 || (i >= 22 && i <= 24)) {
      shown << QStringLiteral("Text1(%1)=").arg(i) + room.controls().get<QLineEdit>("Text1", i)->text();
    }
  }
  // The eight Text4 boxes are included only when rectangle is set; otherwise the loop runs zero
  // times.
  for (int i = 0; i < (rectangle ? 8 : 0); ++i) {
    shown << QStringLiteral("Text4(%1)=").arg(i) + room.controls().get<QLineEdit>("Text4", i)->text();
  }
  // Joined into one string, so a single EXPECT_EQ compares every box and prints all of them when
  // they differ.
  return shown.join(QStringLiteral("; ")).toStdString();
}

// Free counterpart of the fixture's click, for tests that build their own RoomStart. It always
// clicks the widget's centre.
void press(QWidget *w) {
  QTest::mouseClick(w, Qt::LeftButton);
  QCoreApplication::processEvents();
}

// The panel shows the current area as the record holds it: Enter in each ear-height box ("Zp"),
// or with "Heigth" ticked in each ear-above-floor box ("Hp"), keeps the record, and choosing the
// area again (the previous then the next area) shows the same boxes. (Enter in one of the two rows
// shows the other row again, so each row is tried from its own start.)
void expectBoxesShowTheRecord(Form8 &w, Scene &s, bool aboveFloor, bool rectangle = true) {
  const int cur = w.selection().CurrentTapi;
  // Snapshot taken before any Enter or "Heigth" tick, so the final comparison holds the panel to
  // how it first showed the record.
  const std::string shown = areaPanelTexts(w, rectangle);
  // A copy, because the Enter presses below may change the record in place.
  const TapiRecord was = s.Tapi[static_cast<std::size_t>(cur)];
  if (aboveFloor) {
    // Ticking "Heigth" enables the Hp boxes Text1(16..19). A table row below checks that Text1(16)
    // becomes enabled.
    press(w.controls().get<QCheckBox>("Check9"));
  }
  // Zp boxes are Text1(12..15) and Hp boxes Text1(16..19), one per corner 1..4. Enter with nothing
  // typed commits the text as shown, so a shown value that differs from the record would move the
  // corner's heights.
  for (int i = aboveFloor ? 16 : 12; i < (aboveFloor ? 20 : 16); ++i) {
    auto *box = w.controls().get<QLineEdit>("Text1", i);
    press(box);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  const TapiRecord &now = s.Tapi[static_cast<std::size_t>(cur)];
  // Corners run 1..4; index 0 of Pt and PtEar is not checked. The 0.01 margin allows for the
  // two-decimal metre text the boxes show.
  for (std::size_t c = 1; c <= 4; ++c) {
    EXPECT_NEAR(now.PtEar[c].Z, was.PtEar[c].Z, 0.01) << "corner " << c << (aboveFloor ? " Hp" : " Zp");
    EXPECT_NEAR(now.Pt[c].Z, was.Pt[c].Z, 0.01) << "corner " << c << (aboveFloor ? " Hp" : " Zp");
  }
  // Command9(0) is "previous" and Command9(2) "next". With the areas set up here the round trip
  // must come back to cur, which the ASSERT checks before the panel is compared.
  press(w.controls().get<QPushButton>("Command9", 0));
  press(w.controls().get<QPushButton>("Command9", 2));
  ASSERT_EQ(w.selection().CurrentTapi, cur);
  EXPECT_EQ(areaPanelTexts(w, rectangle), shown);
}

// After "+" and after "Fasten" the panel shows the area as the record holds it, as choosing the
// area again shows it, and Enter in an ear-height box leaves the record as it is.
TEST(RoomAreaBoxes, AfterPlusAndFastenTheBoxesShowTheRecord) {
  struct Case {
    const char *what;
    bool plus; // "+" on edge a-b; otherwise "Fasten" of a second area lying beside the first
  };
  const Case cases[] = {{"+ on edge a-b", true}, {"Fasten", false}};
  // Each case runs twice, with "Heigth" clear and then ticked, so both rows of ear boxes are tried
  // after each step.
  for (const auto &[k, aboveFloor] : {std::pair{&cases[0], false}, std::pair{&cases[0], true},
                                      std::pair{&cases[1], false}, std::pair{&cases[1], true}}) {
    SCOPED_TRACE(k->what);
    // A fresh window and scene per combination, so no case sees the areas an earlier one made.
    RoomStart fresh;
    Form8 &w = fresh.room();
    Scene &s = fresh.app.scene;
    // RadiusTogether is the snap radius "Fasten" uses (see the table's Command17 row). 50 cm
    // covers the 20 cm gap set up below.
    s.Par.RadiusTogether = 50;
    // Area 1 has its ear level at 1.20 m over the front edge and 2.70 m over the back edge.
    for (std::size_t c = 1; c <= 4; ++c) {
      // Corners 1 and 2 (c <= 2) form the front edge and get 120 cm; corners 3 and 4 get 270 cm.
      s.Tapi[0].PtEar[c].Z = s.Tapi[0].Pt[c].Z + (c <= 2 ? 120 : 270);
    }
    if (!k->plus) {
      // A second area beyond the front edge, its back corners 20 cm off area 1's front corners,
      // its ears all at 2.70 m.
      TapiRecord &t = s.Tapi[1];
      t = s.Tapi[0];
      const Coord3d a = s.Tapi[0].Pt[1];
      const Coord3d b = s.Tapi[0].Pt[2];
      // Points from corner 4 to corner 1, i.e. across area 1 from its back edge to its front edge
      // in plan. Z is left at 0.
      const Coord3d down{a.X - s.Tapi[0].Pt[4].X, a.Y - s.Tapi[0].Pt[4].Y, 0};
      // Clears every corner of the copy, index 0 included, before the four used corners are set.
      t.Pt = {};
      // Area 2's front corners lie two of area 1's depths beyond a and b, keeping a's and b's Z.
      t.Pt[1] = {a.X + 2 * down.X, a.Y + 2 * down.Y, a.Z};
      t.Pt[2] = {b.X + 2 * down.X, b.Y + 2 * down.Y, b.Z};
      // The offset (12, -16) is sqrt(144 + 256) = 20 cm from b (and from a on the next line). That
      // lies within the 50 cm radius, so "Fasten" joins c to b and d to a.
      t.Pt[3] = {b.X + 12, b.Y - 16, b.Z};
      t.Pt[4] = {a.X + 12, a.Y - 16, a.Z};
      for (std::size_t c = 1; c <= 4; ++c) {
        t.PtEar[c] = {t.Pt[c].X, t.Pt[c].Y, t.Pt[c].Z + 270};
      }
      // -1 marks the slot as in use, the same value the helpers below write. The table shows 0
      // after "Del".
      s.TapiPresent[1] = -1;
    }
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    press(w.controls().get<QPushButton>("Command2", 2));
    press(w.controls().get<QPushButton>("Check1", 4));
    if (k->plus) {
      // "Add" (Check7) shows the "+" buttons on the area's edges; Command26(1) is the one pressed
      // for this case.
      press(w.controls().get<QCheckBox>("Check7"));
      press(w.panels().Command26(1));
    } else {
      press(w.controls().get<QPushButton>("Command9", 2)); // area 2
      ASSERT_EQ(w.selection().CurrentTapi, 1);
      // "Fasten" runs on the current area, area 2, which the ASSERT above pins.
      press(w.controls().get<QPushButton>("Command17"));
    }
    const int cur = w.selection().CurrentTapi;
    // Both paths must leave area 2, at slot 1, as the current area.
    ASSERT_EQ(cur, 1);
    const TapiRecord fastened = s.Tapi[1];
    // The back corners c and d took area 1's front ear heights.
    ASSERT_NEAR(fastened.PtEar[3].Z - fastened.Pt[3].Z, 120, 0.01);
    ASSERT_NEAR(fastened.PtEar[4].Z - fastened.Pt[4].Z, 120, 0.01);
    // Text1(14) and Text1(18) are corner c's boxes in the Zp and Hp rows. Both must read the
    // taken-over 1.20 m.
    EXPECT_EQ(w.controls().get<QLineEdit>("Text1", 14)->text().toStdString(), "1.20 m");
    EXPECT_EQ(w.controls().get<QLineEdit>("Text1", 18)->text().toStdString(), "1.20 m");
    expectBoxesShowTheRecord(w, s, aboveFloor);
  }
}

// A corner dropped on the picture, and a floor height typed while "Heigth" is clear, leave the
// panel showing the area as stored: the ear above the floor follows, and after the drop the
// rectangle too. (A typed box leaves the rectangle boxes alone: they may hold a rectangle being
// typed for "Make".)
TEST(RoomAreaBoxes, AfterACornerMovesTheBoxesShowTheRecord) {
  struct Case {
    const char *what;
    // The user's action for the case, run on the fresh window after the areas panel opens.
    std::function<void(Form8 &)> step;
    bool rectangle; // the rectangle boxes show the moved area
  };
  const Case cases[] = {
      {"corner a dropped on the picture",
       [](Form8 &w) {
         press(w.controls().get<QCheckBox>("Check4")); // "Move"
         QLabel *a = w.panels().Label26(0);
         CanvasWidget &pic = w.picture1();
         // The drop spot is 90 px right of and 70 px below the picture's middle, given in the
         // marker's coordinates for the QTest calls.
         const QPoint to = a->mapFrom(&pic, QPoint(pic.width() / 2 + 90, pic.height() / 2 + 70));
         QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
         QTest::mouseMove(a, to);
         QTest::mouseRelease(a, Qt::LeftButton, Qt::NoModifier, to);
         QCoreApplication::processEvents();
       },
       true},
      {"floor height of corner a typed",
       [](Form8 &w) {
         auto *zo = w.controls().get<QLineEdit>("Text1", 8);
         press(zo);
         // Ctrl+A selects the box's text, so the typed 0.5 replaces it.
         QTest::keyClick(zo, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(zo, QStringLiteral("0.5"));
         QTest::keyClick(zo, Qt::Key_Return);
         QCoreApplication::processEvents();
       },
       false},
  };
  for (const auto &[k, aboveFloor] : {std::pair{&cases[0], false}, std::pair{&cases[0], true},
                                      std::pair{&cases[1], false}, std::pair{&cases[1], true}}) {
    SCOPED_TRACE(k->what);
    RoomStart fresh;
    Form8 &w = fresh.room();
    Scene &s = fresh.app.scene;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    press(w.controls().get<QPushButton>("Command2", 2));
    press(w.controls().get<QPushButton>("Check1", 4));
    const TapiRecord before = s.Tapi[0];
    k->step(w);
    // The drop moves corner a in X and the typed floor height moves it in Z, so the ASSERT accepts
    // a change in either one.
    ASSERT_FALSE(s.Tapi[0].Pt[1].X == before.Pt[1].X && s.Tapi[0].Pt[1].Z == before.Pt[1].Z) << "corner a moved";
    // rectangle is false for the typed case, so only the area boxes are compared; the rectangle
    // boxes may hold unrelated typing.
    expectBoxesShowTheRecord(w, s, aboveFloor, k->rectangle);
  }
}

} // namespace
} // namespace orq

namespace orq {
namespace {

// How many pixels of the picture, with what lies on it, are not the white background.
int drawnPixels(QWidget &picture) {
  // grab() renders the widget together with its children, so markers lying on the picture are
  // counted as well.
  const QImage shot = picture.grab().toImage();
  int n = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      // Every pixel other than pure white counts, whatever its colour.
      n += shot.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    }
  }
  return n;
}

// Open clears the picture before it asks for the file, whichever way the user opens it.
TEST_F(RoomInput, OpenClearsThePictureBeforeItsDialog) {
  // With the arrays' markers shown, the picture has well over 1000 drawn pixels, which the ASSERT
  // checks.
  click(ctl<QPushButton>("Check1", 3)); // the arrays' markers show
  CanvasWidget &pic = room().picture1();
  ASSERT_GT(drawnPixels(pic), 1000);
  std::vector<int> behind;
  // beforeFile runs when the test dialogs are about to ask for a file. Draining events there lets
  // any pending repaint land before the count, as a real dialog's loop would.
  run.dialogs.beforeFile = [&] {
    QCoreApplication::processEvents(); // the dialog's own loop
    behind.push_back(drawnPixels(pic));
  };
  click(ctl<QPushButton>("Command7"));
  // "Plan", its redraw still to come when the menu opens the dialog.
  QTest::mouseClick(ctl<QPushButton>("Command2", 2), Qt::LeftButton);
  ctl<QAction>("MenuOpen")->trigger();
  // One dialog from the button and one from the menu; a missing or extra dialog fails before the
  // counts are read.
  ASSERT_EQ(behind.size(), 2U);
  EXPECT_EQ(behind[0], 0) << "the Open button";
  EXPECT_EQ(behind[1], 0) << "the menu";
  // The test dialogs return no file, so this redraw shows the scene again after the cancelled
  // open.
  QCoreApplication::processEvents();
  EXPECT_GT(drawnPixels(pic), 1000) << "cancelled: the scene is drawn again";
}

} // namespace
} // namespace orq

namespace orq {
namespace {

// Where w lies in the window's client area.
QRect inClient(Form8 &room, QWidget *w) {
  // Maps w's top-left through global coordinates into the central widget's coordinates and keeps
  // w's size, so the rectangle can be compared with the client rect.
  return QRect(room.centralWidget()->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->size());
}

// The window lays itself out for the client area it has, whenever that changes: at every size a
// user meets, the azimuth bar and the status labels lie inside it, the read-out label ends before
// the close button and the EASE button shows its caption whole.
TEST_F(RoomInput, TheWindowFitsTheAreaItGetsAtEverySize) {
  Form8 &w = room();
  // showNormal leaves a maximised or full-screen state, in which resize would not set the window's
  // size.
  w.showNormal();
  const QSize sizes[] = {{1024, 700}, {1600, 930}, {1280, 690}, {1920, 1010}};
  for (const QSize &size : sizes) {
    w.resize(size);
    QCoreApplication::processEvents();
    // The size is reached only if no minimum size of the window or its layout exceeds it.
    EXPECT_EQ(w.size(), size) << "no minimum beyond the working area";
    const QRect client = w.centralWidget()->rect();
    // The static_casts give every element the type QWidget *, so the braced list deduces a single
    // element type.
    for (QWidget *part : {static_cast<QWidget *>(ctl<QScrollBar>("HScroll2")), ctl<QWidget>("Frame12"),
                          static_cast<QWidget *>(ctl<QLabel>("Label1", 0)),
                          static_cast<QWidget *>(ctl<QLabel>("Label1", 2)), ctl<QWidget>("Command14")}) {
      EXPECT_TRUE(client.contains(inClient(w, part))) << part->objectName().toStdString() << " at " << size.width();
    }
    auto *close = ctl<QPushButton>("Command14");
    // Label2 holds the read-out; its right edge must not pass the close button's left edge.
    EXPECT_LE(inClient(w, ctl<QLabel>("Label2")).right(), inClient(w, close).left()) << size.width();
    // The read-out of a right-button drag reads whole, even for the picture's far corner.
    CanvasWidget &pic = room().picture1();
    const QPoint corner(pic.width() - 1, pic.height() - 1);
    // A right-button drag that ends on the last pixel of the picture writes the read-out for the
    // far corner into Label2.
    QTest::mousePress(&pic, Qt::RightButton, Qt::NoModifier, corner - QPoint(5, 5));
    QTest::mouseMove(&pic, corner);
    QTest::mouseRelease(&pic, Qt::RightButton, Qt::NoModifier, corner);
    auto *readOut = ctl<QLabel>("Label2");
    ASSERT_TRUE(readOut->text().startsWith(QStringLiteral("x= ")));
    // The label's contents rect, inside its frame and margins.
    const QRect room = readOut->contentsRect();
    // With word wrap at the label's width and an ample height, the bounding rect gives the height
    // the wrapped text needs. That height must fit the label.
    const QRect text =
        readOut->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, readOut->text());
    EXPECT_LE(text.height(), room.height()) << readOut->text().toStdString() << " at " << size.width();
    auto *ease = ctl<QPushButton>("Command27");
    // At least the size hint's width, so the EASE caption is not clipped.
    EXPECT_GE(ease->width(), ease->sizeHint().width()) << size.width();
    EXPECT_LT(inClient(w, ease).right(), inClient(w, ctl<QLabel>("Label2")).left()) << size.width();
  }
}

// Long names of the selected array and its file end in "…" within the loudspeaker panel and show
// whole in their tooltips; short ones read whole.
TEST_F(RoomInput, TheLoudspeakerPanelMarksNamesCutAtItsEdge) {
  struct Case {
    std::string name, file;
    bool cut;
  };
  // The name of 32 "W"s and the long file name must exceed the labels' width; the short pair must
  // fit.
  const Case cases[] = {{"Main", "/tmp/Front.LLA", false},
                        {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "/tmp/A rather long project file name.LLA", true}};
  for (const Case &c : cases) {
    // Set on array 0 before the panel opens, so the labels are filled from these texts when the
    // click below opens the panel.
    SetSceneText(app.scene.Eme[0].Name, c.name);
    SetSceneText(app.scene.Eme[0].Source, c.file);
    click(ctl<QPushButton>("Check1", 3)); // the panel opens on array 0
    auto *name = ctl<QLabel>("Label8");
    auto *file = ctl<QLabel>("Label13");
    for (QLabel *l : {name, file}) {
      // The trimmed text, ellipsis included, must fit the label's contents width.
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text().trimmed()), l->contentsRect().width()) << c.name;
      // U+2026 is the horizontal ellipsis "…"; it must end the text exactly when cut is expected.
      EXPECT_EQ(l->text().endsWith(QChar(0x2026)), c.cut) << l->text().toStdString();
    }
    // Tooltips always carry the full name and file, cut or not.
    EXPECT_EQ(name->toolTip(), QString::fromStdString(c.name));
    EXPECT_EQ(file->toolTip(), QString::fromStdString(c.file));
    // Check1(3) toggles the panel; closing it here lets the next case's click open it again with
    // the new names.
    click(ctl<QPushButton>("Check1", 3)); // closed again
  }
}

} // namespace
} // namespace orq

namespace orq {
namespace {

// The room window as the table drives it: started afresh for each row.
struct Room {
  // A new RoomStart for each Room, and so for each table row: no row sees another row's scene or
  // window state.
  RoomStart run;
  Application &app = run.app;
  // Same settling as RoomInput::SetUp: active window, then the activation's events drained.
  Room() {
    room().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&room()));
    QCoreApplication::processEvents();
  }
  Form8 &room() { return run.room(); }
  // T defaults to QWidget, so ctl(name) serves rows that only need a widget.
  template <class T = QWidget> T *ctl(const char *name, int index = -1) {
    return room().controls().get<T>(name, index);
  }
  void click(QWidget *w, QPoint at = QPoint()) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
  }
  void click(const char *name, int index = -1) { click(ctl(name, index)); }
  // Ctrl+A selects the box's text so the typed text replaces it. No closing key is pressed;
  // callers add Enter, Tab, Esc or a double click.
  void type(QLineEdit *box, const QString &text) {
    click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
  }
  // Reads the shown text of a label or a line edit. Any other object, or none found (qobject_cast
  // returns null for null), yields "?".
  QString text(const char *name, int index = -1) {
    QObject *o = room().controls().find(QString::fromLatin1(name), index);
    if (auto *l = qobject_cast<QLabel *>(o)) {
      return l->text();
    }
    if (auto *e = qobject_cast<QLineEdit *>(o)) {
      return e->text();
    }
    return QStringLiteral("?");
  }
  // isHidden reports the widget's own hidden flag, so a control inside a closed panel can still
  // read "shown".
  QString shown(QWidget *w) { return w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"); }
  QString shown(const char *name, int index = -1) { return shown(ctl(name, index)); }
  // A second array beside the first, named "Second".
  void secondArray() {
    // Slot 1 becomes a copy of array 0 placed 500 further along X and renamed "Second". -1 marks
    // the slot as in use.
    app.scene.Eme[1] = app.scene.Eme[0];
    app.scene.Eme[1].Pos.X += 500;
    SetSceneText(app.scene.Eme[1].Name, "Second");
    app.scene.EmePresent[1] = -1;
  }
  // A second area 20 m beside the first.
  void secondArea() {
    // Every corner of the copy moves 2000 cm along X; the slot is then marked in use with -1.
    app.scene.Tapi[1] = app.scene.Tapi[0];
    for (Coord3d &p : app.scene.Tapi[1].Pt) {
      p.X += 2000;
    }
    app.scene.TapiPresent[1] = -1;
  }
  int current() const { return run.windows->roomView().selection().CurrentTapi; }
  // Scratch shared by a row's steps: arrange or custom stores a reading in it, and seen reads it
  // back.
  QString before; // what a control showed before the input, when the row needs it
  long drawsBefore = 0;
  // Subscripts Tapi with the current index, so the row must have a current area (not negative).
  TapiRecord &area() { return app.scene.Tapi[static_cast<std::size_t>(current())]; }
};

// QString::number uses its default format: 800 reads "800" and -10 reads "-10", with no trailing
// zeros.
QString n(double v) { return QString::number(v); }

// Selects the branch of drive that delivers a row's input. None leaves the window as arrange left
// it.
enum class In { Click, DClick, Key, Type, Row, Trigger, Hover, Custom, None };

// One event step of the room window: its control, the user's input that raises it and what the
// user then sees.
struct Row {
  const char *step;
  const char *control;
  int index;
  In input;
  int key = 0;   // the key pressed (Key), the key that ends the typing (Type), the list row (Row)
  QString typed; // Type
  std::function<void(Room &)> arrange;
  std::function<QString(Room &)> seen;
  QString expected;
  std::function<void(Room &)> custom = nullptr; // Custom: the input itself
};

void drive(Room &r, const Row &row) {
  // Control names are looked up with the row's index; Custom rows may name something find does not
  // return, so only they may get null.
  QObject *o = r.room().controls().find(QString::fromLatin1(row.control), row.index);
  ASSERT_TRUE(o != nullptr || row.input == In::Custom) << row.control;
  // Null for objects that are not widgets, such as menu actions; the Trigger branch therefore uses
  // o, not w.
  auto *w = qobject_cast<QWidget *>(o);
  switch (row.input) {
  case In::Click:
    r.click(w);
    break;
  case In::DClick:
    QTest::mouseDClick(w, Qt::LeftButton);
    break;
  case In::Key:
    QTest::keyClick(w, static_cast<Qt::Key>(row.key));
    break;
  case In::Type:
    // The row's text replaces the box's content. A key of 0 leaves it typed with no closing key.
    r.type(static_cast<QLineEdit *>(w), row.typed);
    if (row.key != 0) {
      QTest::keyClick(w, static_cast<Qt::Key>(row.key));
    }
    break;
  case In::Row: {
    auto *list = static_cast<QListWidget *>(w);
    // key is the list row here. The click lands on that row's centre in viewport coordinates.
    r.click(list->viewport(), list->visualItemRect(list->item(row.key)).center());
    break;
  }
  case In::Trigger:
    static_cast<QAction *>(o)->trigger();
    break;
  case In::Hover:
    QTest::mouseMove(w, w->rect().center());
    break;
  case In::Custom:
    row.custom(r);
    break;
  case In::None:
    break;
  }
  // One processEvents after every branch, so branches that send events directly let their handlers
  // settle before seen runs.
  QCoreApplication::processEvents();
}

// Drags the thumb of a horizontal scroll bar by dx pixels; what seen shows is taken while the
// button is still down.
QString dragThumb(QScrollBar *bar, int dx, const std::function<QString()> &seen) {
  // Aims at the centre of the thumb itself, not the arrows or the track.
  const QPoint thumb = ScrollBarPartCentre(bar, QStyle::SC_ScrollBarSlider);
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb);
  // The thumb moves in two steps while the button is down, so the bar gets more than one move
  // event during the drag.
  QTest::mouseMove(bar, thumb + QPoint(dx / 2, 0));
  QTest::mouseMove(bar, thumb + QPoint(dx, 0));
  // Read before the release, so a view that changed only when the thumb is let go reads "still".
  const QString during = seen();
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, thumb + QPoint(dx, 0));
  return during;
}

const auto nothing = [](Room &) {};
// Check1's indices, as the table names them: 3 loudspeakers, 4 areas, 7 options, 0 wafers.
const auto spk = [](Room &r) { r.click("Check1", 3); };
const auto areas = [](Room &r) { r.click("Check1", 4); };
const auto opts = [](Room &r) { r.click("Check1", 7); };
const auto wafers = [](Room &r) { r.click("Check1", 0); };
const auto planAreas = [](Room &r) {
  r.click("Command2", 2);
  r.click("Check1", 4);
};
// The second array is placed before the panel opens, so the panel is built with it present.
const auto twoArrays = [](Room &r) {
  r.secondArray();
  r.click("Check1", 3);
};
const auto twoAreas = [](Room &r) {
  r.secondArea();
  r.click("Check1", 4);
};

std::vector<Row> viewRows() {
  // Label1(1) and Label1(2) show the view's two angles, J and Y.
  const auto angles = [](Room &r) { return r.text("Label1", 1) + " " + r.text("Label1", 2); };
  // The window starts at J 70° and Y 50°: Right on HScroll2 gives 71° and Down on VScroll2 gives
  // 49°. "0" resets a pan of 500 to 0. A left drag 30 px to the right makes PanX negative. Each
  // Combo5 or Combo2 row reads the scene parameter that the combo's choice sets.
  return {
      {"HScroll2_Change", "HScroll2", -1, In::Key, Qt::Key_Right, {}, nothing, angles, "J =  71° Y =  50°"},
      {"VScroll2_Change", "VScroll2", -1, In::Key, Qt::Key_Down, {}, nothing, angles, "J =  70° Y =  49°"},
      {"VScroll22_Change",
       "VScroll22",
       -1,
       In::Key,
       Qt::Key_PageUp,
       {},
       nothing,
       [](Room &r) { return n(r.app.scene.Par.Zoom); },
       "900"},
      {"Command2_Click(0) Side", "Command2", 0, In::Click, 0, {}, nothing, angles, "J =  90° Y =  90°"},
      {"Command2_Click(2) Plan", "Command2", 2, In::Click, 0, {}, nothing, angles, "J =  0° Y =  0°"},
      {"Vue_Click(1) End", "Vue", 1, In::Trigger, 0, {}, nothing, angles, "J =  0° Y =  90°"},
      {"Vue_Click(3) Perspektive", "Vue", 3, In::Trigger, 0, {}, nothing, angles, "J =  30° Y =  30°"},
      {"Command1_Click \"0\"",
       "Command1",
       -1,
       In::Click,
       0,
       {},
       [](Room &r) { r.app.scene.Par.PanX = 500; },
       [](Room &r) { return n(r.app.scene.Par.PanX); },
       "0"},
      {"Picture1_MouseMove, right button",
       "Picture1",
       -1,
       In::Custom,
       0,
       {},
       nothing,
       [](Room &r) { return r.text("Label2"); },
       "x=  12\n   ---  y=  24",
       [](Room &r) {
         QWidget *pic = r.ctl("Picture1");
         // A right-button drag from (10, 20) to (12, 24); the read-out must show the release
         // point, 12 and 24.
         QTest::mousePress(pic, Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
         QTest::mouseMove(pic, QPoint(12, 24));
         QTest::mouseRelease(pic, Qt::RightButton, Qt::NoModifier, QPoint(12, 24));
       }},
      {"Picture1_MouseMove, left button, and MouseUp",
       "Picture1",
       -1,
       In::Custom,
       0,
       {},
       nothing,
       [](Room &r) { return r.app.scene.Par.PanX < 0 ? QStringLiteral("panned") : QStringLiteral("still"); },
       "panned",
       [](Room &r) {
         QWidget *pic = r.ctl("Picture1");
         QTest::mousePress(pic, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
         // This first one-pixel move starts the drag, so the 30 px move after it is taken as the
         // pan.
         QTest::mouseMove(pic, QPoint(101, 100)); // the drag takes its start
         QTest::mouseMove(pic, QPoint(130, 100));
         QTest::mouseRelease(pic, Qt::LeftButton, Qt::NoModifier, QPoint(130, 100));
       }},
      {"Combo5_Click",
       "Combo5",
       -1,
       In::Key,
       Qt::Key_Down,
       {},
       nothing,
       [](Room &r) { return n(r.app.scene.Par.Band); },
       "10"},
      {"HScroll2 Scroll: the view follows the thumb",
       "HScroll2",
       -1,
       In::Custom,
       0,
       {},
       nothing,
       [](Room &r) { return r.before; },
       "turned while dragged",
       [](Room &r) {
         r.before = dragThumb(r.ctl<QScrollBar>("HScroll2"), 40, [&r] {
           // The test compares against 70, the azimuth the window starts with; any other value
           // during the drag counts as turned.
           return r.app.scene.Par.Azimuth != 70 ? QStringLiteral("turned while dragged") : QStringLiteral("still");
         });
       }},
      {"Combo5_Click by its open list",
       "Combo5",
       -1,
       In::Custom,
       0,
       {},
       nothing,
       [](Room &r) { return n(r.app.scene.Par.Band) + " " + r.ctl<QComboBox>("Combo5")->currentText(); },
       "20  8000 Hz",
       [](Room &r) {
         auto *combo = r.ctl<QComboBox>("Combo5");
         // Clicking the combo opens its list. pickFromOpenList then picks entry 2 from that open
         // list, which must set Band 20 and show " 8000 Hz".
         r.click(combo);
         ASSERT_TRUE(orq::UserInput::pickFromOpenList(combo, 2));
       }},
      {"Combo2_Click",
       "Combo2",
       -1,
       In::Key,
       Qt::Key_Down,
       {},
       nothing,
       [](Room &r) { return n(r.app.scene.Par.Carefulness); },
       "2"},
  };
}

std::vector<Row> toolBarRows() {
  const auto file = [](Room &r) {
    // Reads the title of the last file dialog the test dialogs recorded; an empty record reads "no
    // dialog".
    return r.run.dialogs.fileSetups.empty() ? QStringLiteral("no dialog")
                                            : QString::fromStdString(r.run.dialogs.fileSetups.back().title);
  };
  const auto backup = [](Room &r) {
    // Looks for insurance.LLC in the run's executable directory, the file the close steps must
    // write in the 3D mode.
    return QFileInfo::exists(r.run.exeDir.path() + QStringLiteral("/insurance.LLC")) ? QStringLiteral("written")
                                                                                     : QStringLiteral("none");
  };
  // Each panel button must show its panel and hide another one already open. Open and Save must
  // ask through a file dialog with the expected title. Closing in the 3D mode must write the
  // insurance file, and outside it must bring the main window back.
  return {
      {"Check1_Click(3) loudspeakers",
       "Check1",
       3,
       In::Click,
       0,
       {},
       nothing,
       [](Room &r) { return r.shown("Frame3") + " " + r.shown(r.room().Option3(0)); },
       "shown shown"},
      {"Check1_Click(0) wafers",
       "Check1",
       0,
       In::Click,
       0,
       {},
       nothing,
       [](Room &r) { return r.shown("FrameNids"); },
       "shown"},
      {"Check1_Click(4) areas",
       "Check1",
       4,
       In::Click,
       0,
       {},
       nothing,
       [](Room &r) { return r.shown("Frame4") + " " + r.shown("Command3"); },
       "shown shown"},
      {"Check1_Click(7) options",
       "Check1",
       7,
       In::Click,
       0,
       {},
       nothing,
       [](Room &r) { return r.shown("Frame6"); },
       "shown"},
      {"Check1_Click(7) released",
       "Check1",
       7,
       In::Click,
       0,
       {},
       opts,
       [](Room &r) { return r.shown("Frame6") + " " + r.shown("Command3"); },
       "hidden hidden"},
      {"Check1_Click(4) after (3): one panel at a time",
       "Check1",
       4,
       In::Click,
       0,
       {},
       spk,
       [](Room &r) { return r.shown("Frame3") + " " + r.shown("Frame4"); },
       "hidden shown"},
      {"Command3_Click \"><\"",
       "Command3",
       -1,
       In::Click,
       0,
       {},
       areas,
       [](Room &r) { return r.shown("Frame4") + " " + r.shown("Command3"); },
       "hidden hidden"},
      {"Command4_Click \"Photo chick\"",
       "Command4",
       -1,
       In::Click,
       0,
       {},
       nothing,
       [](Room &r) { return n(r.run.windows->gallery().NbCliches()); },
       "1"},
      {"Command8_Click \"Photo view\"",
       "Command8",
       -1,
       In::Click,
       0,
       {},
       nothing,
       [](Room &r) { return r.shown(&r.run.windows->gallery()); },
       "shown"},
      {"Command27_Click \"Export areas from EASE\"", "Command27", -1, In::Click, 0, {}, nothing, file, "Open a File"},
      {"MenuCopy_Click",
       "MenuCopy",
       -1,
       In::Trigger,
       0,
       {},
       nothing,
       [](Room &r) {
         // The copied image must have the picture's exact size; any other clipboard content reads
         // "none".
         return QGuiApplication::clipboard()->image().size() == r.ctl("Picture1")->size() ? QStringLiteral("picture")
                                                                                          : QStringLiteral("none");
       },
       "picture"},
      {"MenuInterface_Click",
       "MenuInterface",
       -1,
       In::Trigger,
       0,
       {},
       nothing,
       [](Room &r) {
         // The editor is looked up among the room window's children, so an editor shown elsewhere
         // would not count.
         auto *editor = r.room().findChild<Form7 *>();
         return editor != nullptr && editor->isVisible() ? QStringLiteral("editor") : QStringLiteral("none");
       },
       "editor"},
      {"MenuEdBat_Click",
       "MenuEdBat",
       -1,
       In::Trigger,
       0,
       {},
       nothing,
       [](Room &r) { return r.shown("Frame3") + " " + r.shown(r.room().Option3(0)); },
       "shown shown"},
      {"Command14_MouseMove",
       "Command14",
       -1,
       In::Custom,
       0,
       {},
       nothing,
       [](Room &r) { return r.ctl("Command14")->toolTip(); },
       "Exit",
       [](Room &r) {
         QWidget *close = r.ctl("Command14");
         // A right-button press and move over the close button must leave its tooltip reading
         // "Exit".
         QTest::mousePress(close, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
         QTest::mouseMove(close, QPoint(5, 5));
         QTest::mouseRelease(close, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
       }},
      {"Command14_MouseDown outside the 3D mode",
       "Command14",
       -1,
       In::Custom,
       0,
       {},
       [](Room &r) { r.app.modes.Mode3D = false; },
       [](Room &r) { return r.before; },
       "main icon while pressed, own icon after",
       [](Room &r) {
         auto *close = r.ctl<QPushButton>("Command14");
         // cacheKey changes when a different icon is set, so comparing keys tells the button's own
         // icon from another one.
         const qint64 own = close->icon().cacheKey();
         QTest::mousePress(close, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
         // Read while the button is still held, before the release restores anything.
         const bool pressed = close->icon().cacheKey() != own;
         QTest::mouseRelease(close, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
         r.before = QString::fromLatin1(pressed ? "main icon while pressed" : "own icon while pressed") +
                    QString::fromLatin1(close->icon().cacheKey() == own ? ", own icon after" : ", main icon after");
       }},
      {"Command14_Click in the 3D mode", "Command14", -1, In::Click, 0, {}, nothing, backup, "written"},
      {"Form_Load: the window as it starts, before any input",
       "Combo5",
       -1,
       In::None,
       0,
       {},
       nothing,
       [](Room &r) {
         return r.ctl<QComboBox>("Combo5")->currentText() + ", " + r.ctl<QComboBox>("Combo2")->currentText() + ", " +
                r.shown("Frame4");
       },
       " 1000 Hz, So-so, hidden"},
      {"Form_Unload outside the 3D mode: the main window comes back",
       "MenuClose",
       -1,
       In::Trigger,
       0,
       {},
       [](Room &r) {
         // Mode3D is cleared first, then the room view is shown, so MenuClose takes the path that
         // hides the room and shows form1.
         r.app.modes.Mode3D = false;
         r.run.windows->showRoomView();
       },
       [](Room &r) { return r.shown(&r.room()) + " " + r.shown(&r.run.windows->form1()); },
       "hidden shown"},
      {"MenuClose", "MenuClose", -1, In::Trigger, 0, {}, nothing, backup, "written"},
      {"Command7_Click Open", "Command7", -1, In::Click, 0, {}, nothing, file, "Open a File"},
      {"MenuOpen", "MenuOpen", -1, In::Trigger, 0, {}, nothing, file, "Open a File"},
      {"Command20_Click Save as", "Command20", -1, In::Click, 0, {}, nothing, file, "Save a File"},
      {"MenuSaveAs", "MenuSaveAs", -1, In::Trigger, 0, {}, nothing, file, "Save a File"},
      {"MenuSave",
       "MenuSave",
       -1,
       In::Trigger,
       0,
       {},
       [](Room &r) { r.app.scene.ViaFichierLLC = r.run.temp("saved.llc"); },
       [](Room &r) { return QFileInfo::exists(QString::fromStdString(r.run.temp("saved.llc"))) ? "written" : "none"; },
       "written"},
      {"Timer1_Timer: the drag box follows the view",
       "Timer1",
       -1,
       In::Custom,
       0,
       {},
       [](Room &r) {
         r.click("Command2", 2);
         r.click("Check1", 3);
         // Set straight into the scene with no redraw, so only the timer's next look can notice
         // that the view is no longer the plan view.
         r.app.scene.Par.Elevation = 30; // left as it is until the timer looks
       },
       [](Room &r) { return r.shown("Check3"); },
       "hidden",
       [](Room &r) {
         // The user waits for the timer's next look; the spy, connected after the window, sees the
         // tick once the window's handler has run.
         QSignalSpy tick(&r.room().Timer1, &QTimer::timeout);
         // wait returns once the first timeout arrives, or fails after 30 s.
         EXPECT_TRUE(tick.wait(30000)) << "Timer1 did not tick";
       }},
      {"Command5_Click \"Sound\"",
       "Command5",
       -1,
       In::Click,
       0,
       {},
       nothing,
       [](Room &r) { return r.room().NiveauRef3d ? QStringLiteral("level") : QStringLiteral("none"); },
       "level"},
      {"MenuRun",
       "MenuRun",
       -1,
       In::Trigger,
       0,
       {},
       nothing,
       [](Room &r) { return r.room().NiveauRef3d ? QStringLiteral("level") : QStringLiteral("none"); },
       "level"},
  };
}

std::vector<Row> optionRows() {
  // Check5(3) must set option 3 to 1. Text2(0) and Text5 commit metre texts as centimetres, e.g.
  // "3 m" gives 300. Check6 must set the current wafer's LeafOn to -1. "Apply" must commit a Text5
  // entry that was typed without Enter.
  return {
      {"Check5_Click(3)",
       "Check5",
       3,
       In::Click,
       0,
       {},
       opts,
       [](Room &r) { return n(r.app.scene.Par.Options[3]); },
       "1"},
      {"Check5(4) \"Trapeze\": never shown",
       "Check5",
       4,
       In::None,
       0,
       {},
       opts,
       [](Room &r) { return r.shown("Check5", 4); },
       "hidden"},
      {"FrameRect with HScroll4: never shown",
       "FrameRect",
       -1,
       In::None,
       0,
       {},
       areas,
       [](Room &r) { return r.shown("FrameRect"); },
       "hidden"},
      {"Text2_DblClick(0)",
       "Text2",
       0,
       In::Custom,
       0,
       {},
       opts,
       [](Room &r) { return n(r.app.scene.Par.EarLevel); },
       "200",
       [](Room &r) {
         // The typed "2 m" is committed by the double click alone, since no closing key is
         // pressed; EarLevel must become 200.
         r.type(r.ctl<QLineEdit>("Text2", 0), QStringLiteral("2 m"));
         QTest::mouseDClick(r.ctl("Text2", 0), Qt::LeftButton);
       }},
      {"HScroll5_Change(0)",
       "HScroll5",
       0,
       In::Key,
       Qt::Key_PageUp,
       {},
       [](Room &r) {
         r.click("Check1", 7);
         // Records RefPoint's X and Y as text, so any change to either one reads "moved".
         r.before = n(r.app.scene.Par.RefPoint.X) + " " + n(r.app.scene.Par.RefPoint.Y);
       },
       [](Room &r) {
         const QString now = n(r.app.scene.Par.RefPoint.X) + " " + n(r.app.scene.Par.RefPoint.Y);
         return now != r.before ? QStringLiteral("moved") : QStringLiteral("still");
       },
       "moved"},
      {"Command6_Click(2)",
       "Command6",
       2,
       In::Click,
       0,
       {},
       [](Room &r) {
         r.secondArea();
         // The second area is placed before the options panel opens; Command6(2) must then show "A
         // 2" in Label3.
         r.click("Check1", 7);
       },
       [](Room &r) { return r.text("Label3"); },
       "A 2"},
      {"Text5_KeyPress(0) Enter", "Text5", 0, In::Type, Qt::Key_Return, "3 m", wafers,
       [](Room &r) { return n(r.app.scene.Nids[0].Base.X); }, "300"},
      {"Text5_DblClick(3)",
       "Text5",
       3,
       In::Custom,
       0,
       {},
       wafers,
       [](Room &r) { return n(r.app.scene.Nids[0].Width); },
       "200",
       [](Room &r) {
         // The double click commits the typed width: "2 m" gives 200.
         r.type(r.ctl<QLineEdit>("Text5", 3), QStringLiteral("2 m"));
         QTest::mouseDClick(r.ctl("Text5", 3), Qt::LeftButton);
       }},
      {"VScroll1_Change",
       "VScroll1",
       -1,
       In::Key,
       Qt::Key_Down,
       {},
       [](Room &r) {
         r.click("Check1", 0);
         // A 5 entered into Text5(9) sets the state that VScroll1's Down then acts on. Text5(13)
         // must read 2, with wafer 1 current.
         r.type(r.ctl<QLineEdit>("Text5", 9), QStringLiteral("5"));
         QTest::keyClick(r.ctl("Text5", 9), Qt::Key_Return);
       },
       [](Room &r) { return r.text("Text5", 13) + " " + n(r.room().selection().CurrentWafer); },
       "2 1"},
      {"Check6_Click",
       "Check6",
       -1,
       In::Click,
       0,
       {},
       wafers,
       [](Room &r) {
         // LeafOn is read at the current wafer, so that index must be valid when the row runs.
         return n(r.app.scene.Nids[0].LeafOn[static_cast<std::size_t>(r.room().selection().CurrentWafer)]);
       },
       "-1"},
      {"Command31_Click \"Apply\"",
       "Command31",
       -1,
       In::Click,
       0,
       {},
       [](Room &r) {
         r.click("Check1", 0);
         // Typed without Enter, so only "Apply" can store 400.
         r.type(r.ctl<QLineEdit>("Text5", 0), QStringLiteral("4 m"));
       },
       [](Room &r) { return n(r.app.scene.Nids[0].Base.X); },
       "400"},
  };
}

std::vector<Row> speakerRows() {
  // Trimmed, because the label's text may carry padding around the name.
  const auto name = [](Room &r) { return r.text("Label8").trimmed(); };
  const auto posX = [](Room &r) { return n(r.app.scene.Eme[0].Pos.X); };
  // With two arrays, Option3(1), "next" and "previous" must all end on "Second", so previous from
  // array 0 wraps to the other used slot. Del on one of two arrays frees slot 0 (0) and hides its
  // marker, while Del on the last array keeps it (-1). "add" fills slot 1.
  return {
      {"Option3_Click(1)", "Option3", 1, In::Click, 0, {}, twoArrays, name, "Second"},
      {"Command19_Click(2) next", "Command19", 2, In::Click, 0, {}, twoArrays, name, "Second"},
      {"Command19_Click(0) previous, round the slots", "Command19", 0, In::Click, 0, {}, twoArrays, name, "Second"},
      {"Command12_Click \"Del\"",
       "Command12",
       -1,
       In::Click,
       0,
       {},
       twoArrays,
       [](Room &r) { return n(r.app.scene.EmePresent[0]) + " " + r.shown(r.room().Option3(0)); },
       "0 hidden"},
      {"Command12_Click \"Del\" on the last array",
       "Command12",
       -1,
       In::Click,
       0,
       {},
       spk,
       [](Room &r) { return n(r.app.scene.EmePresent[0]); },
       "-1"},
      {"Command15_Click \"add\"",
       "Command15",
       -1,
       In::Click,
       0,
       {},
       spk,
       [](Room &r) { return n(r.app.scene.EmePresent[1]) + " " + r.shown(r.room().Option3(1)); },
       "-1 shown"},
      {"Check11_Click \"Enabled\"",
       "Check11",
       -1,
       In::Click,
       0,
       {},
       spk,
       [](Room &r) { return n(r.app.scene.Eme[0].OffFlag); },
       "1"},
      {"Check3_Click: the marker drags",
       "Check3",
       -1,
       In::Click,
       0,
       {},
       [](Room &r) {
         r.click("Command2", 2);
         r.click("Check1", 3);
       },
       [](Room &r) {
         // Check3 is a checkable push button; "down" means it stays checked after the click.
         return r.ctl<QPushButton>("Check3")->isChecked() ? QStringLiteral("down") : QStringLiteral("up");
       },
       "down"},
      {"HScroll3_Change(2)",
       "HScroll3",
       2,
       In::Key,
       Qt::Key_PageUp,
       {},
       spk,
       [](Room &r) { return r.text("Text3", 2) + " " + n(r.app.scene.Eme[0].Pos.X); },
       "-0.10 m -10"},
      {"HScroll3_Scroll(2): the array follows the thumb",
       "HScroll3",
       2,
       In::Custom,
       0,
       {},
       spk,
       [](Room &r) { return r.before; },
       "moved while dragged",
       [](Room &r) {
         // A drag of 30 px to the right must move array 0 to a positive X before the button is
         // released.
         r.before = dragThumb(r.ctl<QScrollBar>("HScroll3", 2), 30, [&r] {
           return r.app.scene.Eme[0].Pos.X > 0 ? QStringLiteral("moved while dragged") : QStringLiteral("still");
         });
       }},
      {"Text3_KeyPress(2) Enter", "Text3", 2, In::Type, Qt::Key_Return, "3 m", spk, posX, "300"},
      {"Text3_KeyPress(2) Esc", "Text3", 2, In::Type, Qt::Key_Escape, "9", spk,
       [](Room &r) { return r.text("Text3", 2) + " " + n(r.app.scene.Eme[0].Pos.X); }, "0 m 0"},
      {"Command13_Click \"Wiev Array\"",
       "Command13",
       -1,
       In::Click,
       0,
       {},
       spk,
       [](Room &r) {
         // arrayWindow may be null until the window is opened, which reads "none".
         return r.run.windows->arrayWindow() != nullptr ? r.shown(r.run.windows->arrayWindow())
                                                        : QStringLiteral("none");
       },
       "shown"},
      {"CommandBrowse_Click(0) \"LLA\"",
       "CommandBrowse",
       0,
       In::Click,
       0,
       {},
       spk,
       [](Room &r) { return QString::fromStdString(r.run.dialogs.fileSetups.back().title); },
       "Export from File "},
      {"Command23 \"Edit Array\": hidden, no step",
       "Command23",
       -1,
       In::None,
       0,
       {},
       spk,
       [](Room &r) { return r.shown("Command23"); },
       "hidden"},
      {"Picture1_DragDrop of Option3",
       "Option3",
       0,
       In::Custom,
       0,
       {},
       [](Room &r) {
         r.click("Command2", 2);
         r.click("Check1", 3);
         // Check3 pressed down, so the array's marker can be dragged onto the picture.
         r.click("Check3");
       },
       [](Room &r) { return std::abs(r.app.scene.Eme[0].Pos.Y) < 30 ? QStringLiteral("y = 0") : QStringLiteral("?"); },
       "y = 0",
       [](Room &r) {
         QWidget *pic = r.ctl("Picture1");
         QRadioButton *marker = r.room().Option3(0);
         // 60 px right of the middle at the middle's own height. The array's Y must then stay
         // within 30 of 0.
         const QPoint to = marker->mapFrom(pic, QPoint(pic->width() / 2 + 60, pic->height() / 2));
         QTest::mousePress(marker, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
         QTest::mouseMove(marker, to);
         QTest::mouseRelease(marker, Qt::LeftButton, Qt::NoModifier, to);
       }},
  };
}

std::vector<Row> areaRows() {
  const auto label7 = [](Room &r) { return r.text("Label7"); };
  // Shows the X box's text beside the stored X of corner a, e.g. typed 8 with Enter gives "8 m
  // 800".
  const auto cornerA = [](Room &r) { return r.text("Text1", 0) + " " + n(r.area().Pt[1].X); };
  // Enter, Tab and a double click each commit Text1(0), while Esc on Text1(4) restores what it
  // showed. Text1(23) stores 5 but shows 2, within -2..2. Text1(24) "2" stores shape 8. With
  // "Heigth" ticked, Text1(25) "1.5" sets every Hp box to 1.50 m, empties itself and stores 150 cm
  // above the floor.
  return {
      {"Option4_Click(1)", "Option4", 1, In::Click, 0, {}, twoAreas, label7, "A 2"},
      {"Command9_Click(2) next", "Command9", 2, In::Click, 0, {}, twoAreas, label7, "A 2"},
      {"Command9_Click(0) previous, round the slots", "Command9", 0, In::Click, 0, {}, twoAreas, label7, "A 2"},
      {"Text1_KeyPress(0) Enter", "Text1", 0, In::Type, Qt::Key_Return, "8", areas, cornerA, "8 m 800"},
      {"Text1_LostFocus(0) by Tab", "Text1", 0, In::Type, Qt::Key_Tab, "7", areas, cornerA, "7 m 700"},
      {"Text1_DblClick(0)",
       "Text1",
       0,
       In::Custom,
       0,
       {},
       areas,
       cornerA,
       "6 m 600",
       [](Room &r) {
         r.type(r.ctl<QLineEdit>("Text1", 0), QStringLiteral("6"));
         QTest::mouseDClick(r.ctl("Text1", 0), Qt::LeftButton);
       }},
      {"Text1_GotFocus and Text1_KeyPress(4) Esc", "Text1", 4, In::Type, Qt::Key_Escape, "77",
       [](Room &r) {
         r.click("Check1", 4);
         // The box's text before the typing, so Esc must bring back exactly this text.
         r.before = r.text("Text1", 4);
       },
       [](Room &r) { return r.text("Text1", 4) == r.before ? QStringLiteral("restored") : r.text("Text1", 4); },
       "restored"},
      {"Text1_KeyPress(23) Enter: the camber amount is stored as typed, shown within -2..2", "Text1", 23, In::Type,
       Qt::Key_Return, "5", areas, [](Room &r) { return n(r.area().Excentr) + " " + r.text("Text1", 23); }, "5 2"},
      {"Text1_KeyPress(24) Enter: the camber shape", "Text1", 24, In::Type, Qt::Key_Return, "2", areas,
       [](Room &r) { return n(r.area().Tip); }, "8"},
      {"Text1_KeyPress(25) Enter: the common height above the floor", "Text1", 25, In::Type, Qt::Key_Return, "1.5",
       [](Room &r) {
         r.click("Check1", 4);
         // "Heigth" ticked, which shows Text1(25) and enables the Hp boxes.
         r.click("Check9");
       },
       [](Room &r) {
         return r.text("Text1", 16) + ", " + r.text("Text1", 19) + ", [" + r.text("Text1", 25) + "], " +
                n(r.area().PtEar[1].Z - r.area().Pt[1].Z);
       },
       "1.50 m, 1.50 m, [], 150"},
      {"Text1(20): hidden",
       "Text1",
       20,
       In::None,
       0,
       {},
       areas,
       [](Room &r) { return r.shown("Text1", 20); },
       "hidden"},
      {"Check9_Click \"Heigth\"",
       "Check9",
       -1,
       In::Click,
       0,
       {},
       areas,
       [](Room &r) {
         // Reads whether Text1(25) shows and whether Text1(16) accepts input.
         return r.shown("Text1", 25) + QString::fromLatin1(r.ctl("Text1", 16)->isEnabled() ? " Hp on" : " Hp off");
       },
       "shown Hp on"},
      {"Check7_Click \"Add\"",
       "Check7",
       -1,
       In::Click,
       0,
       {},
       areas,
       [](Room &r) { return r.shown(r.room().panels().Command26(0)); },
       "shown"},
      {"Check4_Click \"Move\"",
       "Check4",
       -1,
       In::Click,
       0,
       {},
       planAreas,
       [](Room &r) { return r.shown(r.room().panels().Label26(0)) + " " + r.shown(r.room().panels().Label27(0)); },
       "shown shown"},
      {"List1_Click \"arc\"", "List1", -1, In::Row, 1, {}, areas, [](Room &r) { return n(r.area().Tip); }, "7"},
      {"Command16_Click \"Make\"",
       "Command16",
       -1,
       In::Custom,
       0,
       {},
       areas,
       [](Room &r) { return n(std::round(r.area().Pt[4].Y - r.area().Pt[1].Y)); },
       "2000",
       [](Room &r) {
         // Text4(0) 90, Text4(1) 0 and Text4(5) 20 m, then "Make". The area must then run 2000 cm
         // from corner a to corner d in Y.
         r.type(r.ctl<QLineEdit>("Text4", 0), QStringLiteral("90"));
         r.type(r.ctl<QLineEdit>("Text4", 1), QStringLiteral("0"));
         r.type(r.ctl<QLineEdit>("Text4", 5), QStringLiteral("20 m"));
         r.click("Command16");
       }},
      {"Command24_Click \"Visi\"",
       "Command24",
       -1,
       In::Custom,
       0,
       {},
       areas,
       [](Room &r) {
         Form8Panels &p = r.room().panels();
         // The band drawn by Line4(2) must end away from Line2(2)'s end, while the area keeps its
         // shape, so "Visi" previews without making the area.
         return QString::fromLatin1(p.Line4(2)->to() != p.Line2(2)->to() ? "band moved" : "band still") +
                QString::fromLatin1(std::round(r.area().Pt[4].Y - r.area().Pt[1].Y) == 2000 ? ", area made"
                                                                                            : ", area kept");
       },
       "band moved, area kept",
       [](Room &r) {
         r.type(r.ctl<QLineEdit>("Text4", 0), QStringLiteral("90"));
         r.type(r.ctl<QLineEdit>("Text4", 1), QStringLiteral("0"));
         r.type(r.ctl<QLineEdit>("Text4", 5), QStringLiteral("20 m"));
         r.click("Command24");
       }},
      {"Text4_KeyPress(5) Esc", "Text4", 5, In::Type, Qt::Key_Escape, "33", areas,
       [](Room &r) { return r.text("Text4", 5); }, "1 m"},
      {"Text4_GotFocus, Text4_KeyPress Enter and Text4_DblClick(5): nothing",
       "Text4",
       5,
       In::Custom,
       0,
       {},
       areas,
       [](Room &r) { return r.text("Text4", 5) + (r.drawsBefore == r.room().drawsDone() ? " undrawn" : " drawn"); },
       "30 undrawn",
       [](Room &r) {
         r.type(r.ctl<QLineEdit>("Text4", 5), QStringLiteral("30"));
         QCoreApplication::processEvents();
         // The draw count is taken after the typing has settled, so only Enter and the double
         // click can raise it.
         r.drawsBefore = r.room().drawsDone();
         QTest::keyClick(r.ctl("Text4", 5), Qt::Key_Return);
         // Neither Enter nor the double click may redraw; the box keeps the "30" typed into it.
         QTest::mouseDClick(r.ctl("Text4", 5), Qt::LeftButton);
       }},
      {"Command10_Click \"Del\"",
       "Command10",
       -1,
       In::Click,
       0,
       {},
       twoAreas,
       [](Room &r) { return n(r.app.scene.TapiPresent[0]) + " " + r.text("Label7"); },
       "0 A 2"},
      {"Command26_Click(2) \"+\"",
       "Command26",
       2,
       In::Custom,
       0,
       {},
       areas,
       [](Room &r) { return n(r.app.scene.TapiPresent[1]) + " " + r.text("Label7"); },
       "-1 A 2",
       [](Room &r) {
         r.click("Check7");
         // "Add" shows the "+" buttons, which this row needs before Command26(2) can be pressed.
         r.click(r.room().panels().Command26(2));
       }},
      {"Command17_Click \"Fasten\": a corner within the snap radius joins its neighbour",
       "Command17",
       -1,
       In::Custom,
       0,
       {},
       [](Room &r) {
         r.app.scene.Par.RadiusTogether = 50;
         r.secondArea();
         TapiRecord &far = r.app.scene.Tapi[1];
         // Area 2's corner a sits 5 cm from area 1's corner b, inside the 50 cm radius, so
         // "Fasten" must bring the difference to 0.
         far.Pt[1] = r.app.scene.Tapi[0].Pt[2];
         far.Pt[1].X += 5;
         r.click("Check1", 4);
         // "next" from area 1 makes area 2 current; "Fasten" works on the current area.
         r.click("Command9", 2); // area 2 is the current one
       },
       [](Room &r) { return n(r.area().Pt[1].X - r.app.scene.Tapi[0].Pt[2].X); },
       "0",
       [](Room &r) { r.click("Command17"); }},
      {"Picture1_DragOver and Picture1_DragDrop of Label26(0)",
       "Label26",
       0,
       In::Custom,
       0,
       {},
       [](Room &r) {
         planAreas(r);
         // "Move" ticked in plan view, which shows the corner markers.
         r.click("Check4");
       },
       [](Room &r) {
         return r.area().Pt[1].X > 0 && r.area().Pt[1].Y < 0 ? QStringLiteral("moved") : QStringLiteral("?");
       },
       "moved",
       [](Room &r) {
         QWidget *pic = r.ctl("Picture1");
         QLabel *a = r.room().panels().Label26(0);
         // 90 px right of and 70 px below the middle, as in the RoomInput tests. Corner a must
         // land at a positive X and a negative Y.
         const QPoint to = a->mapFrom(pic, QPoint(pic->width() / 2 + 90, pic->height() / 2 + 70));
         QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
         QTest::mouseMove(a, to);
         QTest::mouseRelease(a, Qt::LeftButton, Qt::NoModifier, to);
       }},
  };
}

TEST(RoomWindowTable, EveryEventStepAnswersTheUsersInput) {
  std::vector<Row> rows = viewRows();
  // Each entry is a function that builds its group of rows; all groups are appended after the view
  // rows into one table.
  for (auto *more : {toolBarRows, optionRows, speakerRows, areaRows}) {
    const std::vector<Row> part = more();
    rows.insert(rows.end(), part.begin(), part.end());
  }
  for (const Row &row : rows) {
    SCOPED_TRACE(row.step);
    // A new Room for each row, so every row starts from a freshly started window and scene.
    Room r;
    row.arrange(r);
    drive(r, row);
    // Compared as standard strings, so a failure prints both texts next to the row's step name.
    EXPECT_EQ(row.seen(r).toStdString(), row.expected.toStdString()) << row.step;
  }
}

} // namespace
} // namespace orq
