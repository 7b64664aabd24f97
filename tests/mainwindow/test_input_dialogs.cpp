// The file, folders, interface-text and stop windows and the message boxes driven by the user's input.
// Each window has one table: a row names the event procedure, the control, the input a user gives
// and what the user then sees; one loop gives every row's input to a freshly made window.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "engine/compat.h"
#include "mainwindow/folderlistview.h"
#include "mainwindow/form5.h"
#include "mainwindow/form6.h"
#include "mainwindow/form7.h"
#include "room3d/core/areas.h"
#include "room3d/form8.h"
#include "tests/engine/project_fixture.h"
#include "tests/mainwindow/startup_fixture.h"
#include "tests/room3d/window/room_start.h"
#include "ui/qtdialogs.h"
#include "views/form2.h"

namespace orq {
namespace {

// One row of a window's table: the procedure, its control, the user's input, and what the user
// sees afterwards, as text.
template <class Scene> struct Row {
  // The three strings only name the row in the failure trace; give drives the scene and returns
  // what the user would see, and that text is compared with seen.
  const char *procedure;
  const char *control;
  const char *input;
  std::function<std::string(Scene &)> give;
  std::string seen;
};

// Rows run in table order. Each row gets its own scene, built and destroyed inside one pass of the
// loop, so no window, file, timer or queued answer of one row reaches the next.
template <class Scene> void RunTable(const std::vector<Row<Scene>> &rows) {
  for (const Row<Scene> &row : rows) {
    // Every expectation that fails inside give is reported under this label, so a failure names
    // its row by procedure, control and input.
    SCOPED_TRACE(std::string(row.procedure) + " / " + row.control + " / " + row.input);
    // Building the scene may already show a window and wait for it to be active, so the row's
    // input starts from a window that has the keyboard.
    Scene scene;
    EXPECT_EQ(row.give(scene), row.seen);
  }
}

// The assertion, on failure, returns from this helper only; the calling row goes on and fails on
// its own result.
void ShowActive(QWidget *w) {
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Where the user clicks an entry: the middle of the part in sight. An entry is as wide as the
// list's widest one, which a long folder name may make wider than the list.
QPoint EntryPoint(const QListWidget *list, int row) {
  // Example: an entry 600 pixels wide in a viewport 200 wide has its centre at x 300, outside the
  // list; the intersection keeps 0 to 200, so the click lands at x 100.
  return list->visualItemRect(list->item(row)).intersected(list->viewport()->rect()).center();
}
// The user's click on an entry of a list.
void ClickEntry(QListWidget *list, int row) {
  // Item views take their mouse events on the viewport, so the click goes there rather than to the
  // list widget, at coordinates local to the viewport.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, EntryPoint(list, row));
}
// A double click as the system delivers it: press, release, double click, release.
void DoubleClickEntry(QListWidget *list, int row) {
  // All events go to one point, so the press, the double click and the releases fall on the same
  // entry.
  const QPoint at = EntryPoint(list, row);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}
// Matches on trimmed text, since entries may carry spacing around the name; the first match wins
// and -1 comes back when no entry matches.
int EntryOf(const QListWidget *list, const QString &text) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text().trimmed() == text) {
      return i;
    }
  }
  return -1;
}
// Picks the last entry of a drop-down list from its open list, as the user does.
void PickLastFromPopup(QComboBox *combo) {
  // The click opens the list on most styles; when the style leaves it closed, showPopup opens it,
  // so the pick below always happens in an open list.
  QTest::mouseClick(combo, Qt::LeftButton);
  if (!combo->view()->isVisible()) {
    combo->showPopup();
  }
  QAbstractItemView *v = combo->view();
  // Row count minus one is the last entry, the one picked in both file and folder windows.
  const QModelIndex last = v->model()->index(combo->count() - 1, 0);
  // A long list may hold the last entry below the part in sight; scrolling first makes its
  // rectangle a point the click can reach.
  v->scrollTo(last);
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(last).center());
}
// The widget that takes the keyboard: inside an open modal box, which takes every key, the box's
// focus widget; else the focus widget of the active window. Null when no window takes keys.
QWidget *KeyboardWidget() {
  // The focus widget can still sit in a window behind an open modal box, which would swallow keys
  // sent there.
  QWidget *w = QApplication::focusWidget();
  if (QWidget *modal = QApplication::activeModalWidget(); modal != nullptr && (w == nullptr || w->window() != modal)) {
    // A box with no focus widget of its own takes the keys itself.
    w = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
  }
  return w;
}
// Sends nothing when no widget takes keys; the row then shows that through its own result.
void Type(const QString &text) {
  if (QWidget *w = KeyboardWidget()) {
    QTest::keyClicks(w, text);
  }
}
// Same route as Type, for a single key such as Return, Enter, Esc or an arrow.
void Key(Qt::Key key) {
  if (QWidget *w = KeyboardWidget()) {
    QTest::keyClick(w, key);
  }
}
// Joins the trimmed entry texts with commas, e.g. entries "a.LLA" and "Hall8.LLA" give
// "a.LLA,Hall8.LLA"; an empty list gives an empty string.
std::string Items(const QListWidget *list) {
  std::string s;
  for (int i = 0; i < list->count(); ++i) {
    s += (s.empty() ? "" : ",") + list->item(i)->text().trimmed().toStdString();
  }
  return s;
}
// Reads the box's whole text as the row compares it, with no trimming.
std::string Text(const QLineEdit *box) { return box->text().toStdString(); }

// Runs answer on the next modal box as soon as it is shown and has the keyboard. A box still open
// three seconds later is closed, so a wrong answer fails the test instead of hanging it.
void AnswerNextBox(const std::function<void(QWidget *)> &answer) {
  // Must be called before the call that opens the box, because that call blocks until the box
  // closes; the timer then fires inside the box's own event loop. The timer has no parent and
  // deletes itself once a box is found.
  auto *poll = new QTimer;
  // poll is captured as a pointer and answer by copy, so the lambda still works after the caller's
  // function object is gone.
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    // Waits until a modal widget exists and is shown, checking every 5 ms.
    if (QWidget *box = QApplication::activeModalWidget(); box != nullptr && box->isVisible()) {
      // Stopped before the answer runs, so a box the answer opens next is not answered by this
      // poll.
      poll->stop();
      poll->deleteLater();
      box->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(box));
      // The close is tied to the box as context, so if the box is destroyed first the close never
      // runs.
      QTimer::singleShot(3000, box, [box] { box->close(); });
      // The answer runs after the three-second close is armed, so it is covered by it.
      answer(box);
    }
  });
  poll->start(5);
}

// ---------------------------------------------------------------- Form5, the file dialog

struct FileScene {
  // dir must stay declared before folder, since folder is built from dir's path during member
  // initialisation.
  QTemporaryDir dir;
  std::string folder = dir.path().toStdString() + "/";
  ScriptedDialogs ask;
  // Replaced by each open, which destroys the previous window.
  std::unique_ptr<Form5> f;

