// The main window's Open and bunch import on files that are no project, projects cut short and
// projects whose lines end in CR alone: what the window shows and what stays on disk.
#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <random>

#include "tests/mainwindow/startup_fixture.h"

namespace orq {
namespace {

namespace fs = std::filesystem;

// A file that cannot be read shows as the "<unreadable>" marker in a snapshot instead of stopping
// the test.
std::string bytesOf(const std::string &path) {
  const Result<std::string> r = ReadFileBytes(path);
  return r ? *r : std::string("<unreadable>");
}

// The search resumes after the inserted text, so text already replaced is not searched again. For
// example, "\r\n" to "\r" turns "a\r\nb\r\n" into "a\rb\r".
std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
  return s;
}

// The text with the value of the line whose label begins with `label` replaced.
std::string withValue(std::string text, const std::string &label, const std::string &value) {
  // The label must begin a line after the first one, because it is looked up after a CRLF.
  // Everything between the next '|' and the line's CRLF becomes the value: "Zb 7 | 5 m" becomes
  // "Zb 7 |3 m".
  const std::size_t at = text.find("\r\n" + label) + 2;
  const std::size_t bar = text.find('|', at);
  text.replace(bar + 1, text.find("\r\n", bar) - bar - 1, value);
  return text;
}

class ProjectOpen : public StartUp {
protected:
  QTemporaryDir work;

  // Each test starts from the working window after Continue, with test files kept in its own
  // temporary folder.
  void SetUp() override {
    StartUp::SetUp();
    form->Form_Load(env(), 15000, 12000);
    form->MenuContinue_Click();
  }
  // Writes the bytes into the work folder and returns the full path. A failed write marks the test
  // failed but goes on.
  std::string file(const std::string &name, const std::string &bytes) {
    const std::string path = work.path().toStdString() + "/" + name;
    EXPECT_TRUE(WriteFileAtomic(path, bytes).ok());
    return path;
  }
  std::string box(const char *name, int index) {
    return static_cast<QLineEdit *>(form->widget(name, index))->text().toStdString();
  }
  // The title, every box of the three tables and every file of the program folder, the work
  // folder and the scratch folder with its bytes.
  std::map<std::string, std::string> seen() {
    // A map, so two snapshots compare with == key by key: 26 rows each of VarPar and VarCan, 28 of
    // VarTri, then files from all three folders, searched recursively.
    std::map<std::string, std::string> s{{"title", form->windowTitle().toStdString()}};
    for (int i = 0; i < 26; ++i) {
      s["VarPar" + std::to_string(i)] = box("VarPar", i);
      s["VarCan" + std::to_string(i)] = box("VarCan", i);
    }
    for (int i = 0; i < 28; ++i)
      s["VarTri" + std::to_string(i)] = box("VarTri", i);
    for (const std::string &folder : {exe(), work.path().toStdString(), app.folders.ScratchFolder})
      for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
          s[entry.path().string()] = bytesOf(entry.path().string());
    return s;
  }
};

TEST_F(ProjectOpen, NoProjectIsRefusedAndTheWindowAndEveryFileStayAsTheyWere) {
  // A fixed seed gives the same 3000 random bytes on every run.
  std::mt19937 gen(3000);
  std::string garbage(3000, '\0');
  for (char &ch : garbage)
    ch = static_cast<char>(gen() & 0xFF);
  // The length 24 is given because the literal holds zero bytes, which would otherwise end the
  // string early.
  const std::string png = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02", 24) + garbage;
  const std::string open = file("garbage.LLA", garbage);
  const std::string import = file("picture.LLB", png);
  ASSERT_FALSE(seen().at("title").empty());
  // Open's unsaved-changes check runs first and removes the current-state copy of the load.
  dialogs.files = {""};
  form->MenuOuvrir_Click();
  // The snapshot is taken after the first Open, so the copy that Open removes is not counted as a
  // change.
  const auto before = seen();

  dialogs.messages.clear();
  dialogs.files = {open};
  form->MenuOuvrir_Click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "The file " + open + " is not a project file.");
  EXPECT_TRUE(seen() == before);

