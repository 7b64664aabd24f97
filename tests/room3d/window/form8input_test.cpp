// The room window driven by the user's input: clicks, keys and drops reach their steps.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "room3d/form8.h"
#include "room3d/form8panels.h"
#include "tests/room3d/window/room_start.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

class RoomInput : public ::testing::Test {
protected:
  RoomStart run;
  Application &app = run.app;

  void SetUp() override {
    room().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&room()));
    QCoreApplication::processEvents();
  }
  Form8 &room() { return run.room(); }
  template <class T> T *ctl(const char *name, int index = -1) { return room().controls().get<T>(name, index); }
  void click(QWidget *w, QPoint at = QPoint()) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
  }
  // The plan view with the areas panel open on its first area; "Move" ticked when asked.
  int openAreas(bool move) {
    click(ctl<QPushButton>("Command2", 2));
    click(ctl<QPushButton>("Check1", 4));
    if (move) {
      click(ctl<QCheckBox>("Check4"));
    }
    return room().selection().CurrentTapi;
  }
  // Where the picture's point lies in w's own coordinates.
  QPoint fromPicture(QWidget *w, QPoint at) { return w->mapFrom(&room().picture1(), at); }
  QPoint pictureMiddle() { return {room().picture1().width() / 2, room().picture1().height() / 2}; }
};

// The camber list runs its step on a click, on a row chosen with the keys, and on a click on the
// row already selected.
TEST_F(RoomInput, EverySelectionOfTheCamberListStoresTheShape) {
  const int cur = openAreas(false);
  ASSERT_GE(cur, 0);
  auto *list = ctl<QListWidget>("List1");
  const auto row = [list](int r) { return list->visualItemRect(list->item(r)).center(); };
  click(list->viewport(), row(0)); // "hook"
  EXPECT_EQ(app.scene.Tapi[cur].Tip, 6);
  QTest::keyClick(list, Qt::Key_Down); // "arc"
  EXPECT_EQ(app.scene.Tapi[cur].Tip, 7);
  QTest::keyClick(list, Qt::Key_End); // "bow"
  EXPECT_EQ(app.scene.Tapi[cur].Tip, 8);
  // "Tip" typed as 0 (hook), then a click on "bow", the row still selected, stores bow again.
  auto *tip = ctl<QLineEdit>("Text1", 24);
  click(tip);
  tip->selectAll();
  QTest::keyClicks(tip, QStringLiteral("0"));
  QTest::keyClick(tip, Qt::Key_Return);
  ASSERT_EQ(app.scene.Tapi[cur].Tip, 6);
  click(list->viewport(), row(2));
  EXPECT_EQ(app.scene.Tapi[cur].Tip, 8);
}

// A corner label dragged over the picture previews the corner in its boxes; over a panel or over
// another control lying on the picture there is no preview, and a drop there commits nothing.
TEST_F(RoomInput, AMarkerDroppedOffThePictureItselfCommitsNothing) {
  const int cur = openAreas(true);
  ASSERT_GE(cur, 0);
  QLabel *a = room().panels().Label26(0);
  ASSERT_FALSE(a->isHidden());
  auto *frame4 = ctl<QGroupBox>("Frame4");
  QLabel *ab = room().panels().Label27(1);
  ASSERT_FALSE(ab->isHidden());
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
    room().DessinTotale();
    QCoreApplication::processEvents();
    const TapiRecord was = app.scene.Tapi[cur];
    auto *x = ctl<QLineEdit>("Text1", 0);
    const QString shownX = x->text();
    CanvasWidget &pic = room().picture1();
    // The picture's own spot lies off the markers, which meet at the room's origin.
    const QPoint drop = c.target == nullptr ? pictureMiddle() + QPoint(90, 70)
                                            : pic.mapFromGlobal(c.target->mapToGlobal(c.target->rect().center()));
    QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseMove(a, fromPicture(a, pictureMiddle() + QPoint(step, step)));
    const QString preview = x->text();
    EXPECT_NE(preview, shownX) << c.what << ": the drag over the picture previews the corner";
    QTest::mouseMove(a, fromPicture(a, drop));
    if (!c.moves) {
      EXPECT_EQ(x->text(), preview) << c.what << ": no preview off the picture itself";
    }
    QTest::mouseRelease(a, Qt::LeftButton, Qt::NoModifier, fromPicture(a, drop));
    QCoreApplication::processEvents();
    const TapiRecord &now = app.scene.Tapi[cur];
    if (c.moves) {
      EXPECT_GT(now.Pt[1].X, 0) << c.what << ": right of the picture's middle in plan";
      EXPECT_LT(now.Pt[1].Y, 0) << c.what << ": below the middle";
    } else {
      EXPECT_EQ(now.Pt[1].X, was.Pt[1].X) << c.what;
      EXPECT_EQ(now.Pt[1].Y, was.Pt[1].Y) << c.what;
    }
  }
}

