/*
 * Checks how the model lists find usable model files in the program folder, fill the combos, load
 * the current and tail models, resolve a model name read from a project, and let the Modules tab
 * combos edit the tail. Each test gets a fresh scratch folder, which SetUp makes the program
 * folder, plus a Project and Folders that the lists change in place, scripted dialog answers and
 * hooks that count callbacks. Model files are written with SaveModelFile and carry a distinct
 * HFront, so a test can later tell which file was loaded. When no usable model file exists,
 * filling the lists falls back to reading the model table; if there is no table either and the
 * user declines to restore it, the program ends.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/modellists.h"
#include "test_model_support.h"

using namespace orq;
using orq::testing::ScratchDir;

namespace {

// Counts each hook call. modelLoaded counts only results whose loaded flag is set, so failed loads
// never raise the count.
struct RecordingHooks : ModelListHooks {
  int loads = 0;
  int rows = 0;
  int variables = 0;
  int schemes = 0;
  void modelLoaded(const ModelLoadResult &r) override { loads += r.loaded ? 1 : 0; }
  void refreshModelRow() override { ++rows; }
  void refreshVariables() override { ++variables; }
  void drawModelScheme() override { ++schemes; }
};

class ModelListsTest : public ::testing::Test {
protected:
  ScratchDir dir;
  Project p;
  Folders f;
  ScriptedDialogs dialogs;
  RecordingHooks hooks;
  // Members are built in declaration order, so p, f, dialogs and hooks already exist when lists
  // takes references to them.
  ModelLists lists{p, f, dialogs, hooks};

  // folder() ends with a separator, the form the file helpers join names onto.
  void SetUp() override { f.ViaExe = dir.folder(); }

  // A model file; the height tells the models apart.
  void model(const std::string &name, double height, const std::string &tail = "None") {
    Modele m;
    SetFixedText(m.Name, name);
    SetFixedText(m.TailName, tail);
    m.HFront = height;
    // A fatal assertion in a void helper only returns from the helper, so the calling test goes on
    // after a failed save.
    ASSERT_TRUE(SaveModelFile(m, f.ViaExe, "01-01-2024").ok());
  }
};

} // namespace

// Only files with the model extension, in any letter case, that hold a model record are listed,
// sorted without regard to case: gamma.LSPK is kept.
TEST_F(ModelListsTest, ListsUsableFilesSortedWithoutRegardToCase) {
  model("beta", 1);
  model("Alpha", 2);
  model("gamma", 3);
  std::filesystem::rename(dir.file("gamma.lspk"), dir.file("gamma.LSPK"));
  // Zero-filled .lspk files of 7000 and 7203 bytes are left out, as are a .txt file of record size
  // and a folder named like a model file.
  dir.write("Short.lspk", std::string(7000, '\0'));
  dir.write("Long.lspk", std::string(7203, '\0'));
  dir.write("Other.txt", std::string(kModelFileSize, '\0'));
  std::filesystem::create_directory(dir.file("Folder.lspk"));
  EXPECT_EQ(ListModelFiles(f.ViaExe), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
  EXPECT_TRUE(FolderHasModelFiles(f.ViaExe));
  // The folder named like a model file holds nothing, so it has no model files.
  EXPECT_FALSE(FolderHasModelFiles(dir.file("Folder.lspk/")));
}

// B.lspk has the wrong size, so the list is A, C and C sits at index 1.
TEST_F(ModelListsTest, FillSelectsAndLoadsTheCurrentAndTailModels) {
  model("A", 1);
  dir.write("B.lspk", std::string(7000, '\0'));
  model("C", 3, "A");
  SetFixedText(p.ModelePrincipal.Name, "C");
  SetFixedText(p.ModeleQueue.Name, "A");
  ASSERT_EQ(lists.RemplirModeles(), TableOutcome::Read);
  EXPECT_EQ(lists.names(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(lists.selected(ModelCombo::Combo1), 1);
  EXPECT_EQ(lists.selected(ModelCombo::Combo3), 1);
  // Combo2 also reads 1 for A, because index 0 of Combo2 is "None", as the Modules tab test shows
  // when it selects index 0.
  EXPECT_EQ(lists.selected(ModelCombo::Combo2), 1);
  EXPECT_EQ(lists.text(ModelCombo::Combo2), "A");
  EXPECT_EQ(p.ModelePrincipal.HFront, 3);
  EXPECT_EQ(p.ModeleQueue.HFront, 1);
  EXPECT_EQ(ModeleTailName(p.ModelePrincipal), "A");
  // Only lower bounds are checked, since filling may load a model more than once.
  EXPECT_GE(hooks.loads, 2);
  EXPECT_GE(hooks.variables, 1);
  EXPECT_GE(hooks.schemes, 1);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
}

// A file too short to be a model leaves no usable file, so the table in the folder is read and
// yields six models.
TEST_F(ModelListsTest, NoUsableFileRunsTheTableReader) {
  dir.write("Broken.lspk", "short");
  dir.write(kModelTableFile, JoinLinesCrLf(BuiltInModelTable()));
  ASSERT_EQ(lists.RemplirModeles("01-01-2024"), TableOutcome::Read);
  EXPECT_EQ(lists.names().size(), 6u);
  EXPECT_EQ(lists.selected(ModelCombo::Combo1), 5); // the table leaves its last row as the current model
  EXPECT_EQ(ModeleName(p.ModelePrincipal), "QA600");

  // The second run uses an empty folder with neither model files nor a table, and "No" to
  // restoring the table ends the program.
  ScratchDir empty;
  f.ViaExe = empty.folder();
  dialogs.answers = {MsgAnswer::No};
  EXPECT_EQ(lists.RemplirModeles(), TableOutcome::EndProgram);
}

TEST_F(ModelListsTest, ProjectModelNamesResolveByDigitCaseOrChooser) {
  // The digit in each name becomes the height, so QA300 has HFront 3 and a later load can be
  // recognised.
  for (const char *name : {"QA100", "QA200", "QA300", "QA500"})
    model(name, name[2] - '0');
  ASSERT_EQ(lists.RemplirModeles(), TableOutcome::Read);

  // The digit, with its spaces trimmed, names QA200, which is index 1 in the list QA100, QA200,
  // QA300, QA500.
  std::string text = " 2 ";
  lists.ChoixModele(text, "/p/show.LLA");
  EXPECT_EQ(text, "QA200");
  EXPECT_EQ(ModeleName(p.ModelePrincipal), "QA200");
  EXPECT_EQ(lists.selected(ModelCombo::Combo1), 1);

  // The name matches without regard to case, so the chooser is not shown.
  text = "qa300";
  lists.ChoixModele(text, "/p/show.LLA");
  EXPECT_EQ(ModeleName(p.ModelePrincipal), "QA300"); // loaded again under the list's spelling
  EXPECT_EQ(p.ModelePrincipal.HFront, 3);
  EXPECT_TRUE(dialogs.chooserRequests.empty());

  // With no matching model the chooser opens with entry 0 preselected, and the scripted choice 3
  // picks QA500, the fourth entry.
  text = "7";
  dialogs.choices = {3};
  lists.ChoixModele(text, "/p/show.LLA");
  ASSERT_EQ(dialogs.chooserRequests.size(), 1u);
  EXPECT_EQ(dialogs.chooserRequests[0].label1, "Model 7 does not exist. /p/show.LLA");
  EXPECT_EQ(dialogs.chooserRequests[0].label3, "Please will choose model which exists.");
  EXPECT_EQ(dialogs.chooserRequests[0].preselected, 0);
  EXPECT_EQ(text, "QA500");
  EXPECT_EQ(lists.ChoixModeleIndex, 3);
  EXPECT_EQ(ModeleName(p.ModelePrincipal), "QA500");

  text = "0"; // a digit that names no built-in model: the empty name, then the chooser's first entry
  lists.ChoixModele(text, "x");
  EXPECT_EQ(dialogs.chooserRequests.back().label1, "Model  does not exist. x");
  EXPECT_EQ(ModeleName(p.ModelePrincipal), "QA100");
}

// With no model files listed, a message is shown instead of the chooser and the current model
// stays.
TEST_F(ModelListsTest, EmptyListKeepsTheCurrentModelAndSaysWhy) {
  SetFixedText(p.ModelePrincipal.Name, "Current");
  std::string text = "QA200";
  lists.ChoixModele(text, "x");
  EXPECT_EQ(ModeleName(p.ModelePrincipal), "Current");
  EXPECT_TRUE(dialogs.chooserRequests.empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.lastMessage().find("No loudspeaker model"), std::string::npos);
}

TEST_F(ModelListsTest, ModulesTabListsEditTheTail) {
  model("A", 1);
  model("B", 2, "A");
  SetFixedText(p.ModelePrincipal.Name, "B");
  SetFixedText(p.ModeleQueue.Name, "A"); // as a load of B with its tail leaves it
  ASSERT_EQ(lists.RemplirModeles(), TableOutcome::Read);
  ASSERT_EQ(lists.selected(ModelCombo::Combo2), 1);

  // A failed load after the forced "None" keeps the tail the model had.
  std::filesystem::remove(dir.file("A.lspk"));
  lists.select(ModelCombo::Combo3, 0);
  EXPECT_EQ(ModeleName(p.ModelePrincipal), "B");
  EXPECT_EQ(ModeleTailName(p.ModelePrincipal), "A");

  // Choosing "None" and saving stores "None"; the next load then has no tail.
  lists.select(ModelCombo::Combo2, 0);
  EXPECT_EQ(ModeleTailName(p.ModelePrincipal), "None");
  ASSERT_TRUE(SaveModelFile(p.ModelePrincipal, f.ViaExe, "01-01-2024").ok());
  // After "None" is saved, a fresh load of B settles the tail without showing it and sets the tail
  // model to "None".
  const ModelLoadResult r = LoadModelFile("B", p.ModelePrincipal, true, p, f, dialogs);
  EXPECT_TRUE(r.tailSettled);
  EXPECT_FALSE(r.tailShown);
  EXPECT_EQ(ModeleName(p.ModeleQueue), "None");
}
