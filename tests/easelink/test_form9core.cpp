#include "easelink/form9core.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "easelink/exchange.h"
#include "engine/compat.h"
#include "engine/language.h"
#include "engine/module1.h"
#include "engine/project_fixture.h"
#include "engine/projectfile.h"
#include "tests/engine/own_folder.h"

namespace orq {
namespace {

namespace fs = std::filesystem;

const std::string kData = ORQ_TEST_DATA "/project/";

// A project folder with three projects (one with blanks in its name) and an exchange folder that
// does not exist yet.
class EaseWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(own.path().empty());
    root = own.folder();
    fs::create_directories(root + "projects");
    for (const char *name : {"a.LLA", "b.LLA", "hall left.LLA"})
      fs::copy_file(kData + "golden.LLA", root + "projects/" + name);
    env.folder = root + "ex/";
    ASSERT_TRUE(InFile(fx.c, project("a.LLA")));
  }
  std::string project(const std::string &name) const { return root + "projects/" + name; }
  std::string sourceLine(int slot) const { return *ReadSourceLine(env.folder + PluginFileName(slot, false)); }
  DataSetStore store() const { return *DataSetStore::Load(DataSetStorePath(env.folder)); }
  void load() {
    fx.dlg.answers = {MsgAnswer::Yes};
    ASSERT_EQ(Form_Load(env, st), LoadOutcome::Shown);
    fx.dlg.messages.clear();
  }

  // Every path here goes into a store record of 126 characters: the folder's own is short.
  testing::OwnFolder own{testing::ShortFolderPattern()};
  std::string root;
  testing::Fixture fx;
  EngineState engine;
  Form9Env env{fx.c, engine, ""};
  Form9State st;
};

TEST_F(EaseWindowTest, FirstStartCreatesTheFolderOrEndsTheProgram) {
  fx.dlg.answers = {MsgAnswer::No};
  EXPECT_EQ(Form_Load(env, st), LoadOutcome::EndProgram);
  ASSERT_EQ(fx.dlg.messages.size(), 1U);
  EXPECT_EQ(fx.dlg.messages[0].text, root + "ex does not exist! Do you want to create it?");
  EXPECT_FALSE(fs::exists(root + "ex"));

  load();
  for (int slot = 0; slot <= 15; ++slot) {
    EXPECT_EQ(sourceLine(slot), project("a.LLA")) << slot;
    EXPECT_EQ(st.SlotPaths[static_cast<std::size_t>(slot)], project("a.LLA"));
    if (slot > 0)
      EXPECT_TRUE(fs::exists(env.folder + PluginFileName(slot, true)));
  }
  EXPECT_EQ(st.List1, std::vector<std::string>{"Something"});
  EXPECT_EQ(st.ArrayCount, 1);
  EXPECT_EQ(st.Text2, "1");
  EXPECT_TRUE(st.LampGreen);
  EXPECT_FALSE(st.DelEnabled);
  Timer1_Timer(env, st);
  EXPECT_EQ(st.Label1, "Something");
  EXPECT_FALSE(st.AddEnabled);
}

TEST_F(EaseWindowTest, FolderWithoutOutlineFailsSilently) {
  fs::create_directories(env.folder);
  EXPECT_EQ(Form_Load(env, st), LoadOutcome::Failed);
  EXPECT_TRUE(fx.dlg.messages.empty());
}

TEST_F(EaseWindowTest, PathWithBlanksKeepsTheLampGreen) {
  ASSERT_TRUE(InFile(fx.c, project("hall left.LLA")));
  load();
  EXPECT_EQ(sourceLine(1), project("hall left.LLA"));
  EXPECT_TRUE(st.LampGreen);
  // A data file naming another project turns the lamp red; a missing one is reported.
  ASSERT_TRUE(InFile(fx.c, project("b.LLA")));
  ASSERT_TRUE(FasEase(fx.p, engine, fx.t.Tag, "/tmp", 1, RowOf(st, 1), env.folder));
  ActCtrl(env, st);
  EXPECT_FALSE(st.LampGreen);
  st.LampGreen = true;
  fs::remove(env.folder + PluginFileName(1, false));
  ActCtrl(env, st);
  EXPECT_TRUE(st.LampGreen);
  ASSERT_EQ(fx.dlg.messages.size(), 1U);
  EXPECT_NE(fx.dlg.messages[0].text.find("corrupted"), std::string::npos);
}

