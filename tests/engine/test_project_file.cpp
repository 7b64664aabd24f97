#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "engine/compat.h"
#include "engine/engine_state.h"
#include "engine/geometry.h"
#include "engine/modelfile.h"
#include "engine/modellists.h"
#include "engine/modulecommands.h"
#include "engine/projectfile.h"
#include "file_helpers.h"
#include "project_fixture.h"
#include "tests/engine/own_folder.h"

namespace fs = std::filesystem;
using namespace orq;
using orq::testing::Fixture;
using orq::testing::slurp;
using orq::testing::spit;

namespace {

const std::string kData = std::string(ORQ_TEST_DATA) + "/project/";

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
  return s;
}

// A project fixture with folders of its own and a model loader that knows every name.
struct FileFixture : Fixture {
  orq::testing::OwnFolder own{orq::testing::TempFolderPattern("orq-project")};
  std::string dir;
  std::vector<std::string> lastProjects;

  FileFixture() {
    dir = own.folder();
    fs::create_directories(dir + "temp");
    fs::create_directories(dir + "exe");
    f.ViaTemp = dir + "temp/";
    f.ViaExe = dir + "exe/";
    c.hooks.ChoixModele = [this](const std::string &name) { p.ModelePrincipal = orq::testing::MakeModel(name, 1, 10); };
    c.hooks.UpdateLastProject = [this](const std::string &path) { lastProjects.push_back(path); };
  }
  ~FileFixture() {
    RemoveScratchFolder(f);
    fs::remove_all(dir);
  }

  // The known state of the golden file.
  void knownState() {
    row(0) = " 4";
    row(3) = "-5.5 dg";
    row(4) = "1.25 m";
    row(5) = "8 m";
    row(20) = " 12 dg";
    row(21) = " .7";
    row(22) = " 2 ";
    row(12) = " 8";
    t.VarCan[0].Text = " 1 dg";
    t.VarCan[1].Text = " 2 dg";
    t.VarCan[2].Text = " 3 dg";
    t.VarTri[0].Text = "5 m";
    t.VarTri[1].Text = "1.20 m";
    t.VarTri[2].Text = "30 m";
    t.VarTri[3].Text = "6 m";
    t.TextComment = "Hall A, stage left\r\n  balcony at 6 m\r\n";
    RenouvelerVariables(c);
    RenouvelerTable(c, -1);
    RenouvelerTable2(c, 16);
  }
  std::string save(const std::string &name, bool ex = false) {
    std::string n = name;
    EXPECT_TRUE(ExFile(c, dir, n, ex));
    return dir + n;
  }
};

} // namespace

TEST(ProjectFile, GoldenFileAndByteIdenticalRoundTrip) {
  FileFixture fx;
  fx.knownState();
  const std::string path = fx.save("golden.LLA");
  const std::string written = slurp(path);
  if (std::getenv("ORQ_WRITE_GOLDEN"))
    spit(kData + "golden.LLA", written);
  EXPECT_EQ(written, slurp(kData + "golden.LLA"));
  EXPECT_EQ(SplitLines(written).size(), 26u + 26u + 28u + 1u + 3u);
  EXPECT_NE(written.find("\r\n____________________Ver. 15 . 6 . 16 \r\n"), std::string::npos);

  // The save read the file back: the boxes, the variables and a second write are the same.
  EXPECT_EQ(fx.f.ViaFichierLLA, path);
  EXPECT_EQ(fx.p.NbElements, 4);
  EXPECT_EQ(fx.p.AngleDepart, 5.5);
  EXPECT_EQ(fx.p.Batterie[4].Splay, 3.0f);
  EXPECT_EQ(fx.t.TextComment, "Hall A, stage left\r\n  balcony at 6 m\r\n");
  std::string again = "golden.LLA";
  ASSERT_TRUE(ExFile(fx.c, fx.dir, again));
  EXPECT_EQ(slurp(path), written);
  EXPECT_TRUE(fx.dlg.messages.empty());
  EXPECT_EQ(fx.t.Caption, "ORQ - [" + fx.dir + "golden.LLA]*");
  EXPECT_EQ(fx.lastProjects.back(), path);
  // The saved-state copy holds exactly what a write of the unchanged project gives.
  EXPECT_EQ(slurp(ScratchCopyFolder(fx.f) + "$~(1)~$.LLA"), written);
}

