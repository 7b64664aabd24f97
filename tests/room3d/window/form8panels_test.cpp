/*
 * These tests drive the room window's side panels the way a user would and check the scene records
 * and the picture that result. Controls are found by name and index, then clicked, filled in, or
 * sent synthetic key, focus and mouse events. The tests then check the areas (Tapi), arrays (Eme),
 * stack (Nids) and options (Par), and where the picture shows markers and lines. Each test gets a
 * fresh RoomStart, which has already opened the room window in three-dimensional mode. The picture
 * positions are compared in pixels by projecting room points with Projection3d, using the scene's
 * Par and the picture canvas's size. Many steps call processEvents because redraws only take
 * effect once the event queue runs.
 */
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/palette.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "room3d/core/projection.h"
#include "room3d/form8.h"
#include "room3d/form8lines.h"
#include "room3d/form8panels.h"
#include "tests/room3d/window/room_start.h"
#include "ui/canvaswidget.h"
#include "views/form4.h"

namespace orq {
namespace {

// The program started in the three-dimensional mode: the room window on the converted project.
class RoomPanelsTest : public ::testing::Test {
protected:
  // RoomStart owns the application, the scripted dialogs and the windows; the references below
  // alias its members, so they are valid only while this fixture object lives.
  RoomStart run;
  Application &app = run.app;
  ScriptedDialogs &dialogs = run.dialogs;
  std::unique_ptr<ApplicationWindows> &windows = run.windows;