// Choosing the active set while a data file of the folder is gone says so once: the selection and
// the count it shows check the folder in one step.
TEST_F(EaseWindowTest, AFolderThatDoesNotReadIsReportedOnceASelection) {
  ASSERT_TRUE(InFile(fx.c, project("hall left.LLA")));
  load();
  ASSERT_TRUE(FasEase(fx.p, engine, fx.t.Tag, "/tmp", 1, RowOf(st, 1), env.folder));
  fs::remove(env.folder + PluginFileName(1, false));
  ASSERT_EQ(st.SelectedSet, st.ActiveSet);
  st.Text2.clear();
  st.ListIndex = st.ActiveSet - 1;
  List1_Click(env, st);
  const auto corrupted = std::count_if(fx.dlg.messages.begin(), fx.dlg.messages.end(),
                                       [](const auto &m) { return m.text.find("corrupted") != std::string::npos; });
  EXPECT_EQ(corrupted, 1);
}

TEST_F(EaseWindowTest, MovedProjectsAreFoundOrGreyed) {
  load();
  std::array<SetRow, kSetRows> rows;
  rows.fill({project("a.LLA"), "0", 0});
  rows[1].Path = root + "elsewhere/b.LLA"; // moved into the project folder: found there
  rows[2].Path = root + "elsewhere/lost.LLA";
  ASSERT_EQ(*StoreActivation(DataSetStorePath(env.folder), {0, "Something"}, rows, 2, 1, true), StoreWrite::Written);
  fx.f.ViaSource = root + "projects/";
  ReloadSetList(env, st);
  EXPECT_EQ(st.SlotPaths[1], project("b.LLA"));
  EXPECT_FALSE(st.Grey[1]);
  EXPECT_TRUE(st.Grey[2]);
  EXPECT_FALSE(st.ActivateEnabled);
  EXPECT_TRUE(st.Check1);
  ASSERT_EQ(fx.dlg.messages.size(), 1U);
  EXPECT_EQ(fx.dlg.messages[0].title, root + "projects/  /ZARN");
  // The store keeps what it held.
  EXPECT_EQ(ReadSlotRecord(store().Text(SlotRecordNumber(0, 1))).Path, root + "elsewhere/b.LLA");
}

TEST_F(EaseWindowTest, BoxesCommitTheirValues) {
  EXPECT_EQ(CommitGain("7"), "-7");
  EXPECT_EQ(CommitGain("-3.5"), "-3.5");
  EXPECT_EQ(CommitGain("abc"), "abc");
  struct Typed {
    const char *text;
    const char *entry;
  };
  const std::vector<std::string> entries = CutOffEntries();
  ASSERT_EQ(entries.size(), 24U);
  for (const Typed &t :
       {Typed{"1000", " 1000 Hz"}, Typed{"100", " 100 Hz"}, Typed{"999", "None"}, Typed{"12500", " 12500 Hz"},
        Typed{"", "None"}, Typed{" 1000 Hz", " 1000 Hz"}, Typed{"None", "None"}})
    EXPECT_EQ(entries[static_cast<std::size_t>(CutOffFromTyped(t.text))], t.entry) << t.text;

  load();
  st.Text2 = "20";
  Text2_Change(env, st);
  EXPECT_EQ(st.Text2, "15");
  // Only the keys enable "Apply"; the change runs for code's texts too.
  EXPECT_FALSE(st.ApplyEnabled);
  for (const char *typed : {"0", "-3"}) {
    st.Text2 = typed;
    Text2_Enter(env, st);
    EXPECT_EQ(st.ArrayCount, 1) << typed;
    EXPECT_EQ(store().Integer(CountRecord(0)), 1);
  }
  st.Text2 = "0";
  Command22_Click(env, st, 1);
  EXPECT_EQ(st.ArrayCount, 1);
  st.Text2 = "x";
  st.ArrayCount = 4;
  Command22_Click(env, st, 1);
  EXPECT_EQ(st.ArrayCount, 4);
  EXPECT_EQ(st.Text2, "4");
}