  FileScene() {
    // Two names match the *.LLA pattern and one does not; the subfolder holds a single .LLA file,
    // so a row that opens it expects File1 to list only "in.LLA".
    for (const char *name : {"Hall8.LLA", "a.LLA", "b.txt"}) {
      std::ofstream(folder + name) << "x";
    }
    std::filesystem::create_directories(folder + "sub");
    std::ofstream(folder + "sub/in.LLA") << "x";
  }
  // "Save As" as the main window opens it: the project Hall8.LLA proposed.
  Form5 &open(bool openExisting = false) {
    // openExisting picks the mode: true gives the "Open" window with "*.LLA" as name text and no
    // new-folder button; false gives "Save" with Hall8.LLA and the new-folder button.
    FileDialogSetup s;
    s.title = openExisting ? "Open a File " : "Save a File ";
    s.okCaption = openExisting ? "Open" : "Save";
    s.pattern = "*.LLA";
    s.openExisting = openExisting;
    s.newFolderShown = !openExisting;
    s.nameText = openExisting ? "*.LLA" : "Hall8.LLA";
    s.typeText = "Zaza Zivo Array (*.LLA)";
    s.folder = folder;
    s.proposed = "Hall8.LLA";
    f = std::make_unique<Form5>(s, &ask);
    // Form_Load comes first; the wait then expects the window shown and active before any key is
    // sent.
    f->Form_Load();
    f->activateWindow();
    // An EXPECT rather than an ASSERT, so a window that never becomes active still lets the row
    // run and fail on its result.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return *f;
  }
  // What the user sees afterwards: whether the window is still shown, and the path handed back
  // relative to the folder ("-" while none).
  std::string result() const {
    // rfind with position 0 is a prefix test. Example: folder "/tmp/q/" and path
    // "/tmp/q/sub/Hall8.LLA" give "sub/Hall8.LLA", so the result reads "closed sub/Hall8.LLA"; a
    // path outside the folder is shown whole.
    const std::string path = f->ViaFichierExt;
    const std::string rel = path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : path;
    return std::string(f->isVisible() ? "open " : "closed ") + (path.empty() ? "-" : rel);
  }
};

TEST(InputFileDialog, EveryEventFromTheUsersInput) {
  using R = Row<FileScene>;
  RunTable<FileScene>({
      R{"Form_Load", "Text1", "opens to write; the user types a name and Enter",
        [](FileScene &s) {
          Form5 &f = s.open();
          // Focus is checked before typing, so the row tells whether the keys reached the name box
          // at all.
          const bool inName = QApplication::focusWidget() == f.Text1;
          // The expected "Hall12", not "Hall8.LLAHall12", means the typed name replaces the
          // proposed one.
          Type("Hall12");
          Key(Qt::Key_Return);
          return std::string(inName ? "keys in Text1, " : "keys elsewhere, ") + s.result();
        },
        "keys in Text1, closed Hall12"},
      R{"Form_Load", "Text1", "opens to choose a file",
        [](FileScene &s) {
          Form5 &f = s.open(true);
          // The expected text is Hall8.LLA though the setup's name text is "*.LLA" in this mode.
          return std::string(f.Text1->isEnabled() ? "name box open " : "name box disabled ") + Text(f.Text1);
        },
        "name box disabled Hall8.LLA"},
      R{"Drive1_Change", "Drive1", "the last drive picked from the open list",
        [](FileScene &s) {
          Form5 &f = s.open();
          PickLastFromPopup(f.Drive1);
          const std::string drive = f.Drive1->currentText().toStdString();
          // The folder list's current entry must lie on the chosen drive, checked as a prefix of
          // its folder.
          const std::string open = FolderOfEntry(f.Dir1->currentItem());
          return std::string(open.rfind(drive, 0) == 0 ? "folder list on the drive" : "folder list elsewhere");
        },
        "folder list on the drive"},
      R{"Dir1_Change", "Dir1", "double click on a subfolder",
        [](FileScene &s) {
          Form5 &f = s.open();
          DoubleClickEntry(f.Dir1, EntryOf(f.Dir1, "sub"));
          // The expected "in.LLA open -" means the file list follows the opened subfolder while
          // the window stays open with no path handed back.
          return Items(f.File1) + " " + s.result();
        },
        "in.LLA open -"},
      R{"Dir1_Change", "Dir1", "click on a subfolder, Enter: opens it and nothing more",
        [](FileScene &s) {
          Form5 &f = s.open();
          ClickEntry(f.Dir1, EntryOf(f.Dir1, "sub"));
          // One Enter only opens the folder: the file list changes, the name box keeps Hall8.LLA
          // and nothing is handed back.
          Key(Qt::Key_Return);
          return Items(f.File1) + " " + Text(f.Text1) + " " + s.result();
        },
        "in.LLA Hall8.LLA open -"},
      R{"CommandFait_Click", "Dir1", "Enter on a subfolder, Enter again on the folder now open",
        [](FileScene &s) {
          Form5 &f = s.open();
          ClickEntry(f.Dir1, EntryOf(f.Dir1, "sub"));
          Key(Qt::Key_Return);
          // The second Enter, on the folder now open, accepts; the proposed name joins that
          // folder, giving "sub/Hall8.LLA".
          Key(Qt::Key_Return);
          return s.result();
        },
        "closed sub/Hall8.LLA"},
      R{"CommandFait_Click", "Dir1", "a subfolder highlighted by the arrow key, then OK",
        [](FileScene &s) {
          Form5 &f = s.open();
          // Clicking the current entry gives the folder list the keyboard without changing the
          // folder.
          ClickEntry(f.Dir1, f.Dir1->currentRow());
          Key(Qt::Key_Down);
          // The arrow only highlights the next entry; the expected "closed Hall8.LLA" shows OK
          // uses the folder still open, not the highlighted one.
          QTest::mouseClick(f.CommandFait, Qt::LeftButton);
          return s.result();
        },
        "closed Hall8.LLA"},
      R{"File1_Click", "File1", "click on another file",
        [](FileScene &s) {
          Form5 &f = s.open();
          ClickEntry(f.File1, EntryOf(f.File1, "a.LLA"));
          return Text(f.Text1);
        },
        "a.LLA"},
      R{"File1_Click", "File1", "a typed name, then a click on the file already selected",
        [](FileScene &s) {
          Form5 &f = s.open();
          Type("other");
          // The click on the entry already selected still copies its name back over the typed
          // "other".
          ClickEntry(f.File1, EntryOf(f.File1, "Hall8.LLA"));
          return Text(f.Text1);
        },
        "Hall8.LLA"},
      R{"File1_DblClick", "File1", "double click on a file",
        [](FileScene &s) {
          Form5 &f = s.open();
          DoubleClickEntry(f.File1, EntryOf(f.File1, "a.LLA"));
          return s.result();
        },
        "closed a.LLA"},
      R{"Text1_Change", "Text1", "the name erased, then a blank typed",
        [](FileScene &s) {
          Form5 &f = s.open();
          // Delete clears the proposed name, which opens selected; a lone blank then keeps OK
          // disabled.
          Key(Qt::Key_Delete);
          Type(" ");
          return std::string(f.CommandFait->isEnabled() ? "OK enabled" : "OK disabled");
        },
        "OK disabled"},
      R{"CommandFait_Click", "CommandFait", "click",
        [](FileScene &s) {
          Form5 &f = s.open();
          QTest::mouseClick(f.CommandFait, Qt::LeftButton);
          return s.result();
        },
        "closed Hall8.LLA"},
      R{"CommandFait_Click", "Text1", "Enter in the name box",
        [](FileScene &s) {
          s.open();
          // Key_Enter is the keypad key, the Save row uses Return; both accept.
          Key(Qt::Key_Enter);
          return s.result();
        },
        "closed Hall8.LLA"},
      R{"CommandCancel_Click", "CommandCancel(0)", "click",
        [](FileScene &s) {
          Form5 &f = s.open();
          QTest::mouseClick(f.CommandCancel, Qt::LeftButton);
          return s.result();
        },
        "closed -"},
      R{"CommandCancel_Click", "Form5", "Esc",
        [](FileScene &s) {
          s.open();
          Key(Qt::Key_Escape);
          return s.result();
        },
        "closed -"},
      R{"(unload)", "Form5", "the close box",
        [](FileScene &s) {
          // Closing through close() ends like Cancel and Esc: no path handed back.
          s.open().close();
          return s.result();
        },
        "closed -"},
      R{"Command1_Click", "Command1", "none when choosing a file: the new-folder button is hidden",
        [](FileScene &s) { return std::string(s.open(true).Command1->isHidden() ? "hidden" : "shown"); }, "hidden"},
      R{"Command1_Click", "Command1", "click, the name \"Made\" typed into the input box",
        [](FileScene &s) {
          Form5 &f = s.open();
          // The name is queued before the click, since the input box opens during the click; the
          // expected "Made/ made" shows it became a new folder, now current in the list.
          s.ask.inputs.push_back(std::string("Made"));
          QTest::mouseClick(f.Command1, Qt::LeftButton);
          // The current entry's folder is cut after the scene's folder, so it must lie inside it.
          return FolderOfEntry(f.Dir1->currentItem()).substr(s.folder.size()) + " " +
                 (std::filesystem::is_directory(s.folder + "Made") ? "made" : "not made");
        },
        "Made/ made"},
  });
}

