// The EASE window driven by the user's input: clicks, keys and focus reach their steps.
//
// One table holds every event procedure of the window, each row with its control, the input a user
// gives to raise it, and what the user then sees. Each row runs on a window of its own over a fresh
// exchange folder of two data sets.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "easelink/datafiles.h"
#include "easelink/datasetstore.h"
#include "easelink/exchange.h"
#include "easelink/window/form9.h"
#include "engine/compat.h"
#include "engine/language.h"
#include "engine/module1.h"
#include "engine/project_fixture.h"
#include "engine/projectfile.h"
#include "tests/easelink/idle_host.h"
#include "tests/engine/own_folder.h"
#include "tests/ui/userinput.h"
#include "ui/qtdialogs.h"

namespace orq {
namespace {

namespace fs = std::filesystem;

// The window over an exchange folder of two data sets: "Main hall" (active and shown: row 0 and
// row 1 "a", row 2 "b" with gain -3, row 1's cut-off the 8th entry, two arrays in use) and
// "Balcony" (one array). Every data file names its row's project, so the lamp is green.
class Desk {
public:
  // Builds one test world: two copies of the golden project, an exchange folder found through
  // EASE_HXQ_DIR, a store laid out by layOutFolder, and a Form9 in the EASE start mode whose host
  // counts the main-window, end and Array calls. Each Desk gets its own folder, so no row sees
  // another row's files.
  Desk() {
    // An empty own path would make root meaningless, since every file below is root plus a name.
    EXPECT_FALSE(own.path().empty());
    root = own.folder();
    // root ends with a separator, as every path here is root plus a bare name; "ex" is the
    // exchange folder that EASE_HXQ_DIR points at just below.
    fs::create_directories(root + "ex");
    // Row 2 of every set uses b.LLA and all other rows use a.LLA, so each row's project must exist
    // before layOutFolder reads it.
    for (const char *p : {"a.LLA", "b.LLA"})
      fs::copy_file(ORQ_TEST_DATA "/project/golden.LLA", root + p);
    ::setenv("EASE_HXQ_DIR", (root + "ex").c_str(), 1);
    // Runs after the copies, because it reads a.LLA and b.LLA into the fixture row by row.
    layOutFolder();
    EXPECT_TRUE(InFile(fx.c, root + "b.LLA"));
    // Set before the window is built, since Form9 takes modes at construction; the Form9 row's
    // "ended 1" rests on this mode.
    modes.ModeEASE = true;
    Form9Host host;
    // Only the counted callbacks matter to the checks: Command2 must raise shown, closing must
    // raise ended, and Command7 must raise arrays. The room callbacks do nothing.
    host.hideMain = [] {};
    host.showMain = [this] { ++shown; };
    host.endProgram = [this] { ++ended; };
    host.showArray = [this] { ++arrays; };
    host.toRoom = [](const std::string &, const std::array<std::string, kSetRows> &, EaseRelation &) {};
    host.importToRoom = [](const std::array<std::string, kSetRows> &, int, const std::string &) {};
    // w is a QPointer, so when the window deletes itself on close (the Form9 row) w turns null
    // instead of dangling.
    w = new Form9(modes, fx.c, engine, std::move(host));
    // Form_Load fills the controls from the store, so the window reads "Main hall" before any
    // row's input.
    w->Form_Load();
    // Cleared so that loading's messages never count toward a row's check, such as "0 questions".
    fx.dlg.messages.clear();
  }
  ~Desk() {
    // After the window has already deleted itself, w.data() is null and deleting null does
    // nothing.
    delete w.data();
    ::unsetenv("EASE_HXQ_DIR");
  }