  // Flushes whatever events RoomStart left queued, so each test starts on a settled window and
  // draw counts taken later are not inflated by startup work.
  void SetUp() override { QCoreApplication::processEvents(); }
  Form8 &room() { return run.room(); }
  // Looks a control up by its name and index; the default of -1 is passed through unchanged for
  // controls addressed without an index.
  template <class T> T *ctl(const char *name, int index = -1) { return room().controls().get<T>(name, index); }
  // Counts slots 0 to kLastTapi inclusive whose present flag is non-zero; these tests mark present
  // areas with -1, so any non-zero value counts as present.
  int presentAreas() const {
    int n = 0;
    for (int i = 0; i <= kLastTapi; ++i) {
      n += app.scene.TapiPresent[i] != 0 ? 1 : 0;
    }
    return n;
  }
  void enter(QLineEdit *box, const QString &text) {
    // setText sends no key events, so the panel's key filter never sees these characters; text
    // such as "5 m" reaches the box whole, and only Return triggers the commit.
    box->setText(text);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &key);
  }
  // Where the picture shows the room point p now.
  QPoint onPicture(const Coord3d &p) {
    // A fresh cache on every call makes the result depend only on the current Par and canvas size,
    // so projections taken after a view change or a redraw are not stale.
    ProjectionCache cache;
    const Canvas &pic = room().picture1().canvas();
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t depth = 0;
    // A point that fails to project fails the test, yet the call still returns whatever x and y
    // then hold.
    EXPECT_TRUE(Projection3d(app.scene.Par, cache, pic.WidthPx(), pic.HeightPx(), p, x, y, depth));
    return {x, y};
  }
  // Line i of the edges d-a, a-b, b-c, c-d over the corners a, b, c, d.
  void expectEdges(MarkerLine *(Form8Panels::*line)(int) const, const std::array<Coord3d, 4> &corners,
                   const char *what) {
    for (int i = 0; i < 4; ++i) {
      MarkerLine *l = (room().panels().*line)(i);
      EXPECT_EQ(l->from(), onPicture(corners[static_cast<std::size_t>((i + 3) % 4)])) << what << " " << i;
      EXPECT_EQ(l->to(), onPicture(corners[static_cast<std::size_t>(i)])) << what << " " << i;
    }
  }
  // Pt[1] to Pt[4] are the four corners a to d; Pt[0], Pt[5] and Pt[6] are left out here.
  std::array<Coord3d, 4> cornersOf(const TapiRecord &t) { return {t.Pt[1], t.Pt[2], t.Pt[3], t.Pt[4]}; }
  void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const QPointF global = w->mapToGlobal(QPointF(at));
    // The changed button is always the left one; callers pass NoButton as the held buttons on
    // release, since nothing is still pressed at that point.
    QMouseEvent e(type, QPointF(at), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
};

TEST_F(RoomPanelsTest, LoudspeakerPanelAddsAnArrayAndMovesItFromItsBox) {
  // Check1 index 3 opens the loudspeaker panel, where array 0 is present (-1) from the start.
  ctl<QPushButton>("Check1", 3)->click();
  ASSERT_EQ(app.scene.EmePresent[0], -1);
  EXPECT_FALSE(ctl<QLabel>("Label8")->text().isEmpty());
  ctl<QPushButton>("Command15")->click(); // "add"
  ASSERT_NE(app.scene.EmePresent[1], 0);
  EXPECT_FALSE(room().Option3(1)->isHidden());
  EXPECT_TRUE(room().Option3(1)->isChecked());
  // The added array is placed 100 units along X from array 0.
  EXPECT_FLOAT_EQ(app.scene.Eme[1].Pos.X, app.scene.Eme[0].Pos.X + 100);
  const long draws = room().drawsDone();
  enter(ctl<QLineEdit>("Text3", 2), QStringLiteral("5 m"));
  // Positions are held in centimetres: "5 m" commits as 500, and the X slider shows the same
  // value.
  EXPECT_FLOAT_EQ(app.scene.Eme[1].Pos.X, 500);
  EXPECT_EQ(ctl<QScrollBar>("HScroll3", 2)->value(), 500);
  QCoreApplication::processEvents();
  // The commit queues exactly one redraw, which only runs once events are processed.
  EXPECT_EQ(room().drawsDone(), draws + 1);
  // The slider moves the array too; "Del" removes it and selects the one left.
  ctl<QScrollBar>("HScroll3", 3)->setValue(-250);
  EXPECT_FLOAT_EQ(app.scene.Eme[1].Pos.Y, -250);
  ctl<QPushButton>("Command12")->click();
  EXPECT_EQ(app.scene.EmePresent[1], 0);
  EXPECT_TRUE(room().Option3(1)->isHidden());
}

TEST_F(RoomPanelsTest, WievArrayOpensTheArrayWindow) {
  ctl<QPushButton>("Check1", 3)->click();
  ASSERT_EQ(windows->arrayWindow(), nullptr);
  ctl<QPushButton>("Command13")->click();
  ASSERT_NE(windows->arrayWindow(), nullptr);
  EXPECT_FALSE(windows->arrayWindow()->isHidden());
}

TEST_F(RoomPanelsTest, AreasPanelShowsTheAreaAndItsBoxesCommit) {
  ctl<QPushButton>("Check1", 4)->click();
  ASSERT_GT(presentAreas(), 0);
  // The areas panel selects an area on opening; -1 would mean none is selected.
  const int cur = room().selection().CurrentTapi;
  ASSERT_GE(cur, 0);
  EXPECT_FALSE(ctl<QLabel>("Label7")->text().isEmpty());
  EXPECT_FALSE(ctl<QLineEdit>("Text1", 0)->text().isEmpty());
  enter(ctl<QLineEdit>("Text1", 0), QStringLiteral("12.34 m"));
  // "12.34 m" becomes 1234 in corner a's X.
  EXPECT_NEAR(app.scene.Tapi[cur].Pt[1].X, 1234, 0.01);
  // Esc gives the box back the text it had when it got the focus.
  const QString y = ctl<QLineEdit>("Text1", 4)->text();
  // Sending FocusIn directly is what makes the box record its current text, which is the value Esc
  // later restores.
  QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(ctl<QLineEdit>("Text1", 4), &in);
  ctl<QLineEdit>("Text1", 4)->setText(QStringLiteral("77"));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(ctl<QLineEdit>("Text1", 4), &esc);
  EXPECT_EQ(ctl<QLineEdit>("Text1", 4)->text(), y);
}

TEST_F(RoomPanelsTest, AreaMarkersCarryTheAreaNumberCountedFromOne) {
  // Copies area 0 into slot 15 and marks it present, so both slot 0 and slot 15 have markers.
  app.scene.Tapi[15] = app.scene.Tapi[0];
  app.scene.TapiPresent[15] = -1;
  ctl<QPushButton>("Check1", 4)->click();
  QCoreApplication::processEvents();
  ASSERT_NE(app.scene.TapiPresent[0], 0);
  for (int n : {0, 15}) {
    QRadioButton *marker = room().panels().Option4(n);
    // Captions count from one: slot 0 shows "A1" and slot 15 shows "A16".
    const QString name = QStringLiteral("A%1").arg(n + 1);
    EXPECT_FALSE(marker->isHidden()) << n;
    EXPECT_EQ(marker->text(), name);
    EXPECT_EQ(marker->toolTip(), name);
    // The marker must be at least as wide as its size hint, so a two-digit caption such as "A16"
    // is not clipped.
    EXPECT_GE(marker->width(), marker->sizeHint().width()) << "the whole caption shows";
  }
}

TEST_F(RoomPanelsTest, ChangeAreaceTakesTheReferenceMarkerToTheNextArea) {
  app.scene.Tapi[15] = app.scene.Tapi[0];
  for (std::size_t k = 1; k <= 4; ++k) {
    // Shifting every corner of the copy by 800 in X gives area 15 a reference point elsewhere on
    // the picture, so the marker has to move visibly.
    app.scene.Tapi[15].Pt[k].X += 800;
  }
  app.scene.TapiPresent[15] = -1;
  room().DessinTotale();
  QCoreApplication::processEvents();
  QLabel *marker = room().Image1();
  const QPoint before = marker->geometry().center();
  int last = room().selection().RefTapi;
  // Each click must change RefTapi; the ASSERT stops the loop as soon as a click fails to move it.
  do {
    ctl<QPushButton>("Command6", 2)->click();
    ASSERT_NE(room().selection().RefTapi, last) << "the next present area";
    last = room().selection().RefTapi;
  } while (last != 15);
  // The label shows "A" followed by slot 15 plus one, formatted by PlainNumber.
  EXPECT_EQ(ctl<QLabel>("Label3")->text().toStdString(), "A" + PlainNumber(16.0));
  const QPoint at = onPicture(app.scene.Par.RefPoint);
  EXPECT_NE(at, before);
  // The reference marker's centre must lie within 1 pixel of the projected RefPoint.
  EXPECT_NEAR(marker->geometry().center().x(), at.x(), 1);
  EXPECT_NEAR(marker->geometry().center().y(), at.y(), 1);
}

// Number boxes take digits, ".", "-" and turn "," into "."; letters and blanks are dropped. The
// stack's name box and the options panel's boxes take any key.
TEST_F(RoomPanelsTest, NumberBoxesFilterTheKeysTyped) {
  ctl<QPushButton>("Check1", 4)->click();
  // Each character goes in as a key with Key_unknown, so only its text matters to the box's
  // filter; the box is cleared first so earlier contents do not mix in.
  const auto type = [](QLineEdit *box, const QString &keys) {
    box->clear();
    for (const QChar ch : keys) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &key);
    }
    return box->text();
  };
  // Under the filter, "-1,5 mx" should become "-1.5": the comma turns into a dot, and the blank,
  // "m" and "x" are dropped.
  const QString typed = QStringLiteral("-1,5 mx");
  for (const auto &[name, index] : std::vector<std::pair<const char *, int>>{
           {"Text1", 0}, {"Text1", 23}, {"Text3", 2}, {"Text4", 5}, {"Text5", 3}, {"Text5", 17}}) {
    EXPECT_EQ(type(ctl<QLineEdit>(name, index), typed), QStringLiteral("-1.5")) << name << " " << index;
  }
  EXPECT_EQ(type(ctl<QLineEdit>("Text5", 18), typed), typed);
  EXPECT_EQ(type(ctl<QLineEdit>("Text2", 0), typed), typed);
}