// ---------------------------------------------------------------- Form6, the Folders window

struct FoldersScene {
  QTemporaryDir dir;
  // Like folder in FileScene, root depends on dir being declared first.
  std::string root = dir.path().toStdString() + "/";
  testing::Fixture fx;
  Application app;
  MemorySettingsStore store;
  QPointer<Form6> form;

  FoldersScene() {
    std::filesystem::create_directories(root + "help/sub");
    // Every write of the settings goes to store, whose writes show whether the window saved.
    app.settings = &store;
    // Source starts at root itself, so rel gives an empty text and an unchanged Source reads
    // "Source ," in the rows.
    fx.f.ViaHelp = root + "help/";
    fx.f.ViaDefaultSource = root;
    // The window has no parent; the QPointer becomes null when the window deletes itself, as the
    // "gone" rows expect, and deleting a null pointer in the destructor does nothing.
    form = new Form6(app, fx.c, nullptr);
    form->Form_Load();
    // Form_Load fills the rows before the window is shown and made active.
    ShowActive(form);
  }
  ~FoldersScene() { delete form.data(); }
  Form6 &f() { return *form; }
  // Rows are indexed from 0 in the order Source, Rapport, Help, EASE, PLR, TMP, so row 2 is the
  // Help row.
  std::string row(int i) const { return form->Label4[static_cast<std::size_t>(i)]->text().toStdString(); }
  std::string rel(const std::string &path) const { return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path; }
  std::string panel() const {
    // Frame1 is the panel opened by a row's "..."; its path is shown relative to root, e.g. root +
    // "help/sub" gives "panel help/sub".
    return form->Frame1->isHidden() ? "panel hidden" : "panel " + rel(form->Text2->text().toStdString());
  }
  // The control the keyboard is on, by name and index.
  std::string keyboard() const {
    const QWidget *w = KeyboardWidget();
    if (w == nullptr) {
      return "no keyboard";
    }
    // Members of a control array carry an "Index" property, e.g. the third "..." reads
    // "Command4(2)"; a widget without it shows its bare name.
    const QVariant index = w->property("Index");
    return "keyboard on " + w->objectName().toStdString() +
           (index.isValid() ? "(" + index.toString().toStdString() + ")" : "");
  }
  // Which "..." buttons show the focus mark: the style draws it in the highlight colour, which an
  // unfocused button never shows.
  std::string marks() const {
    // Each button is grabbed as an image and its pixels compared with the window's highlight
    // colour.
    const QColor mark = form->palette().color(QPalette::Highlight);
    std::string seen;
    for (std::size_t i = 0; i < form->Command4.size(); ++i) {
      const QImage picture = form->Command4[i]->grab().toImage();
      int near = 0;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
          const QColor c = picture.pixelColor(x, y);
          // Distance is the sum of the three channel differences; under 90 counts. Example:
          // highlight (48,140,198) and pixel (60,150,200) give 12+10+2 = 24, counted.
          near +=
              std::abs(c.red() - mark.red()) + std::abs(c.green() - mark.green()) + std::abs(c.blue() - mark.blue()) <
              90;
        }
      }
      // At least 8 such pixels make a mark, so a few stray pixels of a near colour do not.
      if (near >= 8) {
        seen += (seen.empty() ? "" : " ") + std::to_string(i);
      }
    }
    return "focus mark on " + (seen.empty() ? std::string("none") : seen);
  }
  // The entry the folder list has as current.
  std::string current() const {
    // Null when the list has no current entry.
    const QListWidgetItem *item = form->Dir1->currentItem();
    return item == nullptr ? "no entry" : item->text().trimmed().toStdString();
  }
  // Whether the window is gone and what the Source folder is now.
  std::string stored() {
    // A window that deleted itself did so through a deferred delete; flushing it first lets the
    // QPointer turn null before it is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Any write at all counts as saved, even when the Source row was left unchanged.
    return std::string(form.isNull() ? "gone, " : "open, ") + "Source " + rel(fx.f.ViaDefaultSource) +
           (store.writes.empty() ? ", nothing saved" : ", saved");
  }
};