  // Looks a control up by its name, without an index for single controls such as Text1 and with
  // one for arrays such as Text3.
  template <class T> T *get(const char *name, int index = -1) const {
    return w->controls().get<T>(QString::fromLatin1(name), index);
  }
  // Reads whatever a user would read on the control: a line edit's or label's text, a combo box's
  // current text or a button's caption. Any other kind records a failure and returns empty, so the
  // row's comparison fails too.
  std::string text(const char *name, int index = -1) const {
    QObject *o = w->controls().find(QString::fromLatin1(name), index);
    if (auto *e = qobject_cast<QLineEdit *>(o))
      return e->text().toStdString();
    if (auto *l = qobject_cast<QLabel *>(o))
      return l->text().toStdString();
    if (auto *c = qobject_cast<QComboBox *>(o))
      return c->currentText().toStdString();
    if (auto *b = qobject_cast<QPushButton *>(o))
      return b->text().toStdString();
    ADD_FAILURE() << "no text control " << name;
    return {};
  }
  // Tooltips carry the full paths while labels may show only a short name, so rows check both.
  std::string tip(const char *name, int index = -1) const { return get<QWidget>(name, index)->toolTip().toStdString(); }
  // The lamp's colour as the user sees it in the middle of the round shape.
  std::string lamp() const {
    auto *shape = get<QLabel>("Shape1");
    // The shape is grabbed as drawn and only its centre pixel is sampled. Exact pure green or pure
    // red give the words. Any other colour comes back as its name, so a failing row shows the
    // colour actually drawn.
    const QColor c = shape->grab().toImage().pixelColor(shape->width() / 2, shape->height() / 2);
    if (c == QColor(0, 255, 0))
      return "green";
    return c == QColor(255, 0, 0) ? "red" : c.name().toStdString();
  }
  // Command22 at index 1 is "Apply"; its enabled state tells whether unapplied edits are pending.
  std::string apply() const { return get<QPushButton>("Command22", 1)->isEnabled() ? "Apply on" : "Apply off"; }
  // Reloaded from the store file on each call, so a check sees what is on disk at that moment.
  DataSetStore store() const { return *DataSetStore::Load(DataSetStorePath(root + "ex/")); }
  // The user's click in the middle of a control, and the box's whole text replaced by typing.
  static void click(QWidget *wid) { QTest::mouseClick(wid, Qt::LeftButton, {}, wid->rect().center()); }
  // A double click as the user makes it: press, release, the double click's press, release.
  static void doubleClick(QWidget *wid, QPoint at) {
    // mouseClick gives the first press and release, and mouseDClick gives the double-click press.
    // The explicit release closes the pair as a real mouse would.
    QTest::mouseClick(wid, Qt::LeftButton, {}, at);
    QTest::mouseDClick(wid, Qt::LeftButton, {}, at);
    QTest::mouseRelease(wid, Qt::LeftButton, {}, at);
  }
  // The click gives the box focus, and Ctrl+A selects all of its text so the typed characters
  // replace it rather than join it.
  static void retype(QLineEdit *box, const char *typed) {
    // The click goes through click(), so the box also sees the press at its centre before the keys
    // arrive.
    click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::fromLatin1(typed));
  }
  // List items get mouse input through the viewport, so the click lands at the centre of the
  // item's rectangle in viewport coordinates.
  void clickSet(int row) {
    auto *list = get<QListWidget>("List1");
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  // A label of the window dragged onto target: the drag's enter and drop as the target gets them.
  static void drop(QWidget *target, int sourceIndex, QPoint at) {
    // The mime type carries the source's index as decimal text: 1 and 2 stand for the rows' labels
    // and 55 for Label3, the project label, as the rows here use them.
    QMimeData mime;
    mime.setData(QStringLiteral("application/x-orq-row"), QByteArray::number(sourceIndex));
    // The enter event goes first, as in a real drag, so the target can accept the drag before it
    // gets the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    // Lets any work the drop posted run before the caller checks.
    QApplication::processEvents();
  }
  // A tick of Timer1 as the user waits for it: its handler has run once the spy, connected after
  // the window, sees the tick.
  void waitTick() {
    // The spy is made before the interval drops to 5 ms, so the first short tick cannot fire
    // unseen; the 30-second wait only bounds a timer that never fires.
    QSignalSpy tick(&w->Timer1, &QTimer::timeout);
    w->Timer1.setInterval(5);
    EXPECT_TRUE(tick.wait(30000)) << "Timer1 did not tick";
  }

  // Every path here goes into a store record of 126 characters: the folder's own is short.
  testing::OwnFolder own{testing::ShortFolderPattern()};
  // The own folder's path with a trailing separator; every path built in this file starts with it.
  std::string root;
  testing::Fixture fx;
  EngineState engine;
  StartModes modes;
  // Raised only by the host callbacks set in the constructor.
  int shown = 0, ended = 0, arrays = 0;
  QPointer<Form9> w;

private:
  // Writes one data file per row with FasEase, then a fresh store. The store gets a header with
  // integers 1 and 2 set to 1, the sets "Main hall" with 2 rows in use and "Balcony" with 1, both
  // over the same rows, and finally the selected set. An ASSERT failure here returns only from
  // this function, while the test is still marked failed.
  void layOutFolder() {
    const std::string folder = root + "ex/";
    std::array<SetRow, kSetRows> rows;
    for (int r = 0; r < kSetRows; ++r) {
      auto &row = rows[static_cast<std::size_t>(r)];
      // Worked rows: r=0 gives a.LLA, "0", 0; r=1 gives a.LLA, "0", 8; r=2 gives b.LLA, "-3", 0;
      // any r from 3 up gives a.LLA, "0", 0.
      row = {root + (r == 2 ? "b.LLA" : "a.LLA"), r == 2 ? "-3" : "0", r == 1 ? 8 : 0};
      // The row's project is read just before its data file is written, which is what lets each
      // data file name its row's project.
      ASSERT_TRUE(InFile(fx.c, row.Path));
      ASSERT_TRUE(FasEase(fx.p, engine, fx.t.Tag, "/", r, EaseRow{row.GainText, true, true, row.CutOff}, folder));
    }
    const std::string path = DataSetStorePath(folder);
    DataSetStore header;
    header.SetInteger(1, 1);
    header.SetInteger(2, 1);
    ASSERT_TRUE(header.Save(path));
    // The third field is the count of rows in use; both sets share the same seven rows.
    ASSERT_TRUE(CommandAdd(path, NewSet{"Main hall", "", 2, rows}));
    ASSERT_TRUE(CommandAdd(path, NewSet{"Balcony", "", 1, rows}));
    ASSERT_TRUE(WriteSelectedSet(path, 1));
  }
};

// One event procedure: the control, the input that raises it, and what the user then sees. look
// names what is looked at, seen is what it must read ("{root}" stands for the test's folder). A
// row without input is a procedure no user input reaches; its look shows why.
struct InputRow {
  // The name shown in the trace; "(i)" in it marks the control's index.
  const char *control;
  const char *input;
  // Null for procedures no input reaches; the test then checks only look.
  std::function<void(Desk &)> give;
  std::function<std::string(Desk &)> look;
  std::string seen;
};

// Uses isHidden rather than isVisible, so a control counts as shown even while its parent is not
// on screen.
std::string shownOrHidden(const QWidget *w) { return w->isHidden() ? "hidden" : "shown"; }

// Built once, on the first call, as a function-local static; each row still gets its own Desk in
// the test.
const std::vector<InputRow> &Rows() {
  static const std::vector<InputRow> rows = {
      // The set list and the store's buttons.
      {"List1", "click on the second set", [](Desk &d) { d.clickSet(1); },
       [](Desk &d) {
         // Picking Balcony fills Text1 with its name, and Del is on for a set that is not the
         // active one.
         return d.text("Text1") + ", Del " + (d.get<QPushButton>("CommandDel")->isEnabled() ? "on" : "off");
       },
       "Balcony, Del on"},
      // The count box shows the selected set's count, and that change runs the folder check even
      // for a set that is not the active one.
      {"List1", "click on the second set, after a gain typed turned the lamp red",
       [](Desk &d) {
         Desk::retype(d.get<QLineEdit>("Text3", 1), "4");
         QTest::keyClick(d.get<QLineEdit>("Text3", 1), Qt::Key_Return);
         // An ASSERT inside the lambda returns only from the lambda; the look still runs and fails
         // on its own.
         ASSERT_EQ(d.lamp(), "red");
         d.clickSet(1);
       },
       [](Desk &d) { return d.text("Text2") + ", " + d.lamp(); }, "1, green"},
      {"List1", "click on the second set, after row 1's data file was written for another project",
       [](Desk &d) {
         // Reading b.LLA and rewriting row 1's data file makes the file name b while the store
         // still names a. The lamp stays green until something runs the folder check, and the set
         // click does.
         ASSERT_TRUE(InFile(d.fx.c, d.root + "b.LLA"));
         ASSERT_TRUE(FasEase(d.fx.p, d.engine, d.fx.t.Tag, "/", 1, EaseRow{"0", true, true, 0}, d.root + "ex/"));
         ASSERT_EQ(d.lamp(), "green");
         d.clickSet(1);
       },
       [](Desk &d) { return d.text("Text2") + ", " + d.lamp(); }, "1, red"},
      {"List1", "click on the set already selected, after typing a gain without Apply",
       [](Desk &d) {
         // The typed 7 is never applied, so clicking the shown set again reloads row 2 from the
         // store, and the box reads -3.
         Desk::retype(d.get<QLineEdit>("Text3", 2), "7");
         d.clickSet(0);
       },
       [](Desk &d) { return d.text("Text3", 2) + " " + d.text("Text1"); }, "-3 Main hall"},
      {"List1", "double click, after the second set was renamed in the store",
       [](Desk &d) {
         // The rename goes straight to the store file, behind the window's back. The double click
         // on the first item then has to reread the list for item 1 to read "Gallery".
         ASSERT_TRUE(CommandRen(DataSetStorePath(d.root + "ex/"), {1, "Balcony"}, "Gallery"));
         auto *list = d.get<QListWidget>("List1");
         const QPoint at = list->visualItemRect(list->item(0)).center();
         Desk::doubleClick(list->viewport(), at);
       },
       [](Desk &d) { return d.get<QListWidget>("List1")->item(1)->text().toStdString(); }, "Gallery"},
      {"Text1", "a new name typed, then a tick of the timer",
       [](Desk &d) {
         // The name in Text1 is only compared with the set's name on a tick, which sets the Ren
         // tooltip and enables Add.
         Desk::retype(d.get<QLineEdit>("Text1"), "Stalls");
         d.waitTick();
       },
       [](Desk &d) {
         return d.tip("CommandRen") + " / " + (d.get<QPushButton>("CommandAdd")->isEnabled() ? "Add on" : "Add off");
       },
       "Rename project data set \"Main hall\" in \"Stalls\" / Add on"},
      {"Text1", "a new name typed, then Esc",
       [](Desk &d) {
         Desk::retype(d.get<QLineEdit>("Text1"), "Stalls");
         // Esc puts back the shown set's name.
         QTest::keyClick(d.get<QLineEdit>("Text1"), Qt::Key_Escape);
       },
       [](Desk &d) { return d.text("Text1"); }, "Main hall"},
      {"CommandAdd", "a new name typed, a tick, click on \"Add\"",
       [](Desk &d) {
         // The tick is needed before Add, as in the Text1 row. Add makes a third set named
         // "Stalls" that copies the shown set's rows; record SlotRecordNumber(2, 2) holds row 2's
         // path, gain and cut-off separated by bars.
         Desk::retype(d.get<QLineEdit>("Text1"), "Stalls");
         d.waitTick();
         Desk::click(d.get<QPushButton>("CommandAdd"));
       },
       [](Desk &d) {
         auto *list = d.get<QListWidget>("List1");
         return std::to_string(list->count()) + " sets, shown " + list->currentItem()->text().toStdString() + ", " +
                TrimBlanks(d.store().Text(SlotRecordNumber(2, 2)));
       },
       "3 sets, shown Stalls, {root}b.LLA |-3 | 0"},
      {"CommandRen", "a new name typed, a tick, click on \"Ren\"",
       [](Desk &d) {
         Desk::retype(d.get<QLineEdit>("Text1"), "Stalls");
         d.waitTick();
         Desk::click(d.get<QPushButton>("CommandRen"));
       },
       [](Desk &d) { return d.get<QListWidget>("List1")->item(0)->text().toStdString(); }, "Stalls"},
      {"CommandDel", "click on the second set, then on \"Del\"",
       [](Desk &d) {
         // Balcony is not the active set, so Del removes it and leaves one set; the store's
         // integer 3 then reads 1.
         d.clickSet(1);
         Desk::click(d.get<QPushButton>("CommandDel"));
       },
       [](Desk &d) {
         return std::to_string(d.get<QListWidget>("List1")->count()) + " set, " + std::to_string(d.store().Integer(3));
       },
       "1 set, 1"},
      {"CommandDel", "click on \"Del\" while the active set is shown",
       [](Desk &d) { Desk::click(d.get<QPushButton>("CommandDel")); },
       [](Desk &d) { return std::to_string(d.get<QListWidget>("List1")->count()) + " sets"; }, "2 sets"},
      {"Timer1", "a second passes after the main window's project changed",
       [](Desk &d) {
         // Only the fixture's project path changes. The next tick copies it into Label3 at index
         // 55, with b as its text and the full path as its tooltip.
         d.fx.f.ViaFichierLLA = d.root + "b.LLA";
         d.waitTick();
       },
       [](Desk &d) { return d.text("Label1", 0) + " / " + d.text("Label3", 55) + " / " + d.tip("Label3", 55); },
       "Main hall / b / {root}b.LLA"},
      {"Check2", "click on \"without path\"", [](Desk &d) { Desk::click(d.get<QCheckBox>("Check2")); },
       [](Desk &d) { return d.text("Label13", 2) + " / " + d.tip("Label13", 2); }, "b / {root}b.LLA"},
      // The window and its switches.
      {"Check1", "click on \"Details\"", [](Desk &d) { Desk::click(d.get<QPushButton>("Check1")); },
       [](Desk &d) { return d.get<QLineEdit>("Text3", 2)->isVisible() ? "rows on screen" : "rows off screen"; },
       "rows on screen"},
      {"Check6", "click on the high-pass switch", [](Desk &d) { Desk::click(d.get<QCheckBox>("Check6")); },
       [](Desk &d) {
         return std::string(d.get<QCheckBox>("Check6")->isChecked() ? "on" : "off") + ", cut-off box " +
                shownOrHidden(d.get<QComboBox>("Combo1", 1));
       },
       "off, cut-off box hidden"},
      {"Check6", "click twice on the high-pass switch",
       [](Desk &d) {
         // The second click restores both the switch and the box.
         Desk::click(d.get<QCheckBox>("Check6"));
         Desk::click(d.get<QCheckBox>("Check6"));
       },
       [](Desk &d) {
         return std::string(d.get<QCheckBox>("Check6")->isChecked() ? "on" : "off") + ", cut-off box " +
                shownOrHidden(d.get<QComboBox>("Combo1", 1));
       },
       "on, cut-off box shown"},
      {"Command2", "click on \"Return to ZARN\"", [](Desk &d) { Desk::click(d.get<QPushButton>("Command2")); },
       [](Desk &d) { return "main window shown " + std::to_string(d.shown) + ", ended " + std::to_string(d.ended); },
       "main window shown 1, ended 0"},
      {"Form9", "a gain typed, then the window's close button in the EASE start mode",
       [](Desk &d) {
         // The typed 4 is left unapplied when the window closes.
         Desk::retype(d.get<QLineEdit>("Text3", 1), "4");
         d.w->close();
         // Runs the window's deferred deletion now, so w is already null when look runs.
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
       },
       [](Desk &d) {
         return std::string(d.w.isNull() ? "window gone" : "window left") + ", main window shown " +
                std::to_string(d.shown) + ", ended " + std::to_string(d.ended);
       },
       "window gone, main window shown 0, ended 1"},
      // The rows.
      {"Command9(2)", "click on the row button", [](Desk &d) { Desk::click(d.get<QPushButton>("Command9", 2)); },
       [](Desk &d) { return d.tip("Label13", 2) + " / " + d.store().Text(SlotRecordNumber(0, 2)); },
       "{root}a.LLA / {root}a.LLA |-3 | 0"},
      {"Command9(2)", "the pointer moved over the row button",
       [](Desk &d) {
         // The pointer is moved through the window's native handle, at the button's centre mapped
         // into window coordinates, so the window gets the same hover events a real pointer sends.
         auto *b = d.get<QPushButton>("Command9", 2);
         QTest::mouseMove(d.w->windowHandle(), b->mapTo(d.w.data(), b->rect().center()));
       },
       [](Desk &d) { return d.text("Command9", 2) + " / " + d.tip("Command9", 2); },
       " 2 / Apply a for 2nd system in the EASE project"},
      {"Label13(2)", "row 1's label dropped onto row 2's, Yes",
       [](Desk &d) {
         // Row 1's label dragged onto row 2 copies row 1's path, gain 0 and cut-off 8 into row 2
         // once the question is answered.
         Desk::drop(d.get<QLabel>("Label13", 2), 1, {5, 5});
       },
       [](Desk &d) { return d.tip("Label13", 2) + " / " + d.store().Text(SlotRecordNumber(0, 2)); },
       "{root}a.LLA / {root}a.LLA |0 | 8"},
      {"Label13(2)", "row 2's label dropped onto itself",
       [](Desk &d) {
         // A drop of a row onto itself asks nothing and changes nothing.
         Desk::drop(d.get<QLabel>("Label13", 2), 2, {5, 5});
       },
       [](Desk &d) { return std::to_string(d.fx.dlg.messages.size()) + " questions, " + d.tip("Label13", 2); },
       "0 questions, {root}b.LLA"},
      {"Label13(2)", "the main window's project dropped onto row 2's label, Yes",
       [](Desk &d) {
         // The question names the path being replaced, b.LLA, and the project's short name a;
         // after it, row 2 holds a.LLA.
         Desk::drop(d.get<QLabel>("Label13", 2), 55, {5, 5});
       },
       [](Desk &d) { return d.fx.dlg.lastMessage() + " / " + d.tip("Label13", 2); },
       "To replace {root}b.LLA on a / {root}a.LLA"},
      {"Frame5", "the main window's project dropped onto the rows' frame",
       [](Desk &d) {
         // The drop point lies 10 pixels above the frame's bottom, below the rows in use. It adds
         // a third row holding the project, so the count reads 3.
         auto *frame = d.get<QGroupBox>("Frame5");
         Desk::drop(frame, 55, {20, frame->height() - 10});
       },
       [](Desk &d) { return d.text("Text2") + " / " + d.tip("Label13", 3); }, "3 / {root}a.LLA"},
      {"Command6", "hidden, never shown: no input reaches it", nullptr,
       [](Desk &d) { return shownOrHidden(d.get<QPushButton>("Command6")); }, "hidden"},
      {"Command23", "click on \"...\", b chosen in the file dialog",
       [](Desk &d) {
         // The fixture's file dialog returns the queued path, so the click makes b.LLA the
         // window's project.
         d.fx.dlg.files.push_back(d.root + "b.LLA");
         Desk::click(d.get<QPushButton>("Command23"));
       },
       [](Desk &d) { return d.text("Label3", 55) + " / " + d.tip("Label3", 55); }, "b / {root}b.LLA"},
      {"Command7(1)", "click on the view button", [](Desk &d) { Desk::click(d.get<QPushButton>("Command7", 1)); },
       [](Desk &d) { return std::to_string(d.arrays) + " Array window, project " + d.fx.f.ViaFichierLLA; },
       "1 Array window, project {root}a.LLA"},
      {"Label6(i)", "shown only with the main window's debug menu, which the window does not reach: not built", nullptr,
       [](Desk &d) { return d.w->controls().find(QStringLiteral("Label6"), 1) ? "built" : "not built"; }, "not built"},
      // "Activate" and "Apply".
      {"Command22(0)", "click on the second set, then on \"Activate\"",
       [](Desk &d) {
         // The set is activated through the click, and the tick afterwards lets Label1 at index 0
         // show the new active set.
         d.clickSet(1);
         Desk::click(d.get<QPushButton>("Command22", 0));
         d.waitTick();
       },
       [](Desk &d) {
         // The store's integer 1 holds the active set, 2 for Balcony here, and Del turns off
         // because the shown set is now the active one.
         return "active " + std::to_string(d.store().Integer(1)) + ", shown " + d.text("Label1", 0) + ", Del " +
                (d.get<QPushButton>("CommandDel")->isEnabled() ? "on" : "off");
       },
       "active 2, shown Balcony, Del off"},
      {"Command22(1)", "a gain typed, then click on \"Apply\"",
       [](Desk &d) {
         // Apply writes -6 into row 1's record and keeps cut-off 8. The lamp goes back to green,
         // and Apply turns off since nothing is pending.
         Desk::retype(d.get<QLineEdit>("Text3", 1), "-6");
         Desk::click(d.get<QPushButton>("Command22", 1));
       },
       [](Desk &d) {
         return d.store().Text(SlotRecordNumber(0, 1)) + ", active " + std::to_string(d.store().Integer(1)) + ", " +
                d.lamp() + ", " + d.apply();
       },
       "{root}a.LLA |-6 | 8, active 1, green, Apply off"},
      // The gain boxes.
      {"Text3(2)", "click into the box showing -3, type 5",
       [](Desk &d) {
         // No Ctrl+A here, yet the box reads 5 rather than -35, so clicking into a gain box
         // selects its text. The unapplied change turns the lamp red and Apply on.
         auto *box = d.get<QLineEdit>("Text3", 2);
         Desk::click(box);
         QTest::keyClicks(box, QStringLiteral("5"));
       },
       [](Desk &d) { return d.text("Text3", 2) + ", " + d.lamp() + ", " + d.apply(); }, "5, red, Apply on"},
      {"Text3(2)", "click into the box, type 5, Enter",
       [](Desk &d) {
         // Enter commits the gain, and a typed 5 reads back as -5; the rows below show 7 and 4
         // turning into -7 and -4 the same way.
         auto *box = d.get<QLineEdit>("Text3", 2);
         Desk::click(box);
         QTest::keyClicks(box, QStringLiteral("5"));
         QTest::keyClick(box, Qt::Key_Return);
       },
       [](Desk &d) { return d.text("Text3", 2); }, "-5"},
      {"Text3(1)", "click into the box, type 7, click into row 2's box",
       [](Desk &d) {
         // Leaving the box by clicking into another commits the gain just as Enter does.
         auto *box = d.get<QLineEdit>("Text3", 1);
         Desk::click(box);
         QTest::keyClicks(box, QStringLiteral("7"));
         Desk::click(d.get<QLineEdit>("Text3", 2));
       },
       [](Desk &d) { return d.text("Text3", 1); }, "-7"},
      {"Text3(1)", "click into the box, type 4, double click",
       [](Desk &d) {
         // A double click commits the gain and keeps focus in the box.
         auto *box = d.get<QLineEdit>("Text3", 1);
         Desk::click(box);
         QTest::keyClicks(box, QStringLiteral("4"));
         Desk::doubleClick(box, box->rect().center());
       },
       [](Desk &d) { return d.text("Text3", 1) + (d.get<QLineEdit>("Text3", 1)->hasFocus() ? ", focus" : ""); },
       "-4, focus"},
      {"Text3(1)", "click into the box, type 8, Down",
       [](Desk &d) {
         // Down commits row 1's gain and moves focus to row 2's box with its text -3 selected.
         auto *box = d.get<QLineEdit>("Text3", 1);
         Desk::click(box);
         QTest::keyClicks(box, QStringLiteral("8"));
         QTest::keyClick(box, Qt::Key_Down);
       },
       [](Desk &d) {
         auto *next = d.get<QLineEdit>("Text3", 2);
         return d.text("Text3", 1) + ", row 2 " + (next->hasFocus() ? "focused" : "not focused") + ", selected " +
                next->selectedText().toStdString();
       },
       "-8, row 2 focused, selected -3"},
      {"Text3(2)", "click into the box, Up",
       [](Desk &d) {
         // Up from row 2 moves focus to row 1.
         Desk::click(d.get<QLineEdit>("Text3", 2));
         QTest::keyClick(d.get<QLineEdit>("Text3", 2), Qt::Key_Up);
       },
       [](Desk &d) { return d.get<QLineEdit>("Text3", 1)->hasFocus() ? "row 1 focused" : "row 1 not focused"; },
       "row 1 focused"},
      {"Text3(1)", "click into the box, Up (row 0 has no gain box), then Down from row 2 (row 3 not in use)",
       [](Desk &d) {
         // stayed is taken before focus moves on and checked at the end, so both edge cases run in
         // one row.
         Desk::click(d.get<QLineEdit>("Text3", 1));
         QTest::keyClick(d.get<QLineEdit>("Text3", 1), Qt::Key_Up);
         const bool stayed = d.get<QLineEdit>("Text3", 1)->hasFocus();
         Desk::click(d.get<QLineEdit>("Text3", 2));
         QTest::keyClick(d.get<QLineEdit>("Text3", 2), Qt::Key_Down);
         EXPECT_TRUE(stayed);
       },
       [](Desk &d) { return d.get<QLineEdit>("Text3", 2)->hasFocus() ? "row 2 focused" : "row 2 not focused"; },
       "row 2 focused"},
      {"Text3(1)", "click into the box, type a,5 and Enter (a value's keys only, the comma as a point)",
       [](Desk &d) {
         // The letter is dropped and the comma becomes a point, so "a,5" commits as ".5" and reads
         // -.5.
         auto *box = d.get<QLineEdit>("Text3", 1);
         Desk::click(box);
         QTest::keyClicks(box, QStringLiteral("a,5"));
         QTest::keyClick(box, Qt::Key_Return);
       },
       [](Desk &d) { return d.text("Text3", 1); }, "-.5"},
      // The cut-off boxes.
      {"Combo1(2)", "the entry 1000 Hz clicked in the open list",
       [](Desk &d) {
         // The arrow's rectangle comes from the combo's style with editable set, so the click
         // opens the list at the point a user would click. The helper then picks entry 12 from the
         // open list.
         auto *combo = d.get<QComboBox>("Combo1", 2);
         QStyleOptionComboBox opt;
         opt.initFrom(combo);
         opt.editable = true;
         const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo);
         QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
         ASSERT_TRUE(orq::UserInput::pickFromOpenList(combo, 12));
       },
       [](Desk &d) { return d.text("Combo1", 2) + ", " + d.lamp() + ", " + d.apply(); }, " 1000 Hz, red, Apply on"},
      {"Combo1(1)", "1000 typed, Enter",
       [](Desk &d) {
         // The editable combo's own line edit takes the keys, as it does for a user.
         auto *edit = d.get<QComboBox>("Combo1", 1)->lineEdit();
         Desk::retype(edit, "1000");
         QTest::keyClick(edit, Qt::Key_Return);
       },
       [](Desk &d) { return d.text("Combo1", 1) + ", " + d.lamp() + ", " + d.apply(); }, " 1000 Hz, red, Apply on"},
      {"Combo1(1)", "999 typed, Enter",
       [](Desk &d) {
         auto *edit = d.get<QComboBox>("Combo1", 1)->lineEdit();
         // 999 is not an entry of the list and reads back as None.
         Desk::retype(edit, "999");
         QTest::keyClick(edit, Qt::Key_Return);
       },
       [](Desk &d) { return d.text("Combo1", 1); }, "None"},
      // The count box.
      {"Text2", "20 typed", [](Desk &d) { Desk::retype(d.get<QLineEdit>("Text2"), "20"); },
       [](Desk &d) { return d.text("Text2") + ", " + d.lamp() + ", " + d.apply(); }, "15, red, Apply on"},
      {"Text2", "3 typed, Enter",
       [](Desk &d) {
         // Enter writes the new count, 3, into the set's count record and shows row 3.
         Desk::retype(d.get<QLineEdit>("Text2"), "3");
         QTest::keyClick(d.get<QLineEdit>("Text2"), Qt::Key_Return);
       },
       [](Desk &d) {
         return d.text("Text2") + ", row 3 " + shownOrHidden(d.get<QLabel>("Label13", 3)) + ", count record " +
                std::to_string(d.store().Integer(CountRecord(0))) + ", " + d.lamp() + ", " + d.apply();
       },
       "3, row 3 shown, count record 3, red, Apply on"},
      {"Text2", "0 typed, Enter",
       [](Desk &d) {
         // 0 reads back as 1, which hides row 2.
         Desk::retype(d.get<QLineEdit>("Text2"), "0");
         QTest::keyClick(d.get<QLineEdit>("Text2"), Qt::Key_Return);
       },
       [](Desk &d) { return d.text("Text2") + ", row 2 " + shownOrHidden(d.get<QLabel>("Label13", 2)); },
       "1, row 2 hidden"},
      {"Text2", "7 typed, Esc",
       [](Desk &d) {
         // Esc leaves the box reading " 2", with a leading blank, while the lamp and Apply still
         // show a pending change.
         Desk::retype(d.get<QLineEdit>("Text2"), "7");
         QTest::keyClick(d.get<QLineEdit>("Text2"), Qt::Key_Escape);
       },
       [](Desk &d) { return d.text("Text2") + ", " + d.lamp() + ", " + d.apply(); }, " 2, red, Apply on"},
      {"Text2", "x3 typed", [](Desk &d) { Desk::retype(d.get<QLineEdit>("Text2"), "x3"); },
       [](Desk &d) { return d.text("Text2"); }, "3"},
      {"Text2", "End pressed",
       [](Desk &d) {
         // End alone leaves the count at 2 but still turns the lamp red and Apply on.
         Desk::click(d.get<QLineEdit>("Text2"));
         QTest::keyClick(d.get<QLineEdit>("Text2"), Qt::Key_End);
       },
       [](Desk &d) { return d.text("Text2") + ", " + d.lamp() + ", " + d.apply(); }, "2, red, Apply on"},
      // Present and never shown.
      {"Command1", "\"To LLC\": hidden, never shown", nullptr,
       [](Desk &d) { return shownOrHidden(d.get<QPushButton>("Command1")); }, "hidden"},
      {"Command19", "\"Import to LLC\": hidden, never shown", nullptr,
       [](Desk &d) { return shownOrHidden(d.get<QPushButton>("Command19")); }, "hidden"},
      {"Command4, Command10, Command24, Check3, Command8, Command5",
       "the store's refresh, list and dump and the gain table: hidden, never shown, not built", nullptr,
       [](Desk &d) {
         // Stops at the first name that exists and reports it, so the failure message names the
         // control.
         for (const char *name : {"Command4", "Command10", "Command24", "Check3", "Command8", "Command5"})
           if (d.w->controls().find(QString::fromLatin1(name)) != nullptr)
             return std::string(name) + " built";
         return std::string("not built");
       },
       "not built"},
  };
  return rows;
}

// Replaces every "{root}" with root; 6 is the length of "{root}". The search resumes after the
// inserted text, so a root holding "{root}" cannot loop. For example, "{root}a.LLA |0" with root
// "/t/" becomes "/t/a.LLA |0".
std::string withRoot(std::string text, const std::string &root) {
  for (std::size_t at = text.find("{root}"); at != std::string::npos; at = text.find("{root}", at + root.size()))
    text.replace(at, 6, root);
  return text;
}

// A fresh Desk for every row means no row's input or store writes reach the next. An ASSERT
// failure still ends the whole test at that row.
TEST(Form9Input, EveryProcedureAnswersItsInput) {
  for (const InputRow &row : Rows()) {
    SCOPED_TRACE(std::string(row.control) + ": " + row.input);
    Desk d;
    ASSERT_FALSE(d.w.isNull());
    ASSERT_TRUE(d.w->isVisible());
    if (row.give) {
      // The rows lie beside the set list, on screen once "Details" is down.
      if (std::string(row.control) != "Check1")
        Desk::click(d.get<QPushButton>("Check1"));
      // Key events and focus go only to the active window, so every row waits for it first.
      d.w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(d.w));
      row.give(d);
      // Flushes posted events so look sees the state the input left.
      QApplication::processEvents();
    }
    EXPECT_EQ(row.look(d), withRoot(row.seen, d.root));
  }
}