// Choosing an area derives it again, which marks its points 0, 5 and 6 (palette colour 4) with
// their numbers; they stay on the picture until the next whole redraw. Area 15 is a trapeze: its
// flag's option box redraws the picture before the points are marked.
TEST_F(RoomPanelsTest, ChoosingAnAreaMarksItsNumberedPoints) {
  app.scene.Tapi[15] = app.scene.Tapi[0];
  for (std::size_t k = 1; k <= 4; ++k) {
    app.scene.Tapi[15].Pt[k].X += 800;
  }
  // Setting Options[4] to 1 is what makes area 15 the trapeze described above.
  app.scene.Tapi[15].Options[4] = 1;
  app.scene.TapiPresent[15] = -1;
  room().Command2_Click(2); // plan
  ctl<QPushButton>("Check1", 4)->click();
  QCoreApplication::processEvents();
  const Canvas &pic = room().picture1().canvas();
  // Returns how many of the area's points 0, 5 and 6 have Palette16[4] at their projected pixel; 3
  // means all three are marked.
  const auto marked = [&](int n) {
    int points = 0;
    for (std::size_t k : {0, 5, 6}) {
      const QPoint at = onPicture(app.scene.Tapi[n].Pt[k]);
      points += pic.Point(at.x(), at.y()) == Palette16[4] ? 1 : 0;
    }
    return points;
  };
  const auto choose = [&](QAbstractButton *b, int n) {
    b->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(room().selection().CurrentTapi, n);
    EXPECT_EQ(marked(n), 3) << "area " << n;
  };
  int last = room().selection().CurrentTapi;
  // Steps ">" until area 15 is current; each step must change the selection, or the ASSERT ends
  // the test.
  while (last != 15) {
    ctl<QPushButton>("Command9", 2)->click(); // ">"
    QCoreApplication::processEvents();
    ASSERT_NE(room().selection().CurrentTapi, last);
    last = room().selection().CurrentTapi;
  }
  EXPECT_EQ(marked(15), 3);
  int previous = 14;
  // Scans down from slot 14 for the nearest present area; the scan stops at slot 0 without
  // checking it.
  while (previous > 0 && app.scene.TapiPresent[previous] == 0) {
    --previous;
  }
  choose(ctl<QPushButton>("Command9", 0), previous); // "<"
  choose(room().panels().Option4(15), 15);
  // Choosing area 15 redraws the picture before its points are marked, so the marks left by the
  // previous area are gone.
  EXPECT_EQ(marked(previous), 0) << "the trapeze flag's redraw came first";
  EXPECT_FALSE(ctl<QLineEdit>("Text4", 7)->isHidden()) << "the trapeze's \"Base\" box";
  room().DessinTotale();
  QCoreApplication::processEvents();
  EXPECT_EQ(marked(15), 0) << "a whole redraw takes them away";
}