TEST(InputFoldersWindow, EveryEventFromTheUsersInput) {
  using R = Row<FoldersScene>;
  RunTable<FoldersScene>({
      R{"Form_Load", "Label2, Label4", "the window opens",
        [](FoldersScene &s) {
          std::string rows;
          for (const QLabel *l : s.f().Label2) {
            rows += l->text().toStdString() + " ";
          }
          // Row 2 holds root + "help/", shown as "help/"; the panel starts hidden.
          return rows + s.rel(s.row(2)) + " " + s.panel();
        },
        "Source Rapport Help EASE PLR TMP help/ panel hidden"},
      R{"Command4_Click", "Command4(2)", "click on the Help row's \"...\"",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          // Opening the panel puts its title to the row's name and the keyboard on the folder
          // list.
          return s.f().Frame1->title().toStdString() + " " + s.panel() + ", " + s.keyboard();
        },
        "Help panel help, keyboard on Dir1"},
      R{"Command4_Click", "Dir1", "click on \"...\", then Down, Up and Down in the folder list",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          // The list starts on the row's folder; the expected "help sub help sub" means Up from
          // "sub" returns to "help".
          std::string seen = s.current();
          for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) {
            Key(k);
            seen += " " + s.current();
          }
          return seen + ", " + s.panel();
        },
        "help sub help sub, panel help"},
      R{"Dir1_Change, DirOK_Click", "Dir1",
        "click on \"...\", Down, Enter, Enter: the subfolder opens, then the panel confirms it and "
        "the window stays open",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          Key(Qt::Key_Down);
          // The first Return opens the subfolder, the second confirms the panel.
          Key(Qt::Key_Return);
          std::string seen = s.panel() + ", ";
          Key(Qt::Key_Return);
          const std::string kept = s.stored();
          // If the second Return closed the window, panel and row would read a deleted form, so
          // the row returns what was stored before reading them.
          if (s.form.isNull()) {
            return seen + kept;
          }
          return seen + s.panel() + ", row " + s.rel(s.row(2)) + ", " + s.keyboard() + ", " + kept;
        },
        "panel help/sub, panel hidden, row help/sub/, keyboard on Command4(2), open, Source , nothing saved"},
      R{"Command2_Click", "Dir1",
        "Esc in the folder list after another row was changed: the panel closes, the window keeps the rows",
        [](FoldersScene &s) {
          // The Source row is first set to help/ and confirmed, so the later Esc on the Help row
          // can be seen not to undo it.
          QTest::mouseClick(s.f().Command4[0], Qt::LeftButton);
          DoubleClickEntry(s.f().Dir1, EntryOf(s.f().Dir1, "help"));
          QTest::mouseClick(s.f().DirOK, Qt::LeftButton);
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          Key(Qt::Key_Down);
          Key(Qt::Key_Return);
          // Esc after Return on a subfolder drops the folder opened in the panel: the Help row
          // keeps help/.
          Key(Qt::Key_Escape);
          const std::string kept = s.stored();
          if (s.form.isNull()) {
            return kept;
          }
          return s.panel() + ", rows " + s.rel(s.row(0)) + " " + s.rel(s.row(2)) + ", " + s.keyboard() + ", " + kept;
        },
        "panel hidden, rows help/ help/, keyboard on Command4(2), open, Source , nothing saved"},
      R{"Command2_Click, Command5_Click", "Dir1, Form6",
        "Esc in the folder list, then Enter: the row's \"...\" shows the focus mark and Enter presses "
        "the dialog's OK",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          Key(Qt::Key_Down);
          // Esc closes the panel without a Return, leaving the keyboard on the row's "...".
          Key(Qt::Key_Escape);
          std::string seen = s.panel() + ", " + s.keyboard() + ", " + s.marks() + ", " +
                             (s.f().Command5->isDefault() ? "OK" : "not OK") + " default, ";
          // Return on the "..." presses the dialog's OK: the window goes and saves, though Source
          // is unchanged.
          Key(Qt::Key_Return);
          seen += s.panel() + ", ";
          return seen + s.stored();
        },
        "panel hidden, keyboard on Command4(2), focus mark on 2, OK default, panel hidden, gone, Source , saved"},
      R{"DirOK_Click, Command5_Click", "DirOK, Form6",
        "click on the panel's OK after opening a folder, then Enter: the dialog's OK stores the row",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[0], Qt::LeftButton);
          DoubleClickEntry(s.f().Dir1, EntryOf(s.f().Dir1, "help"));
          QTest::mouseClick(s.f().DirOK, Qt::LeftButton);
          // The keyboard goes back to the "..." of the row just confirmed, with its focus mark.
          std::string seen = s.keyboard() + ", " + s.marks() + ", ";
          Key(Qt::Key_Return);
          seen += s.panel() + ", ";
          return seen + s.stored();
        },
        "keyboard on Command4(0), focus mark on 0, panel hidden, gone, Source help/, saved"},
      R{"(Tab)", "Frame1", "Tab and Shift+Tab over the open panel, from the folder list",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[4], Qt::LeftButton);
          // Cutting 12 characters drops "keyboard on ", e.g. "keyboard on Dir1" gives "Dir1".
          std::string seen = s.keyboard().substr(12);
          for (int i = 0; i < 5; ++i) {
            // The widget is looked up again before each Tab, since each Tab moves the keyboard.
            QTest::keyClick(KeyboardWidget(), Qt::Key_Tab);
            seen += " " + s.keyboard().substr(12);
          }
          // Shift+Tab arrives as Backtab with the Shift modifier, as the system delivers it.
          QTest::keyClick(KeyboardWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
          return seen + " / " + s.keyboard().substr(12);
        },
        "Dir1 Drive1 Command3 DirOK Command2 Dir1 / Command2"},
      R{"(Tab)", "Form6", "Tab from the first row's \"...\" with no panel open",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[0], Qt::LeftButton);
          // Command2 closes the panel, so Tab runs over the rows and the window's buttons instead
          // of the panel.
          QTest::mouseClick(s.f().Command2, Qt::LeftButton);
          std::string seen = s.keyboard().substr(12);
          for (int i = 0; i < 7; ++i) {
            QTest::keyClick(KeyboardWidget(), Qt::Key_Tab);
            seen += " " + s.keyboard().substr(12);
          }
          return seen;
        },
        "Command4(0) Command4(1) Command4(2) Command4(3) Command4(4) Command4(5) Command5 Command6"},
      R{"Dir1_Change", "Dir1", "double click on a subfolder",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          // A double click opens the subfolder in the panel; the row itself keeps help/ until
          // confirmed.
          DoubleClickEntry(s.f().Dir1, EntryOf(s.f().Dir1, "sub"));
          return s.panel();
        },
        "panel help/sub"},
      R{"Dir1_Change", "Dir1", "click on a subfolder, Enter: opens it and nothing more",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          ClickEntry(s.f().Dir1, EntryOf(s.f().Dir1, "sub"));
          // One Return on the clicked subfolder opens it; the row stays at help/.
          Key(Qt::Key_Return);
          return s.panel() + ", row " + s.rel(s.row(2));
        },
        "panel help/sub, row help/"},
      R{"DirOK_Click", "Dir1",
        "Enter on the open folder confirms the panel, not the dialog (kept as built: a folder "
        "typed or chosen in the panel would be lost otherwise)",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          ClickEntry(s.f().Dir1, EntryOf(s.f().Dir1, "sub"));
          Key(Qt::Key_Return);
          // The second Return confirms the panel only: the window stays open and saves nothing.
          Key(Qt::Key_Return);
          return s.panel() + ", row " + s.rel(s.row(2)) + ", " + s.stored();
        },
        "panel hidden, row help/sub/, open, Source , nothing saved"},
      R{"Drive1_Change", "Drive1", "the last drive picked from the open list",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          PickLastFromPopup(s.f().Drive1);
          const std::string drive = s.f().Drive1->currentText().toStdString();
          // The last character of the drive's text is dropped before the prefix test on the
          // panel's path.
          return std::string(s.f().Text2->text().toStdString().rfind(drive.substr(0, drive.size() - 1), 0) == 0
                                 ? "path on the drive"
                                 : "path elsewhere");
        },
        "path on the drive"},
      R{"Text2_Change", "Text2", "none: the path box is disabled and only shows the folder list's folder",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          // Only the enabled state is read; the row expects the box disabled.
          return std::string(s.f().Text2->isEnabled() ? "enabled" : "disabled");
        },
        "disabled"},
      R{"DirOK_Click", "DirOK", "click after opening the panel",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          DoubleClickEntry(s.f().Dir1, EntryOf(s.f().Dir1, "sub"));
          // DirOK writes the opened folder into the row with a trailing slash and gives the
          // keyboard back to the row's "...".
          QTest::mouseClick(s.f().DirOK, Qt::LeftButton);
          return s.panel() + ", row " + s.rel(s.row(2)) + ", " + s.keyboard();
        },
        "panel hidden, row help/sub/, keyboard on Command4(2)"},
      R{"Command2_Click", "Command2", "click after choosing another folder",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          DoubleClickEntry(s.f().Dir1, EntryOf(s.f().Dir1, "sub"));
          // Command2 drops the folder chosen in the panel: the row keeps help/.
          QTest::mouseClick(s.f().Command2, Qt::LeftButton);
          return s.panel() + ", row " + s.rel(s.row(2)) + ", " + s.keyboard();
        },
        "panel hidden, row help/, keyboard on Command4(2)"},
      R{"Command3_Click", "Command3", "click, the name \"Made\" typed into the input box",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[2], Qt::LeftButton);
          // The name is queued on the fixture's dialogs before the click; the expected "panel
          // help/Made" shows the new folder made inside the panel's folder and opened.
          s.fx.dlg.inputs.push_back(std::string("Made"));
          QTest::mouseClick(s.f().Command3, Qt::LeftButton);
          return s.panel();
        },
        "panel help/Made"},
      R{"Command5_Click", "Command5", "click after the Source row was changed",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[0], Qt::LeftButton);
          DoubleClickEntry(s.f().Dir1, EntryOf(s.f().Dir1, "help"));
          QTest::mouseClick(s.f().DirOK, Qt::LeftButton);
          // Command5 closes the window and stores the changed Source.
          QTest::mouseClick(s.f().Command5, Qt::LeftButton);
          return s.stored();
        },
        "gone, Source help/, saved"},
      R{"Command6_Click", "Command6", "click after the Source row was changed",
        [](FoldersScene &s) {
          QTest::mouseClick(s.f().Command4[0], Qt::LeftButton);
          DoubleClickEntry(s.f().Dir1, EntryOf(s.f().Dir1, "help"));
          QTest::mouseClick(s.f().DirOK, Qt::LeftButton);
          // Command6 closes the window, leaving Source at root and writing nothing.
          QTest::mouseClick(s.f().Command6, Qt::LeftButton);
          return s.stored();
        },
        "gone, Source , nothing saved"},
      R{"Command6_Click", "Form6", "Esc",
        [](FoldersScene &s) {
          // Esc with no panel open ends like Command6.
          Key(Qt::Key_Escape);
          return s.stored();
        },
        "gone, Source , nothing saved"},
      R{"(unload)", "Form6", "the close box",
        [](FoldersScene &s) {
          s.f().close();
          return s.stored();
        },
        "gone, Source , nothing saved"},
  });
}