// A corner typed into its X box is committed when the user leaves the box for the picture or for
// another box: the box shows the value in the space unit and the area's corner moves.
TEST_F(RoomInput, LeavingACornerBoxByAClickCommitsIt) {
  const int cur = openAreas(false);
  ASSERT_GE(cur, 0);
  struct Case {
    const char *what;
    const char *typed;
    double x; // cm
    bool onPicture;
  };
  const Case cases[] = {{"a click on the picture", "8", 800, true}, {"a click into the Y box", "-3", -300, false}};
  for (const Case &c : cases) {
    auto *box = ctl<QLineEdit>("Text1", 0);
    click(box);
    ASSERT_TRUE(box->hasFocus()) << c.what;
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
    if (c.onPicture) {
      click(&room().picture1(), QPoint(20, 20));
    } else {
      click(ctl<QLineEdit>("Text1", 4));
    }
    EXPECT_FALSE(box->hasFocus()) << c.what;
    EXPECT_EQ(box->text(), QString::fromLatin1(c.typed) + QStringLiteral(" m")) << c.what;
    EXPECT_NEAR(app.scene.Tapi[cur].Pt[1].X, c.x, 0.01) << c.what;
  }
}

} // namespace
} // namespace orq

namespace orq {
namespace {

// How many pixels of the picture, with what lies on it, are not the white background.
int drawnPixels(QWidget &picture) {
  const QImage shot = picture.grab().toImage();
  int n = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      n += shot.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    }
  }
  return n;
}

// Open clears the picture before it asks for the file, whichever way the user opens it.
TEST_F(RoomInput, OpenClearsThePictureBeforeItsDialog) {
  click(ctl<QPushButton>("Check1", 3)); // the arrays' markers show
  CanvasWidget &pic = room().picture1();
  ASSERT_GT(drawnPixels(pic), 1000);
  std::vector<int> behind;
  run.dialogs.beforeFile = [&] {
    QCoreApplication::processEvents(); // the dialog's own loop
    behind.push_back(drawnPixels(pic));
  };
  click(ctl<QPushButton>("Command7"));
  room().Command2_Click(2); // a redraw still to come when the menu opens the dialog
  ctl<QAction>("MenuOpen")->trigger();
  ASSERT_EQ(behind.size(), 2U);
  EXPECT_EQ(behind[0], 0) << "the Open button";
  EXPECT_EQ(behind[1], 0) << "the menu";
  QCoreApplication::processEvents();
  EXPECT_GT(drawnPixels(pic), 1000) << "cancelled: the scene is drawn again";
}

} // namespace
} // namespace orq

namespace orq {
namespace {

// Where w lies in the window's client area.
QRect inClient(Form8 &room, QWidget *w) {
  return QRect(room.centralWidget()->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->size());
}

// The window lays itself out for the client area it has, whenever that changes: at every size a
// user meets, the azimuth bar and the status labels lie inside it, the read-out label ends before
// the close button and the EASE button shows its caption whole.
TEST_F(RoomInput, TheWindowFitsTheAreaItGetsAtEverySize) {
  Form8 &w = room();
  w.showNormal();
  const QSize sizes[] = {{1024, 700}, {1600, 930}, {1280, 690}, {1920, 1010}};
  for (const QSize &size : sizes) {
    w.resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), size) << "no minimum beyond the working area";
    const QRect client = w.centralWidget()->rect();
    for (QWidget *part : {static_cast<QWidget *>(ctl<QScrollBar>("HScroll2")), ctl<QWidget>("Frame12"),
                          static_cast<QWidget *>(ctl<QLabel>("Label1", 0)),
                          static_cast<QWidget *>(ctl<QLabel>("Label1", 2)), ctl<QWidget>("Command14")}) {
      EXPECT_TRUE(client.contains(inClient(w, part))) << part->objectName().toStdString() << " at " << size.width();
    }
    auto *close = ctl<QPushButton>("Command14");
    EXPECT_LE(inClient(w, ctl<QLabel>("Label2")).right(), inClient(w, close).left()) << size.width();
    auto *ease = ctl<QPushButton>("Command27");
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
  const Case cases[] = {{"Main", "/tmp/Front.LLA", false},
                        {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "/tmp/A rather long project file name.LLA", true}};
  for (const Case &c : cases) {
    SetSceneText(app.scene.Eme[0].Name, c.name);
    SetSceneText(app.scene.Eme[0].Source, c.file);
    click(ctl<QPushButton>("Check1", 3)); // the panel opens on array 0
    auto *name = ctl<QLabel>("Label8");
    auto *file = ctl<QLabel>("Label13");
    for (QLabel *l : {name, file}) {
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text().trimmed()), l->contentsRect().width()) << c.name;
      EXPECT_EQ(l->text().endsWith(QChar(0x2026)), c.cut) << l->text().toStdString();
    }
    EXPECT_EQ(name->toolTip(), QString::fromStdString(c.name));
    EXPECT_EQ(file->toolTip(), QString::fromStdString(c.file));
    click(ctl<QPushButton>("Check1", 3)); // closed again
  }
}

} // namespace
} // namespace orq