// A project whose path holds "|" (a lawful file name here) is refused wherever the user puts it in
// a row, with a message, before any question: the row and the store stay as they were.
TEST(Form9Input, AProjectPathWithABarIsRefusedInARow) {
  // Three ways a user can put a project into a row, all fed the same barred path.
  struct Case {
    const char *input;
    std::function<void(Desk &)> give;
  };
  const std::vector<Case> cases = {
      {"click on row 2's button", [](Desk &d) { Desk::click(d.get<QPushButton>("Command9", 2)); }},
      {"the project dropped onto row 2's label",
       [](Desk &d) {
         Desk::drop(d.get<QLabel>("Label13", 2), 55, {5, 5});
       }},
      {"the project dropped onto the rows' frame",
       [](Desk &d) {
         auto *frame = d.get<QGroupBox>("Frame5");
         Desk::drop(frame, 55, {20, frame->height() - 10});
       }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.input);
    Desk d;
    ASSERT_FALSE(d.w.isNull());
    // The bar lies in the file's name, under the test's own folder.
    const std::string barred = d.root + "a|b.LLA";
    fs::copy_file(ORQ_TEST_DATA "/project/golden.LLA", barred);
    // Makes the barred file the main window's project, which the window then offers for the rows.
    ASSERT_TRUE(InFile(d.fx.c, barred));
    Desk::click(d.get<QPushButton>("Check1"));
    d.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.w));
    // The window's project label follows the main window's project on the timer's tick.
    ASSERT_TRUE(QTest::qWaitFor([&d, &barred] { return d.tip("Label3", 55) == barred; }, 5000));
    const std::string storePath = DataSetStorePath(d.root + "ex/");
    // The store's exact bytes before the input, compared with the bytes after it.
    const Result<std::string> before = ReadFileBytes(storePath);
    ASSERT_TRUE(before);
    // Cleared so that exactly one message, the refusal, is counted.
    d.fx.dlg.messages.clear();
    k.give(d);
    QApplication::processEvents();
    ASSERT_EQ(d.fx.dlg.messages.size(), 1u);
    EXPECT_EQ(d.fx.dlg.lastMessage(), CheckSlotPath(barred).message());
    EXPECT_NE(d.fx.dlg.lastMessage().find(barred), std::string::npos);
    // Row 2 still holds b.LLA, and the count box still reads 2, so neither the row nor the frame
    // took the project.
    EXPECT_EQ(d.tip("Label13", 2), d.root + "b.LLA");
    EXPECT_EQ(d.text("Text2"), "2");
    const Result<std::string> after = ReadFileBytes(storePath);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, *before);
  }
}