// ---------------------------------------------------------------- Form7, the interface-text editor

// A small window to edit: a button of a control array and a label, and a timer the editor stops.
struct EditorScene {
  QTemporaryDir dir;
  // The editor writes its files, such as Form8_CapTip1.txt and Form8_CapTip2.txt, into this
  // folder.
  std::string exe = dir.path().toStdString() + "/";
  QWidget target;
  ControlRegistry controls;
  QTimer timer;
  ScriptedDialogs ask;
  QPushButton *apply = nullptr;
  QLabel *level = nullptr;
  std::unique_ptr<Form7> editor;

  EditorScene() {
    // The name must match the target name given to the editor, and starts the names of the files
    // it writes.
    target.setObjectName(QStringLiteral("Form8"));
    // Registered as member 3 of a control array, so the editor shows it as "Command5(3)".
    apply = controls.make<QPushButton>(&target, QStringLiteral("Command5"), 3);
    apply->setText(QStringLiteral("Apply"));
    apply->setToolTip(QStringLiteral("Apply it"));
    level = controls.make<QLabel>(&target, QStringLiteral("Label1"));
    level->setText(QStringLiteral("Level"));
    // Placed below the button; the rows expect the button as the list's first entry and the label
    // as its second.
    level->move(0, 40);
    target.show();
    // A minute-long interval never fires during a row; the rows expect the editor to stop it while
    // open and start it again on unload.
    timer.start(60000);
    editor = std::make_unique<Form7>(Form7Target{QStringLiteral("Form8"), QStringLiteral("Room"), &controls, &timer},
                                     exe, ask, &target);
    ShowActive(editor.get());
  }
  Form7 &e() { return *editor; }
  std::string boxes() const {
    // Reads as the chosen control's name, then caption|tooltip, then " Adopt" while Command21(2)
    // is shown, e.g. "Command5(3) Apply|Apply it! Adopt".
    return editor->Label1->text().toStdString() + " " + Text(editor->Text6[0]) + "|" + Text(editor->Text6[1]) +
           (editor->Command21[2]->isHidden() ? "" : " Adopt");
  }
  // The target as the user sees it after the editor has gone.
  std::string targetBack() const {
    // The button's hidden state is reported, so a close during the blink that leaves it hidden
    // shows up.
    return std::string(timer.isActive() ? "timer on" : "timer off") + (apply->isHidden() ? ", Apply hidden" : "");
  }
  // Both files written by an adoption, then Enter twice in box i: what was asked and what is left.
  std::string enterTwiceIn(int i) {
    QTest::mouseClick(editor->Text6[0], Qt::LeftButton);
    // A typed "!" makes a change, so the adoption below has something to write.
    Type("!");
    QTest::mouseClick(editor->Command21[2], Qt::LeftButton);
    // Both files must exist before the Enters, or the row could not show that they were kept.
    EXPECT_TRUE(FileExists(exe + "Form8_CapTip1.txt") && FileExists(exe + "Form8_CapTip2.txt"));
    QTest::mouseClick(editor->Text6[i], Qt::LeftButton);
    Key(Qt::Key_Return);
    // Return and keypad Enter both, so neither key may ask or delete.
    Key(Qt::Key_Enter);
    const bool kept = FileExists(exe + "Form8_CapTip1.txt") && FileExists(exe + "Form8_CapTip2.txt");
    return (ask.messages.empty() ? std::string("no question") : ask.lastMessage()) +
           (kept ? ", files kept" : ", deleted");
  }
  // The editor in the hidden half of the blink.
  void blinkHidden() {
    // The blink hides the button within two seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([this] { return apply->isHidden(); }, 2000));
  }
};