  dialogs.messages.clear();
  dialogs.files = {import};
  // The bunch import refuses the file with the same message and leaves everything as it was.
  form->Command5_Click(3);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "The file " + import + " is not a project file.");
  EXPECT_TRUE(seen() == before);
}

TEST_F(ProjectOpen, ACutShortProjectKeepsThePlanesShownAndSaysWhatItLacks) {
  const std::string plane = box("VarTri", 2);
  // Keeps only the first 20 CRLF-ended lines of a five-element project. This cuts off the hinge
  // section, the plane section and the version line.
  const std::string text = elements(5);
  std::size_t end = 0;
  for (int i = 0; i < 20; ++i)
    end = text.find("\r\n", end) + 2;
  const std::string cut = file("cut.LLA", text.substr(0, end));
  dialogs.messages.clear();
  dialogs.files = {cut};
  form->MenuOuvrir_Click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "The file " + cut +
                                          " is cut short: it has no hinge section, plane section or version line. "
                                          "The rows it lacks kept their former values.");
  // Rows the file does hold are read, such as the element count of 5. The plane box it lacks keeps
  // the value it had before.
  EXPECT_EQ(box("VarPar", 0), " 5");
  EXPECT_EQ(box("VarTri", 2), plane);
  EXPECT_NE(form->windowTitle().toStdString().find("cut.LLA"), std::string::npos);
}

TEST_F(ProjectOpen, NotesTakenForAnOldProjectAreKeptBesideItBeforeTheUpgradeRewritesThem) {
  const std::string notes = "budget = 1200 EUR\r\nvenue = town hall\r\n";
  const std::string path = file("notes.LLA", notes);
  const std::string copy = work.path().toStdString() + "/notes.old.LLA";
  dialogs.messages.clear();
  dialogs.files = {path};
  // Goes through the menu's QAction rather than the click handler.
  form->controls().get<QAction>(QStringLiteral("MenuOuvrir"))->trigger();
  // The original bytes are kept in notes.old.LLA, while notes.LLA itself is rewritten to begin
  // with the Elements row.
  EXPECT_EQ(bytesOf(copy), notes);
  EXPECT_EQ(bytesOf(path).rfind("Elements           |", 0), 0U);
  ASSERT_EQ(dialogs.messages.size(), 1U);
  const std::string &said = dialogs.messages[0].text;
  // Only the end of the message is checked, because other text may come before it.
  EXPECT_TRUE(said.ends_with("\r\nThe file " + path +
                             " is cut short: it has no hinge section, plane section or version line. It is rewritten "
                             "whole, with the rows it lacks taken from the project shown before.\r\nThe file as it "
                             "was is kept as " +
                             copy + "."))
      << said;
}

TEST_F(ProjectOpen, AProjectWithCrAloneShowsWhatTheSameProjectWithCrLfShows) {
  // Another project than the one shown: other elements, a hinge and the last plane box.
  const std::string project = withValue(withValue(elements(5), "Hinge  2", " 1 dg"), "Zb 7", "3 m");
  const std::string pc = file("pc.LLA", project);
  dialogs.files = {pc};
  form->MenuOuvrir_Click();
  const auto shown = seen();
  // Confirms that the edited last plane box is shown before it serves as the reference.
  ASSERT_EQ(shown.at("VarTri27"), "3 m");

  // Opening a different two-element project in between means the CR-only open has to change the
  // boxes itself.
  dialogs.files = {file("start.LLA", elements(2))};
  form->MenuOuvrir_Click();
  const std::string macBytes = replaceAll(project, "\r\n", "\r");
  const std::string mac = file("mac.LLA", macBytes);
  dialogs.messages.clear();
  dialogs.files = {mac};
  form->MenuOuvrir_Click();
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
  auto macShown = seen();
  // Only the boxes are compared; the title and the file snapshot differ because the file names
  // differ.
  for (const auto &[key, text] : shown)
    if (key.starts_with("Var"))
      EXPECT_EQ(macShown[key], text) << key;
  // Opening the CR-only file leaves its bytes untouched.
  EXPECT_EQ(bytesOf(mac), macBytes);
}

} // namespace
} // namespace orq