TEST_F(EaseWindowTest, ApplyKeepsTheActiveSetAndActivateMovesIt) {
  load();
  st.Text1 = "Second";
  CommandAdd_Click(env, st);
  ASSERT_EQ(st.List1, (std::vector<std::string>{"Something", "Second"}));
  EXPECT_EQ(st.ListIndex, 1);
  EXPECT_TRUE(st.DelEnabled);

  ASSERT_TRUE(InFile(fx.c, project("b.LLA")));
  Command9_Click(env, st, 2);
  EXPECT_EQ(st.SlotPaths[2], project("b.LLA"));
  st.Text3[2] = "-6";
  st.Text2 = "3";
  Command22_Click(env, st, 1);
  EXPECT_EQ(store().Integer(1), 1);
  EXPECT_EQ(store().Text(SlotRecordNumber(1, 2)), project("b.LLA") + " |-6 | 0");
  EXPECT_EQ(sourceLine(2), project("b.LLA"));
  EXPECT_EQ(fx.f.ViaFichierLLA, project("b.LLA")); // the project loaded before comes back

  Command22_Click(env, st, 0);
  EXPECT_EQ(store().Integer(1), 2);
  EXPECT_FALSE(st.DelEnabled);
  Timer1_Timer(env, st);
  EXPECT_EQ(st.Label1, "Second");
}

TEST_F(EaseWindowTest, RowDraggedOntoAnotherTakesItsValues) {
  load();
  st.SlotPaths[3] = project("b.LLA");
  st.Label13[3] = "b";
  st.Label13Tip[3] = project("b.LLA");
  st.Text3[3] = "-4";
  st.Combo1[3] = 7;
  Label13_DragDrop(env, st, 3, 3);
  EXPECT_TRUE(fx.dlg.messages.empty());
  fx.dlg.answers = {MsgAnswer::No};
  Label13_DragDrop(env, st, 5, 3);
  EXPECT_NE(st.SlotPaths[5], project("b.LLA"));
  Label13_DragDrop(env, st, 5, 3);
  EXPECT_EQ(st.SlotPaths[5], project("b.LLA"));
  EXPECT_EQ(store().Text(SlotRecordNumber(0, 5)), project("b.LLA") + " |-4 | 7");
  EXPECT_EQ(st.SlotPaths[3], project("b.LLA"));
}

TEST_F(EaseWindowTest, NamesThatWouldSplitTheirRecordAreRefused) {
  load();
  const std::string before = *ReadFileBytes(DataSetStorePath(env.folder));
  st.Text1 = "A=B";
  CommandRen_Click(env, st);
  CommandAdd_Click(env, st);
  EXPECT_EQ(fx.dlg.messages.size(), 2U);
  EXPECT_EQ(st.Text1, "A=B");
  EXPECT_EQ(*ReadFileBytes(DataSetStorePath(env.folder)), before);
}

TEST_F(EaseWindowTest, ReturnKeepsTheWholePathForTheNextWrite) {
  load();
  Command2_Click(env);
  EXPECT_EQ(fx.t.Tag, project("a.LLA"));
  ASSERT_TRUE(FasEase(fx.p, engine, fx.t.Tag, "/tmp", 4, RowOf(st, 4), env.folder));
  EXPECT_EQ(sourceLine(4), project("a.LLA"));
}

TEST_F(EaseWindowTest, ReadOnlyDataFileStopsActivationAndKeepsTheActiveSet) {
  load();
  st.Text1 = "Second";
  CommandAdd_Click(env, st);
  const std::string locked = env.folder + PluginFileName(7, false);
  fs::permissions(locked, fs::perms::owner_read);
  Command22_Click(env, st, 0);
  fs::permissions(locked, fs::perms::owner_all);
  ASSERT_EQ(fx.dlg.messages.size(), 1U);
  EXPECT_NE(fx.dlg.messages[0].text.find(locked), std::string::npos) << fx.dlg.messages[0].text;
  EXPECT_EQ(store().Integer(1), 1);
  EXPECT_FALSE(st.LampGreen);
  EXPECT_EQ(fx.f.ViaFichierLLA, project("a.LLA"));
}

} // namespace
} // namespace orq

namespace orq {
namespace {

TEST_F(EaseWindowTest, MissingProjectsInUseAreSkippedAndListedOnce) {
  load();
  st.ArrayCount = 3;
  st.Text2 = "3";
  st.SlotPaths[2] = root + "gone.LLA";
  st.SlotPaths[9] = root + "gone too.LLA";
  const std::string before = *ReadFileBytes(env.folder + PluginFileName(2, false));
  Command22_Click(env, st, 1);
  // One message lists the skipped rows; the selection afterwards greys the missing row as ever.
  ASSERT_EQ(fx.dlg.messages.size(), 2U);
  EXPECT_NE(fx.dlg.messages[0].text.find("not found: 2."), std::string::npos) << fx.dlg.messages[0].text;
  EXPECT_TRUE(st.Grey[2]);
  EXPECT_EQ(*ReadFileBytes(env.folder + PluginFileName(2, false)), before);
  EXPECT_EQ(ReadSlotRecord(store().Text(SlotRecordNumber(0, 9))).Path, root + "gone too.LLA");

  // An active set past the list shows no name.
  st.ActiveSet = 5;
  Timer1_Timer(env, st);
  EXPECT_EQ(st.Label1, "");
}

} // namespace
} // namespace orq