TEST(InputTextEditor, EveryEventFromTheUsersInput) {
  using R = Row<EditorScene>;
  RunTable<EditorScene>({
      R{"Form_Load", "ListComTip", "the editor opens",
        [](EditorScene &s) {
          // One entry for each registered control, and the target's timer stopped while the editor
          // is open.
          return std::to_string(s.e().ListComTip->count()) + " " + s.boxes() + ", " + s.targetBack();
        },
        "2 Command5(3) Apply|Apply it, timer off"},
      R{"ListComTip_Click", "ListComTip", "click on the second entry",
        [](EditorScene &s) {
          // The label has no tooltip, so the box after "|" is empty.
          ClickEntry(s.e().ListComTip, 1);
          return s.boxes();
        },
        "Label1 Level|"},
      R{"ListComTip_Click", "ListComTip", "a typed caption, then a click on the entry already chosen",
        [](EditorScene &s) {
          QTest::mouseClick(s.e().Text6[0], Qt::LeftButton);
          Type("X");
          // A click on the entry already chosen reloads both boxes from the control, dropping the
          // typed "X".
          ClickEntry(s.e().ListComTip, 0);
          return s.boxes();
        },
        "Command5(3) Apply|Apply it"},
      R{"Text6_Change", "Text6(1)", "click and type",
        [](EditorScene &s) {
          QTest::mouseClick(s.e().Text6[1], Qt::LeftButton);
          Type("!");
          return s.boxes();
        },
        "Command5(3) Apply|Apply it! Adopt"},
      R{"Timer1_Timer", "Timer1", "half a second, then another",
        [](EditorScene &s) {
          // Each half of the blink must come within two seconds of the one before.
          const bool hidden = QTest::qWaitFor([&s] { return s.apply->isHidden(); }, 2000);
          const bool back = QTest::qWaitFor([&s] { return !s.apply->isHidden(); }, 2000);
          return std::string(hidden && back ? "Apply hidden, then shown" : "no blink");
        },
        "Apply hidden, then shown"},
      R{"Command21_Click(2)", "Command21(2)", "a new caption typed, Adopt clicked",
        [](EditorScene &s) {
          QTest::mouseClick(s.e().Text6[0], Qt::LeftButton);
          // Ctrl+A selects the caption, so "Go" replaces it rather than joining it.
          QTest::keyClick(s.e().Text6[0], Qt::Key_A, Qt::ControlModifier);
          Type("Go");
          QTest::mouseClick(s.e().Command21[2], Qt::LeftButton);
          const Result<std::string> log = ReadFileBytes(s.exe + "Form8_CapTip1.txt");
          // The file is read as raw bytes; the expected text shows one line ending in a carriage
          // return and line feed.
          return s.apply->text().toStdString() + " " + (log ? *log : std::string("no log"));
        },
        "Go Titre Command5(3), \"Go\",\"Apply it\"\r\n"},
      R{"Command21_Click(1)", "Command21(1)", "click after the caption was changed back",
        [](EditorScene &s) {
          QTest::mouseClick(s.e().Text6[0], Qt::LeftButton);
          QTest::keyClick(s.e().Text6[0], Qt::Key_A, Qt::ControlModifier);
          Type("Go");
          QTest::mouseClick(s.e().Command21[2], Qt::LeftButton);
          // The caption is set back on the target directly; Command21(1) then puts the adopted
          // "Go" back.
          s.apply->setText(QStringLiteral("Apply"));
          QTest::mouseClick(s.e().Command21[1], Qt::LeftButton);
          return s.apply->text().toStdString();
        },
        "Go"},
      R{"Command21_Click(0)", "Command21(0)", "click, Yes to the question",
        [](EditorScene &s) {
          QTest::mouseClick(s.e().Text6[0], Qt::LeftButton);
          Type("!");
          QTest::mouseClick(s.e().Command21[2], Qt::LeftButton);
          QTest::mouseClick(s.e().Command21[0], Qt::LeftButton);
          // The question's text is joined directly with kept or deleted; the expected text shows
          // the files removed once the question is answered.
          return s.ask.messages.back().text + (FileExists(s.exe + "Form8_CapTip1.txt") ? "kept" : "deleted");
        },
        "You want to clear the new interface deleted"},
      R{"(none)", "Text6(0)", "a caption adopted, then Enter twice in the caption box",
        [](EditorScene &s) { return s.enterTwiceIn(0); }, "no question, files kept"},
      R{"(none)", "Text6(1)", "a caption adopted, then Enter twice in the tooltip box",
        [](EditorScene &s) { return s.enterTwiceIn(1); }, "no question, files kept"},
      R{"Form_Unload", "Form7", "the close box in the hidden half of the blink",
        [](EditorScene &s) {
          s.blinkHidden();
          // Closing while the button is hidden must show it again and restart the timer, as "timer
          // on" without "Apply hidden" expects.
          s.e().close();
          return s.targetBack();
        },
        "timer on"},
      R{"Form_Unload", "Form7", "Esc in the hidden half of the blink",
        [](EditorScene &s) {
          s.blinkHidden();
          Key(Qt::Key_Escape);
          // Esc closes the editor like the close box.
          return std::string(s.e().isVisible() ? "shown, " : "closed, ") + s.targetBack();
        },
        "closed, timer on"},
      R{"Form_Unload", "Form7", "the program ends in the hidden half of the blink",
        [](EditorScene &s) {
          s.blinkHidden();
          // Destroying the editor without closing it must still run the unload: button shown,
          // timer running.
          s.editor.reset();
          return s.targetBack();
        },
        "timer on"},
  });
}

// Closing runs the unload step once: the target's timer is started once, not again by a second path.
TEST(InputTextEditor, UnloadsOnceWhateverClosesIt) {
  EditorScene s;
  // The first unload starts the target's timer again.
  s.e().close();
  EXPECT_TRUE(s.timer.isActive());
  // The target stops its timer again after the editor has gone; nothing of the editor restarts it.
  s.timer.stop();
  // Neither reject nor destruction may run the unload a second time.
  s.e().reject();
  s.editor.reset();
  EXPECT_FALSE(s.timer.isActive());
}

// A caption whose 19th character is a degree sign: its entry, clicked, chooses that control.
TEST(InputTextEditor, AnEntryCutAtADegreeSignChoosesItsControl) {
  QTemporaryDir dir;
  QWidget target;
  ControlRegistry controls;
  auto *angle = controls.make<QLabel>(&target, QStringLiteral("Label7"));
  // Eighteen J's put the degree sign at the 19th character, followed by " tilt".
  angle->setText(QString(18, 'J') + QStringLiteral("\u00b0 tilt"));
  ScriptedDialogs ask;
  // No timer is given, so the editor has none to stop or restart.
  Form7 editor({QStringLiteral("Form8"), QStringLiteral("Room"), &controls, nullptr}, dir.path().toStdString() + "/",
               ask);
  ShowActive(&editor);
  ClickEntry(editor.ListComTip, 0);
  // The entry chooses the label by name, and the caption box gets the whole caption, not the cut
  // entry text.
  EXPECT_EQ(editor.Label1->text(), "Label7");
  EXPECT_EQ(editor.Text6[0]->text(), angle->text());
}

// ---------------------------------------------------------------- Form2, the stop window

struct StopScene {
  EngineState engine;
  QWidget main;
  QWidget room;
  QTimer timer;
  QPointer<Form2> stop;

  StopScene() {
    // The main window gets its own icon so the stop window's icon can be matched to it by cache
    // key.
    main.setWindowIcon(QIcon(QPixmap(16, 16)));
    main.show();
    room.show();
    timer.start(60000);
    // The stop window is a child of the main window; the room window is handed over through a
    // callback, not directly.
    stop = new Form2(Form2Links{&engine, &main, &timer, [this] { return &room; }}, &main);
    // Tag "1" marks a run of the main window; the room-view row sets "8", and then the room view
    // is the one hidden.
    stop->Tag = QStringLiteral("1");
    // -1 marks a running map; state reads 0 as stopped.
    engine.TapiageEnCours = -1;
    ShowActive(stop);
  }
  ~StopScene() { delete stop.data(); }
  std::string state() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The state names the run, whether the window is unloaded, shown or hidden, and then adds only
    // the windows hidden and a stopped timer.
    return std::string(engine.TapiageEnCours == 0 ? "stopped" : "running") +
           (stop.isNull()       ? ", unloaded"
            : stop->isVisible() ? ", shown"
                                : ", hidden") +
           (main.isHidden() ? ", main hidden" : "") + (room.isHidden() ? ", room hidden" : "") +
           (timer.isActive() ? "" : ", timer off");
  }
};