// What the user sees while a box of the program is up, looked at once the box is the active modal
// window and then answered with its default button (Enter): each box's text, and at each box the
// texts of the watched list and its selected entries.
class BoxWatch {
public:
  // One answered box: its title and text, plus the watched list's items and selected items at that
  // moment.
  struct Seen {
    std::string title;
    std::string text;
    std::vector<std::string> list;
    std::vector<std::string> selected;
  };

  // A 5 ms timer keeps firing inside the nested event loop that a modal box runs, so each box is
  // seen and answered while it is up. Return goes to the box's focus widget, or to the box itself
  // when nothing has focus.
  BoxWatch() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      // A box not yet active is left for a later tick, so the snapshot is only taken once the box
      // is really up.
      if (box == nullptr || !box->isActiveWindow())
        return;
      Seen seen{box->windowTitle().toStdString(), box->text().toStdString(), {}, {}};
      if (!list_.isNull()) {
        for (int k = 0; k < list_->count(); ++k)
          seen.list.push_back(list_->item(k)->text().toStdString());
        for (const QListWidgetItem *item : list_->selectedItems())
          seen.selected.push_back(item->text().toStdString());
      }
      boxes.push_back(seen);
      QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_Return);
    });
    timer_.start();
  }
  void watch(QListWidget *list) { list_ = list; }

  std::vector<Seen> boxes;

