/*
 * Drives the Form9 window of the exchange-folder mode through its widgets and checks what the user
 * would see and what reaches disk. The fixture copies a golden project into its own short folder,
 * loads it as the current project, points EASE_HXQ_DIR at an "ex" subfolder and opens the window
 * with a host whose callbacks only count or record their calls. Each test finds controls by name,
 * and by row index where there are several, through controls(). It then checks widget texts and
 * visibility, the window's state(), the host counters, the scripted dialogs' messages and the
 * store or data files. Windows are held by QPointer, so TearDown deletes only those still alive,
 * before the variable is cleared.
 */
#include "easelink/window/form9.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "easelink/datafiles.h"
#include "easelink/datasetstore.h"
#include "easelink/exchange.h"
#include "engine/compat.h"
#include "engine/project_fixture.h"
#include "engine/projectfile.h"
#include "tests/engine/own_folder.h"

namespace orq {
namespace {

namespace fs = std::filesystem;

// The window on an exchange folder named by EASE_HXQ_DIR, with scripted dialogs.
class Form9Window : public ::testing::Test {
protected:
  void SetUp() override {
    // Every later path is built from root, so an empty folder path stops the test here.
    ASSERT_FALSE(own.path().empty());
    root = own.folder();
    // a.LLA is the main window's project for every test; InFile loads it into the fixture so
    // Return and the hidden Add have a project to hand over.
    fs::copy_file(ORQ_TEST_DATA "/project/golden.LLA", root + "a.LLA");
    ASSERT_TRUE(InFile(fx.c, root + "a.LLA"));
    ::setenv("EASE_HXQ_DIR", (root + "ex").c_str(), 1);
    // Tests that leave the mode check that this flag has been turned off again.
    modes.ModeEASE = true;
  }
  // A window a failed test left behind goes with the fixture whose counters its host reaches.
  void TearDown() override {
    // A window a test already deleted leaves a null entry, and deleting a null pointer does
    // nothing, so each window is destroyed once.
    for (const QPointer<Form9> &w : opened) {
      delete w.data();
    }
    ::unsetenv("EASE_HXQ_DIR");
  }
  Form9 *open() {
    // Each callback only counts or records, so a test can tell which of the main window, the array
    // window, the room view or the end of the program the window reached, and how often.
    Form9Host host;
    host.hideMain = [this] { ++hidden; };
    host.showMain = [this] { ++shown; };
    host.endProgram = [this] { ++ended; };
    host.showArray = [this] { ++arrays; };
    host.toRoom = [this](const std::string &Text8, const std::array<std::string, kSetRows> &, EaseRelation &) {
      toRoom.push_back(Text8);
    };
    // Records the path at index count with the count and the set name, joined by "|": a count of 1
    // and set "Something" give paths[1] + "|1|Something".
    host.importToRoom = [this](const std::array<std::string, kSetRows> &paths, int count, const std::string &name) {
      imported.push_back(paths[static_cast<std::size_t>(count)] + "|" + std::to_string(count) + "|" + name);
    };
    auto *w = new Form9(modes, fx.c, engine, std::move(host));
    // Form_Load runs before the window is tracked, so a load that closes the window still leaves
    // an entry for TearDown.
    w->Form_Load();
    opened.emplace_back(w);
    return w;
  }