TEST(InputStopWindow, EveryEventFromTheUsersInput) {
  using R = Row<StopScene>;
  RunTable<StopScene>({
      R{"(load)", "Form2", "a run of the main window starts",
        [](StopScene &s) {
          // The window must be a tool window whose native window is owned by the main window's
          // native window.
          const bool tool = s.stop->windowType() == Qt::Tool;
          const bool owned =
              s.stop->windowHandle() != nullptr && s.stop->windowHandle()->transientParent() == s.main.windowHandle();
          const bool icon = s.stop->windowIcon().cacheKey() == s.main.windowIcon().cacheKey();
          return std::string(tool ? "tool window" : "window") + (owned ? " of the main window" : "") +
                 (icon ? ", its icon" : "") + ", " + s.state();
        },
        "tool window of the main window, its icon, running, shown"},
      R{"Check1_Click", "Check1", "click",
        [](StopScene &s) {
          // One click hides the main window and stops the timer; the run goes on.
          QTest::mouseClick(s.stop->Check1, Qt::LeftButton);
          return s.state();
        },
        "running, shown, main hidden, timer off"},
      R{"Check1_Click", "Check1", "click, click again",
        [](StopScene &s) {
          QTest::mouseClick(s.stop->Check1, Qt::LeftButton);
          // The second click shows the main window and starts the timer again.
          QTest::mouseClick(s.stop->Check1, Qt::LeftButton);
          return s.state();
        },
        "running, shown"},
      R{"Check1_Click", "Check1", "click during a run of the room view",
        [](StopScene &s) {
          s.stop->Tag = QStringLiteral("8");
          QTest::mouseClick(s.stop->Check1, Qt::LeftButton);
          return s.state();
        },
        "running, shown, room hidden"},
      R{"Command1_Click", "Command1", "click",
        [](StopScene &s) {
          // The button stops the run but leaves the window shown.
          QTest::mouseClick(s.stop->Command1, Qt::LeftButton);
          return s.state();
        },
        "stopped, shown"},
      R{"Command1_Click", "Form2", "Esc",
        [](StopScene &s) {
          // Esc stops the run like the button.
          Key(Qt::Key_Escape);
          return s.state();
        },
        "stopped, shown"},
      R{"(unload)", "Form2", "the close box",
        [](StopScene &s) {
          // The close box stops the run and unloads the window.
          s.stop->close();
          return s.state();
        },
        "stopped, unloaded"},
      R{"(unload)", "Form2", "the program ends during the run",
        [](StopScene &s) {
          // Deleting the window during the run stops the run as well.
          delete s.stop.data();
          return s.state();
        },
        "stopped, unloaded"},
  });
}

// Every text of the stop window reads whole in the interface font.
TEST(InputStopWindow, TextsReadWhole) {
  StopScene s;
  for (QAbstractButton *b :
       {static_cast<QAbstractButton *>(s.stop->Check1), static_cast<QAbstractButton *>(s.stop->Command1)}) {
    SCOPED_TRACE(b->text().toStdString());
    // Each button is at least as wide as its size hint and ends inside the window, so its text is
    // not cut.
    EXPECT_GE(b->width(), b->sizeHint().width());
    EXPECT_LE(b->geometry().right(), s.stop->width());
  }
  EXPECT_EQ(s.stop->Check1->text(), "Hide ORQ Windows");
  // The window is wider than its title as drawn in its font.
  EXPECT_GT(s.stop->width(), s.stop->fontMetrics().horizontalAdvance(s.stop->windowTitle()));
}

// A map run of the real main window: its stop window is a tool window owned by the main window,
// and Esc given to it stops the run early.
class StopWindowOfARun : public StartUp {};

TEST_F(StopWindowOfARun, IsOwnedByTheMainWindowAndEscStopsTheRun) {
  // The map run is prepared, the window shown and its content cleared before the run starts.
  form->Form_Load(env(), 15000, 12000);
  form->MenuContinue_Click();
  form->show();
  form->Clair();
  bool owned = false;
  bool titleAndClose = false;
  QString stoppedAt;
  // Queued before the run starts; the run keeps the event loop turning, so this lambda runs during
  // the run, while the stop window exists.
  QTimer::singleShot(0, form.get(), [&] {
    Form2 *stop = form->stopWindow();
    // On failure this returns from the lambda only; the checks after the run then fail.
    ASSERT_NE(stop, nullptr);
    owned = stop->windowType() == Qt::Tool && stop->windowHandle() != nullptr &&
            stop->windowHandle()->transientParent() == form->windowHandle();
    // A title and a close box, no minimise or maximise button.
    titleAndClose = (stop->windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                            Qt::WindowMinMaxButtonsHint)) ==
                    (Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The title reports the run's progress; the first title " 10%" sends Esc to the stop window.
    QObject::connect(stop, &QWidget::windowTitleChanged, stop, [&, stop](const QString &title) {
      // stoppedAt guards against a second Esc from a later title change.
      if (stoppedAt.isEmpty() && title == QStringLiteral(" 10%")) {
        stoppedAt = title;
        stop->activateWindow();
        QTest::keyClick(stop, Qt::Key_Escape);
      }
    });
  });
  // Returns when the run ends, early through the Esc.
  form->action("MenuStart")->trigger();
  EXPECT_TRUE(owned);
  EXPECT_TRUE(titleAndClose);
  EXPECT_EQ(stoppedAt, " 10%");
  // After the run the stop window is gone and the main window is enabled again.
  EXPECT_EQ(form->stopWindow(), nullptr);
  EXPECT_TRUE(form->isEnabled());
}

// The same for a map of the room view over an audience area: the stop window is the room view's.
TEST(StopWindowOfARoomRun, IsOwnedByTheRoomViewAndEscStopsTheRun) {
  RoomStart w;
  Form8 &room = w.room();
  TapiRecord &t = w.app.scene.Tapi[0];
  // The four corners give an area 1200 wide and 1200 deep, starting 300 in front of the origin.
  t.Pt[1] = {600, 300, 0};
  t.Pt[2] = {-600, 300, 0};
  t.Pt[3] = {-600, 1500, 0};
  t.Pt[4] = {600, 1500, 0};
  w.app.scene.TapiPresent[0] = -1;
  NullPainter quiet;
  // The area's shape is computed before the run, with no drawing.
  CalcTapi(t, 0, quiet);
  w.app.scene.Par.Carefulness = 2;
  bool owned = false;
  bool stopped = false;
  // Queued before the click, so it runs while the room view's run is going.
  QTimer::singleShot(0, [&] {
    Form2 *stop = room.stopWindow();
    ASSERT_NE(stop, nullptr);
    owned = stop->windowType() == Qt::Tool && stop->windowHandle() != nullptr &&
            stop->windowHandle()->transientParent() == room.windowHandle();
    ShowActive(stop);
    // The stop flag is read right after the Esc, before the run returns.
    Key(Qt::Key_Escape);
    stopped = w.app.engine.TapiageEnCours == 0;
  });
  // The click starts the room run and returns when it ends.
  QTest::mouseClick(room.controls().get<QPushButton>(QStringLiteral("Command5")), Qt::LeftButton);
  EXPECT_TRUE(owned);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(room.stopWindow(), nullptr);
  EXPECT_TRUE(room.isEnabled());
}

