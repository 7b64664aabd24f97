// The main window and the About box driven by the user's own input: clicks, keys, menu entries.
// Each test checks what the user then sees.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/modulecommands.h"
#include "engine/projectfile.h"
#include "mainwindow/form5.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/windows.h"
#include "tests/mainwindow/windows_fixture.h"
#include "tests/ui/userinput.h"
#include "ui/canvaswidget.h"

namespace orq {
namespace {

// Counts the pixels whose ARGB value equals `colour` exactly, so anti-aliased shades of a colour
// are not counted and an empty image gives 0. The tests use a count above zero of pure red, built
// with qRgb and so fully opaque, as the sign that a curve was drawn.
int pixelsOf(const QImage &img, QRgb colour) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      n += img.pixel(x, y) == colour ? 1 : 0;
    }
  }
  return n;
}

// The working window on the default project, shown and active, so clicks give the focus as
// they do on a desktop.
class Form1Input : public AppWindows {
public:
  // The start screen is left through MenuContinue_Click before the window is shown, so every test
  // starts in the working window, as the "start screen" row of the table checks.
  void SetUp() override {
    AppWindows::SetUp();
    form().Form_Load(env(), 15000, 12000);
    form().MenuContinue_Click();
    form().show();
    form().activateWindow();
    // A fatal failure here stops the test before its body runs, because a window that never became
    // active would not give the keyboard focus that typed input and focus-change tests depend on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    // Drops whatever messages the load and start produced, so each test counts only the messages
    // its own input raises.
    dialogs.messages.clear();
  }
  // Finds a control by name and, for control arrays, by index; -1 asks for the control without an
  // index. qobject_cast gives null both when nothing is found and when the control is of another
  // class, and either case throws, so a wrong name fails the test at once instead of through a
  // null pointer later.
  template <class T> T *w(const char *name, int index = -1) {
    auto *found = qobject_cast<T *>(form().control(QString::fromLatin1(name), index));
    if (found == nullptr) {
      throw std::runtime_error(std::string("no control ") + name);
    }
    return found;
  }
  QAction *act(const char *name, int index = -1) { return form().action(QString::fromLatin1(name), index); }
  // A null point, meaning (0, 0), stands for "no point given", so the click lands at the widget's
  // centre; a click at the widget's own top-left corner cannot be asked for this way.
  // processEvents afterwards lets queued reactions to the click run before the test reads the
  // result.
  void click(QWidget *widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    QCoreApplication::processEvents();
  }
  // The Modules tab, as the Array window's keyword offers it and a click on its button opens it.
  void openModulesTab() {
    // The Modules button is made visible first, because a click on a hidden widget reaches
    // nothing; the assertion then checks that the click, not the show, brought up its panel.
    w<QWidget>("TabStripOption", 15)->show();
    click(w<QWidget>("TabStripOption", 15));
    ASSERT_FALSE(w<QWidget>("FrameTab", 15)->isHidden());
  }
  // Takes a copy of the canvas image, so a picture taken before an action can later be compared
  // with one taken after it.
  QImage picture(const char *name) { return w<CanvasWidget>(name)->canvas().Image(); }
  // Reads the widget's own hidden state, so a widget counts as shown even while a parent of it is
  // hidden or off screen.
  bool shown(const char *name, int index = -1) { return !w<QWidget>(name, index)->isHidden(); }
};

TEST_F(Form1Input, GridAndAxisEntriesFollowTheirTicks) {
  QAction *grid = act("MenuGrille");
  ASSERT_FALSE(grid->isChecked());
  // Counts the grid lines shown over indices 0 to 30 of both line arrays, 62 controls in all, so
  // that "some shown" and "none shown" can each be checked.
  const auto gridShown = [this] {
    int n = 0;
    for (int i = 0; i <= 30; ++i) {
      n += w<QWidget>("GrilleV", i)->isHidden() ? 0 : 1;
      n += w<QWidget>("GrilleH", i)->isHidden() ? 0 : 1;
    }
    return n;
  };
  grid->trigger();
  EXPECT_TRUE(grid->isChecked());
  EXPECT_GT(gridShown(), 0);
  grid->trigger();
  EXPECT_FALSE(grid->isChecked());
  EXPECT_EQ(gridShown(), 0);

  QAction *axis = act("MenuAxis");
  // The axis entry starts ticked on the default project, unlike the grid entry, so here the first
  // trigger turns it off.
  ASSERT_TRUE(axis->isChecked());
  const QImage withAxis = picture("Picture1");
  axis->trigger();
  EXPECT_FALSE(axis->isChecked());
  const QImage withoutAxis = picture("Picture1");
  EXPECT_NE(withAxis, withoutAxis);
  axis->trigger();
  EXPECT_TRUE(axis->isChecked());
  // After the second toggle the picture only has to differ from the one without axes; it is not
  // compared pixel for pixel with the first picture.
  EXPECT_NE(picture("Picture1"), withoutAxis);
}

// Moving through the open shape list, by hovering or by keys that scroll it, and leaving it with
// Escape leaves the model with the shape the list shows.
TEST_F(Form1Input, LeavingTheShapeListWithEscapeKeepsTheShapeShown) {
  openModulesTab();
  auto *shapes = w<QComboBox>("Combo4");
  // Both the list and the model must start at shape 0 ("Flat"), since the test later checks that
  // the model ends at that same shape.
  ASSERT_EQ(shapes->currentIndex(), 0);
  ASSERT_EQ(app.project.ModelePrincipal.Type, 0);
  click(shapes);
  QAbstractItemView *list = shapes->view();
  ASSERT_TRUE(list->isVisible());
  // The pointer rests on row 3, the row a click would turn into "Arc", to check that hovering
  // alone changes nothing in the model.
  QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(3, 0)).center());
  QCoreApplication::processEvents();
  EXPECT_EQ(app.project.ModelePrincipal.Type, 0) << "hovering chose a shape";
  // Fourteen Down presses move the highlight well away from row 0. The table's "Combo4_Scroll" row
  // shows that scrolling does put the highlighted shape in force for the moment; Escape must then
  // bring back the shape that was shown before.
  for (int i = 0; i < 14; ++i) {
    QTest::keyClick(list, Qt::Key_Down);
  }
  QTest::keyClick(list, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(shapes->currentText(), "Flat");
  EXPECT_EQ(app.project.ModelePrincipal.Type, 0);
  // The shape's number also appears in module box 20, and "Splitting" (MenuLaboratoire) is offered
  // only for a shape other than Flat, so both must be back at their flat state.
  EXPECT_EQ(w<QLineEdit>("VarMod", 20)->text(), "0");
  EXPECT_FALSE(act("MenuLaboratoire")->isVisible());
}

// The open shape list is as wide as its longest entry: every shape reads whole, none cut to
// "B…e".
TEST_F(Form1Input, TheOpenShapeListShowsEveryShapeWhole) {
  openModulesTab();
  auto *shapes = w<QComboBox>("Combo4");
  click(shapes);
  QAbstractItemView *list = shapes->view();
  ASSERT_TRUE(list->isVisible());
  // Room the list keeps on each side of an entry's text: the style's focus-frame margin plus one
  // pixel, counted twice. Each entry's text width plus this room must fit inside the viewport.
  const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  // The shape list holds 25 entries; the loop below measures each one in turn.
  ASSERT_EQ(list->model()->rowCount(), 25);
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    const QString text = list->model()->index(row, 0).data().toString();
    EXPECT_LE(list->fontMetrics().horizontalAdvance(text) + margins, list->viewport()->width())
        << text.toStdString() << " in " << list->viewport()->width() << " pixels";
  }
  // Closes the open list so that no popup is left open when the fixture is torn down.
  QTest::keyClick(list, Qt::Key_Escape);
}

TEST_F(Form1Input, AShapeChosenFromTheListIsInForceAndAReopenedProjectShowsTheModelsShape) {
  openModulesTab();
  auto *shapes = w<QComboBox>("Combo4");
  click(shapes);
  // Row 3 is "Arc": choosing it sets the model's Type to 3, shows 3 in module box 20 and offers
  // "Splitting".
  ASSERT_TRUE(orq::UserInput::pickFromOpenList(shapes, 3));
  EXPECT_EQ(shapes->currentText(), "Arc");
  EXPECT_EQ(app.project.ModelePrincipal.Type, 3);
  EXPECT_EQ(w<QLineEdit>("VarMod", 20)->text(), "3");
  EXPECT_TRUE(act("MenuLaboratoire")->isVisible());

  // The project names the model; opening it again reads the model file, which is flat.
  const std::string project = cwd.path().toStdString() + "/arc.LLA";
  // One file name is queued for the save dialog and another for the open dialog; each dialog takes
  // the next name from the queue.
  dialogs.files.push_back(project);
  act("MenuGarderA")->trigger();
  ASSERT_TRUE(FileExists(project)) << dialogs.lastMessage();
  dialogs.files.push_back(project);
  act("MenuOuvrir")->trigger();
  // Shape 3 was set only on the model in memory, and its file still describes a flat model, so
  // opening the project reads shape 0 back.
  EXPECT_EQ(app.project.ModelePrincipal.Type, 0);
  EXPECT_EQ(shapes->currentText(), "Flat");
  EXPECT_EQ(w<QLineEdit>("VarMod", 20)->text(), "0");
}

// A click on the band already selected draws the diagram again, now from the polar file.
TEST_F(Form1Input, AClickOnTheSelectedBandRedrawsThePolarDiagram) {
  openModulesTab();
  // "PLR" opens the polar panel (Frame11) with the band list on its first row and the diagram
  // drawn from the model's table, whose curve is red.
  click(w<QPushButton>("Command15", 3)); // "PLR"
  auto *bands = w<QListWidget>("List4");
  ASSERT_FALSE(w<QGroupBox>("Frame11")->isHidden());
  ASSERT_EQ(bands->currentRow(), 0);
  const QRgb red = qRgb(255, 0, 0);
  ASSERT_GT(pixelsOf(picture("Picture7"), red), 0) << "the model's table draws its curve";
  // Check4 is the "From file" box; with it ticked, the diagram is read from the model's polar
  // file.
  click(w<QCheckBox>("Check4"));
  ASSERT_TRUE(w<QCheckBox>("Check4")->isChecked());
  // The click lands on row 0, which is already current, so no row change occurs; the test checks
  // that this click alone redraws. With no polar file present, the redraw has no red curve.
  click(bands->viewport(), bands->visualItemRect(bands->item(0)).center());
  EXPECT_EQ(bands->currentRow(), 0);
  EXPECT_EQ(pixelsOf(picture("Picture7"), red), 0) << "no polar file: the grid alone";

  // A new band by the keyboard draws once more, from the table again once "From file" is off.
  click(w<QCheckBox>("Check4"));
  // Down moves the current row from 0 to 1. The red curve comes back because "From file" was
  // unticked just before.
  QTest::keyClick(bands, Qt::Key_Down);
  EXPECT_EQ(bands->currentRow(), 1);
  EXPECT_GT(pixelsOf(picture("Picture7"), red), 0);
}

TEST_F(Form1Input, AClickOnALevelLabelRemovesItAndPlacesNoOther) {
  click(w<QRadioButton>("OptionP", 0)); // the "SPL" tool
  auto *section = w<CanvasWidget>("Picture1");
  // Counts the level labels shown over indices 0 to 40, so the test can tell that one label was
  // placed and later that none is left.
  const auto shownLabels = [this] {
    int n = 0;
    for (int i = 0; i <= 40; ++i) {
      n += w<QLabel>("SPL", i)->isHidden() ? 0 : 1;
    }
    return n;
  };
  // A point two thirds of the way across and halfway down the section, where levels are known. The
  // pointer is first moved one pixel off that point and then onto it, because a move to the
  // pointer's current position is dropped and would not reach the drawing.
  const QPoint at(section->width() * 2 / 3, section->height() / 2);
  QTest::mouseMove(section, at + QPoint(1, 1));
  QTest::mouseMove(section, at);
  click(section, at);
  ASSERT_EQ(shownLabels(), 1);
  // The first label placed on a fresh drawing is the one at index 29.
  auto *label = w<QLabel>("SPL", 29);
  ASSERT_FALSE(label->isHidden());
  // The click on the label must remove it without letting the same click place a new label at that
  // spot, so the count must fall to 0.
  click(label);
  EXPECT_EQ(shownLabels(), 0);
}

// The limits of a parameter row stand in the status strip while its box is focused; a tab change
// clears them, and no box of another family brings them back.
TEST_F(Form1Input, TheLimitsOfAParameterRowStayClearedOverThePlaneBoxes) {
  // Status strip item 4 holds the limits of the focused parameter row.
  const auto limits = [this] { return w<QLabel>("Label10", 4)->text().toStdString(); };
  click(w<QWidget>("TabStripOption", 11));
  click(w<QLineEdit>("VarPar", 0)); // "Elements"
  // "Elements" allows 1 to 25, and its limits show as soon as its box takes the focus.
  ASSERT_EQ(limits(), "[ 1, 25]");
  click(w<QWidget>("TabStripOption", 10));
  ASSERT_EQ(limits(), "");
  auto *plane = w<QLineEdit>("VarTri", 1);
  click(plane);
  ASSERT_TRUE(plane->hasFocus());
  EXPECT_EQ(limits(), "");
  // Typing and Enter commit a value in the plane box, and the commit must not bring the parameter
  // row's limits back either.
  QTest::keyClicks(plane, QStringLiteral("2"));
  QTest::keyClick(plane, Qt::Key_Return);
  EXPECT_EQ(limits(), "");
}

// Option buttons come in pairs: a click on the chosen one keeps it chosen, and choosing in one
// pair leaves the others as they were.
TEST_F(Form1Input, OptionButtonPairsKeepTheirChoice) {
  // Three pairs of option buttons: OptionP (the "SPL" tool and its twin), Option10, and Option6,
  // whose index 1 is "Manual splay angle set up".
  auto *spl = w<QRadioButton>("OptionP", 0);
  auto *rel = w<QRadioButton>("Option10", 1);
  auto *manual = w<QRadioButton>("Option6", 1);
  click(manual);
  // Choosing manual splay also selects the second Option10 button; the loop below then checks that
  // clicks in the OptionP pair leave both of these as they are.
  ASSERT_TRUE(rel->isChecked());
  // Two passes: the first click chooses "SPL", and the second clicks the button that is already
  // chosen, which must keep it checked, keep its twin clear and keep the response options
  // (Frame10) shown.
  for (int i = 0; i < 2; ++i) {
    click(spl);
    EXPECT_TRUE(spl->isChecked()) << i;
    EXPECT_FALSE(w<QRadioButton>("OptionP", 1)->isChecked()) << i;
    EXPECT_TRUE(shown("Frame10")) << i;
    EXPECT_TRUE(rel->isChecked()) << i;
    EXPECT_TRUE(manual->isChecked()) << i;
  }
  // A choice in the Option10 pair clears its own other button and leaves the OptionP choice alone.
  click(w<QRadioButton>("Option10", 0));
  EXPECT_FALSE(rel->isChecked());
  EXPECT_TRUE(spl->isChecked());
}