TEST(ProjectFile, LineEndsUnitsAndSeparators) {
  FileFixture fx;
  const std::string golden = slurp(kData + "golden.LLA");
  ASSERT_TRUE(InFile(fx.c, kData + "golden.LLA"));
  const TableModel fromGolden = fx.t;

  // LF alone reads the same and the file is repaired on disk.
  const std::string lfPath = fx.dir + "lf.LLA";
  spit(lfPath, replaceAll(golden, "\r\n", "\n"));
  ASSERT_TRUE(InFile(fx.c, lfPath));
  EXPECT_EQ(fx.t.VarPar[4].Text, fromGolden.VarPar[4].Text);
  EXPECT_EQ(fx.t.TextComment, fromGolden.TextComment);
  EXPECT_EQ(slurp(lfPath), golden);

  // A read-only file with LF alone is still read, and left as it is.
  const std::string roPath = fx.dir + "ro.LLA";
  const std::string lfText = replaceAll(golden, "\r\n", "\n");
  spit(roPath, lfText);
  ::chmod(roPath.c_str(), 0444);
  ASSERT_TRUE(InFile(fx.c, roPath));
  EXPECT_EQ(fx.t.VarCan[2].Text, " 3 dg");
  EXPECT_EQ(slurp(roPath), lfText);

  // Other units and "=" as separator. The load shows the lengths again in the space unit and
  // takes the variables from the boxes, so they keep two decimals of metres.
  ASSERT_TRUE(InFile(fx.c, kData + "units_equals.LLA"));
  EXPECT_NEAR(fx.p.PointHaut.Y, 304.8, 0.5);
  EXPECT_NEAR(fx.p.PointHaut.Z, 457.2, 0.5);
  EXPECT_NEAR(fx.p.HauteurOreilles, 120, 0.5);
  EXPECT_NEAR(fx.p.PointRef.Y, 2540, 0.5);
  EXPECT_NEAR(fx.p.Tribunes[0].Xb, 91.44 * 20, 0.5);
  EXPECT_EQ(fx.p.NbElements, 6);
  EXPECT_TRUE(fx.dlg.messages.empty());
  EXPECT_EQ(fx.t.VarPar[4].Text, "3.05 m"); // shown again in the space unit
}