// ---------------------------------------------------------------- message and input boxes

struct BoxScene {
  QWidget main;  // hidden, as while the room view or the EASE window is shown
  QWidget front; // the window in front
  // The dialogs know only the hidden main window; the rows show each box going over the active
  // window, and over the main window when none of the program's windows is active.
  QtDialogs dialogs{&main};
  QWidget *parent = nullptr;
  QString title;
  QString text;

  BoxScene() {
    front.resize(400, 300);
    // The front window is made active so it is the window a box should open over.
    ShowActive(&front);
  }
  // Gives key to the next box once it shows, noting whose it is and what it reads.
  void answerWith(const std::function<void()> &keys) {
    AnswerNextBox([this, keys](QWidget *box) {
      // The parent is recorded to tell which window the box opened over.
      parent = box->parentWidget();
      title = box->windowTitle();
      if (auto *m = qobject_cast<QMessageBox *>(box)) {
        // Only a message box has a text; an input box leaves text empty, as the InputBox row's
        // trailing ", " shows.
        text = m->text();
      }
      keys();
    });
  }
  std::string seen() const {
    return (parent == &front  ? "over the front window"
            : parent == &main ? "over the main window"
                              : "elsewhere") +
           std::string(", ") + title.toStdString() + ", " + text.toStdString();
  }
};

std::string Answer(MsgAnswer a) {
  switch (a) {
  case MsgAnswer::OK:
    return "OK";
  case MsgAnswer::Yes:
    return "Yes";
  case MsgAnswer::No:
    return "No";
  case MsgAnswer::Cancel:
    return "Cancel";
  }
  // Reached only for a value outside the four named answers.
  return "?";
}

TEST(InputMessageBoxes, EveryBoxFromTheUsersInput) {
  using R = Row<BoxScene>;
  RunTable<BoxScene>({
      R{"MsgBox", "box", "Enter",
        [](BoxScene &s) {
          s.answerWith([] { Key(Qt::Key_Return); });
          // The text carries two parts joined by "=="; the expected text shows only the part after
          // it, under the title "ORQ".
          const MsgAnswer a = s.dialogs.MsgBox("Файл не найден==File not found", MsgButtons::OK);
          return Answer(a) + ", " + s.seen();
        },
        "OK, over the front window, ORQ, File not found"},
      R{"MsgBox", "box", "Enter on a question",
        [](BoxScene &s) {
          // Return on a Yes/No question answers Yes.
          s.answerWith([] { Key(Qt::Key_Return); });
          const MsgAnswer a = s.dialogs.MsgBox("Replace?", MsgButtons::YesNo, MsgIcon::Question);
          return Answer(a) + ", " + s.seen();
        },
        "Yes, over the front window, ORQ, Replace?"},
      R{"MsgBox", "box", "Esc on a question",
        [](BoxScene &s) {
          s.answerWith([] { Key(Qt::Key_Escape); });
          // Esc on Yes/No answers No.
          return Answer(s.dialogs.MsgBox("Replace?", MsgButtons::YesNo, MsgIcon::Question));
        },
        "No"},
      R{"MsgBox", "box", "Esc on Yes, No, Cancel",
        [](BoxScene &s) {
          s.answerWith([] { Key(Qt::Key_Escape); });
          // With a Cancel button, Esc answers Cancel.
          return Answer(s.dialogs.MsgBox("Save?", MsgButtons::YesNoCancel));
        },
        "Cancel"},
      R{"MsgBox", "box", "Enter while no window of the program is active",
        [](BoxScene &s) {
          // The front window is hidden and the main window shown, so the box has no active program
          // window to open over.
          s.front.hide();
          s.main.show();
          s.answerWith([] { Key(Qt::Key_Return); });
          s.dialogs.MsgBox("x");
          return s.seen();
        },
        "over the main window, ORQ, x"},
      R{"MsgBox", "box", "Enter while the window in front is disabled (it runs a map)",
        [](BoxScene &s) {
          s.main.show();
          s.front.activateWindow();
          EXPECT_TRUE(QTest::qWaitForWindowActive(&s.front));
          // The front window is disabled after it is made active, as while it runs a map.
          s.front.setEnabled(false);
          bool enabled = false;
          s.answerWith([&enabled] {
            // Read while the box is open and modal: a box over a disabled window must still take
            // input.
            enabled = QApplication::activeModalWidget()->isEnabled();
            Key(Qt::Key_Return);
          });
          s.dialogs.MsgBox("x");
          return std::string(enabled ? "box enabled, " : "box disabled, ") + s.seen();
        },
        "box enabled, over the front window, ORQ, x"},
      R{"InputBox", "box", "a name typed, Enter",
        [](BoxScene &s) {
          s.answerWith([] {
            // Ctrl+A selects the default "New Folder", so "Stage" replaces it.
            QTest::keyClick(KeyboardWidget(), Qt::Key_A, Qt::ControlModifier);
            Type("Stage");
            Key(Qt::Key_Return);
          });
          const std::optional<std::string> a = s.dialogs.InputBox("Creation Folder", "ORQ", "New Folder");
          return a.value_or("(none)") + ", " + s.seen();
        },
        "Stage, over the front window, ORQ, "},
      R{"InputBox", "box", "Esc",
        [](BoxScene &s) {
          s.answerWith([] { Key(Qt::Key_Escape); });
          // Esc gives no value, shown as "(none)".
          return s.dialogs.InputBox("Creation Folder", "ORQ", "New Folder").value_or("(none)");
        },
        "(none)"},
  });
}

// The question of the interface-text editor's "Erase", clicked while the main window is hidden
// behind the room view, opens over the editor, in the box's own colours, not the editor's green.
TEST(InputMessageBoxes, AQuestionOpensOverTheWindowThatAsks) {
  QWidget main;
  // The main window is never shown; the room view is shown, and the editor is its child.
  QWidget room;
  room.show();
  ControlRegistry none;
  QtDialogs dialogs(&main);
  // A folder that does not exist, since this row writes no file.
  Form7 editor({QStringLiteral("Form8"), QStringLiteral("Room"), &none, nullptr}, "/nonexistent/", dialogs, &room);
  ShowActive(&editor);
  QWidget *parent = nullptr;
  QColor ground;
  AnswerNextBox([&parent, &ground](QWidget *box) {
    parent = box->parentWidget();
    const QImage shown = box->grab().toImage();
    // The pixel sampled sits near the box's bottom-left corner, inside its own background.
    ground = shown.pixelColor(2, shown.height() - 3);
    Key(Qt::Key_Escape);
  });
  // Command21(0) asks its question through the dialogs; Esc answers it.
  QTest::mouseClick(editor.Command21[0], Qt::LeftButton);
  EXPECT_EQ(parent, &editor);
  // The editor's own background is the green the box must not take.
  EXPECT_EQ(editor.grab().toImage().pixelColor(2, 2), QColor(192, 255, 192));
  EXPECT_NE(ground, QColor(192, 255, 192));
  editor.close();
}

} // namespace
} // namespace orq