private:
  // A QPointer, so a deleted list leaves the snapshot's lists empty rather than reading freed
  // memory.
  QPointer<QListWidget> list_;
  QTimer timer_;
};

// A second EASE window over the desk's exchange folder, as a second program started with /EASE
// opens it, with the program's own message boxes; it goes before the desk it uses.
struct SecondWindow {
  // core uses the desk's fixture parts but its own QtDialogs, so the program's boxes are real Qt
  // message boxes that BoxWatch answers.
  explicit SecondWindow(Desk &d) : core{d.fx.p, d.fx.f, d.fx.t, d.fx.u, dialogs, {}} {
    modes.ModeEASE = true;
    // modes is set before the window is built, which reads it at construction.
    w = new Form9(modes, core, d.engine, IdleForm9Host());
    // The list is watched before Form_Load, so any box raised while loading already sees it.
    watch.watch(get<QListWidget>("List1"));
    w->Form_Load();
  }
  ~SecondWindow() { delete w.data(); }
  SecondWindow(const SecondWindow &) = delete;
  SecondWindow &operator=(const SecondWindow &) = delete;
  template <class T> T *get(const char *name, int index = -1) const {
    return w->controls().get<T>(QString::fromLatin1(name), index);
  }
  void clickSet(int row) const {
    auto *list = get<QListWidget>("List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // The list's texts in row order, compared with the store's set names after a refusal.
  std::vector<std::string> listTexts() const {
    std::vector<std::string> texts;
    auto *list = get<QListWidget>("List1");
    for (int k = 0; k < list->count(); ++k)
      texts.push_back(list->item(k)->text().toStdString());
    return texts;
  }

  // Declared before core, so it is built before core takes it in the initializer list.
  QtDialogs dialogs;
  Form1Core core;
  BoxWatch watch;
  StartModes modes;
  QPointer<Form9> w;
};

// Every file of the exchange folder with its bytes.
std::map<std::string, std::string> folderBytes(const std::string &folder) {
  std::map<std::string, std::string> files;
  for (const auto &entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = *ReadFileBytes(entry.path().string());
  return files;
}

// Two EASE windows on one store. Window B shows "Gallery" (or "Balcony") when window A deletes
// "Balcony", so "Foyer" now lies where B's list shows "Gallery" (and "Gallery" where it shows
// "Balcony"). Each command of B that writes at that place is refused: no byte of the exchange folder
// changes, and the message asking the user to choose again shows over B's list as the store now
// holds it, with the set the user chose selected where it still stands, else none.
TEST(Form9Input, AnotherWindowsDeletionLeavesTheOutdatedListWritingNothing) {
  // chosen is B's list row picked before the deletion: 2 for "Gallery", 1 for "Balcony".
  struct Case {
    const char *input;
    int chosen;
    std::function<void(SecondWindow &)> give;
  };
  const std::vector<Case> cases = {
      {"click on \"Del\"", 2, [](SecondWindow &b) { Desk::click(b.get<QPushButton>("CommandDel")); }},
      {"a new name typed, a tick, click on \"Ren\"", 2,
       [](SecondWindow &b) {
         Desk::retype(b.get<QLineEdit>("Text1"), "Stalls");
         QSignalSpy tick(&b.w->Timer1, &QTimer::timeout);
         b.w->Timer1.setInterval(5);
         ASSERT_TRUE(tick.wait(30000)) << "Timer1 did not tick";
         Desk::click(b.get<QPushButton>("CommandRen"));
       }},
      {"click on row 2's button", 2, [](SecondWindow &b) { Desk::click(b.get<QPushButton>("Command9", 2)); }},
      {"row 1's label dropped onto row 2's, Yes", 2,
       [](SecondWindow &b) {
         Desk::drop(b.get<QLabel>("Label13", 2), 1, {5, 5});
       }},
      {"click on \"Activate\"", 2, [](SecondWindow &b) { Desk::click(b.get<QPushButton>("Command22", 0)); }},
      {"a gain typed, click on \"Apply\"", 2,
       [](SecondWindow &b) {
         Desk::retype(b.get<QLineEdit>("Text3", 1), "-6");
         Desk::click(b.get<QPushButton>("Command22", 1));
       }},
      {"the deleted set chosen, click on \"Del\"", 1,
       [](SecondWindow &b) { Desk::click(b.get<QPushButton>("CommandDel")); }},
      {"the deleted set chosen, click on row 2's button", 1,
       [](SecondWindow &b) { Desk::click(b.get<QPushButton>("Command9", 2)); }},
  };
  const char *const outdated = "The data sets were changed in another window. Choose the data set again.";
  for (const Case &k : cases) {
    SCOPED_TRACE(k.input);
    Desk d;
    ASSERT_FALSE(d.w.isNull());
    const std::string folder = d.root + "ex/";
    // Added after window A loaded, so A's list still shows two sets while the store holds four:
    // Main hall, Balcony, Gallery, Foyer.
    for (const char *name : {"Gallery", "Foyer"}) {
      NewSet set{name, "", 1, {}};
      set.Rows.fill({d.root + "a.LLA", "0", 0});
      ASSERT_TRUE(CommandAdd(DataSetStorePath(folder), set));
    }
    // B loads after the additions, so its list shows all four.
    SecondWindow b(d);
    ASSERT_FALSE(b.w.isNull());
    Desk::click(b.get<QPushButton>("Check1"));
    b.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.w));
    b.clickSet(k.chosen);
    const std::string chosen = k.chosen == 2 ? "Gallery" : "Balcony";
    ASSERT_EQ(b.get<QLineEdit>("Text1")->text().toStdString(), chosen);

    // Window A, whose list still reads "Main hall, Balcony", deletes "Balcony".
    d.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.w));
    // A deletes its row 1, "Balcony", leaving Main hall, Gallery and Foyer; "Foyer" now holds
    // position 2, where B's list still shows "Gallery".
    d.clickSet(1);
    Desk::click(d.get<QPushButton>("CommandDel"));
    const std::vector<std::string> fresh{"Main hall", "Gallery", "Foyer"};
    ASSERT_EQ(TrimBlanks(ItemKey(d.store().Text(NameRecord(2)))), "Foyer");