TEST(ProjectFile, OldLabelsAreUpgraded) {
  FileFixture fx;
  std::string text = slurp(kData + "golden.LLA");
  text = replaceAll(text, "Elements           |", "Modules            |");
  text = replaceAll(text, "Inclination        |", "Tilt               |");
  const std::string path = fx.dir + "old.LLA";
  spit(path, text);
  ASSERT_TRUE(InFile(fx.c, path));
  ASSERT_EQ(fx.dlg.messages.size(), 1u);
  EXPECT_EQ(fx.dlg.messages[0].title, "ORQ ");
  EXPECT_EQ(fx.dlg.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(slurp(path), slurp(kData + "golden.LLA")); // values by position, current labels
  EXPECT_EQ(fx.p.NbElements, 4);

  // Read-only: the project loads, the message is shown, the file is left alone.
  const std::string roPath = fx.dir + "old-ro.LLA";
  spit(roPath, text);
  ::chmod(roPath.c_str(), 0444);
  fx.dlg.messages.clear();
  ASSERT_TRUE(InFile(fx.c, roPath));
  EXPECT_EQ(fx.dlg.messages.size(), 1u);
  EXPECT_EQ(slurp(roPath), text);
  EXPECT_EQ(fx.f.ViaFichierLLA, roPath);
  EXPECT_EQ(fx.p.AngleDepart, 5.5);
}

TEST(ProjectFile, ReaderSections) {
  // Extra parameter lines flag the old layout and never index past row 25; extra hinge and plane
  // lines write the last box again; plane keys with the old column names are planes.
  std::string text;
  for (int i = 0; i < 30; ++i)
    text += "P" + std::to_string(i) + "|v" + std::to_string(i) + "\r\n";
  for (int i = 0; i < 28; ++i)
    text += "Hinge  " + std::to_string(i + 1) + "|h" + std::to_string(i) + "\r\n";
  text += "Xa 1 |x0\r\nHinge  1|x1\r\n";
  for (int i = 2; i < 32; ++i)
    text += "Zb 7 |x" + std::to_string(i) + "\r\n";
  text += "_____ end\r\nElements|99\r\n";
  const ProjectFileContent c = ReadProjectText(text, false);
  EXPECT_TRUE(c.OldVersion);
  EXPECT_EQ(c.Rows[25], "v25");
  EXPECT_EQ(c.Hinges[24], "h24");
  EXPECT_EQ(c.Hinges[25], "h27");
  EXPECT_EQ(c.Planes[1], "x1");
  EXPECT_EQ(c.Planes[27], "x31");
  EXPECT_EQ(c.Description, "Elements|99");

  const ProjectFileContent imported = ReadProjectText(text, true);
  EXPECT_FALSE(imported.Rows[3].has_value());
  EXPECT_EQ(imported.Rows[16], "v16");
  EXPECT_FALSE(imported.Planes[0].has_value());
  EXPECT_FALSE(imported.Description.has_value());
}

TEST(ProjectFile, BunchImportTakesTheArrayOnly) {
  FileFixture fx;
  fx.knownState();
  const std::string project = fx.save("hall.LLA");
  // A bunch of another array: 6 elements, other hinges, position and planes.
  std::string bunch = slurp(kData + "units_equals.LLA");
  const std::string bunchPath = fx.dir + "other.LLB";
  spit(bunchPath, bunch);
  const std::string savedBefore = slurp(ScratchCopyFolder(fx.f) + "$~(1)~$.LLA");
  ASSERT_TRUE(InFile2(fx.c, bunchPath, true));
  EXPECT_EQ(fx.p.NbElements, 6);
  EXPECT_EQ(fx.p.Batterie[2].Splay, 4.0f);
  EXPECT_EQ(fx.p.VerDispersion, -1);
  EXPECT_DOUBLE_EQ(fx.p.PointHaut.Y, 125); // position, tilt, planes and names stay
  EXPECT_EQ(fx.p.AngleDepart, 5.5);
  EXPECT_DOUBLE_EQ(fx.p.Tribunes[0].Xb, 3000);
  EXPECT_EQ(fx.f.ViaFichierLLA, project);
  EXPECT_EQ(fx.t.TextComment, "Hall A, stage left\r\n  balcony at 6 m\r\n");
  EXPECT_EQ(fx.t.Caption, "ORQ - [" + project + "]**");
  // The import is an unsaved change: the saved-state copy still holds the state before it.
  EXPECT_EQ(slurp(ScratchCopyFolder(fx.f) + "$~(1)~$.LLA"), savedBefore);
  EXPECT_NE(ProjectFileText(fx.t), savedBefore);
}

TEST(ProjectFile, OldBunchUpgradeAsksBeforeReplacing) {
  FileFixture fx;
  fx.knownState();
  const std::string project = fx.save("hall.LLA");
  const std::string before = slurp(project);
  const std::string bunch = replaceAll(slurp(kData + "units_equals.LLA"), "Elements=6", "Modules=6"); // an old label
  spit(fx.dir + "hall.LLB", bunch);
  fx.dlg.answers = {MsgAnswer::OK, MsgAnswer::No};
  ASSERT_TRUE(InFile2(fx.c, fx.dir + "hall.LLB", true));
  ASSERT_EQ(fx.dlg.messages.size(), 2u);
  EXPECT_EQ(fx.dlg.messages[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(slurp(project), before); // the current project's own file was not replaced

  // Agreeing writes the upgraded project beside the bunch and makes it current.
  spit(fx.dir + "other.LLB", bunch);
  spit(fx.dir + "other.LLA", "x\r\n");
  fx.dlg.answers = {MsgAnswer::OK, MsgAnswer::Yes};
  ASSERT_TRUE(InFile2(fx.c, fx.dir + "other.LLB", true));
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.dir + "other.LLA");
  EXPECT_NE(slurp(fx.dir + "other.LLA").find("Elements           | 6\r\n"), std::string::npos);
}

TEST(ProjectFile, WriterQuestions) {
  FileFixture fx;
  fx.knownState();
  const std::string own = fx.save("own.LLA");
  EXPECT_TRUE(fx.dlg.messages.empty());
  fx.save("own.LLA"); // the current project's own file: no question
  EXPECT_TRUE(fx.dlg.messages.empty());

  // The current project named through a linked folder is still its own file.
  fs::create_directory_symlink(fx.dir, fx.dir + "alias");
  fx.f.ViaFichierLLA = fx.dir + "alias/own.LLA";
  fx.save("own.LLA");
  EXPECT_TRUE(fx.dlg.messages.empty());

  spit(fx.dir + "other.LLA", "x\r\n");
  fx.dlg.answers = {MsgAnswer::No};
  std::string name = "other";
  EXPECT_FALSE(ExFile(fx.c, fx.dir, name));
  EXPECT_EQ(name, "other.LLA");
  EXPECT_EQ(fx.dlg.messages.back().title, own);
  EXPECT_EQ(slurp(fx.dir + "other.LLA"), "x\r\n");

  spit(fx.dir + "locked.LLA", "x\r\n");
  ::chmod((fx.dir + "locked.LLA").c_str(), 0444);
  name = "locked.LLA";
  EXPECT_FALSE(ExFile(fx.c, fx.dir, name));
  EXPECT_EQ(fx.dlg.messages.back().icon, MsgIcon::Exclamation);
  EXPECT_EQ(slurp(fx.dir + "locked.LLA"), "x\r\n");

  // "Default.LLA" is always asked for; with a trailing blank it is written as it stands.
  for (const std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("   ")}) {
    fx.dlg.inputs = {answer};
    name = "Default.LLA";
    EXPECT_FALSE(ExFile(fx.c, fx.f.ViaExe, name));
    EXPECT_EQ(name, "");
  }
  EXPECT_EQ(fx.dlg.prompts.size(), 2u);
  EXPECT_TRUE(fs::is_empty(fx.f.ViaExe));
  name = "Default.LLA ";
  EXPECT_TRUE(ExFile(fx.c, fx.f.ViaExe, name));
  EXPECT_EQ(fx.dlg.prompts.size(), 2u);
  // Reading the program folder's default project keeps the project folder and the last project.
  EXPECT_EQ(fx.t.Caption, "ORQ - (Default)*");
  EXPECT_EQ(fx.f.ViaSource, fx.dir);
  EXPECT_EQ(fx.lastProjects.back(), own);
  EXPECT_EQ(fx.f.Fichier, "Default.LLA");
}

// A read puts another project in place (the hook that ends a split project's save ban); the
// read-back of a file just written from the project, and a read that fails, do not.
TEST(ProjectFile, AReadReplacesTheProjectAWritesReadBackDoesNot) {
  FileFixture fx;
  fx.knownState();
  int replaced = 0;
  fx.c.hooks.ProjectReplaced = [&replaced] { ++replaced; };
  const std::string own = fx.save("own.LLA");
  const std::string bunch = fx.save("own.LLB", true);
  EXPECT_EQ(replaced, 0);
  EXPECT_FALSE(InFile(fx.c, fx.dir + "none.LLA"));
  EXPECT_EQ(replaced, 0);
  EXPECT_TRUE(InFile(fx.c, own));
  EXPECT_EQ(replaced, 1);
  EXPECT_TRUE(InFile2(fx.c, bunch, true));
  EXPECT_EQ(replaced, 2);
}

TEST(ProjectFile, MissingAndEmptyFiles) {
  FileFixture fx;
  fx.knownState();
  const TableModel before = fx.t;
  EXPECT_FALSE(InFile(fx.c, fx.dir + "none.LLA"));
  ASSERT_EQ(fx.dlg.messages.size(), 1u);
  EXPECT_EQ(fx.dlg.messages[0].text, "File: \"" + fx.dir + "none.LLA\" does not exist");
  spit(fx.dir + "empty.LLA", "");
  EXPECT_FALSE(InFile(fx.c, fx.dir + "empty.LLA"));
  // An empty file is no project: refused, and left on disk.
  EXPECT_EQ(fx.dlg.messages.back().text, "The file " + fx.dir + "empty.LLA is not a project file.");
  EXPECT_TRUE(fs::exists(fx.dir + "empty.LLA"));
  EXPECT_EQ(fx.t.VarPar[0].Text, before.VarPar[0].Text);
}

TEST(ProjectFile, DescriptionFollowsTheProject) {
  FileFixture fx;
  fx.knownState();
  fx.save("a.LLA");
  fx.t.TextComment = "Project B";
  fs::create_directories(fx.dir + "sub");
  fx.save("sub/b.LLA");
  ASSERT_TRUE(InFile(fx.c, fx.dir + "a.LLA"));
  EXPECT_EQ(fx.t.TextComment, "Hall A, stage left\r\n  balcony at 6 m\r\n");
  EXPECT_EQ(fx.f.ViaSource, fx.dir);
  // Reading B takes its description and its folder, so Save writes B's own file.
  ASSERT_TRUE(InFile(fx.c, fx.dir + "sub/b.LLA"));
  EXPECT_EQ(fx.t.TextComment, "Project B");
  EXPECT_EQ(fx.f.ViaSource, fx.dir + "sub/");
  EXPECT_EQ(fx.f.Fichier, "b.LLA");
}

TEST(ProjectFile, LoadChoosesTheNamedModelThroughTheModelLists) {
  FileFixture fx;
  Modele tail = orq::testing::MakeModel("Sub", 2, 6);
  Modele main = orq::testing::MakeModel("Top", 1, 10);
  SetFixedText(main.TailName, "Sub");
  ASSERT_TRUE(SaveModelFile(tail, fx.f.ViaExe, "01-01-2024").ok());
  ASSERT_TRUE(SaveModelFile(main, fx.f.ViaExe, "01-01-2024").ok());
  TableModelListHooks listHooks(fx.c);
  ModelLists lists(fx.p, fx.f, fx.dlg, listHooks);
  ASSERT_NE(lists.RemplirModeles("01-01-2024"), TableOutcome::EndProgram);
  fx.c.hooks.ChoixModele = [&](const std::string &name) {
    std::string text = name;
    lists.ChoixModele(text, fx.f.ViaFichierLLA);
  };
  std::string text = replaceAll(slurp(kData + "golden.LLA"), "|TestBox\r\n", "|Top\r\n");
  text = replaceAll(text, "Tail Elements      |None", "Tail Elements      | 2");
  spit(fx.dir + "top.LLA", text);
  ASSERT_TRUE(InFile(fx.c, fx.dir + "top.LLA"));
  EXPECT_EQ(ModeleName(fx.p.ModelePrincipal), "Top");
  EXPECT_EQ(ModeleName(fx.p.ModeleQueue), "Sub");
  EXPECT_TRUE(fx.t.VarPar[23].Visible);
  EXPECT_EQ(fx.t.VarPar[23].Text, " 2");
  EXPECT_EQ(fx.p.NbTotal, 6);
  EXPECT_EQ(fx.t.ListCan[4].Items.size(), 4u); // a tail hinge: 0..6 in steps of 2
}

// The main model Top (curved front, arrow 2 cm, no tail) and the model Sub beside it in the
// program folder, the lists filled, and a project naming Top loaded through them.
struct CurvedModelProject {
  FileFixture fx;
  TableModelListHooks listHooks{fx.c};
  ModelLists lists{fx.p, fx.f, fx.dlg, listHooks};
  std::string project;

  CurvedModelProject() {
    Modele main = orq::testing::MakeModel("Top", 1, 10);
    main.Type = 3;
    main.Sagitta = 2;
    Modele tail = orq::testing::MakeModel("Sub", 2, 6);
    EXPECT_TRUE(SaveModelFile(tail, fx.f.ViaExe, "01-01-2024").ok());
    EXPECT_TRUE(SaveModelFile(main, fx.f.ViaExe, "01-01-2024").ok());
    EXPECT_NE(lists.RemplirModeles("01-01-2024"), TableOutcome::EndProgram);
    fx.c.hooks.ChoixModele = [this](const std::string &name) {
      std::string text = name;
      lists.ChoixModele(text, fx.f.ViaFichierLLA);
    };
    fx.c.hooks.ModeleKept = [this] { lists.SelectModelInMemory(); };
    project = fx.dir + "top.LLA";
    spit(project, replaceAll(slurp(kData + "golden.LLA"), "|TestBox\r\n", "|Top\r\n"));
    EXPECT_TRUE(InFile(fx.c, project));
  }
  // The Modules tab's edits, not saved as a model: the arrow, and a tail picked in its list.
  void editModel() {
    fx.p.ModelePrincipal.Sagitta = 9;
    lists.select(ModelCombo::Combo2, 1);
    ASSERT_EQ(lists.text(ModelCombo::Combo2), "Sub");
  }
  float arrow() const { return fx.p.ModelePrincipal.Sagitta; }
  std::string tail() const { return ModeleTailName(fx.p.ModelePrincipal); }
};

// Every write reads its file back as the current project; that file names the model in memory, so
// the model stays with its unsaved edits and the lists still show it. Reading the project afresh
// leaves it, and takes the model and its tail from the model's file.
TEST(ProjectFile, AWriteKeepsTheEditedModelAndAFreshReadTakesTheModelsFile) {
  CurvedModelProject cp;
  ASSERT_EQ(cp.arrow(), 2);
  ASSERT_EQ(cp.lists.text(ModelCombo::Combo2), "None");
  cp.editModel();
  const struct {
    const char *write;
    std::string name;
    bool bunch;
  } writes[] = {{"Save", "top.LLA", false}, {"Save As", "copy.LLA", false}, {"bunch export", "copy.LLB", true}};
  for (const auto &w : writes) {
    std::string name = w.name;
    ASSERT_TRUE(ExFile(cp.fx.c, cp.fx.dir, name, w.bunch)) << w.write;
    EXPECT_EQ(cp.fx.f.Fichier, w.name) << w.write;
    EXPECT_EQ(cp.arrow(), 9) << w.write;
    EXPECT_EQ(cp.tail(), "Sub") << w.write;
    EXPECT_EQ(cp.lists.text(ModelCombo::Combo1), "Top") << w.write;
    EXPECT_EQ(cp.lists.text(ModelCombo::Combo2), "Sub") << w.write;
  }
  EXPECT_TRUE(cp.fx.dlg.messages.empty()) << cp.fx.dlg.messages.back().text;

  ASSERT_TRUE(InFile(cp.fx.c, cp.project));
  EXPECT_EQ(cp.arrow(), 2);
  EXPECT_NE(cp.tail(), "Sub");
  EXPECT_EQ(cp.lists.text(ModelCombo::Combo2), "None") << "the tail list shows a tail the model has not";
}

// The splitting asks about an unsaved project edit first; "Yes" saves the project, and the model
// split is still the one edited in memory: the same chords as without the question.
TEST(ProjectFile, TheSplittingAfterASaveSplitsTheEditedModel) {
  const auto splitAfter = [](MsgAnswer answer) {
    CurvedModelProject cp;
    cp.editModel();
    cp.fx.row(3) = " 4 dg";
    RenouvelerVariables(cp.fx.c);
    EngineState e;
    cp.fx.dlg.answers = {answer};
    EXPECT_TRUE(Command23_Click(cp.fx.c, e));
    EXPECT_EQ(cp.fx.dlg.messages.size(), 1u);
    std::vector<float> splays;
    for (int i = 2; i <= 25; ++i)
      splays.push_back(cp.fx.p.Batterie[static_cast<std::size_t>(i)].Splay);
    return splays;
  };
  const std::vector<float> unasked = splitAfter(MsgAnswer::No);
  ASSERT_NE(unasked[1], 0.0F);
  EXPECT_EQ(splitAfter(MsgAnswer::Yes), unasked);
}

TEST(ProjectFile, LoadSolvesTheGeometry) {
  FileFixture fx;
  EngineState e;
  fx.c.hooks.SAPR = [&] {
    SAPR(fx.p, e);
    return Status::success();
  };
  ASSERT_TRUE(InFile(fx.c, kData + "golden.LLA"));
  // Four boxes of 40 cm hang from (125, 800) with 1, 2 and 3 degrees between them.
  EXPECT_DOUBLE_EQ(fx.p.Batterie[1].Y, 125);
  EXPECT_DOUBLE_EQ(fx.p.Batterie[1].Z, 800);
  EXPECT_NEAR(fx.p.PointBas.Z, 800 - 160, 2);
  EXPECT_GT(fx.p.Batterie[5].Inclination, fx.p.Batterie[1].Inclination);
}

TEST(ProjectFile, WhatCannotBeAProject) {
  const std::string golden = slurp(kData + "golden.LLA");
  const std::string afterVersionLine = golden.substr(golden.find("____"));
  const struct {
    const char *what;
    std::string bytes;
    bool canBe;
  } cases[] = {
      {"the golden project", golden, true},
      {"\"=\" as separator", replaceAll(golden, "|", "="), true},
      {"a byte-order mark and Windows-1252 letters", "\xEF\xBB\xBF" + replaceAll(golden, "TestBox", "T\xE9st"), true},
      {"TAB in a value, Ctrl-Z at the end", replaceAll(golden, "| 4", "|\t4") + "\x1A", true},
      {"control bytes in the description only", golden + "\x01\x02\r\n", true},
      {"the separator only on line 26", std::string(25, '\n') + "Tail Gain |None\n", true},
      {"the separator first on line 27", std::string(26, '\n') + "Hinge 1 | 1 dg\n", false},
      {"a zero byte in the description", golden + std::string(1, '\0'), false},
      {"a control byte in a value", replaceAll(golden, "TestBox", "Test\x02"), false},
      {"the version line first", afterVersionLine + golden, false},
      {"empty", "", false},
  };
  for (const auto &k : cases)
    EXPECT_EQ(CanBeProjectText(k.bytes), k.canBe) << k.what;
}