  // Every path here goes into a store record of 126 characters: the folder's own is short.
  testing::OwnFolder own{testing::ShortFolderPattern()};
  std::string root;
  testing::Fixture fx;
  EngineState engine;
  StartModes modes;
  // All start at zero with each test's fixture; tests compare them to 0 or 1.
  int hidden = 0, shown = 0, ended = 0, arrays = 0;
  std::vector<std::string> toRoom, imported;
  std::vector<QPointer<Form9>> opened;
};

TEST_F(Form9Window, OpensOnTheActiveSetAndEndsTheProgramWhenClosed) {
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(w->isVisible());
  auto *list = w->controls().get<QListWidget>(QStringLiteral("List1"));
  // The folder holds one set named "Something" with one row in use, so row 1's label shows and row
  // 2's stays hidden.
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("Something"));
  EXPECT_TRUE(w->state().LampGreen);
  EXPECT_EQ(w->controls().get<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("1"));
  EXPECT_TRUE(w->controls().get<QLabel>(QStringLiteral("Label13"), 1)->isHidden() == false);
  EXPECT_TRUE(w->controls().get<QLabel>(QStringLiteral("Label13"), 2)->isHidden());
  const int narrow = w->width();
  // Check1 switches the details on, which widens the window.
  w->controls().get<QPushButton>(QStringLiteral("Check1"))->click();
  EXPECT_GT(w->width(), narrow);
  // Closing the window ends the program rather than bringing the main window back, unlike Return.
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(shown, 0);
}

TEST_F(Form9Window, ReturnBringsTheMainWindowBackWithTheWholePath) {
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  // A bare name first, so the check afterwards proves Command2 writes the whole path into the tag.
  fx.t.Tag = "a";
  w->controls().get<QPushButton>(QStringLiteral("Command2"))->click();
  QApplication::processEvents();
  EXPECT_FALSE(modes.ModeEASE);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(fx.t.Tag, root + "a.LLA");
}

TEST_F(Form9Window, ViewAndTheHiddenTransfersReachTheirWindows) {
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  // Row 1's path is taken before any click, because later steps change which project is current.
  const std::string row1 = w->state().SlotPaths[1];
  w->controls().get<QPushButton>(QStringLiteral("Command7"), 1)->click();
  EXPECT_EQ(arrays, 1);
  EXPECT_EQ(fx.f.ViaFichierLLA, row1);
  // "Import to LLC": row 0's project becomes the current one, the room view gets the rows.
  auto *import = w->controls().get<QPushButton>(QStringLiteral("Command19"));
  // click() acts on a hidden button as long as it is enabled, which is how these tests reach the
  // hidden commands.
  EXPECT_TRUE(import->isHidden());
  import->click();
  ASSERT_EQ(imported.size(), 1U);
  EXPECT_EQ(imported[0], row1 + "|1|Something");
  EXPECT_EQ(fx.f.ViaFichierLLA, w->state().SlotPaths[0]);
  EXPECT_TRUE(w->isVisible());
  // "To LLC" hides the window and hands over the related project.
  w->controls().get<QPushButton>(QStringLiteral("Command1"))->click();
  ASSERT_EQ(toRoom.size(), 1U);
  EXPECT_EQ(toRoom[0], w->state().Text8);
  // The window is only hidden, so the test deletes it itself.
  EXPECT_FALSE(w->isVisible());
  delete w.data();
}

TEST_F(Form9Window, TypedCutOffAndEscapeInTheNameBox) {
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  // Row 1's cut-off box; the typed "1000" becomes the entry " 1000 Hz", and any change turns the
  // lamp off and enables row 1's Apply.
  auto *combo = w->controls().get<QComboBox>(QStringLiteral("Combo1"), 1);
  combo->lineEdit()->setText(QStringLiteral("1000"));
  emit combo->lineEdit()->returnPressed();
  EXPECT_EQ(combo->currentText(), QStringLiteral(" 1000 Hz"));
  EXPECT_FALSE(w->state().LampGreen);
  EXPECT_TRUE(w->controls().get<QPushButton>(QStringLiteral("Command22"), 1)->isEnabled());

  auto *name = w->controls().get<QLineEdit>(QStringLiteral("Text1"));
  name->setText(QStringLiteral("Other"));
  // Only a release event is sent, so a release alone is enough to put the stored name back in
  // place of the typed "Other".
  QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(name, &esc);
  EXPECT_EQ(name->text(), QStringLiteral("Something"));
  w->close();
}

TEST_F(Form9Window, FolderWithoutOutlineClosesAndLeavesTheEaseMode) {
  // The exchange folder exists but holds no store, so the load fails without a message.
  fs::create_directories(root + "ex");
  QPointer<Form9> w = open();
  QApplication::processEvents();
  // The window may be deleted or only hidden; either counts as closed.
  EXPECT_TRUE(w.isNull() || !w->isVisible());
  EXPECT_FALSE(modes.ModeEASE);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(ended, 0);
}

TEST_F(Form9Window, RelationPanelIsPresentAndHidden) {
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  struct Control {
    const char *name;
    const char *caption;
    const char *tip;
    // Whether the button itself is hidden; isVisible is false for all four regardless, because
    // their frame is hidden.
    bool hiddenInPanel;
  };
  for (const Control &c :
       {Control{"Command11", "...", "Relation with EASE project", false}, Control{"Command12", "Refresh", "", true},
        Control{"Command13", "Del", "", false},
        Control{"Command14", "Set relation", "Set of communication of a data set with EASE project", true}}) {
    auto *b = w->controls().get<QPushButton>(QString::fromLatin1(c.name));
    EXPECT_EQ(b->text(), QString::fromLatin1(c.caption)) << c.name;
    EXPECT_EQ(b->toolTip(), QString::fromLatin1(c.tip)) << c.name;
    EXPECT_EQ(b->isHidden(), c.hiddenInPanel) << c.name;
    EXPECT_FALSE(b->isVisible()) << c.name;
  }
  auto *frame = w->controls().get<QGroupBox>(QStringLiteral("Frame3"));
  EXPECT_EQ(frame->title(), QStringLiteral("Relation"));
  EXPECT_TRUE(frame->isHidden());
  EXPECT_EQ(w->controls().get<QLabel>(QStringLiteral("Label8"))->text(), QStringLiteral("Relation is absent"));
  EXPECT_EQ(w->controls().get<QLineEdit>(QStringLiteral("Text8"))->toolTip(), QStringLiteral("Path to EASE project"));
  // Only the hidden "Set relation" shows the panel; the refresh hides it again.
  w->controls().get<QPushButton>(QStringLiteral("Command14"))->click();
  // The refresh button, hidden itself, is still clicked below to hide the frame again.
  EXPECT_TRUE(frame->isVisible());
  w->controls().get<QPushButton>(QStringLiteral("Command12"))->click();
  EXPECT_TRUE(frame->isHidden());
  delete w.data();
}

TEST_F(Form9Window, RowsFrameTakesADroppedLabelAndTheHiddenAddAppends) {
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  auto *frame = w->controls().get<QGroupBox>(QStringLiteral("Frame5"));
  auto *count = w->controls().get<QLineEdit>(QStringLiteral("Text2"));
  ASSERT_EQ(count->text(), QStringLiteral("1"));
  fx.dlg.messages.clear();
  // The main window's project dropped onto the frame below the rows.
  QMimeData mime;
  // Source "55" names the main window's project, the same code the frame's drop handler takes in
  // the core tests.
  mime.setData(QStringLiteral("application/x-orq-row"), QByteArray("55"));
  // The point lies just above the frame's bottom edge, below the rows, so the drop appends rather
  // than landing on a row.
  QDragEnterEvent enter(QPoint(20, frame->height() - 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(frame, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(20, frame->height() - 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(frame, &drop);
  QApplication::processEvents();
  // The count goes from 1 to 2, and the new row's data file names the dropped project as its
  // source.
  EXPECT_EQ(count->text(), QStringLiteral("2"));
  auto *row2 = w->controls().get<QLabel>(QStringLiteral("Label13"), 2);
  EXPECT_FALSE(row2->isHidden());
  EXPECT_EQ(row2->toolTip().toStdString(), root + "a.LLA");
  EXPECT_EQ(*ReadSourceLine(root + "ex/" + PluginFileName(2, false)), root + "a.LLA");
  // The hidden "Add" does the same with the main window's project.
  auto *add = w->controls().get<QPushButton>(QStringLiteral("Command6"));
  EXPECT_TRUE(add->isHidden());
  EXPECT_EQ(add->text(), QStringLiteral("Add"));
  EXPECT_EQ(add->toolTip(), QStringLiteral("Add specify array to Set"));
  add->click();
  // A second append with the same project gives 3 rows, and neither step shows a message.
  EXPECT_EQ(count->text(), QStringLiteral("3"));
  EXPECT_FALSE(w->controls().get<QLabel>(QStringLiteral("Label13"), 3)->isHidden());
  EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
  delete w.data();
}

TEST_F(Form9Window, GainBoxShowsTheStoredTextAndTheCutOffRoundsHalvesToEven) {
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  const std::string storePath = DataSetStorePath(root + "ex/");
  DataSetStore s = *DataSetStore::Load(storePath);
  // The record is edited behind the window's back; the click on the list then re-reads the store.
  const std::string record = root + "a.LLA |-.5 | 3.5";
  // Cut-off " 3.5" lies halfway, so it rounds to the even position 4, the entry " 160 Hz".
  ASSERT_TRUE(s.SetText(SlotRecordNumber(0, 1), record));
  ASSERT_TRUE(s.Save(storePath));
  w->List1_Click();
  EXPECT_EQ(w->controls().get<QLineEdit>(QStringLiteral("Text3"), 1)->text(), QStringLiteral("-.5"));
  EXPECT_EQ(w->controls().get<QComboBox>(QStringLiteral("Combo1"), 1)->currentText(), QStringLiteral(" 160 Hz"));
  // "Apply" writes the gain's text back as it was stored.
  w->controls().get<QPushButton>(QStringLiteral("Command22"), 1)->setEnabled(true);
  w->controls().get<QPushButton>(QStringLiteral("Command22"), 1)->click();
  // The gain goes back as "-.5", not rewritten, while the cut-off is stored as its rounded
  // position.
  EXPECT_EQ(DataSetStore::Load(storePath)->Text(SlotRecordNumber(0, 1)), root + "a.LLA |-.5 | 4");
  delete w.data();
}

TEST_F(Form9Window, EveryCutOffEntryReadsWholeInItsBox) {
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  QTest::mouseClick(w->controls().get<QPushButton>(QStringLiteral("Check1")), Qt::LeftButton);
  auto *highPass = w->controls().get<QCheckBox>(QStringLiteral("Check6"));
  // The high-pass is switched on only if it is off, so the cut-off boxes are shown either way.
  if (!highPass->isChecked())
    QTest::mouseClick(highPass, Qt::LeftButton);
  auto *combo = w->controls().get<QComboBox>(QStringLiteral("Combo1"), 1);
  ASSERT_TRUE(combo->isVisible());
  // The box shows its entry in its edit field, less the field's margin of 2 pixels each side.
  const QLineEdit *field = combo->lineEdit();
  const int room = field->contentsRect().width() - field->textMargins().left() - field->textMargins().right() - 4;
  // Every entry of the list, not only the current one, must fit the field.
  for (int k = 0; k < combo->count(); ++k)
    EXPECT_LE(field->fontMetrics().horizontalAdvance(combo->itemText(k)), room) << combo->itemText(k).toStdString();
  // Nor does the wider box reach the view button beside it.
  EXPECT_LE(combo->geometry().right(), w->controls().get<QPushButton>(QStringLiteral("Command7"), 1)->x());
  delete w.data();
}

TEST_F(Form9Window, LongProjectNameIsShortenedInTheMiddleWithTheWholePathAsTip) {
  const std::string longName = root + "Concert hall 2026 balcony left side.LLA";
  fs::copy_file(root + "a.LLA", longName);
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  // The scripted file dialog answers the browse button with the long project.
  fx.dlg.files.push_back(longName);
  QTest::mouseClick(w->controls().get<QPushButton>(QStringLiteral("Command23")), Qt::LeftButton);
  auto *label = w->controls().get<QLabel>(QStringLiteral("Label3"), 55);
  const QString shown = label->text();
  // U+2026 is the ellipsis: the name keeps its start and end, loses ".LLA", and the label still
  // fits.
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Con")) && shown.endsWith(QStringLiteral("side")) &&
              shown.contains(QChar(0x2026)))
      << shown.toStdString();
  EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
  EXPECT_EQ(label->toolTip().toStdString(), longName);
  // The row buttons name the project whole.
  auto *button = w->controls().get<QPushButton>(QStringLiteral("Command9"), 1);
  QTest::mouseClick(w->controls().get<QPushButton>(QStringLiteral("Check1")), Qt::LeftButton);
  // Moving the mouse needs a native window, which exists only once the window is shown.
  ASSERT_NE(w->windowHandle(), nullptr) << "the window is not shown";
  QTest::mouseMove(w->windowHandle(), button->mapTo(w.data(), button->rect().center()));
  EXPECT_EQ(button->toolTip(),
            QStringLiteral("Apply Concert hall 2026 balcony left side for 1st system in the EASE project"));
  delete w.data();
}

TEST_F(Form9Window, GainHeaderHasItsSecondLineWhenTheHighPassIsOnAtLoad) {
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  QTest::mouseClick(w->controls().get<QPushButton>(QStringLiteral("Check1")), Qt::LeftButton);
  auto *header = w->controls().get<QLabel>(QStringLiteral("Label2"));
  // The second line is there at once, without toggling the high-pass.
  EXPECT_EQ(header->text(), QStringLiteral("Gain\nBase  Tail"));
  // Both lines fit above the first row's gain box.
  EXPECT_GE(header->height(), header->sizeHint().height());
  EXPECT_GE(header->width(), header->sizeHint().width());
  // The header's bottom stays at or above the top of row 1's gain box, so the boxes do not cover
  // the second line.
  EXPECT_LE(header->geometry().bottom(), w->controls().get<QLineEdit>(QStringLiteral("Text3"), 1)->y());
  delete w.data();
}

// The program ends with the window on screen and a gain still being typed.
TEST_F(Form9Window, DestroyedWhileAGainIsTypedReachesNoHandler) {
  QPointer<Form9> w = open();
  ASSERT_FALSE(w.isNull());
  QTest::mouseClick(w->controls().get<QPushButton>(QStringLiteral("Check1")), Qt::LeftButton);
  w->activateWindow();
  // The window must be active before the click can give the gain box keyboard focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  auto *gain = w->controls().get<QLineEdit>(QStringLiteral("Text3"), 1);
  QTest::mouseClick(gain, Qt::LeftButton, {}, gain->rect().center());
  QTest::keyClicks(gain, QStringLiteral("4"));
  // With focus in the box and the typed text not yet committed, the delete is where a focus-loss
  // handler could run on a half-destroyed window.
  ASSERT_TRUE(gain->hasFocus());
  delete w.data();
  // The guard turns null only once the window is fully destroyed.
  EXPECT_TRUE(w.isNull());
}

} // namespace
} // namespace orq