TEST_F(RoomPanelsTest, PlusButtonsOverThePictureAddAFastenedArea) {
  ctl<QPushButton>("Check1", 4)->click();
  ASSERT_GT(presentAreas(), 0);
  const int before = presentAreas();
  // Ticking "Add" shows the plus buttons over the picture; Command26 index 1 is one of them.
  ctl<QCheckBox>("Check7")->click(); // "Add"
  QCoreApplication::processEvents();
  Form8Panels &p = room().panels();
  ASSERT_FALSE(p.Command26(1)->isHidden());
  p.Command26(1)->click();
  EXPECT_EQ(presentAreas(), before + 1);
  const int added = room().selection().CurrentTapi;
  // rfind with a start position of 0 is a prefix test: the new area's name must begin with "+A".
  EXPECT_EQ(SceneText(app.scene.Tapi[added].Name).rfind("+A", 0), 0u);
  QCoreApplication::processEvents();
  EXPECT_FALSE(p.Option4(added)->isHidden());
  // Saves a picture of the window to the test output folder for a person to inspect; nothing is
  // asserted about it.
  room().grab().save(QString::fromUtf8(ORQ_TEST_OUTPUT) + QStringLiteral("/orq-room-panels-widget.png"));
}

TEST_F(RoomPanelsTest, DraggingAnEdgeLabelMovesTheAreaOnlyWhenDroppedOnThePicture) {
  room().Command2_Click(2); // plan: "Move" can be ticked
  ctl<QPushButton>("Check1", 4)->click();
  ASSERT_GT(presentAreas(), 0);
  const int cur = room().selection().CurrentTapi;
  ctl<QCheckBox>("Check4")->click(); // "Move"
  QCoreApplication::processEvents();
  QLabel *ab = room().panels().Label27(1);
  ASSERT_FALSE(ab->isHidden());
  const TapiRecord was = app.scene.Tapi[cur];
  CanvasWidget &pic = room().picture1();
  const QPoint centre(pic.width() / 2, pic.height() / 2);
  // Dropped off the picture: nothing is committed.
  mouse(ab, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
  mouse(ab, QEvent::MouseMove, ab->mapFrom(&pic, centre), Qt::LeftButton);
  EXPECT_EQ(app.scene.Tapi[cur].Pt[1].X, was.Pt[1].X) << "a drag over the picture stores nothing";
  EXPECT_NE(ab->graphicsEffect(), nullptr) << "the dragged label turns invisible";
  // (-50, -50) in picture coordinates lies outside the picture, so this release counts as a drop
  // off it.
  mouse(ab, QEvent::MouseButtonRelease, ab->mapFrom(&pic, QPoint(-50, -50)), Qt::NoButton);
  EXPECT_EQ(app.scene.Tapi[cur].Pt[1].X, was.Pt[1].X);
  QCoreApplication::processEvents();
  EXPECT_NE(ab->graphicsEffect(), nullptr) << "invisible until the markers are redrawn";
  // Dropped on the picture's middle: edge a-b has its midpoint at the room origin (plan, no pan).
  mouse(ab, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
  mouse(ab, QEvent::MouseMove, ab->mapFrom(&pic, centre), Qt::LeftButton);
  mouse(ab, QEvent::MouseButtonRelease, ab->mapFrom(&pic, centre), Qt::NoButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(ab->graphicsEffect(), nullptr) << "the drop's redraw shows the label again";
  const TapiRecord &now = app.scene.Tapi[cur];
  // After a drop at the picture's centre, the midpoint of edge a-b must be within 30 units of the
  // origin.
  EXPECT_NEAR((now.Pt[1].X + now.Pt[2].X) / 2, 0, 30);
  EXPECT_NEAR((now.Pt[1].Y + now.Pt[2].Y) / 2, 0, 30);
  EXPECT_EQ(now.Pt[3].X, was.Pt[3].X) << "the far corners stay";
}

TEST_F(RoomPanelsTest, DraggingTheArrayMarkerMovesTheArrayInPlanOnly) {
  room().Command2_Click(2); // plan
  ctl<QPushButton>("Check1", 3)->click();
  ASSERT_TRUE(room().Option3(0)->isChecked());
  ASSERT_FALSE(ctl<QPushButton>("Check3")->isHidden());
  ctl<QPushButton>("Check3")->click(); // "To enable to move"
  QCoreApplication::processEvents();
  const EmeRecord was = app.scene.Eme[0];
  CanvasWidget &pic = room().picture1();
  // The target is 40 pixels right of the centre, so X must change while Y stays near the middle
  // row.
  const QPoint at(pic.width() / 2 + 40, pic.height() / 2);
  QRadioButton *marker = room().Option3(0);
  mouse(marker, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
  mouse(marker, QEvent::MouseMove, marker->mapFrom(&pic, at), Qt::LeftButton);
  mouse(marker, QEvent::MouseButtonRelease, marker->mapFrom(&pic, at), Qt::NoButton);
  const EmeRecord &now = app.scene.Eme[0];
  EXPECT_NE(now.Pos.X, was.Pos.X);
  EXPECT_NEAR(now.Pos.Y, 0, 30) << "the picture's middle row is y = 0 in plan";
  EXPECT_EQ(now.Pos.Z, was.Pos.Z) << "the height box was not dragged";
}

TEST_F(RoomPanelsTest, StackPanelCommitsABoxAndDrawsTheStack) {
  // Check1 index 0 opens the stack panel, held in the FrameNids group box.
  ctl<QPushButton>("Check1", 0)->click();
  EXPECT_FALSE(ctl<QGroupBox>("FrameNids")->isHidden());
  EXPECT_FALSE(ctl<QLineEdit>("Text5", 3)->text().isEmpty());
  // A typed "3" in Text5 index 7 commits as the stack's CellsWidth.
  enter(ctl<QLineEdit>("Text5", 7), QStringLiteral("3"));
  EXPECT_EQ(app.scene.Nids[0].CellsWidth, 3);
  // "Source Wafers" draws the stack instead of the arrays.
  ctl<QPushButton>("Check1", 7)->click();
  const long draws = room().drawsDone();
  // Check5 index 5 sets Par.Options[5] and queues one redraw.
  ctl<QCheckBox>("Check5", 5)->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(room().drawsDone(), draws + 1);
  EXPECT_NE(app.scene.Par.Options[5], 0);
}

TEST_F(RoomPanelsTest, EdgeLinesLieOnTheCurrentAreaWhileTheAreasPanelIsOpen) {
  for (int i = 0; i < 4; ++i) {
    // The named controls and the panel's accessors must return the same line objects, so either
    // way of finding them can be used.
    EXPECT_EQ(ctl<QWidget>("Line2", i), room().panels().Line2(i));
    EXPECT_EQ(ctl<QWidget>("Line4", i), room().panels().Line4(i));
    EXPECT_TRUE(room().panels().Line2(i)->isHidden());
  }
  ctl<QPushButton>("Check1", 4)->click();
  QCoreApplication::processEvents();
  const int cur = room().selection().CurrentTapi;
  ASSERT_GE(cur, 0);
  expectEdges(&Form8Panels::Line2, cornersOf(app.scene.Tapi[cur]), "Line2");
  expectEdges(&Form8Panels::Line4, cornersOf(app.scene.Tapi[cur]), "Line4");
  for (int i = 0; i < 4; ++i) {
    const MarkerLine *edge = room().panels().Line2(i);
    const MarkerLine *band = room().panels().Line4(i);
    EXPECT_FALSE(edge->isHidden());
    EXPECT_FALSE(band->isHidden());
    // Edge a-b (i = 1) is cyan and drawn with an XOR pen; the other three edges are magenta. All
    // four are 3 pixels wide. The band lines are dotted magenta.
    EXPECT_EQ(edge->lineWidth(), 3);
    EXPECT_EQ(edge->colour(), i == 1 ? QColor(0, 192, 192) : QColor(255, 0, 255)) << i;
    EXPECT_EQ(edge->xorPen(), i == 1) << i;
    EXPECT_EQ(band->style(), Qt::DotLine);
    EXPECT_EQ(band->colour(), QColor(255, 0, 255));
  }
  // The next area: the lines go with it. Closing the panel hides them.
  ctl<QPushButton>("Command9", 2)->click();
  QCoreApplication::processEvents();
  expectEdges(&Form8Panels::Line2, cornersOf(app.scene.Tapi[room().selection().CurrentTapi]), "next area");
  ctl<QPushButton>("Check1", 4)->click();
  QCoreApplication::processEvents();
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(room().panels().Line2(i)->isHidden());
    EXPECT_TRUE(room().panels().Line4(i)->isHidden());
  }
}

TEST_F(RoomPanelsTest, RubberBandFollowsACornerDragAndShowsTheRectangleOfVisi) {
  room().Command2_Click(2); // plan
  ctl<QPushButton>("Check1", 4)->click();
  const int cur = room().selection().CurrentTapi;
  ASSERT_GE(cur, 0);
  ctl<QCheckBox>("Check4")->click(); // "Move"
  QCoreApplication::processEvents();
  const TapiRecord was = app.scene.Tapi[cur];
  Form8Panels &p = room().panels();
  CanvasWidget &pic = room().picture1();
  // Corner a dragged: the end of d-a and the start of a-b follow the mouse, the rest stays.
  const QPoint at(pic.width() / 2 + 30, pic.height() / 2 + 20);
  QLabel *a = p.Label26(0);
  mouse(a, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
  mouse(a, QEvent::MouseMove, a->mapFrom(&pic, at), Qt::LeftButton);
  EXPECT_NEAR(p.Line4(0)->to().x(), at.x(), 1);
  EXPECT_NEAR(p.Line4(0)->to().y(), at.y(), 1);
  EXPECT_EQ(p.Line4(1)->from(), p.Line4(0)->to());
  EXPECT_EQ(p.Line4(0)->from(), p.Line2(0)->from());
  EXPECT_EQ(p.Line4(1)->to(), p.Line2(1)->to());
  for (int i : {2, 3}) {
    EXPECT_EQ(p.Line4(i)->from(), p.Line2(i)->from()) << i;
    EXPECT_EQ(p.Line4(i)->to(), p.Line2(i)->to()) << i;
  }
  expectEdges(&Form8Panels::Line2, cornersOf(was), "Line2 during the drag");
  // Dropped off the picture: nothing is stored and the band stays where the drag left it.
  mouse(a, QEvent::MouseButtonRelease, a->mapFrom(&pic, QPoint(-50, -50)), Qt::NoButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(app.scene.Tapi[cur].Pt[1].X, was.Pt[1].X);
  EXPECT_EQ(p.Line4(1)->from(), p.Line4(0)->to());
  // After an off-picture drop the band stays displaced rather than snapping back; only a redraw
  // restores it.
  EXPECT_NE(p.Line4(0)->to(), p.Line2(0)->to());

  // "Visi": the band shows the rectangle typed, the area keeps its corners.
  const char *rect[8] = {"90", "0", "0 m", "5 m", "0 m", "10 m", "8 m", "8 m"};
  for (int i = 0; i < 8; ++i) {
    ctl<QLineEdit>("Text4", i)->setText(QString::fromLatin1(rect[i]));
  }
  ctl<QPushButton>("Command24")->click();
  expectEdges(&Form8Panels::Line4, {{{400, 500, 0}, {-400, 500, 0}, {-400, 1500, 0}, {400, 1500, 0}}}, "Visi");
  EXPECT_EQ(app.scene.Tapi[cur].Pt[3].Y, was.Pt[3].Y);
  // The next redraw puts the band back on the area's own edges.
  room().DessinTotale();
  QCoreApplication::processEvents();
  // A whole redraw puts the band back on the stored corners, which "Visi" left untouched.
  expectEdges(&Form8Panels::Line4, cornersOf(was), "after the redraw");
}

// "Make" moves the floor corners; the ear-level outline goes along in plan. Its heights stay as
// typed while "Heigth" is clear and keep their height above the floor while it is ticked.
TEST_F(RoomPanelsTest, MakeTakesTheEarLevelOutlineAlongWithTheFloor) {
  ctl<QPushButton>("Check1", 4)->click();
  const int cur = room().selection().CurrentTapi;
  ASSERT_GE(cur, 0);
  const TapiRecord &t = app.scene.Tapi[cur];
  // Fills base X (Text4 index 2) and base Z (Text4 index 4), then presses "Make" (Command16).
  const auto make = [&](const char *baseX, const char *baseZ) {
    ctl<QLineEdit>("Text4", 2)->setText(QString::fromLatin1(baseX));
    ctl<QLineEdit>("Text4", 4)->setText(QString::fromLatin1(baseZ));
    ctl<QPushButton>("Command16")->click();
  };
  const TapiRecord before = t;
  make("1 m", "2.77 m");
  // "2.77 m" commits as a Z of 277 for corner a.
  EXPECT_NEAR(t.Pt[1].Z, 277, 0.01) << "the front edge stands on the base point";
  for (std::size_t k = 1; k <= 4; ++k) {
    EXPECT_DOUBLE_EQ(t.PtEar[k].X, t.Pt[k].X) << k;
    EXPECT_DOUBLE_EQ(t.PtEar[k].Y, t.Pt[k].Y) << k;
    // The ear-level outline's X and Y copy the floor corners, while its Z keeps the earlier value.
    EXPECT_DOUBLE_EQ(t.PtEar[k].Z, before.PtEar[k].Z) << "Heigth clear: the typed ear height stays, corner " << k;
  }
  ctl<QCheckBox>("Check9")->click(); // "Heigth"
  // Snapshot taken after ticking "Heigth" and before the next "Make", so each corner's ear height
  // above the floor can be compared.
  const TapiRecord raised = t;
  make("-2 m", "3.5 m");
  EXPECT_NEAR(t.Pt[1].Z, 350, 0.01);
  for (std::size_t k = 1; k <= 4; ++k) {
    const auto box = static_cast<int>(k) - 1;
    EXPECT_DOUBLE_EQ(t.PtEar[k].X, t.Pt[k].X) << k;
    // The "Hp" box shows the space unit's two decimals, and the commit reads it back.
    EXPECT_NEAR(t.PtEar[k].Z - t.Pt[k].Z, raised.PtEar[k].Z - raised.Pt[k].Z, 0.51) << "height above the floor " << k;
    // Corner k has its "Hp" box at Text1 index 11 + k, so corners 1 to 4 use boxes 12 to 15.
    EXPECT_EQ(ctl<QLineEdit>("Text1", 12 + box)->text().toStdString(), FormatSpace(app.units, t.PtEar[k].Z));
  }
}

} // namespace
} // namespace orq