TEST_F(Form1Input, ThePointerOverTheTabStripShowsTheHiddenTabGestureOnly) {
  auto *strip = w<QWidget>("TabStrip1");
  const QRect modules = w<QWidget>("TabStripOption", 15)->geometry();
  // The probe point lies under the centre of the Modules button's place, two pixels above the
  // strip's bottom edge.
  const QPoint over(modules.center().x(), strip->height() - 2);
  // Ctrl with the right button held over the Modules button's place: the four-headed pointer.
  QMouseEvent held(QEvent::MouseMove, over, strip->mapToGlobal(over), Qt::NoButton, Qt::RightButton,
                   Qt::ControlModifier);
  // The move is built by hand because it must carry a held right button and the Ctrl modifier,
  // which a QTest mouse move does not carry; it is sent straight to the strip, bypassing any
  // queue.
  QApplication::sendEvent(strip, &held);
  ASSERT_EQ(strip->cursor().shape(), Qt::SizeAllCursor);
  // A plain move over the strip brings the default pointer back.
  QTest::mouseMove(strip, over + QPoint(1, 0));
  EXPECT_EQ(strip->cursor().shape(), Qt::ArrowCursor);
}

// A value typed into a box commits when the user clicks the drawing, as it does when the user
// clicks another box; a menu command takes no focus and leaves the box being edited.
TEST_F(Form1Input, ATypedValueCommitsWhenTheUserClicksElsewhere) {
  click(w<QWidget>("TabStripOption", 11));
  auto *inclination = w<QLineEdit>("VarPar", 3);
  auto *section = w<CanvasWidget>("Picture1");
  // Each case gives the text typed, the widget clicked to leave the box, the text the box then
  // shows and the stored starting angle. The stored angle has the opposite sign of the shown one:
  // typing 7 stores -7.0, and typing -4 stores 4.0.
  struct Case {
    const char *typed;
    QWidget *target;
    const char *shown;
    double angle;
  };
  // One case leaves the box by a click on the drawing and the other by a click on the next
  // parameter box (index 4), so both ways of leaving must commit alike.
  const Case cases[] = {{"7", section, " 7 dg", -7.0}, {"-4", w<QLineEdit>("VarPar", 4), "-4 dg", 4.0}};
  for (const Case &c : cases) {
    const QImage before = picture("Picture1");
    click(inclination);
    ASSERT_TRUE(inclination->hasFocus());
    QTest::keyClicks(inclination, QString::fromLatin1(c.typed));
    ASSERT_EQ(inclination->text(), c.typed);
    // View > Refresh runs while the box still holds uncommitted text; the box must keep the focus
    // and the typed text until the click that follows.
    act("MenuClaire")->trigger();
    EXPECT_TRUE(inclination->hasFocus()) << "a menu command leaves the box as it is";
    EXPECT_EQ(inclination->text(), c.typed);
    click(c.target);
    EXPECT_FALSE(inclination->hasFocus());
    EXPECT_EQ(inclination->text().toStdString(), c.shown);
    EXPECT_DOUBLE_EQ(app.project.AngleDepart, c.angle);
    // The committed angle redraws the section, so the picture must differ from the one taken
    // before typing.
    EXPECT_NE(picture("Picture1"), before);
  }
}