namespace orq {
namespace {

TEST_F(EaseWindowTest, BrowseLoadsTheChosenProject) {
  load();
  fx.dlg.files = {project("b.LLA")};
  Command23_Click(env, st);
  EXPECT_EQ(fx.f.ViaFichierLLA, project("b.LLA"));
  EXPECT_EQ(st.Label3, "b");
}

TEST_F(EaseWindowTest, RelationPanelCommandsLeaveTheRelationAbsent) {
  load();
  EXPECT_EQ(st.Label8, "Relation is absent");
  EXPECT_FALSE(st.Frame3Visible);
  Command14_Click(st);
  EXPECT_TRUE(st.Frame3Visible);
  // A cancelled dialog changes nothing but the folder it starts in.
  fx.f.ViaEASE = root;
  Command11_Click(env, st);
  EXPECT_TRUE(st.Frame3Visible);
  EXPECT_EQ(st.Text8, "");

  // A chosen project: the refresh hides the panel, and the rename stores the name alone, so the
  // reload shows no EASE project.
  fs::create_directories(root + "ease");
  ASSERT_TRUE(WriteFileAtomic(root + "ease/hall.frd", "x"));
  fx.dlg.files = {root + "ease/hall.frd"};
  Command11_Click(env, st);
  EXPECT_EQ(fx.f.ViaEASE, root + "ease/");
  EXPECT_FALSE(st.Frame3Visible);
  EXPECT_EQ(st.Relation.FldCount, -1);
  EXPECT_EQ(st.List1, std::vector<std::string>{"Something"});
  EXPECT_EQ(st.EaseProject, "");
  EXPECT_EQ(st.Text8, "");

  for (const auto &step : {+[](Form9Env &e, Form9State &s) { Text8_DblClick(e, s); },
                           +[](Form9Env &e, Form9State &s) { Command13_Click(e, s); }}) {
    st.Text8 = root + "ease/hall";
    step(env, st);
    EXPECT_EQ(st.List1, std::vector<std::string>{"Something"});
    EXPECT_EQ(st.EaseProject, "");
    EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
  }
}

} // namespace
} // namespace orq