    // The folder's bytes after A's deletion; B's command must leave every one of them as it is.
    const auto files = folderBytes(folder);
    b.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.w));
    // Boxes from loading or earlier steps are dropped, so back() is the box this input raised.
    b.watch.boxes.clear();
    k.give(b);
    QApplication::processEvents();
    EXPECT_TRUE(folderBytes(folder) == files) << "the exchange folder changed";
    ASSERT_FALSE(b.watch.boxes.empty()) << "no message showed";
    const BoxWatch::Seen &told = b.watch.boxes.back();
    EXPECT_EQ(told.text, outdated);
    EXPECT_EQ(told.title, "ORQ");
    // By the time the box is up, B's list already matches the store, and "Gallery" is selected
    // when it was chosen; a chosen "Balcony" is gone, so nothing is selected.
    EXPECT_EQ(told.list, fresh) << "the message showed over another list";
    const std::vector<std::string> selected =
        k.chosen == 2 ? std::vector<std::string>{"Gallery"} : std::vector<std::string>{};
    EXPECT_EQ(told.selected, selected);
    EXPECT_EQ(b.listTexts(), fresh);
    // currentRow is 1 for "Gallery" in the fresh list and -1 when the chosen set no longer exists.
    EXPECT_EQ(b.get<QListWidget>("List1")->currentRow(), k.chosen == 2 ? 1 : -1);
  }
}

} // namespace
} // namespace orq