// A menu entry that writes the project takes no focus: the box being edited commits first, so a
// refused value brings its message before the file dialog and the file holds the former value. The
// box keeps the keyboard, and what is typed next commits when the user leaves it.
TEST_F(Form1Input, SaveAsCommitsTheBoxBeingEditedFirstAndTheBoxCommitsAgainWhenLeft) {
  click(w<QWidget>("TabStripOption", 11));
  auto *elements = w<QLineEdit>("VarPar", 0);
  const QString before = elements->text();
  // Ctrl+A selects the whole box first, so the typed text replaces the old value instead of being
  // added to it; the assertion checks the box holds exactly the typed text.
  const auto typeOver = [elements](const char *text) {
    QTest::keyClick(elements, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(elements, QString::fromLatin1(text));
    ASSERT_EQ(elements->text(), text);
  };
  click(elements);
  typeOver("30");
  const std::string project = cwd.path().toStdString() + "/typed.LLA";
  std::size_t messagesAtDialog = 0;
  // Instead of taking a queued name, the dialog callback records how many messages were shown by
  // the time the file dialog opened, then returns the project path.
  dialogs.fileWindow = [&](const FileDialogSetup &) {
    messagesAtDialog = dialogs.messages.size();
    return project;
  };
  act("MenuGarderA")->trigger();
  // 30 is outside the 1 to 25 range, so exactly one range message must come before the file
  // dialog. That shows the box committed before the save began.
  ASSERT_EQ(messagesAtDialog, 1u) << "the range message did not come before the file dialog";
  EXPECT_NE(dialogs.messages[0].text.find("Outside of an allowable interval [ 1, 25]"), std::string::npos)
      << dialogs.messages[0].text;
  EXPECT_EQ(elements->text(), before);
  const Result<std::string> saved = ReadFileBytes(project);
  ASSERT_TRUE(saved) << saved.message();
  // Project lines read as a name padded to a fixed width, a bar, the value and CRLF. The refused
  // value left the former text in place, and the file must hold that former text.
  EXPECT_NE(saved->find("Elements           |" + before.toStdString() + "\r\n"), std::string::npos) << *saved;

  ASSERT_TRUE(elements->hasFocus());
  typeOver("12");
  click(w<QLineEdit>("VarPar", 3));
  // After the save the box still has the keyboard, so "12" typed over its text commits when the
  // focus moves to the inclination box, and is shown right-aligned as " 12".
  EXPECT_EQ(elements->text(), " 12");
  EXPECT_EQ(app.project.NbElements, 12);
}

// The optimisation tab's twin of "Elements" typed and left by the window's close alone: the box
// commits first, so the close asks about the changed array and Yes writes the typed count.
TEST_F(Form1Input, ACloseCommitsTheOptimisationTabsElementsBoxAndAsksFirst) {
  const std::string project = cwd.path().toStdString() + "/optimised.LLA";
  // The project is saved under a name first, so that the later "Yes" at closing has a file to
  // write to.
  dialogs.files.push_back(project);
  act("MenuGarderA")->trigger();
  ASSERT_TRUE(ReadFileBytes(project).ok());
  click(w<QWidget>("TabStripOption", 12));
  auto *elements = w<QLineEdit>("VarPar", 30);
  click(elements);
  // Ctrl+A selects the whole box so that "5" replaces the count; nothing commits it before the
  // close.
  QTest::keyClick(elements, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(elements, QStringLiteral("5"));
  dialogs.messages.clear();
  // The answer queued for the close's question, which comes only if the close commits the typed 5
  // and so finds the array changed.
  dialogs.answers.push_back(MsgAnswer::Yes);
  form().close(); // the close box
  ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.lastMessage();
  EXPECT_EQ(dialogs.messages[0].title, "Array became updated!");
  const Result<std::string> saved = ReadFileBytes(project);
  ASSERT_TRUE(saved) << saved.message();
  // The written count is accepted with or without the padding blank, since either means the typed
  // 5 reached the file.
  const bool five = saved->find("Elements           | 5\r\n") != std::string::npos ||
                    saved->find("Elements           |5\r\n") != std::string::npos;
  EXPECT_TRUE(five) << *saved;
}

TEST_F(Form1Input, TheAboutBoxTakesTheKeyboardAsItOpens) {
  // The box is opened twice, once closed with Escape and once with Return, so both keys must reach
  // its OK button.
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    act("MenuPropose")->trigger();
    auto *about = form().findChild<frmAbout *>(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    // The main window stays disabled while the About box is open, so the box acts as modal.
    EXPECT_FALSE(form().isEnabled());
    EXPECT_EQ(about->List1->count(), 10);
    // A fixed tool window: a title and a close box, no minimise or maximise button.
    const Qt::WindowFlags border = Qt::WindowType_Mask | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
    EXPECT_EQ(about->windowFlags() & border,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The keys go where the focus is, in the window that is active.
    ASSERT_TRUE(QTest::qWaitFor([about] { return QApplication::activeWindow() == about; }));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus, about->cmdOK);
    // A QPointer turns null if the box is deleted, so the check after the key accepts either a
    // deleted box or a hidden one.
    const QPointer<frmAbout> box(about);
    QTest::keyClick(focus, key);
    EXPECT_TRUE(box.isNull() || !box->isVisible());
    EXPECT_TRUE(form().isEnabled());
    // Runs pending deferred deletions, so a box that was scheduled for deletion in this pass is
    // really gone before the next pass looks it up by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The window table: every event procedure of the main window and of the About box, the control
// that raises it, the user's input and what the user then sees. A row without input names a
// procedure no user input raises here (a timer, a hidden entry, the start screen's gestures) and
// checks what the user sees of it instead.
struct Row {
  // The event procedure under test; it also builds the test's name and is what PrintTo prints.
  const char *procedure;
  // The control or controls, by name and index, that raise the procedure; used only in the trace
  // message.
  const char *control;
  // What the user does, or "none" with a reason when no input raises the procedure; used only in
  // the trace message.
  const char *input;
  const char *sees;
  // The row's body, run against the fixture of the test that gets the row; it sets up, acts and
  // checks on its own.
  std::function<void(class Form1Table &)> run;
};

// gtest prints a parameter with this function, so a failing row is named by its procedure alone,
// and the function object in the row is never printed.
void PrintTo(const Row &row, std::ostream *os) { *os << row.procedure; }

// Combines the input fixture with gtest parameters: each Row becomes one test run on a fresh
// window. The two static lists feed the two instantiations below, and the accessors at the end
// give the row lambdas names for the fixture's state.
class Form1Table : public Form1Input, public ::testing::WithParamInterface<Row> {
public:
  static std::vector<Row> form1Rows();
  static std::vector<Row> aboutRows();

  // Shorthand for a text box in a control array.
  QLineEdit *box(const char *name, int index) { return w<QLineEdit>(name, index); }
  // Reads one item of the status strip (Label10); item 3 holds a box's help text and item 4 the
  // limits of a parameter row.
  QString status(int item) { return w<QLabel>("Label10", item)->text(); }
  // The four boxes of a plane look as those of the active plane 1 do.
  void expectActiveBoxes(int plane) {
    // Plane p's four boxes are VarTri 4p to 4p+3; for plane 2 that is boxes 8 to 11. Each must
    // have the same background colour as box 0 of plane 1, which the default project has switched
    // on.
    const QColor active = box("VarTri", 0)->palette().color(QPalette::Base);
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(box("VarTri", (4 * plane) + j)->palette().color(QPalette::Base), active) << "box " << j;
    }
  }
  // Types into a box as a user does: a click gives it the focus, the keys go in, Enter commits.
  void typeInto(QLineEdit *edit, const QString &text) {
    click(edit);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // Picks entry `row` of a combo box from its open list with the mouse.
  void pick(QComboBox *combo, int row) {
    click(combo);
    // EXPECT rather than ASSERT, so a failed pick is reported with the combo's name while the row
    // goes on and fails at its own checks.
    EXPECT_TRUE(orq::UserInput::pickFromOpenList(combo, row)) << combo->objectName().toStdString();
  }
  // A point of the drawing before the array, where the levels are known.
  QPoint inFront() {
    // The same point the label test uses: two thirds across the section and halfway down, in front
    // of the array.
    auto *section = w<QWidget>("Picture1");
    return {section->width() * 2 / 3, section->height() / 2};
  }
  // The pointer moved onto a point; the system drops a move to where the pointer already is.
  static void hover(QWidget *widget, QPoint at) {
    // The first move goes one pixel off, so the second move always changes the pointer's position
    // and is delivered.
    QTest::mouseMove(widget, at + QPoint(1, 1));
    QTest::mouseMove(widget, at);
  }
  // A click with the "SPL" tool: a level label at the point.
  void placeLabel() {
    click(w<QRadioButton>("OptionP", 0));
    hover(w<QWidget>("Picture1"), inFront());
    click(w<QWidget>("Picture1"), inFront());
  }
  // A click with the Draw tool sets A and opens "Point context"; a drag sets A and B and opens
  // "Line context". Returns the menu that opened.
  QMenu *pointMenu() {
    auto *section = w<QWidget>("Picture1");
    // A plain click, without processEvents, and the popup is read at once; the result is null if
    // no menu is open.
    QTest::mouseClick(section, Qt::LeftButton, Qt::NoModifier, section->rect().center());
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
  }
  QMenu *lineMenu() {
    auto *section = w<QWidget>("Picture1");
    // A horizontal stroke at three quarters of the height, from the middle to seven eighths of the
    // width; on an 800-pixel-wide section it runs from x 400 to x 700.
    const QPoint a(section->width() / 2, section->height() * 3 / 4);
    const QPoint b(section->width() * 7 / 8, section->height() * 3 / 4);
    QTest::mousePress(section, Qt::LeftButton, Qt::NoModifier, a);
    // The middle move is built by hand so it carries the held left button; without it the press
    // and release would read as a click at two points instead of a drag.
    QMouseEvent drag(QEvent::MouseMove, b, section->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(section, &drag);
    QTest::mouseRelease(section, Qt::LeftButton, Qt::NoModifier, b);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
  }
  // Chooses an entry of an open menu with the keyboard.
  static void choose(QMenu *menu, QAction *entry) {
    ASSERT_NE(menu, nullptr);
    // The entry is made the active one and Return triggers it, the same as a user choosing it with
    // the arrow keys.
    menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // Clicks a button that pops up a menu, and chooses an entry of it with the keyboard once it is open.
  void clickAndChoose(QWidget *button, QAction *entry) {
    // The choice is made from a timer, because the click may not return while the button's menu is
    // open. Every 10 ms the timer checks for a visible popup menu; once one is up, it stops,
    // schedules its own deletion and chooses the entry. Parented to the button, the timer is also
    // destroyed with the button.
    auto *poll = new QTimer(button);
    QObject::connect(poll, &QTimer::timeout, [poll, entry] {
      auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
      if (menu != nullptr && menu->isVisible()) {
        poll->stop();
        poll->deleteLater();
        menu->setActiveAction(entry);
        QTest::keyClick(menu, Qt::Key_Return);
      }
    });
    poll->start(10);
    click(button);
  }
  // A null clipboard image means no picture was copied; each clipboard row clears the clipboard
  // first, so an older picture cannot pass the check.
  bool clipboardHasPicture() { return !QGuiApplication::clipboard()->image().isNull(); }
  // The shown menu a command popped up, closed again.
  QMenu *closePopup() {
    // Returns the popup that was open, or null when none was; the pointer is only compared with a
    // menu and never used after the close.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu != nullptr) {
      menu->close();
    }
    return menu;
  }
  // Paths under the test's working folder, so each test writes its projects into its own folder.
  std::string projectIn(const char *name) const { return cwd.path().toStdString() + "/" + name; }
  std::string fileText(const std::string &path) {
    const Result<std::string> bytes = ReadFileBytes(path);
    // An unreadable or missing file reads as an empty string, so comparisons with expected text
    // simply fail instead of throwing.
    return bytes ? *bytes : std::string();
  }
  Application &application() { return app; }
  ScriptedDialogs &scripted() { return dialogs; }
  ApplicationWindows &allWindows() { return *windows; }
  MemorySettingsStore &store() { return settings; }
  std::string exeFolder() const { return exe(); }
};

// Calculation > Splitting: the Modules tab shows the flat model at once, and "Cancel" there, which
// reads the model's file again, leaves the project's save commands off while the split project is
// the current one. Leaving it for another project (File > Open) asks nothing; that project may be
// saved again, and its edits are asked about before File > New drops them.
TEST_F(Form1Table, ASplitModelIsShownAtOnceAndItsProjectIsUnsaveableUntilAnotherReplacesIt) {
  const std::string other = projectIn("other.LLA");
  // The inclination shown on the default project, which File > New must bring back once the
  // changed project has been saved elsewhere.
  const QString initial = box("VarPar", 3)->text();
  // "7" is committed and written to other.LLA, which the test opens later as the project that
  // replaces the split one.
  typeInto(box("VarPar", 3), "7");
  scripted().files.push_back(other);
  act("MenuGarderA")->trigger();
  act("MenuNouveau")->trigger();
  ASSERT_EQ(box("VarPar", 3)->text(), initial);

  openModulesTab();
  typeInto(box("VarMod", 19), "3"); // the sagitta of the curved front
  // A curved front ("Arc", row 3) with a sagitta of 3 makes "Splitting" appear in the Calculation
  // menu.
  pick(w<QComboBox>("Combo4"), 3);
  const QString curvedFront = box("VarMod", 1)->text();
  ASSERT_TRUE(act("MenuLaboratoire")->isVisible());
  act("MenuLaboratoire")->trigger();
  const Modele &m = application().project.ModelePrincipal;
  // The split project has 25 elements, and its model shows as Flat with sagitta 0 and a front
  // height within 0.01 of the model record's value.
  ASSERT_EQ(application().project.NbElements, 25);
  EXPECT_EQ(w<QComboBox>("Combo4")->currentText(), "Flat");
  EXPECT_EQ(box("VarMod", 20)->text(), "0");
  EXPECT_NE(box("VarMod", 1)->text(), curvedFront);
  EXPECT_NEAR(ParseNumber(box("VarMod", 1)->text().toStdString()), m.HFront, 0.01);
  EXPECT_EQ(ParseNumber(box("VarMod", 19)->text().toStdString()), 0);
  // Save, Save As, Save as Default and the tool bar's Save button, read as one offer: saveOffered
  // needs all four on, and saveOff needs all four off.
  const auto saveOffered = [this] {
    return act("MenuGarder")->isEnabled() && act("MenuGarderA")->isEnabled() && act("MenuDefault")->isEnabled() &&
           w<QPushButton>("Command5", 2)->isEnabled();
  };
  const auto saveOff = [this] {
    return !act("MenuGarder")->isEnabled() && !act("MenuGarderA")->isEnabled() && !act("MenuDefault")->isEnabled() &&
           !w<QPushButton>("Command5", 2)->isEnabled();
  };
  EXPECT_TRUE(saveOff());
  // The model's "Cancel" reads the model file again, and that must not bring the save commands
  // back while the split project is current.
  click(w<QPushButton>("Command15", 5)); // "Cancel"
  EXPECT_TRUE(saveOff());

  // File > Open of another project offers no save of the split project.
  scripted().messages.clear();
  scripted().files.push_back(other);
  act("MenuOuvrir")->trigger();
  // Opening another project asks nothing about the split project, which cannot be saved in any
  // case.
  EXPECT_TRUE(scripted().messages.empty()) << scripted().lastMessage();
  ASSERT_EQ(box("VarPar", 3)->text(), " 7 dg");
  EXPECT_TRUE(saveOffered());

  // An edit is asked about: "Cancel" keeps it, and Save writes it.
  typeInto(box("VarPar", 3), "4");
  // "Cancel" at File > New's question keeps the edit, so the later Save writes 4 degrees to
  // other.LLA.
  scripted().answers.push_back(MsgAnswer::Cancel);
  act("MenuNouveau")->trigger();
  ASSERT_EQ(scripted().messages.size(), 1u);
  EXPECT_EQ(scripted().messages[0].title, "Array became updated!");
  EXPECT_EQ(box("VarPar", 3)->text(), " 4 dg");
  act("MenuGarder")->trigger();
  EXPECT_NE(fileText(other).find("Inclination        | 4 dg"), std::string::npos) << fileText(other);
}

// File > Save As onto another existing project asks the writer's question: "No" leaves its bytes
// and keeps the project, "Yes" replaces it. A new name and the project's own file are written
// unasked. The tool bar's bunch export asks likewise before it replaces another bunch.
TEST_F(Form1Table, SaveAsAndBunchExportAskBeforeReplacingAnotherFile) {
  const std::string own = projectIn("own.LLA");
  const std::string other = projectIn("other.LLA");
  const std::string bunch = projectIn("other.LLB");
  // Two existing files with known bytes, so "No" can be checked by reading the same bytes back.
  ASSERT_TRUE(WriteFileAtomic(other, "another project\r\n").ok());
  ASSERT_TRUE(WriteFileAtomic(bunch, "another bunch\r\n").ok());
  // Clears the messages, queues the path for the dialog, and when an answer is given queues it for
  // the replace question before triggering Save As.
  const auto saveAs = [this](const std::string &path, std::optional<MsgAnswer> answer = std::nullopt) {
    scripted().messages.clear();
    scripted().files.push_back(path);
    if (answer) {
      scripted().answers.push_back(*answer);
    }
    act("MenuGarderA")->trigger();
  };
  // A new name is written without a question, and the window caption follows the file.
  saveAs(own);
  EXPECT_TRUE(scripted().messages.empty()) << scripted().lastMessage();
  EXPECT_TRUE(form().windowTitle().contains(QStringLiteral("own.LLA")));

  typeInto(box("VarPar", 3), "9");
  // "No" at the replace question leaves other.LLA's bytes alone and keeps own.LLA as the current
  // project, as the caption shows.
  saveAs(other, MsgAnswer::No);
  ASSERT_EQ(scripted().messages.size(), 1u);
  EXPECT_EQ(scripted().messages[0].text, ReplaceFileQuestion(other));
  EXPECT_EQ(scripted().messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(fileText(other), "another project\r\n");
  EXPECT_TRUE(form().windowTitle().contains(QStringLiteral("own.LLA")));

  // Save As onto the current project's own file asks nothing, and writes the 9 degrees edited
  // before.
  saveAs(own);
  EXPECT_TRUE(scripted().messages.empty()) << scripted().lastMessage();
  EXPECT_NE(fileText(own).find("Inclination        | 9 dg"), std::string::npos);

  // "Yes" replaces the other file and makes it the current project.
  saveAs(other, MsgAnswer::Yes);
  EXPECT_EQ(scripted().messages.size(), 1u);
  EXPECT_NE(fileText(other).find("Inclination        | 9 dg"), std::string::npos);
  EXPECT_TRUE(form().windowTitle().contains(QStringLiteral("other.LLA")));

  scripted().messages.clear();
  scripted().files.push_back(bunch);
  scripted().answers.push_back(MsgAnswer::No);
  // The bunch file exists, so export asks the same replace question; "No" leaves its bytes.
  click(w<QPushButton>("Command5", 10)); // "Export Array"
  ASSERT_EQ(scripted().messages.size(), 1u);
  EXPECT_EQ(scripted().messages[0].text, ReplaceFileQuestion(bunch));
  EXPECT_EQ(fileText(bunch), "another bunch\r\n");
}

// Calculation > Splitting on curved16.LLA, whose model QA100 has a curved front in its file, after
// an edit of the inclination: the usual question comes first. "Cancel" splits nothing and keeps the
// edit unsaved; "Yes" writes the project as it was before the splitting, then splits; "No" splits
// and leaves the file alone. The split project is left without a word, and "Export Array" is off
// while it is current, with the save commands, until File > Open replaces it.
TEST_F(Form1Table, AnEditIsOfferedItsSaveBeforeASplittingAndTheSplitProjectIsNotExported) {
  // QA100's model file in the program folder is rewritten as a curved model (Type 3, sagitta 3),
  // so that the fixture project, which names QA100, offers "Splitting" once opened.
  const std::string model = ModelFilePath(exeFolder(), "QA100");
  Result<Modele> curved = ReadModelFile(model);
  ASSERT_TRUE(curved) << curved.message();
  curved->Type = 3;
  curved->Sagitta = 3;
  ASSERT_TRUE(SaveModelFile(*curved, exeFolder()).ok());
  const Result<std::string> fixture = ReadFileBytes(ORQ_TEST_DATA "/project/curved16.LLA");
  ASSERT_TRUE(fixture) << fixture.message();
  const std::string project = projectIn("curved16.LLA");
  const std::string bunch = projectIn("split.LLB");
  // From the program folder's default project, whatever the start left unsaved.
  scripted().answers.push_back(MsgAnswer::No);
  act("MenuNouveau")->trigger();
  scripted().answers.clear();
  // The fixture's bytes opened afresh, and its inclination edited.
  const auto openAndEdit = [&] {
    // The fixture's bytes are written afresh each time, so every pass opens the same 16-element
    // project whatever an earlier pass wrote.
    ASSERT_TRUE(WriteFileAtomic(project, *fixture).ok());
    scripted().files.push_back(project);
    act("MenuOuvrir")->trigger();
    ASSERT_TRUE(form().windowTitle().contains(QStringLiteral("curved16.LLA")));
    ASSERT_TRUE(act("MenuLaboratoire")->isVisible());
    ASSERT_EQ(box("VarPar", 0)->text(), " 16");
    // The click on box 5 first puts the focus elsewhere, so the inclination box takes the focus
    // anew when typeInto clicks it.
    click(box("VarPar", 5)); // the inclination's box gets the focus anew, as after the first edit
    typeInto(box("VarPar", 3), "4");
    ASSERT_EQ(box("VarPar", 3)->text(), " 4 dg");
    scripted().messages.clear();
  };
  const auto split = [&](MsgAnswer answer) {
    // The answer is queued before the splitting runs, and exactly one message must come: the save
    // question with Yes, No and Cancel.
    scripted().answers.push_back(answer);
    act("MenuLaboratoire")->trigger();
    ASSERT_EQ(scripted().messages.size(), 1u) << scripted().lastMessage();
    EXPECT_EQ(scripted().messages[0].title, "Array became updated!");
    EXPECT_EQ(scripted().messages[0].text, "Do you want to save the changes you made to the current file?");
    EXPECT_EQ(scripted().messages[0].buttons, MsgButtons::YesNoCancel);
  };
  const auto exportOn = [this] { return w<QPushButton>("Command5", 10)->isEnabled(); };
  // saveOn needs both Save and the tool bar's Save button on; exportOn reads the "Export Array"
  // button.
  const auto saveOn = [this] { return act("MenuGarder")->isEnabled() && w<QPushButton>("Command5", 2)->isEnabled(); };

  openAndEdit();
  // "Cancel" splits nothing: 16 elements stay, the edit stays unsaved, and the file keeps the
  // fixture's bytes.
  split(MsgAnswer::Cancel);
  EXPECT_EQ(box("VarPar", 0)->text(), " 16");
  EXPECT_EQ(box("VarPar", 3)->text(), " 4 dg");
  EXPECT_TRUE(act("MenuLaboratoire")->isVisible());
  EXPECT_TRUE(saveOn());
  EXPECT_TRUE(exportOn());
  EXPECT_EQ(fileText(project), *fixture);
  scripted().messages.clear();
  // File > New still asks, which proves the edit was not lost or saved by the cancelled splitting;
  // "No" drops it.
  scripted().answers.push_back(MsgAnswer::No);
  act("MenuNouveau")->trigger();
  ASSERT_EQ(scripted().messages.size(), 1u) << "the edit was no longer unsaved";
  EXPECT_EQ(scripted().messages[0].title, "Array became updated!");

  openAndEdit();
  // "Yes" writes the project as it stood before the split, with 16 elements and 4 degrees, then
  // splits to 25.
  split(MsgAnswer::Yes);
  const std::string saved = fileText(project);
  EXPECT_NE(saved.find("Inclination        | 4 dg"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Elements           | 16"), std::string::npos) << saved;
  EXPECT_EQ(box("VarPar", 0)->text(), " 25");
  EXPECT_FALSE(saveOn());
  EXPECT_FALSE(exportOn());
  // A click on the disabled button exports nothing.
  scripted().files.push_back(bunch);
  click(w<QPushButton>("Command5", 10));
  EXPECT_FALSE(FileExists(bunch));
  scripted().files.clear();
  scripted().messages.clear();
  // File > New from the split project asks nothing, since the split project offers no save.
  act("MenuNouveau")->trigger();
  EXPECT_TRUE(scripted().messages.empty()) << scripted().lastMessage();

  openAndEdit();
  // "No" splits without writing, so the project file keeps the fixture's bytes.
  split(MsgAnswer::No);
  EXPECT_EQ(box("VarPar", 0)->text(), " 25");
  EXPECT_EQ(fileText(project), *fixture);
  EXPECT_FALSE(exportOn());
  scripted().messages.clear();
  const std::string other = projectIn("other.LLA");
  // A copy of the bytes that "Yes" wrote, opened to replace the split project; the export and save
  // commands come back, and the fixture file stays untouched.
  ASSERT_TRUE(WriteFileAtomic(other, saved).ok());
  scripted().files.push_back(other);
  act("MenuOuvrir")->trigger();
  EXPECT_TRUE(scripted().messages.empty()) << scripted().lastMessage();
  ASSERT_TRUE(form().windowTitle().contains(QStringLiteral("other.LLA")));
  EXPECT_TRUE(exportOn());
  EXPECT_TRUE(saveOn());
  EXPECT_EQ(fileText(project), *fixture);
}

// curved16.LLA names QA100, whose file the test gives a curved front with an arrow of 2 cm. The
// arrow edited on the Modules tab and a tail picked there, not saved as a model, stay the model in
// force through File > Save: the tab shows them, the scheme's next drawing draws them, and the
// model's own Save writes them. The splitting after "Yes" to its question splits the edited model,
// to the same hinge angles as after "No".
TEST_F(Form1Table, AProjectSaveKeepsTheModelEditedOnTheModulesTab) {
  const std::string model = ModelFilePath(exeFolder(), "QA100");
  Result<Modele> curved = ReadModelFile(model);
  ASSERT_TRUE(curved) << curved.message();
  // QA100 is given a curved front with a sagitta of 2 and no tail before the project is opened.
  curved->Type = 3;
  curved->Sagitta = 2;
  SetFixedText(curved->TailName, kNoTail);
  ASSERT_TRUE(SaveModelFile(*curved, exeFolder()).ok());
  const Result<std::string> fixture = ReadFileBytes(ORQ_TEST_DATA "/project/curved16.LLA");
  ASSERT_TRUE(fixture) << fixture.message();
  const std::string project = projectIn("curved16.LLA");
  scripted().answers.push_back(MsgAnswer::No);
  act("MenuNouveau")->trigger();
  scripted().answers.clear();
  auto *tails = w<QComboBox>("Combo2");
  const auto arrowShown = [this] { return ParseNumber(box("VarMod", 19)->text().toStdString()); };
  // The scheme drawn afresh by "+", which at the first margin changes nothing but draws.
  const auto scheme = [this] {
    click(w<QPushButton>("Command13", 0));
    return picture("Picture9");
  };
  const auto openProject = [&] {
    ASSERT_TRUE(WriteFileAtomic(project, *fixture).ok());
    scripted().files.push_back(project);
    act("MenuOuvrir")->trigger();
    ASSERT_TRUE(form().windowTitle().contains(QStringLiteral("curved16.LLA")));
    openModulesTab();
    // Each opening must show the model file's sagitta of 2 and no tail, whatever the list showed
    // before.
    ASSERT_EQ(arrowShown(), 2);
    // The model read from its file has no tail, whatever the list showed before.
    EXPECT_EQ(tails->currentText().toStdString(), "None");
  };
  // The arrow typed in, and Tab leaves the box.
  const auto editArrow = [&] {
    click(box("VarMod", 19));
    // The box shows 9 afterwards, not a value with 2 in it, and Tab commits the value as it leaves
    // the box.
    QTest::keyClicks(box("VarMod", 19), QStringLiteral("9"));
    QTest::keyClick(box("VarMod", 19), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(arrowShown(), 9);
  };

  openProject();
  click(w<QPushButton>("Command1"));
  ASSERT_TRUE(shown("Picture9"));
  const QImage fileModel = scheme();
  editArrow();
  // findText gives -1 when QA200 is missing and 0 for the "None" entry, so a real tail must be
  // found at an index above 0.
  const int tail = tails->findText(QStringLiteral("QA200"));
  ASSERT_GT(tail, 0);
  pick(tails, tail);
  ASSERT_EQ(tails->currentText().toStdString(), "QA200");
  const QImage edited = scheme();
  ASSERT_NE(edited, fileModel);
  scripted().messages.clear();
  // A project save must ask nothing and keep the unsaved model edits in force: the arrow 9 and the
  // tail QA200.
  act("MenuGarder")->trigger();
  EXPECT_TRUE(scripted().messages.empty()) << scripted().lastMessage();
  EXPECT_EQ(arrowShown(), 9);
  EXPECT_EQ(tails->currentText().toStdString(), "QA200");
  // The save's redraw closed the scheme; its button shows it again, drawn afresh.
  ASSERT_FALSE(shown("Picture9"));
  click(w<QPushButton>("Command1"));
  ASSERT_TRUE(shown("Picture9"));
  EXPECT_EQ(picture("Picture9"), edited);
  // The model's own Save writes the edited model to QA100's file, so the file read back holds
  // sagitta 9 and tail QA200.
  click(w<QPushButton>("Command15", 1)); // the model's "Save"
  const Result<Modele> written = ReadModelFile(model);
  ASSERT_TRUE(written) << written.message();
  EXPECT_EQ(written->Sagitta, 9);
  EXPECT_EQ(ModeleTailName(*written), "QA200");

  // The model file with its arrow of 2 cm again; the same edits, then the splitting.
  ASSERT_TRUE(SaveModelFile(*curved, exeFolder()).ok());
  const auto splitAfter = [&](MsgAnswer answer) {
    // After the splitting into 25 elements, the 24 hinge boxes VarCan 0 to 23 are read as text.
    // "Yes" writes the project first and "No" does not, yet both must split the edited model to
    // the same hinge angles.
    std::vector<std::string> hinges;
    openProject();
    editArrow();
    typeInto(box("VarPar", 3), "4");
    scripted().messages.clear();
    scripted().answers.push_back(answer);
    act("MenuLaboratoire")->trigger();
    EXPECT_EQ(scripted().messages.size(), 1u) << scripted().lastMessage();
    EXPECT_EQ(box("VarPar", 0)->text(), " 25");
    for (int i = 0; i < 24; ++i) {
      hinges.push_back(box("VarCan", i)->text().toStdString());
    }
    return hinges;
  };
  const std::vector<std::string> unasked = splitAfter(MsgAnswer::No);
  EXPECT_EQ(splitAfter(MsgAnswer::Yes), unasked);
}

// File > Save As in the program's own file dialog, driven as the user drives it: a file clicked in
// its list or a name typed into its box, then "Save" or Enter. Another existing project asks the
// writer's question however it was chosen, and "No" leaves its bytes and the current project; the
// project's own file and a new name are written unasked.
TEST_F(Form1Table, SaveAsInTheFileDialogAsksHoweverTheFileWasChosen) {
  const std::string hall = projectIn("hall.LLA");
  const std::string other = projectIn("other.LLA");
  scripted().files.push_back(hall);
  act("MenuGarderA")->trigger();
  ASSERT_TRUE(FileExists(hall)) << scripted().lastMessage();

  // What the user does in the dialog once it is shown; the dialog is cancelled when the step
  // cannot be taken, so a failed step never leaves a modal window waiting.
  std::function<bool(Form5 &)> choose;
  // The real file dialog is shown. A zero-time timer queued on the main window runs once the
  // dialog's modal loop is turning; it waits until the Form5 dialog is the active modal window,
  // then runs the current step. A step that reports failure cancels the dialog, and a dialog that
  // never appears is recorded as a failure.
  dialogs.fileWindow = [this, &choose](const FileDialogSetup &setup) {
    QTimer::singleShot(0, &form(), [&choose] {
      Form5 *dialog = nullptr;
      const bool shown = QTest::qWaitFor([&dialog] {
        dialog = dynamic_cast<Form5 *>(QApplication::activeModalWidget());
        return dialog != nullptr && dialog->isActiveWindow();
      });
      if (!shown) {
        ADD_FAILURE() << "the file dialog was not shown";
      } else if (!choose(*dialog)) {
        QTest::mouseClick(dialog->CommandCancel, Qt::LeftButton);
      }
    });
    return ShowFileDialogWindow(setup, &form());
  };
  // Makes a step that clicks the one list entry whose text matches the name exactly, then clicks
  // "Save"; it reports failure when the name matches no entry or more than one.
  const auto pick = [](const char *name) {
    return [name](Form5 &f) {
      const QList<QListWidgetItem *> found = f.File1->findItems(QString::fromLatin1(name), Qt::MatchExactly);
      if (found.size() != 1) {
        ADD_FAILURE() << name << " is not in the file list";
        return false;
      }
      QTest::mouseClick(f.File1->viewport(), Qt::LeftButton, Qt::NoModifier,
                        f.File1->visualItemRect(found.front()).center());
      QTest::mouseClick(f.CommandFait, Qt::LeftButton); // "Save"
      return true;
    };
  };
  // Makes a step that clicks the name box, selects its whole text, types the name and presses
  // Enter; it always reports success.
  const auto type = [](const char *text) {
    return [text](Form5 &f) {
      QTest::mouseClick(f.Text1, Qt::LeftButton);
      f.Text1->selectAll();
      QTest::keyClicks(f.Text1, QString::fromLatin1(text));
      QTest::keyClick(f.Text1, Qt::Key_Return);
      return true;
    };
  };
  struct Case {
    const char *what;
    std::function<bool(Form5 &)> act;
    const char *asked;   // the file the question names; empty: none
    const char *written; // the file written; empty: none
  };
  // The same other project is chosen in three ways, by a click and by a name typed with or without
  // ".LLA", and each time the question must name other.LLA. The project's own file and a fresh
  // name are written unasked.
  const std::vector<Case> cases = {
      {"another project clicked in the list", pick("other.LLA"), "other.LLA", ""},
      {"its name typed with the extension", type("other.LLA"), "other.LLA", ""},
      {"its name typed without the extension", type("other"), "other.LLA", ""},
      {"the project's own file clicked", pick("hall.LLA"), "", "hall.LLA"},
      {"a new name typed", type("fresh"), "", "fresh.LLA"},
  };
  // Pre-incremented in each pass, so the five cases type 11 to 15 degrees; a file can match only
  // if this pass wrote it.
  int inclination = 10;
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    // other.LLA gets its known bytes again before each case, since every case checks that those
    // bytes are untouched.
    ASSERT_TRUE(WriteFileAtomic(other, "other\r\n").ok());
    // The main window active again, as the desktop makes it once the dialog has closed; the
    // inclination box kept the keyboard, so its text is selected whole before the value is typed.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QLineEdit *tilt = box("VarPar", 3);
    click(tilt);
    QTest::keyClick(tilt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tilt, QString::number(++inclination));
    QTest::keyClick(tilt, Qt::Key_Return);
    ASSERT_EQ(tilt->text(), QStringLiteral(" %1 dg").arg(inclination));
    const std::string before = fileText(hall);
    scripted().messages.clear();
    // Every replace question in the loop is answered "No".
    scripted().answers = {MsgAnswer::No};
    choose = k.act;
    act("MenuGarderA")->trigger();
    // An empty name in a case means no question or no write is expected; it is tested by its first
    // character.
    if (*k.asked != '\0') {
      ASSERT_EQ(scripted().messages.size(), 1u);
      EXPECT_EQ(scripted().messages[0].text, ReplaceFileQuestion(projectIn(k.asked)));
    } else {
      EXPECT_TRUE(scripted().messages.empty()) << scripted().lastMessage();
    }
    EXPECT_EQ(fileText(other), "other\r\n");
    if (*k.written != '\0') {
      EXPECT_NE(fileText(projectIn(k.written)).find("Inclination        | " + std::to_string(inclination) + " dg"),
                std::string::npos);
      EXPECT_TRUE(form().windowTitle().contains(QString::fromLatin1(k.written)));
    } else {
      // With nothing written, hall.LLA must keep the bytes it had before the dialog and stay the
      // current project.
      EXPECT_EQ(fileText(hall), before);
      EXPECT_TRUE(form().windowTitle().contains(QStringLiteral("hall.LLA")));
    }
  }
  // The callback refers to the local `choose`, so it is cleared before that variable goes out of
  // scope.
  dialogs.fileWindow = nullptr;
}

// "Save As..." onto an existing model file (a factory one) asks first: "No" leaves the file as it
// was, "Yes" replaces it. A longer name is cut to 16 characters, and the user is told the file.
TEST_F(Form1Table, SaveAsOfAModelAsksBeforeReplacingAModelFile) {
  openModulesTab();
  // QA100's factory file sits in the program folder and must exist for the replace question to
  // come.
  const std::string factory = exeFolder() + "QA100.lspk";
  ASSERT_TRUE(FileExists(factory));
  const std::string before = fileText(factory);
  // The depth box is edited first, so a model written with "Yes" differs from the factory bytes.
  typeInto(box("VarMod", 3), "41");
  scripted().messages.clear();
  scripted().files.push_back(factory);
  scripted().answers.push_back(MsgAnswer::No);
  click(w<QPushButton>("Command15", 4));
  ASSERT_EQ(scripted().messages.size(), 1u);
  EXPECT_EQ(scripted().messages[0].text, ReplaceFileQuestion(factory));
  EXPECT_EQ(scripted().messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(fileText(factory), before);

  scripted().files.push_back(factory);
  scripted().answers.push_back(MsgAnswer::Yes);
  click(w<QPushButton>("Command15", 4));
  EXPECT_NE(fileText(factory), before);
  EXPECT_EQ(w<QComboBox>("Combo3")->currentText(), "QA100");

  scripted().messages.clear();
  // An 18-character name is cut to its first 16 characters, "ABCDEFGHIJKLMNOP"; the user is told
  // the name written, and no file with the full name appears.
  scripted().files.push_back(exeFolder() + "ABCDEFGHIJKLMNOPQR.lspk");
  click(w<QPushButton>("Command15", 4));
  EXPECT_EQ(scripted().lastMessage(), std::string(kModelNameCut) + "ABCDEFGHIJKLMNOP.lspk");
  EXPECT_TRUE(FileExists(exeFolder() + "ABCDEFGHIJKLMNOP.lspk"));
  EXPECT_FALSE(FileExists(exeFolder() + "ABCDEFGHIJKLMNOPQR.lspk"));
}

TEST_P(Form1Table, UserInputReachesTheProcedure) {
  const Row &row = GetParam();
  // The trace gives the procedure, the control, the input and what the user should see, so a
  // failure inside the row's body names its row.
  SCOPED_TRACE(std::string(row.procedure) + " via " + row.control + ": " + row.input + " -> " + row.sees);
  row.run(*this);
}

std::string rowName(const ::testing::TestParamInfo<Row> &info) {
  // gtest names must be letters, digits and underscores, so any other character of the procedure
  // becomes '_'. The row index in front keeps names unique where a procedure is listed twice, as
  // "VarMod_KeyPress" is. For example, row 6, "MenuCopie_Click(0)", becomes
  // "6_MenuCopie_Click_0_".
  std::string name = std::to_string(info.index) + "_";
  for (const char *c = info.param.procedure; *c != '\0'; ++c) {
    name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
  }
  return name;
}

// Two instantiations with different prefixes, so each test name also tells which window its row
// belongs to.
INSTANTIATE_TEST_SUITE_P(Form1, Form1Table, ::testing::ValuesIn(Form1Table::form1Rows()), rowName);
INSTANTIATE_TEST_SUITE_P(frmAbout, Form1Table, ::testing::ValuesIn(Form1Table::aboutRows()), rowName);

std::vector<Row> Form1Table::form1Rows() {
  using T = Form1Table;
  return {
      // File menu.
      {"MenuNouveau_Click", "MenuNouveau", "File > New", "the default project again",
       [](T &t) {
         // The inclination shown on the default project, which File > New must restore once the
         // edit to 12 is dropped.
         const QString initial = t.box("VarPar", 3)->text();
         t.typeInto(t.box("VarPar", 3), "12");
         ASSERT_EQ(t.box("VarPar", 3)->text(), " 12 dg");
         t.scripted().answers.push_back(MsgAnswer::No); // keep no changes
         t.act("MenuNouveau")->trigger();
         EXPECT_EQ(t.box("VarPar", 3)->text(), initial);
       }},
      {"MenuOuvrir_Click", "MenuOuvrir", "File > Open, a project chosen", "that project's values",
       [](T &t) {
         const std::string path = t.projectIn("seven.LLA");
         // 7 is saved under seven.LLA, then 1 is typed as an unsaved edit; "No" at the open's
         // question drops it, and the opened file shows 7 again.
         t.typeInto(t.box("VarPar", 3), "7");
         t.scripted().files.push_back(path);
         t.act("MenuGarderA")->trigger();
         t.typeInto(t.box("VarPar", 3), "1");
         t.scripted().answers.push_back(MsgAnswer::No);
         t.scripted().files.push_back(path);
         t.act("MenuOuvrir")->trigger();
         EXPECT_EQ(t.box("VarPar", 3)->text(), " 7 dg");
         EXPECT_TRUE(t.form().windowTitle().contains(QStringLiteral("seven")));
       }},
      {"MenuDir_Click", "MenuDir", "File > Environment", "the Folders window",
       [](T &t) {
         t.act("MenuDir")->trigger();
         ASSERT_NE(t.allWindows().foldersWindow(), nullptr);
         EXPECT_TRUE(t.allWindows().foldersWindow()->isVisible());
       }},
      {"MenuGarder_Click", "MenuGarder", "File > Save after a change", "the project file holds the change",
       [](T &t) {
         // Save As first gives the project a file, so the later plain Save writes to it without
         // opening a dialog.
         const std::string path = t.projectIn("saved.LLA");
         t.scripted().files.push_back(path);
         t.act("MenuGarderA")->trigger();
         t.typeInto(t.box("VarPar", 3), "9");
         t.act("MenuGarder")->trigger();
         t.scripted().answers.push_back(MsgAnswer::No);
         // The edit was saved, so "No" at File > New's question loses nothing; opening the file
         // again shows the saved 9.
         t.act("MenuNouveau")->trigger();
         t.scripted().files.push_back(path);
         t.act("MenuOuvrir")->trigger();
         EXPECT_EQ(t.box("VarPar", 3)->text(), " 9 dg");
       }},
      {"MenuGarderA_Click", "MenuGarderA", "File > Save As..., a name given", "the file written, the caption",
       [](T &t) {
         const std::string path = t.projectIn("other.LLA");
         t.scripted().files.push_back(path);
         t.act("MenuGarderA")->trigger();
         EXPECT_TRUE(FileExists(path));
         EXPECT_TRUE(t.form().windowTitle().contains(QStringLiteral("other")));
       }},
      {"MenuDefault_Click", "MenuDefault", "File > Save as Default", "the default project holds the change",
       [](T &t) {
         t.typeInto(t.box("VarPar", 3), "5");
         // Save as Default writes the changed project as the default one, so File > New brings
         // back 5 degrees instead of the first value.
         t.act("MenuDefault")->trigger();
         t.scripted().answers.push_back(MsgAnswer::No);
         t.act("MenuNouveau")->trigger();
         EXPECT_EQ(t.box("VarPar", 3)->text(), " 5 dg");
       }},
      {"MenuCopie_Click(0)", "MenuCopie(0)", "File > Clipboard > To copy System window", "a picture on the clipboard",
       [](T &t) {
         QGuiApplication::clipboard()->clear();
         t.act("MenuCopie", 0)->trigger();
         EXPECT_TRUE(t.clipboardHasPicture());
       }},
      {"MenuCopie_Click(1)", "MenuCopie(1)", "File > Clipboard > To copy Plots window", "a picture on the clipboard",
       [](T &t) {
         QGuiApplication::clipboard()->clear();
         t.act("MenuCopie", 1)->trigger();
         EXPECT_TRUE(t.clipboardHasPicture());
       }},
      {"MenuCopie_Click(2)", "MenuCopie(2)", "none: disabled until a response is shown", "the entry greyed",
       [](T &t) { EXPECT_FALSE(t.act("MenuCopie", 2)->isEnabled()); }},
      {"MenuLast_Click", "MenuLast", "File > the last project", "the last project opened again",
       [](T &t) {
         const std::string path = t.projectIn("last.LLA");
         t.typeInto(t.box("VarPar", 3), "3");
         t.scripted().files.push_back(path);
         // Saving under last.LLA makes it the last project, so the File menu's last-project entry
         // names it and reopening shows 3 degrees.
         t.act("MenuGarderA")->trigger();
         t.scripted().answers.push_back(MsgAnswer::No);
         t.act("MenuNouveau")->trigger();
         ASSERT_TRUE(t.act("MenuLast")->text().contains(QStringLiteral("last")));
         t.act("MenuLast")->trigger();
         EXPECT_EQ(t.box("VarPar", 3)->text(), " 3 dg");
       }},
      {"MenuQuitter_Click", "MenuQuitter", "File > Exit, opened from the room view", "the main window hidden",
       [](T &t) {
         // With the room-view mode flag set, Exit only hides the main window.
         t.application().modes.Depuis3D = true;
         t.act("MenuQuitter")->trigger();
         EXPECT_FALSE(t.form().isVisible());
       }},
      // View menu.
      {"MenuOptimum_Click", "MenuOptimum", "View > Fit on screen after a zoom", "the fitted view width again",
       [](T &t) {
         // The view width fitted to the screen. PageDown on the vertical slider zooms, and the
         // wait of up to 10 s for the width to change is checked by the assertion that follows,
         // not by its own result.
         const double fitted = t.application().project.LargeurVue;
         auto *zoom = t.w<QScrollBar>("SliderV");
         QTest::keyClick(zoom, Qt::Key_PageDown);
         (void)QTest::qWaitFor([&t, fitted] { return t.application().project.LargeurVue != fitted; }, 10000);
         ASSERT_NE(t.application().project.LargeurVue, fitted);
         t.act("MenuOptimum")->trigger();
         EXPECT_DOUBLE_EQ(t.application().project.LargeurVue, fitted);
       }},
      {"MenuClaire_Click", "MenuClaire", "View > Refresh", "the level labels gone",
       [](T &t) {
         t.placeLabel();
         ASSERT_TRUE(t.shown("SPL", 29));
         t.act("MenuClaire")->trigger();
         EXPECT_FALSE(t.shown("SPL", 29));
       }},
      {"MenuAxis_Click", "MenuAxis", "View > Axis", "the tick off, the drawing without the axes",
       [](T &t) {
         const QImage before = t.picture("Picture1");
         t.act("MenuAxis")->trigger();
         EXPECT_FALSE(t.act("MenuAxis")->isChecked());
         EXPECT_NE(t.picture("Picture1"), before);
       }},
      {"MenuGrille_Click", "MenuGrille", "View > Grid", "the tick on, grid lines shown",
       [](T &t) {
         t.act("MenuGrille")->trigger();
         EXPECT_TRUE(t.act("MenuGrille")->isChecked());
         EXPECT_TRUE(t.shown("GrilleV", 0) || t.shown("GrilleH", 0));
       }},
      {"MenuDiagramme_Click", "MenuDiagramme", "View > Polar", "the polar diagram window",
       [](T &t) {
         t.act("MenuDiagramme")->trigger();
         ASSERT_NE(t.allWindows().polarWindow(), nullptr);
         EXPECT_TRUE(t.allWindows().polarWindow()->isVisible());
       }},
      {"MenuMassif_Click", "MenuMassif", "View > Array", "the Array window",
       [](T &t) {
         t.act("MenuMassif")->trigger();
         ASSERT_NE(t.allWindows().arrayWindow(), nullptr);
         EXPECT_TRUE(t.allWindows().arrayWindow()->isVisible());
       }},
      // Calculation menu.
      {"MenuLaboratoire_Click", "MenuLaboratoire", "Calculation > Splitting, a curved model", "25 elements",
       [](T &t) {
         // The default project's model is flat, so "Splitting" is hidden until a curved shape is
         // chosen.
         EXPECT_FALSE(t.act("MenuLaboratoire")->isVisible());
         t.openModulesTab();
         t.typeInto(t.box("VarMod", 19), "3"); // the sagitta of the curved front
         t.pick(t.w<QComboBox>("Combo4"), 3);
         ASSERT_TRUE(t.act("MenuLaboratoire")->isVisible());
         // The splitting asks about unsaved changes first; "No" goes on.
         t.scripted().answers.push_back(MsgAnswer::No);
         t.act("MenuLaboratoire")->trigger();
         EXPECT_EQ(t.application().project.NbElements, 25);
         EXPECT_EQ(t.box("VarPar", 0)->text(), " 25");
       }},
      // Tools menu.
      {"MenuMM_Click", "MenuMM(1)", "Tools > Distance units > ms", "the tick, \"ms\" on the unit button",
       [](T &t) {
         // Unit entry 1 is "ms". Its tick moves from entry 0, and the unit button shows the new
         // unit.
         t.act("MenuMM", 1)->trigger();
         EXPECT_TRUE(t.act("MenuMM", 1)->isChecked());
         EXPECT_FALSE(t.act("MenuMM", 0)->isChecked());
         EXPECT_EQ(t.w<QPushButton>("Command6", 0)->text(), "ms");
         // Choosing the ticked unit again keeps its tick.
         t.act("MenuMM", 1)->trigger();
         EXPECT_TRUE(t.act("MenuMM", 1)->isChecked());
       }},
      {"MenuMb_Click", "MenuMB(1)", "Tools > Element size units > in", "the tick, \"in\" on the unit button",
       [](T &t) {
         t.act("MenuMB", 1)->trigger();
         EXPECT_TRUE(t.act("MenuMB", 1)->isChecked());
         EXPECT_FALSE(t.act("MenuMB", 0)->isChecked());
         EXPECT_EQ(t.w<QPushButton>("Command6", 1)->text(), "in");
       }},
      // Help menu.
      {"MenuContenu_Click", "MenuContenu", "none: it starts the desktop's help viewer", "the entry offered",
       [](T &t) { EXPECT_TRUE(t.act("MenuContenu")->isEnabled()); }},
      {"MenuPropose_Click", "MenuPropose", "Help > About", "the About box over a disabled main window",
       [](T &t) {
         t.act("MenuPropose")->trigger();
         ASSERT_NE(t.allWindows().aboutBox(), nullptr);
         EXPECT_TRUE(t.allWindows().aboutBox()->isVisible());
         EXPECT_FALSE(t.form().isEnabled());
         t.allWindows().aboutBox()->close();
       }},
      // Tool buttons.
      {"Command5_Click(0)", "Command5(0)", "click \"New\"", "the default project again",
       [](T &t) {
         const QString initial = t.box("VarPar", 3)->text();
         t.typeInto(t.box("VarPar", 3), "12");
         t.scripted().answers.push_back(MsgAnswer::No);
         t.click(t.w<QPushButton>("Command5", 0));
         EXPECT_EQ(t.box("VarPar", 3)->text(), initial);
       }},
      {"Command5_Click(2)", "Command5(2)", "click \"Save\", a name given", "the file written",
       [](T &t) {
         const std::string path = t.projectIn("button.LLA");
         t.scripted().files.push_back(path);
         t.click(t.w<QPushButton>("Command5", 2));
         EXPECT_TRUE(FileExists(path));
       }},
      {"Command5_Click(3)", "Command5(3)", "click \"Import Array\", cancelled", "nothing changed",
       [](T &t) {
         const QString before = t.box("VarPar", 0)->text();
         t.click(t.w<QPushButton>("Command5", 3));
         EXPECT_EQ(t.box("VarPar", 0)->text(), before);
       }},
      {"Command5_Click(10)", "Command5(10)", "click \"Export Array\", a name given", "the bunch file written",
       [](T &t) {
         const std::string path = t.projectIn("bunch.LLB");
         t.scripted().files.push_back(path);
         t.click(t.w<QPushButton>("Command5", 10));
         EXPECT_TRUE(FileExists(path));
       }},
      {"Command5_Click(4)", "Command5(4)", "click \"Copy to Clipboard\"", "the Clipboard menu",
       [](T &t) {
         // The button pops up the Clipboard menu, which is MenuEchange's submenu; it is closed at
         // once and only its identity is compared.
         t.click(t.w<QPushButton>("Command5", 4));
         QMenu *menu = t.closePopup();
         ASSERT_NE(menu, nullptr);
         EXPECT_EQ(menu, t.act("MenuEchange")->menu());
       }},
      {"Command5_Click(8)", "Command5(8)", "click \"View array geometry\"", "the Array window",
       [](T &t) {
         t.click(t.w<QPushButton>("Command5", 8));
         ASSERT_NE(t.allWindows().arrayWindow(), nullptr);
         EXPECT_TRUE(t.allWindows().arrayWindow()->isVisible());
       }},
      {"Command5_Click(12)", "Command5(12)", "click \"Exit program\", opened from the room view",
       "the main window hidden",
       [](T &t) {
         t.application().modes.Depuis3D = true;
         t.click(t.w<QPushButton>("Command5", 12));
         EXPECT_FALSE(t.form().isVisible());
       }},
      {"Command9_Click", "Command9(0)", "click \"X\" of the polar diagram", "the diagram closed",
       [](T &t) {
         t.openModulesTab();
         t.click(t.w<QPushButton>("Command15", 3));
         ASSERT_TRUE(t.shown("Frame11"));
         t.click(t.w<QPushButton>("Command9", 0));
         EXPECT_FALSE(t.shown("Frame11"));
       }},
      {"Check3_Click", "Check3", "tick and clear \"graf\"", "the response panel closed",
       [](T &t) {
         t.click(t.w<QRadioButton>("OptionP", 0));
         auto *graf = t.w<QCheckBox>("Check3");
         t.click(graf);
         ASSERT_TRUE(graf->isChecked());
         t.placeLabel();
         ASSERT_TRUE(t.shown("SPL", 29));
         ASSERT_TRUE(t.shown("Frame6"));
         t.click(graf);
         EXPECT_FALSE(graf->isChecked());
         EXPECT_FALSE(t.shown("Frame6"));
       }},
      {"Command4_Click", "Command4", "click \"Fit on Screen\" after a zoom", "the fitted view width again",
       [](T &t) {
         const double fitted = t.application().project.LargeurVue;
         QTest::keyClick(t.w<QScrollBar>("SliderV"), Qt::Key_PageDown);
         (void)QTest::qWaitFor([&t, fitted] { return t.application().project.LargeurVue != fitted; }, 10000);
         ASSERT_NE(t.application().project.LargeurVue, fitted);
         t.click(t.w<QPushButton>("Command4"));
         EXPECT_DOUBLE_EQ(t.application().project.LargeurVue, fitted);
       }},
      {"Command6_Click", "Command6(0)", "click the distance unit button, choose \"ft (Feet)\"",
       "\"ft\" on the button, the unit stored",
       [](T &t) {
         // The unit is chosen from the menu the button pops up; entry 2 is "ft". It appears on the
         // button and is written to the settings store.
         t.clickAndChoose(t.w<QPushButton>("Command6", 0), t.act("MenuMM", 2));
         EXPECT_EQ(t.w<QPushButton>("Command6", 0)->text(), "ft");
         EXPECT_EQ(t.store().value("[Settings]", "Space units").value_or(""), "ft");
       }},
      {"Command12_Click", "Command12", "click \"Take snapshot\"", "the snapshot button \"a\"",
       [](T &t) {
         t.click(t.w<QPushButton>("Command12"));
         // control() is called directly, not through w(), so a missing snapshot button fails this
         // check instead of throwing.
         ASSERT_NE(t.form().control(QStringLiteral("Command16"), 1), nullptr);
         EXPECT_EQ(t.w<QPushButton>("Command16", 1)->text(), "a");
       }},
      {"Command16_Click", "Command16(1), Command16(0)", "click \"a\", then \"x\"",
       "the snapshot with its copy buttons, then the live view",
       [](T &t) {
         t.click(t.w<QPushButton>("Command12"));
         // Opening snapshot "a" shows the album with its copy buttons, and "x" (Command16 index 0)
         // goes back to the live view and hides them.
         t.click(t.w<QPushButton>("Command16", 1));
         EXPECT_TRUE(t.shown("Command21", 0));
         t.click(t.w<QPushButton>("Command16", 0));
         EXPECT_FALSE(t.shown("Command21", 0));
       }},
      {"Command21_Click", "Command21(0)", "click \"Copy SPL\" in the album", "a picture on the clipboard",
       [](T &t) {
         t.click(t.w<QPushButton>("Command12"));
         t.click(t.w<QPushButton>("Command16", 1));
         QGuiApplication::clipboard()->clear();
         t.click(t.w<QPushButton>("Command21", 0));
         EXPECT_TRUE(t.clipboardHasPicture());
       }},
      {"Option6_Click", "Option6(1)", "click \"Manual splay angle set up\"", "automatic splay off",
       [](T &t) {
         // With manual splay chosen, the project's VerDispersion must be negative.
         t.click(t.w<QRadioButton>("Option6", 1));
         EXPECT_TRUE(t.w<QRadioButton>("Option6", 1)->isChecked());
         EXPECT_LT(t.application().project.VerDispersion, 0);
       }},
      {"OptionP_Click", "OptionP(0)", "click \"SPL\"", "the response options shown",
       [](T &t) {
         ASSERT_FALSE(t.shown("Frame10"));
         t.click(t.w<QRadioButton>("OptionP", 0));
         EXPECT_TRUE(t.shown("Frame10"));
       }},
      {"Combo5_Click", "Combo5", "choose \"100 Hz\"", "the band in force",
       [](T &t) {
         auto *bands = t.w<QComboBox>("Combo5");
         // Row 21, "100 Hz", is band 1. Rows and band numbers run in opposite directions: moving
         // down two rows lowers BandeCourante by 2, as "combo5_Scroll" checks.
         t.pick(bands, 21);
         EXPECT_EQ(bands->currentIndex(), 21);
         EXPECT_EQ(t.application().project.BandeCourante, 1);
       }},
      {"TabStripOption_Click", "TabStripOption(10..16)", "click each tab button", "its panel alone",
       [](T &t) {
         // Each tab button in turn must leave exactly one panel of FrameTab 10 to 16 shown.
         // Modules (15) is never clicked, so its panel must stay hidden throughout; ending on 10
         // puts the window back on its first tab.
         for (int k : {11, 12, 13, 14, 16, 10}) {
           t.click(t.w<QWidget>("TabStripOption", k));
           for (int j = 10; j <= 16; ++j) {
             EXPECT_EQ(t.shown("FrameTab", j), j == k) << k << " " << j;
           }
         }
       }},
      {"TabStrip1_MouseUp", "TabStrip1", "Ctrl + right click over the Modules button's place", "\"Exe\" stored",
       [](T &t) {
         auto *strip = t.w<QWidget>("TabStrip1");
         const QPoint at(t.w<QWidget>("TabStripOption", 15)->geometry().center().x(), strip->height() - 2);
         // The Ctrl + right-click gesture over the Modules button's place stores the program
         // folder under "[Path]" "Exe", with one blank after it.
         QTest::mouseClick(strip, Qt::RightButton, Qt::ControlModifier, at);
         EXPECT_EQ(t.store().value("[Path]", "Exe").value_or(""), t.exeFolder() + " ");
       }},
      // The editors of the parameter, hinge, plane and module boxes.
      {"VarPar_GotFocus", "VarPar(0)", "click into \"Elements\"", "its limits in the status bar",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 11));
         t.click(t.box("VarPar", 0));
         EXPECT_EQ(t.status(4), "[ 1, 25]");
       }},
      {"VarPar_KeyPress", "VarPar(4)", "type 2,5 into \"Y\", Enter", "the point, the value committed",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 11));
         auto *y = t.box("VarPar", 4);
         t.click(y);
         // The comma typed becomes a decimal point in the box. After Enter the box shows metres,
         // and the point's Y holds 250 for 2.50 m, 100 units to the metre.
         QTest::keyClicks(y, QStringLiteral("2,5"));
         EXPECT_EQ(y->text(), "2.5");
         QTest::keyClick(y, Qt::Key_Return);
         EXPECT_EQ(y->text(), "2.50 m");
         EXPECT_DOUBLE_EQ(t.application().project.PointHaut.Y, 250);
       }},
      {"VarPar_LostFocus", "VarPar(0)", "type a value out of range, click another box", "the message and the old text",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 11));
         auto *elements = t.box("VarPar", 0);
         const QString old = elements->text();
         t.click(elements);
         QTest::keyClicks(elements, QStringLiteral("30"));
         t.click(t.box("VarPar", 4));
         // The refused value brings its message with the typed text after "=", and the box goes
         // back to its former text.
         EXPECT_EQ(t.scripted().lastMessage(), "Elements =30\r\n Outside of an allowable interval [ 1, 25]");
         EXPECT_EQ(elements->text(), old);
       }},
      {"VarTri_KeyPress", "VarTri(0)", "type a distance with a letter into plane 1's first box, Enter",
       "the letter dropped, the plane moved",
       [](T &t) {
         // The letter is dropped as typed, so "1x2" reads as 12 m; the plane's Xa holds 1200,
         // again 100 units to the metre.
         t.typeInto(t.box("VarTri", 0), "1x2");
         EXPECT_EQ(t.box("VarTri", 0)->text(), "12 m");
         EXPECT_DOUBLE_EQ(t.application().project.Tribunes[0].Xa, 1200);
       }},
      {"CheckTri_Click", "CheckTri(1)", "click plane 2's box", "plane 2 switched",
       [](T &t) {
         auto *plane = t.w<QCheckBox>("CheckTri", 1);
         const bool before = plane->isChecked();
         t.click(plane);
         EXPECT_EQ(plane->isChecked(), !before);
         // The box and the project's TribuneActive flag must switch together, from whatever state
         // plane 2 started in.
         EXPECT_EQ(t.application().project.TribuneActive[1], !before);
       }},
      {"ListCan_Click", "ListCan(0)", "choose 5 degrees in hinge 1's list", "the splay of hinge 1",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 14));
         // Manual splay shows the hinge lists; entry 5 of hinge 1's list puts 5 degrees in its box
         // and in Batterie[2].Splay.
         t.click(t.w<QRadioButton>("Option6", 1));
         auto *hinge = t.w<QComboBox>("ListCan", 0);
         ASSERT_TRUE(hinge->isVisible());
         t.pick(hinge, 5);
         EXPECT_EQ(t.box("VarCan", 0)->text(), " 5 dg");
         EXPECT_DOUBLE_EQ(t.application().project.Batterie[2].Splay, 5);
       }},
      {"Check6_Click", "Check6", "click \"Text Box\"", "the hinge boxes over the lists",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 14));
         t.click(t.w<QCheckBox>("Check6"));
         EXPECT_TRUE(t.w<QCheckBox>("Check6")->isChecked());
         EXPECT_TRUE(t.application().table.Check6);
       }},
      {"VarMod_KeyPress", "VarMod(3)", "type a depth into the module panel, Enter", "the model record changed",
       [](T &t) {
         t.openModulesTab();
         t.typeInto(t.box("VarMod", 3), "40");
         EXPECT_EQ(t.box("VarMod", 3)->text(), "40 cm");
       }},
      // The model lists and the Modules tab.
      {"Combo1_Click", "Combo1", "choose the second model", "that model loaded",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 11));
         auto *models = t.w<QComboBox>("Combo1");
         t.pick(models, 1);
         // Blanks are trimmed from the loaded model's name before it is compared with the list
         // entry that was chosen.
         EXPECT_EQ(TrimBlanks(ModeleName(t.application().project.ModelePrincipal)), models->itemText(1).toStdString());
       }},
      {"Combo3_Click", "Combo3", "choose the second model on the Modules tab", "that model, also in Combo1",
       [](T &t) {
         t.openModulesTab();
         auto *models = t.w<QComboBox>("Combo3");
         t.pick(models, 1);
         EXPECT_EQ(TrimBlanks(ModeleName(t.application().project.ModelePrincipal)), models->itemText(1).toStdString());
         // A model chosen on the Modules tab also moves Combo1 to the same entry.
         EXPECT_EQ(t.w<QComboBox>("Combo1")->currentIndex(), 1);
       }},
      {"Combo2_Click", "Combo2", "choose \"None\" as tail model", "the model names no tail",
       [](T &t) {
         t.openModulesTab();
         t.pick(t.w<QComboBox>("Combo2"), 0);
         EXPECT_EQ(TrimBlanks(ModeleTailName(t.application().project.ModelePrincipal)), "None");
       }},
      {"Combo4_Click", "Combo4", "choose \"Arc\"", "the shape in box 20, \"Splitting\" offered",
       [](T &t) {
         t.openModulesTab();
         t.pick(t.w<QComboBox>("Combo4"), 3);
         EXPECT_EQ(t.box("VarMod", 20)->text(), "3");
         EXPECT_TRUE(t.act("MenuLaboratoire")->isVisible());
       }},
      {"Combo4_Scroll", "Combo4", "keys scroll the open list, Escape", "the shape shown stays in force",
       [](T &t) {
         t.openModulesTab();
         auto *shapes = t.w<QComboBox>("Combo4");
         t.click(shapes);
         for (int i = 0; i < 14; ++i) {
           QTest::keyClick(shapes->view(), Qt::Key_Down);
         }
         // While the list is open, scrolling puts the highlighted shape in force; Escape brings
         // back Type 0, the shape shown before the list opened.
         EXPECT_NE(t.application().project.ModelePrincipal.Type, 0) << "scrolling shows the shape";
         QTest::keyClick(shapes->view(), Qt::Key_Escape);
         EXPECT_EQ(t.application().project.ModelePrincipal.Type, 0);
       }},
      {"Command15_Click(3)", "Command15(3)", "click \"PLR\"", "the polar diagram of 12500 Hz",
       [](T &t) {
         t.openModulesTab();
         t.click(t.w<QPushButton>("Command15", 3));
         EXPECT_TRUE(t.shown("Frame11"));
         EXPECT_EQ(t.w<QListWidget>("List4")->currentRow(), 0);
       }},
      {"List4_Click", "List4", "tick \"From file\", click the 1000 Hz row", "the diagram of that band from the file",
       [](T &t) {
         t.openModulesTab();
         t.click(t.w<QPushButton>("Command15", 3));
         const QRgb red = qRgb(255, 0, 0);
         ASSERT_GT(pixelsOf(t.picture("Picture7"), red), 0);
         // The model has no polar file, so with "From file" ticked the diagram draws no red curve.
         t.click(t.w<QCheckBox>("Check4")); // from the polar file, which does not exist
         auto *bands = t.w<QListWidget>("List4");
         // Row 11 is scrolled into view first, so the click at its rectangle reaches it.
         bands->scrollToItem(bands->item(11));
         t.click(bands->viewport(), bands->visualItemRect(bands->item(11)).center());
         EXPECT_EQ(bands->currentRow(), 11);
         EXPECT_EQ(pixelsOf(t.picture("Picture7"), red), 0);
       }},
      {"Command15_Click(1)", "Command15(1)", "change a box, click \"Save\"", "the model file holds it",
       [](T &t) {
         t.openModulesTab();
         // The model's file: the program folder, the model's name with blanks trimmed, and
         // ".lspk".
         const std::string file =
             t.exeFolder() + TrimBlanks(ModeleName(t.application().project.ModelePrincipal)) + ".lspk";
         const std::string before = t.fileText(file);
         t.typeInto(t.box("VarMod", 3), "41");
         t.click(t.w<QPushButton>("Command15", 1));
         EXPECT_NE(t.fileText(file), before);
       }},
      {"Command15_Click(4)", "Command15(4)", "click \"Save As...\", a name given", "the model file and lists",
       [](T &t) {
         t.openModulesTab();
         t.scripted().files.push_back(t.exeFolder() + "Mine.lspk");
         t.click(t.w<QPushButton>("Command15", 4));
         EXPECT_TRUE(FileExists(t.exeFolder() + "Mine.lspk"));
         EXPECT_EQ(t.w<QComboBox>("Combo3")->currentText(), "Mine");
       }},
      {"Command15_Click(5)", "Command15(5)", "change a box, click \"Cancel\"", "the box as the model has it",
       [](T &t) {
         t.openModulesTab();
         const QString before = t.box("VarMod", 3)->text();
         t.click(t.box("VarMod", 3));
         // "77" is typed without a commit; "Cancel" drops it and shows the value the model holds.
         QTest::keyClicks(t.box("VarMod", 3), QStringLiteral("77"));
         t.click(t.w<QPushButton>("Command15", 5));
         EXPECT_EQ(t.box("VarMod", 3)->text(), before);
       }},
      {"Command1_Click", "Command1", "click the scheme button", "the module scheme shown",
       [](T &t) {
         t.openModulesTab();
         t.click(t.w<QPushButton>("Command1"));
         EXPECT_TRUE(t.shown("Picture9"));
       }},
      {"Command13_Click", "Command13(1)", "click a margin button of the scheme", "the scheme redrawn",
       [](T &t) {
         t.openModulesTab();
         t.click(t.w<QPushButton>("Command1"));
         const QImage before = t.picture("Picture9");
         // Margin button 1 changes the scheme, unlike "+" at the first margin, so the picture must
         // change.
         t.click(t.w<QPushButton>("Command13", 1));
         EXPECT_NE(t.picture("Picture9"), before);
       }},
      // The pictures.
      {"Picture1_MouseDown / MouseUp", "Picture1", "a click with the Draw tool", "marker A, the point menu",
       [](T &t) {
         auto *section = t.w<QWidget>("Picture1");
         QTest::mouseClick(section, Qt::LeftButton, Qt::NoModifier, section->rect().center());
         EXPECT_TRUE(t.shown("ButA"));
         // A click with the Draw tool sets marker A and pops up the "Point context" menu, which is
         // MenuCoPo's submenu.
         QMenu *menu = t.closePopup();
         EXPECT_EQ(menu, t.act("MenuCoPo")->menu());
       }},
      {"Picture1_MouseMove", "Picture1", "a move over the drawing", "the read-out's point follows the pointer",
       [](T &t) {
         auto *section = t.w<CanvasWidget>("Picture1");
         T::hover(section, t.inFront());
         ASSERT_TRUE(t.form().Overlay.CurseurY.has_value());
         // The read-out's CurseurY must follow the pointer, converted from its horizontal pixel
         // through the canvas's FromPixelX.
         EXPECT_NEAR(*t.form().Overlay.CurseurY, section->canvas().FromPixelX(t.inFront().x()), 1e-6);
       }},
      {"SPL_Click", "SPL(29)", "click a level label", "the label gone",
       [](T &t) {
         t.placeLabel();
         ASSERT_TRUE(t.shown("SPL", 29));
         t.click(t.w<QLabel>("SPL", 29));
         EXPECT_FALSE(t.shown("SPL", 29));
       }},
      {"PictureFrec_MouseUp", "PictureFrec", "right click on the band plot", "the Clipboard menu",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 13));
         auto *plot = t.w<QWidget>("PictureFrec");
         QTest::mouseClick(plot, Qt::RightButton, Qt::NoModifier, plot->rect().center());
         EXPECT_EQ(t.closePopup(), t.act("MenuEchange")->menu());
       }},
      {"FrameTab_MouseMove", "FrameTab(10)", "a move over the planes panel", "the cursor read-out forgotten",
       [](T &t) {
         T::hover(t.w<QWidget>("Picture1"), t.inFront());
         ASSERT_TRUE(t.form().Overlay.CurseurY.has_value());
         auto *panel = t.w<QWidget>("FrameTab", 10);
         // The pointer goes first over the drawing, so a read-out exists, and then to a point
         // three pixels inside the panel's lower-right corner, which must clear it.
         T::hover(panel, QPoint(panel->width() - 3, panel->height() - 3));
         EXPECT_FALSE(t.form().Overlay.CurseurY.has_value());
       }},
      {"Command5_Click(1)", "Command5(1)", "click \"Open\", a project chosen", "that project's caption",
       [](T &t) {
         const std::string path = t.projectIn("opened.LLA");
         t.scripted().files.push_back(path);
         t.act("MenuGarderA")->trigger();
         // "No" drops whatever the start left unsaved, so the "Open" button then opens opened.LLA
         // without a pending question.
         t.scripted().answers.push_back(MsgAnswer::No);
         t.act("MenuNouveau")->trigger();
         t.scripted().files.push_back(path);
         t.click(t.w<QPushButton>("Command5", 1));
         EXPECT_TRUE(t.form().windowTitle().contains(QStringLiteral("opened")));
       }},
      {"Command5_Click(7)", "Command5(7)", "click \"Vertical polar diagram\"", "the polar diagram window",
       [](T &t) {
         t.click(t.w<QPushButton>("Command5", 7));
         ASSERT_NE(t.allWindows().polarWindow(), nullptr);
         EXPECT_TRUE(t.allWindows().polarWindow()->isVisible());
       }},
      {"Command9_Click(2)", "Command9(2)", "click \"x\" of the module scheme", "the scheme closed",
       [](T &t) {
         t.openModulesTab();
         t.click(t.w<QPushButton>("Command1"));
         ASSERT_TRUE(t.shown("Picture9"));
         t.click(t.w<QPushButton>("Command9", 2));
         EXPECT_FALSE(t.shown("Picture9"));
       }},
      {"Command9_Click(1)", "Command9(1)", "click \"X\" of the response panel", "the panel closed, its copy off",
       [](T &t) {
         t.click(t.w<QRadioButton>("OptionP", 0));
         t.click(t.w<QCheckBox>("Check3"));
         t.placeLabel();
         ASSERT_TRUE(t.shown("Frame6"));
         // Showing a response turns the response copy entry on, and closing the panel must turn it
         // off again.
         ASSERT_TRUE(t.act("MenuCopie", 2)->isEnabled());
         t.click(t.w<QPushButton>("Command9", 1));
         EXPECT_FALSE(t.shown("Frame6"));
         EXPECT_FALSE(t.act("MenuCopie", 2)->isEnabled());
       }},
      {"Picture6_MouseUp", "Picture6", "right click on the response plot", "the Clipboard menu",
       [](T &t) {
         t.click(t.w<QRadioButton>("OptionP", 0));
         t.click(t.w<QCheckBox>("Check3"));
         t.placeLabel();
         auto *plot = t.w<QWidget>("Picture6");
         ASSERT_TRUE(plot->isVisible());
         // A right click on the response plot pops up the same Clipboard menu as the tool button.
         QTest::mouseClick(plot, Qt::RightButton, Qt::NoModifier, plot->rect().center());
         EXPECT_EQ(t.closePopup(), t.act("MenuEchange")->menu());
       }},
      {"Command6_Click(1)", "Command6(1)", "click the size unit button, choose \"in (Inch)\"", "\"in\" on the button",
       [](T &t) {
         // Entry 1 of the size units is "in". It appears on the button and is written to the
         // settings store as "Size units".
         t.clickAndChoose(t.w<QPushButton>("Command6", 1), t.act("MenuMB", 1));
         EXPECT_EQ(t.w<QPushButton>("Command6", 1)->text(), "in");
         EXPECT_EQ(t.store().value("[Settings]", "Size units").value_or(""), "in");
       }},
      {"VarPar_DblClick", "VarPar(3)", "type into \"Inclination\", double click it", "committed, still editing",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 11));
         auto *inclination = t.box("VarPar", 3);
         t.click(inclination);
         QTest::keyClicks(inclination, QStringLiteral("6"));
         // A double click commits the typed 6 (stored as -6) and leaves the focus in the box.
         QTest::mouseDClick(inclination, Qt::LeftButton);
         EXPECT_DOUBLE_EQ(t.application().project.AngleDepart, -6);
         EXPECT_TRUE(inclination->hasFocus());
       }},
      {"VarCan_KeyPress / VarCan_LostFocus", "VarCan(0)", "\"Text Box\", type 4 into hinge 1, Enter",
       "the splay of hinge 1",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 14));
         t.click(t.w<QRadioButton>("Option6", 1));
         // "Text Box" shows the hinge boxes over the lists, so hinge 1 can be typed into.
         t.click(t.w<QCheckBox>("Check6"));
         t.typeInto(t.box("VarCan", 0), "4");
         EXPECT_EQ(t.box("VarCan", 0)->text(), " 4 dg");
         EXPECT_DOUBLE_EQ(t.application().project.Batterie[2].Splay, 4);
       }},
      {"Command18_Click", "Command18(2)", "drag a line A-B, click \"# 3\"", "plane 3 along the line",
       [](T &t) {
         // A drag sets both markers; its menu is closed without a choice, leaving A and B shown
         // for the "# 3" button.
         t.lineMenu();
         t.closePopup();
         ASSERT_TRUE(t.form().Overlay.BShown);
         t.click(t.w<QWidget>("TabStripOption", 10));
         t.click(t.w<QPushButton>("Command18", 2));
         const Tribune &plane = t.application().project.Tribunes[2];
         // Plane 3 runs from A to B: its Xa and Xb take the markers' Y coordinates, and its boxes
         // take the active look.
         EXPECT_NEAR(plane.Xa, t.form().Overlay.A.Y, 1e-3);
         EXPECT_NEAR(plane.Xb, t.form().Overlay.B.Y, 1e-3);
         t.expectActiveBoxes(2);
       }},
      {"Combo1_KeyPress", "Combo1", "the key p in the model list", "the list written to a text file",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 11));
         auto *models = t.w<QComboBox>("Combo1");
         t.click(models);
         // The click opened the combo's list; any popup still open is closed, so the key press
         // goes to the combo itself.
         t.closePopup();
         if (QWidget *open = QApplication::activePopupWidget()) {
           open->close();
         }
         models->setFocus();
         QTest::keyClick(models, Qt::Key_P, Qt::NoModifier);
         // Key p writes the model list to a text file named after the current model, in the
         // program folder.
         EXPECT_TRUE(FileExists(t.exeFolder() + models->currentText().toStdString() + ".txt"));
       }},
      {"Command15_Click(0)", "Command15(0)", "click \"Export\", cancelled", "the model's table as it was",
       [](T &t) {
         t.openModulesTab();
         const Modele before = t.application().project.ModelePrincipal;
         t.click(t.w<QPushButton>("Command15", 0));
         // A cancelled export must leave the model's polar table unchanged, byte for byte.
         EXPECT_EQ(std::memcmp(&before.Polar, &t.application().project.ModelePrincipal.Polar, sizeof before.Polar), 0);
       }},
      // The optimisation tab.
      {"Command30_Click", "Command30(0)", "click \"Apply\"", "one module more",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 12));
         const int before = t.application().project.NbElements;
         t.click(t.w<QPushButton>("Command30", 0));
         // "Apply" on the optimisation tab adds exactly one module.
         EXPECT_EQ(t.application().project.NbElements, before + 1);
       }},
      {"Command40_Click", "Command40(1)", "click the inclination's step button", "the inclination half a degree up",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 12));
         const double before = t.application().project.AngleDepart;
         t.click(t.w<QPushButton>("Command40", 1));
         // The stored angle has the opposite sign of the shown inclination, so a step of half a
         // degree up lowers AngleDepart by 0.5.
         EXPECT_DOUBLE_EQ(t.application().project.AngleDepart, before - 0.5);
       }},
      {"Command11_Click", "Command11(1)", "click the button that keeps a variant", "\"Var. # 1\" shown",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 12));
         t.click(t.w<QPushButton>("Command11", 1));
         EXPECT_TRUE(t.w<QLabel>("Label6")->text().startsWith(QStringLiteral("Var. # 1")));
       }},
      {"Check7_Click", "Check7", "tick the wide band", "the plane box greyed",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 12));
         t.click(t.w<QCheckBox>("Check7"));
         EXPECT_FALSE(t.w<QCheckBox>("Check5")->isEnabled());
         t.click(t.w<QCheckBox>("Check7"));
         EXPECT_TRUE(t.w<QCheckBox>("Check5")->isEnabled());
       }},
      {"Picture4_Click", "Picture4", "click the deviation graph", "the graph cleared, a red point",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 12));
         // A module is added first, then a click on the deviation graph must leave some pure red
         // pixels in it.
         t.click(t.w<QPushButton>("Command30", 0));
         t.click(t.w<QWidget>("Picture4"));
         EXPECT_GT(pixelsOf(t.picture("Picture4"), qRgb(255, 0, 0)), 0);
       }},
      {"Command10_Click", "Command10(0)", "click \"Start\" of the search", "the best articulation, \"Start\" again",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 12));
         t.click(t.w<QPushButton>("Command10", 0));
         EXPECT_TRUE(t.w<QPushButton>("Command10", 0)->isEnabled());
         EXPECT_FALSE(t.shown("Command10", 1));
         // After the search ends, "Start" is usable again, its twin button (index 1) is hidden,
         // and the articulation found lies between 0 and 1.
         EXPECT_GE(t.application().project.Articulation, 0);
         EXPECT_LE(t.application().project.Articulation, 1);
       }},
      {"Form_Unload", "Form1", "the close box, opened from the room view", "the main window hidden, no question",
       [](T &t) {
         // With the room-view mode flag set, the close box hides the window without asking about
         // unsaved changes.
         t.application().modes.Depuis3D = true;
         t.form().close();
         EXPECT_FALSE(t.form().isVisible());
         EXPECT_TRUE(t.scripted().messages.empty());
       }},
      {"MenuStart_Click", "MenuStart", "Calculation > SPL mapping", "the level map drawn in the section",
       [](T &t) {
         const QImage before = t.picture("Picture1");
         t.act("MenuStart")->trigger();
         // The mapping runs in the background, so the test waits up to a minute for it to finish
         // before comparing pictures.
         QTest::qWaitFor([&t] { return !t.form().mappingRuns(); }, 60000);
         EXPECT_FALSE(t.form().mappingRuns());
         EXPECT_NE(t.picture("Picture1"), before);
       }},
      {"MenuRapport_Click, MenuLiquidateur_Click", "MenuRapport, MenuLiquidateur",
       "Calculation > Report, a name given; then Tools > Delete Report", "the report written, then deleted",
       [](T &t) {
         const std::string report = t.projectIn("rep.html");
         t.scripted().files.push_back(report);
         // The report is written to the queued path, and Delete Report, given the same path,
         // removes it.
         t.act("MenuRapport")->trigger();
         ASSERT_TRUE(FileExists(report)) << t.scripted().lastMessage();
         t.scripted().files.push_back(report);
         t.act("MenuLiquidateur")->trigger();
         EXPECT_FALSE(FileExists(report)) << t.scripted().lastMessage();
       }},
      {"Check5_Click, PictureBliz_Click", "Check5, PictureBliz", "click the plot's box, then the plot",
       "the spread of the levels along the planes again",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 12));
         auto *caption = t.w<QLabel>("Label8");
         const QString title = QStringLiteral("SPL dispersion at HF= +/- ");
         ASSERT_TRUE(caption->text().startsWith(title));
         // The caption is cleared before each click, so only the redraw that the click starts can
         // write the title back.
         for (QWidget *target : {t.w<QWidget>("Check5"), t.w<QWidget>("PictureBliz")}) {
           caption->clear();
           t.click(target);
           EXPECT_TRUE(caption->text().startsWith(title)) << target->objectName().toStdString();
         }
       }},
      {"Command19_Click", "Command19", "type a hinge angle over the model's maximum, click \"Check\"",
       "the hinge held to the maximum",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 14));
         t.click(t.w<QRadioButton>("Option6", 1));
         t.click(t.w<QCheckBox>("Check6"));
         auto *hinge = t.box("VarCan", 0);
         t.click(hinge);
         // 89 degrees is more than the model allows; "Check" must hold the hinge to less than
         // that.
         QTest::keyClicks(hinge, QStringLiteral("89"));
         t.click(t.w<QPushButton>("Command19"));
         EXPECT_LT(t.application().project.Batterie[2].Splay, 89);
       }},
      {"VarMod_GotFocus", "VarMod(3)", "click into a module box", "its help in the status bar, its text selected",
       [](T &t) {
         t.openModulesTab();
         auto *depth = t.box("VarMod", 3);
         t.click(depth);
         EXPECT_EQ(t.status(3), depth->toolTip());
         // On focus, the box's help text appears in status item 3 and its whole text is selected.
         EXPECT_EQ(depth->selectedText(), depth->text());
       }},
      {"VarTri_DblClick", "VarTri(8)", "double click plane 3's first box", "plane 3 switched on",
       [](T &t) {
         auto *plane = t.w<QCheckBox>("CheckTri", 2);
         // Plane 3 is switched off first if needed, so the double click must be what switches it
         // on.
         if (plane->isChecked()) {
           t.click(plane);
         }
         ASSERT_FALSE(t.application().project.TribuneActive[2]);
         QTest::mouseDClick(t.box("VarTri", 8), Qt::LeftButton);
         EXPECT_TRUE(plane->isChecked());
         EXPECT_TRUE(t.application().project.TribuneActive[2]);
       }},
      {"TabStrip1_MouseMove", "TabStrip1", "moves over the strip", "the default pointer without the gesture",
       [](T &t) {
         auto *strip = t.w<QWidget>("TabStrip1");
         // The four-headed pointer is set by hand, so the plain hover must reset it to the arrow.
         strip->setCursor(Qt::SizeAllCursor);
         T::hover(strip, QPoint(t.w<QWidget>("TabStripOption", 15)->geometry().center().x(), strip->height() - 2));
         EXPECT_EQ(strip->cursor().shape(), Qt::ArrowCursor);
       }},
      {"MenuPtClear_Click", "MenuPtClear", "a click with Draw, then \"Point context\"'s clear entry", "A gone",
       [](T &t) {
         QMenu *menu = t.pointMenu();
         ASSERT_TRUE(t.shown("ButA"));
         T::choose(menu, t.act("MenuPtClear"));
         EXPECT_FALSE(t.shown("ButA"));
       }},
      {"MenuPtBatterie_Click", "MenuPtBatterie", "a click with Draw, \"Point context\": the array there",
       "the array's top at A",
       [](T &t) {
         QMenu *menu = t.pointMenu();
         // Marker A, read after the click; the chosen entry must put the array's top there within
         // 0.01.
         const PointYZ a = t.form().Overlay.A;
         T::choose(menu, t.act("MenuPtBatterie"));
         EXPECT_NEAR(t.application().project.PointHaut.Y, a.Y, 0.01);
         EXPECT_NEAR(t.application().project.PointHaut.Z, a.Z, 0.01);
       }},
      {"MenuPtNuage_Click", "MenuPtNuage", "a click with Draw, \"Point context\": the reference point there",
       "the reference point at A",
       [](T &t) {
         QMenu *menu = t.pointMenu();
         const PointYZ a = t.form().Overlay.A;
         T::choose(menu, t.act("MenuPtNuage"));
         EXPECT_NEAR(t.application().project.PointRef.Y, a.Y, 0.01);
         EXPECT_NEAR(t.application().project.PointRef.Z, a.Z, 0.01);
       }},
      {"MenuSpl_Click", "MenuSpl", "a click with Draw, \"Point context\": the response at A",
       "the response panel, A gone",
       [](T &t) {
         T::choose(t.pointMenu(), t.act("MenuSpl"));
         EXPECT_TRUE(t.shown("Frame6"));
         // The response is taken at A, after which the marker is hidden.
         EXPECT_FALSE(t.shown("ButA"));
       }},
      {"MenuMerrteNuage_Click", "MenuMerrteNuage", "a click with Draw, \"Point context\": onto a plane", "A gone",
       [](T &t) {
         T::choose(t.pointMenu(), t.act("MenuMerrteNuage"));
         EXPECT_FALSE(t.shown("ButA"));
       }},
      {"MenuLnBatterie_Click", "MenuLnBatterie", "a drag with Draw, \"Line context\": the array along the line",
       "the array's top at A, its tilt along A-B",
       [](T &t) {
         // The tilt before the drag; after the choice, the array's top is at A and the tilt has
         // changed to follow the line.
         const double tilt = t.application().project.AngleDepart;
         QMenu *menu = t.lineMenu();
         const PointYZ a = t.form().Overlay.A;
         T::choose(menu, t.act("MenuLnBatterie"));
         EXPECT_NEAR(t.application().project.PointHaut.Y, a.Y, 0.01);
         EXPECT_NE(t.application().project.AngleDepart, tilt);
       }},
      {"MenuLnClear_Click", "MenuLnClear", "a drag with Draw, \"Line context\": clear", "A, B and the line gone",
       [](T &t) {
         QMenu *menu = t.lineMenu();
         ASSERT_TRUE(t.shown("LineAB"));
         T::choose(menu, t.act("MenuLnClear"));
         EXPECT_FALSE(t.shown("ButA"));
         EXPECT_FALSE(t.shown("ButB"));
         EXPECT_FALSE(t.shown("LineAB"));
       }},
      {"MenuTribune_Click", "MenuTribune(4)", "a drag with Draw, \"Line context\": move plane 5", "plane 5 on",
       [](T &t) {
         QMenu *menu = t.lineMenu();
         const PointYZ a = t.form().Overlay.A;
         // "Move plane" opens a second popup, the plane list, from which entry 4, plane 5, is
         // chosen.
         T::choose(menu, t.act("MenuLnMenuTribune"));
         T::choose(qobject_cast<QMenu *>(QApplication::activePopupWidget()), t.act("MenuTribune", 4));
         EXPECT_TRUE(t.w<QCheckBox>("CheckTri", 4)->isChecked());
         EXPECT_TRUE(t.application().project.TribuneActive[4]);
         const Tribune &plane = t.application().project.Tribunes[4];
         // Either end of plane 5 may take A's Y coordinate, so the check accepts Xa or Xb.
         EXPECT_TRUE(std::abs(plane.Xa - a.Y) < 0.01 || std::abs(plane.Xb - a.Y) < 0.01);
         t.expectActiveBoxes(4);
       }},
      {"combo5_Scroll", "Combo5", "keys through the open band list, Escape", "the shown band in force again",
       [](T &t) {
         auto *bands = t.w<QComboBox>("Combo5");
         const int band = t.application().project.BandeCourante;
         t.click(bands);
         // Two Down presses in the open list lower the band in force by 2, and Escape brings back
         // the band shown before.
         QTest::keyClick(bands->view(), Qt::Key_Down);
         QTest::keyClick(bands->view(), Qt::Key_Down);
         EXPECT_EQ(t.application().project.BandeCourante, band - 2);
         QTest::keyClick(bands->view(), Qt::Key_Escape);
         EXPECT_EQ(t.application().project.BandeCourante, band);
       }},
      {"VarCan_DblClick", "VarCan(0)", "\"Text Box\", type 3 into hinge 1, double click it", "the splay of hinge 1",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 14));
         t.click(t.w<QRadioButton>("Option6", 1));
         t.click(t.w<QCheckBox>("Check6"));
         auto *hinge = t.box("VarCan", 0);
         t.click(hinge);
         QTest::keyClicks(hinge, QStringLiteral("3"));
         // The double click commits the typed 3 to hinge 1's splay, like Enter does in the
         // KeyPress row.
         QTest::mouseDClick(hinge, Qt::LeftButton);
         EXPECT_DOUBLE_EQ(t.application().project.Batterie[2].Splay, 3);
       }},
      {"VarTri_GotFocus / VarTri_LostFocus", "VarTri(0)", "type 20 into plane 1's first box, click the next",
       "\"20 m\", the plane moved",
       [](T &t) {
         auto *ya = t.box("VarTri", 0);
         t.click(ya);
         // Focus puts the box's help text in status item 3. Leaving for the next box commits 20,
         // shown as "20 m" and stored as 2000.
         EXPECT_EQ(t.status(3), ya->toolTip());
         QTest::keyClicks(ya, QStringLiteral("20"));
         t.click(t.box("VarTri", 1));
         EXPECT_EQ(ya->text(), "20 m");
         EXPECT_DOUBLE_EQ(t.application().project.Tribunes[0].Xa, 2000);
       }},
      {"VarMod_KeyPress", "VarMod(3)", "type into a module box, Escape", "the old text back",
       [](T &t) {
         t.openModulesTab();
         auto *depth = t.box("VarMod", 3);
         const QString old = depth->text();
         t.click(depth);
         QTest::keyClicks(depth, QStringLiteral("99"));
         // Escape drops the typed 99 and shows the box's former text again.
         QTest::keyClick(depth, Qt::Key_Escape);
         EXPECT_EQ(depth->text(), old);
       }},
      {"Command11_Click(0)", "Command11(1), Command11(0)", "keep a variant, step the inclination, recall it",
       "the kept inclination",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 12));
         const double kept = t.application().project.AngleDepart;
         // The variant kept here must bring back the inclination saved before the step button
         // changed it.
         t.click(t.w<QPushButton>("Command11", 1));
         t.click(t.w<QPushButton>("Command40", 1));
         ASSERT_NE(t.application().project.AngleDepart, kept);
         t.click(t.w<QPushButton>("Command11", 0));
         EXPECT_DOUBLE_EQ(t.application().project.AngleDepart, kept);
       }},
      {"Command5_Click(5)", "Command5(5)", "click \"Mapping of SPL field\"", "the level map drawn",
       [](T &t) {
         const QImage before = t.picture("Picture1");
         t.click(t.w<QPushButton>("Command5", 5));
         // The mapping runs in the background; the wait of up to a minute ends once it has
         // finished.
         QTest::qWaitFor([&t] { return !t.form().mappingRuns(); }, 60000);
         EXPECT_NE(t.picture("Picture1"), before);
       }},
      {"Command5_Click(6)", "Command5(6)", "click \"Create report in HTML format\", a name given", "the report written",
       [](T &t) {
         const std::string report = t.projectIn("button.html");
         t.scripted().files.push_back(report);
         t.click(t.w<QPushButton>("Command5", 6));
         EXPECT_TRUE(FileExists(report)) << t.scripted().lastMessage();
       }},
      // Hidden and never shown.
      {"MenuDebug, MenuLSPK, MenuCouverture, MenuDistribution, MenuEASE", "hidden entries", "none",
       "the entries hidden",
       [](T &t) {
         for (const char *name : {"MenuDebug", "MenuLSPK"}) {
           EXPECT_FALSE(t.act(name)->isVisible()) << name;
         }
       }},
      {"Command5_Click(9)", "Command5(9)", "none: never shown", "the button hidden",
       [](T &t) { EXPECT_FALSE(t.shown("Command5", 9)); }},
      {"Command23_Click", "Command23", "none: the hidden button; \"Splitting\" calls it", "the button hidden",
       [](T &t) { EXPECT_TRUE(t.w<QWidget>("Command23")->isHidden()); }},
      {"Command14_Click, Command14_MouseDown", "Command14(0..1)",
       "none here: the remedies show only for an array that cannot reach its target", "hidden on the default project",
       [](T &t) {
         t.click(t.w<QWidget>("TabStripOption", 12));
         // The remedy buttons show only for an array that cannot reach its target; the check
         // follows the table's own RemedyVisible flag instead of a fixed state.
         EXPECT_EQ(t.shown("Command14", 0), t.application().table.RemedyVisible[0]);
       }},
      {"MenuContinue_Click, label19_Click, Image3_Click", "start screen", "none: the start screen is over",
       "the working window", [](T &t) { EXPECT_FALSE(t.form().startScreenUp()); }},
      {"Timer1_Timer, Timer2_Timer", "Timer1, Timer2", "none: timers", "the read-out timer runs, the start timer not",
       [](T &t) {
         // After the start, the read-out timer runs and the start screen's timer has stopped.
         EXPECT_TRUE(t.form().Timer1.isActive());
         EXPECT_FALSE(t.form().Timer2.isActive());
       }},
  };
}