namespace orq {
namespace {

// Every file of a folder with its bytes.
std::map<std::string, std::string> folderBytes(const std::string &folder) {
  std::map<std::string, std::string> files;
  for (const auto &entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = *ReadFileBytes(entry.path().string());
  return files;
}

// A project whose path is too long for a slot record of the store.
class LongPathTest : public EaseWindowTest {
protected:
  void SetUp() override {
    EaseWindowTest::SetUp();
    fs::create_directories(root + "projects/" + std::string(120, 'x'));
    longPath = root + "projects/" + std::string(120, 'x') + "/long.LLA";
    fs::copy_file(kData + "golden.LLA", longPath);
  }
  std::string longPath;
};

TEST_F(LongPathTest, RefusedRowChangesNeitherTheRowNorAnyFile) {
  load();
  const Form9State before = st;
  const auto files = folderBytes(env.folder);
  // "..." loads the long project; the row button, the hidden "Add" and a drop of it onto the rows'
  // frame are each refused with one message.
  fx.dlg.files = {longPath};
  Command23_Click(env, st);
  ASSERT_EQ(fx.f.ViaFichierLLA, longPath);
  Command9_Click(env, st, 1);
  Command6_Click(env, st);
  Frame5_DragDrop(env, st, 55);
  ASSERT_EQ(fx.dlg.messages.size(), 3U);
  for (const auto &m : fx.dlg.messages)
    EXPECT_NE(m.text.find("cannot be stored"), std::string::npos) << m.text;
  EXPECT_EQ(st.SlotPaths, before.SlotPaths);
  EXPECT_EQ(st.Label13, before.Label13);
  EXPECT_EQ(st.Label13Tip, before.Label13Tip);
  EXPECT_EQ(st.Label6, before.Label6);
  EXPECT_EQ(st.ArrayCount, before.ArrayCount);
  EXPECT_EQ(st.Text2, before.Text2);
  EXPECT_TRUE(folderBytes(env.folder) == files) << "files changed";
}

TEST_F(LongPathTest, ActivateAndApplyRefuseBeforeWritingAnyDataFile) {
  load();
  ASSERT_TRUE(InFile(fx.c, project("b.LLA")));
  const auto files = folderBytes(env.folder);
  // A row that holds the long path (found moved into a folder with a long name, say).
  st.SlotPaths[2] = longPath;
  for (int index : {0, 1}) {
    fx.dlg.messages.clear();
    Command22_Click(env, st, index);
    ASSERT_EQ(fx.dlg.messages.size(), 1U) << index;
    EXPECT_NE(fx.dlg.messages[0].text.find("Row 2 cannot be stored"), std::string::npos) << fx.dlg.messages[0].text;
    EXPECT_TRUE(folderBytes(env.folder) == files) << "files changed, " << index;
    EXPECT_EQ(fx.f.ViaFichierLLA, project("b.LLA"));
    EXPECT_FALSE(st.LampGreen);
  }
}

TEST_F(EaseWindowTest, FrameDropAndHiddenAddAppendARowAndApply) {
  load();
  ASSERT_EQ(st.ArrayCount, 1);
  ASSERT_TRUE(InFile(fx.c, project("b.LLA")));
  Timer1_Timer(env, st);
  // The hidden "Add": the main window's project becomes row 2, and the set is applied.
  Command6_Click(env, st);
  EXPECT_EQ(st.ArrayCount, 2);
  EXPECT_EQ(st.Text2, "2");
  EXPECT_EQ(st.SlotPaths[2], project("b.LLA"));
  EXPECT_EQ(st.Label13Tip[2], project("b.LLA"));
  EXPECT_EQ(ReadSlotRecord(store().Text(SlotRecordNumber(0, 2))).Path, project("b.LLA"));
  EXPECT_EQ(store().Integer(CountRecord(0)), 2);
  EXPECT_EQ(sourceLine(2), project("b.LLA"));
  EXPECT_EQ(fx.f.ViaFichierLLA, project("b.LLA"));

  // Row 1's label dropped onto the frame: row 3 takes row 1's path.
  Frame5_DragDrop(env, st, 1);
  EXPECT_EQ(st.ArrayCount, 3);
  EXPECT_EQ(st.SlotPaths[3], project("a.LLA"));
  EXPECT_EQ(sourceLine(3), project("a.LLA"));
  // An unknown source does nothing.
  Frame5_DragDrop(env, st, 40);
  EXPECT_EQ(st.ArrayCount, 3);

  // With all fifteen rows in use, a drop replaces row 15.
  st.Text2 = "15";
  Text2_Enter(env, st);
  ASSERT_EQ(st.ArrayCount, 15);
  Frame5_DragDrop(env, st, 55);
  EXPECT_EQ(st.ArrayCount, 15);
  EXPECT_EQ(st.Text2, "15");
  EXPECT_EQ(st.SlotPaths[15], project("b.LLA"));
  EXPECT_EQ(ReadSlotRecord(store().Text(SlotRecordNumber(0, 15))).Path, project("b.LLA"));
  EXPECT_EQ(store().Integer(CountRecord(0)), 15);
  EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
}

TEST_F(EaseWindowTest, StoredGainTextComesBackAsWrittenAndCutOffsRoundHalvesToEven) {
  load();
  struct Case {
    const char *gain;
    const char *cutOff;
    const char *shown;
    int position;
  };
  const Case cases[] = {{"-.5", " 3.5", "-.5", 4},      {"-.25", " 2.5", "-.25", 2}, {".5", " 4.5", "-.5", 4},
                        {"-12.5", " 5.49", "-12.5", 5}, {"0", "-1.5", "0", -1},      {"-1 5", " 23.5", "-15", 23}};
  for (const Case &c : cases) {
    DataSetStore s = store();
    ASSERT_TRUE(s.SetText(SlotRecordNumber(0, 1), project("a.LLA") + " |" + c.gain + " |" + c.cutOff));
    ASSERT_TRUE(s.Save(DataSetStorePath(env.folder)));
    ReloadSetList(env, st);
    EXPECT_EQ(st.Text3[1], c.shown) << c.gain;
    EXPECT_EQ(st.Combo1[1], c.position) << c.cutOff;
    Command22_Click(env, st, 1);
    EXPECT_EQ(ReadSlotRecord(store().Text(SlotRecordNumber(0, 1))).CutOff, c.position) << c.cutOff;
    EXPECT_EQ(store().Text(SlotRecordNumber(0, 1)).substr(project("a.LLA").size()),
              std::string(" |") + c.shown + " |" + (c.position < 0 ? "" : " ") + std::to_string(c.position))
        << c.gain;
  }
  EXPECT_EQ(CommitGain("1 5"), "-15");
  EXPECT_EQ(CommitGain(".5"), "-.5");
}

} // namespace
} // namespace orq

namespace orq {
namespace {

const char *const kOutdated = "The data sets were changed in another window. Choose the data set again.";

// Two windows on one store: window B shows "SetC" when window A deletes "SetB", so "SetD" takes
// SetC's place. Every command of B that writes at its list's position finds another set there: it
// writes no file, shows the list anew from the store on the set B chose, and asks once to choose
// again.
TEST_F(EaseWindowTest, AnOutdatedListWritesNothingAndIsShownAnew) {
  load();
  for (const char *name : {"SetB", "SetC", "SetD"}) {
    st.Text1 = name;
    CommandAdd_Click(env, st);
  }
  Form9State b;
  ASSERT_EQ(Form_Load(env, b), LoadOutcome::Shown);
  b.ListIndex = 2;
  List1_Click(env, b);
  ASSERT_EQ(b.Text1, "SetC");
  st.ListIndex = 1;
  List1_Click(env, st);
  CommandDel_Click(env, st);
  const std::vector<std::string> fresh{"Something", "SetC", "SetD"};
  ASSERT_EQ(st.List1, fresh);
  ASSERT_TRUE(InFile(fx.c, project("b.LLA")));
  const auto files = folderBytes(env.folder);
  const Form9State outdated = b;

  struct Case {
    const char *command;
    std::function<void(Form9State &)> give;
  };
  const std::vector<Case> cases = {
      {"Del", [this](Form9State &s) { CommandDel_Click(env, s); }},
      {"Ren",
       [this](Form9State &s) {
         s.Text1 = "Renamed";
         CommandRen_Click(env, s);
       }},
      {"the relation panel's Del (a rename)", [this](Form9State &s) { Command13_Click(env, s); }},
      {"row 2's button", [this](Form9State &s) { Command9_Click(env, s, 2); }},
      {"row 1's label dropped onto row 2's, Yes", [this](Form9State &s) { Label13_DragDrop(env, s, 2, 1); }},
      {"the main window's project dropped onto row 2's label, Yes",
       [this](Form9State &s) { Label13_DragDrop(env, s, 2, 55); }},
      {"the main window's project dropped onto the rows' frame",
       [this](Form9State &s) { Frame5_DragDrop(env, s, 55); }},
      {"3 and Enter in the count box",
       [this](Form9State &s) {
         s.Text2 = "3";
         Text2_Enter(env, s);
       }},
      {"Activate", [this](Form9State &s) { Command22_Click(env, s, 0); }},
      {"Apply",
       [this](Form9State &s) {
         s.Text3[1] = "-6";
         Command22_Click(env, s, 1);
       }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.command);
    for (const auto &[name, bytes] : files)
      ASSERT_TRUE(WriteFileAtomic(env.folder + name, bytes));
    Form9State s = outdated;
    fx.dlg.messages.clear();
    k.give(s);
    EXPECT_TRUE(folderBytes(env.folder) == files) << "files changed";
    EXPECT_EQ(s.List1, fresh);
    EXPECT_EQ(s.ListIndex, 1);
    EXPECT_EQ(s.Text1, "SetC");
    const auto told = std::count_if(fx.dlg.messages.begin(), fx.dlg.messages.end(),
                                    [](const auto &m) { return PickLanguage(m.text) == kOutdated; });
    EXPECT_EQ(told, 1);
    EXPECT_EQ(PickLanguage(fx.dlg.lastMessage()), kOutdated);
    EXPECT_TRUE(!fx.dlg.messages.empty() && fx.dlg.messages.back().title == "ORQ");
  }

  // A list outdated only by a set added after it still names the set at its position: the
  // commands go on as ever.
  NewSet added;
  added.Name = "SetE";
  added.Rows.fill({project("a.LLA"), "0", 0});
  ASSERT_TRUE(CommandAdd(DataSetStorePath(env.folder), added));
  fx.dlg.messages.clear();
  st.Text1 = "SetC2";
  CommandRen_Click(env, st);
  EXPECT_EQ(TrimBlanks(ItemKey(store().Text(NameRecord(1)))), "SetC2");
  EXPECT_EQ(st.List1, (std::vector<std::string>{"Something", "SetC2", "SetD", "SetE"}));
  EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
}

} // namespace
} // namespace orq