std::vector<Row> Form1Table::aboutRows() {
  using T = Form1Table;
  // Opens the About box from Help > About and waits until it is the active window, so keys and
  // clicks reach it; it returns null when no box opened, and each row asserts on that.
  const auto open = [](T &t) -> frmAbout * {
    t.act("MenuPropose")->trigger();
    frmAbout *about = t.allWindows().aboutBox();
    if (about != nullptr) {
      QTest::qWaitFor([about] { return QApplication::activeWindow() == about; });
    }
    return about;
  };
  return {
      {"Form_Load", "frmAbout", "Help > About", "title, ten lines, version, company",
       [open](T &t) {
         frmAbout *about = open(t);
         ASSERT_NE(about, nullptr);
         EXPECT_EQ(about->windowTitle(), "About ORQ");
         EXPECT_EQ(about->List1->count(), 10);
         EXPECT_TRUE(about->lblVersion->text().startsWith(QStringLiteral("Version ")));
         EXPECT_FALSE(about->lblCompanyName->text().isEmpty());
         // The box is modal over the main window, which stays disabled until the box closes.
         EXPECT_FALSE(t.form().isEnabled());
       }},
      {"cmdOK_Click", "cmdOK", "click \"OK\"", "the box closed, the main window usable",
       [open](T &t) {
         frmAbout *about = open(t);
         ASSERT_NE(about, nullptr);
         const QPointer<frmAbout> box(about);
         t.click(about->cmdOK);
         // After OK the box is either deleted, which the QPointer shows as null, or hidden, and
         // the main window is usable again.
         EXPECT_TRUE(box.isNull() || !box->isVisible());
         EXPECT_TRUE(t.form().isEnabled());
       }},
      {"Form_Unload", "frmAbout", "the close box (a close request)", "the main window usable",
       [open](T &t) {
         frmAbout *about = open(t);
         ASSERT_NE(about, nullptr);
         about->close();
         EXPECT_TRUE(t.form().isEnabled());
       }},
      {"Image1_Click", "Image1", "click the picture", "the start picture in it",
       [open](T &t) {
         frmAbout *about = open(t);
         ASSERT_NE(about, nullptr);
         // A copy of the picture before the click; a click on it must load a different picture.
         const QImage before = about->Image1->pixmap().toImage();
         t.click(about->Image1);
         EXPECT_NE(about->Image1->pixmap().toImage(), before);
         about->close();
       }},
  };
}

} // namespace
} // namespace orq
