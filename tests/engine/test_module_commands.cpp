// The Modules tab's commands over the current model, with scripted dialogs and a scratch folder.
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/fronts.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/modulecommands.h"
#include "engine/projectfile.h"
#include "tests/engine/project_fixture.h"
#include "tests/engine/test_model_support.h"

namespace orq {
namespace {

using testing::Fixture;
using testing::ScratchDir;

// Direction 0 lowers the margin by 0.1 only above 0.3 (0.5 → 0.4, 0.3 stays), and direction 1
// raises it with float addition, so two steps from 0.2 equal 0.2F+0.1F+0.1F exactly. Direction 2
// leaves the margin unchanged.
TEST(ModuleCommands, SchemeMarginStepsInSinglePrecision) {
  EXPECT_EQ(Command13_Click(0.3F, 0), 0.3F); // "+" only above 0.3
  EXPECT_EQ(Command13_Click(Command13_Click(0.2F, 1), 1), 0.2F + 0.1F + 0.1F);
  EXPECT_NEAR(Command13_Click(0.5F, 0), 0.4F, 1e-6);
  EXPECT_EQ(Command13_Click(0.5F, 2), 0.5F);
}

// Only 'p' writes the list to "<current>.txt". Each press appends another copy with CR LF line
// ends, and a missing folder makes the call fail.
TEST(ModuleCommands, OnlyALowerCasePDumpsTheModelList) {
  ScratchDir dir;
  const std::vector<std::string> names{"QA100", "QA200"};
  ASSERT_TRUE(Combo1_KeyPress(dir.folder(), "QA200", names, 'P').ok());
  EXPECT_FALSE(FileExists(dir.file("QA200.txt")));
  ASSERT_TRUE(Combo1_KeyPress(dir.folder(), "QA200", names, 'p').ok());
  ASSERT_TRUE(Combo1_KeyPress(dir.folder(), "QA200", names, 'p').ok());
  EXPECT_EQ(dir.read("QA200.txt"), "QA100\r\nQA200\r\nQA100\r\nQA200\r\n");
  EXPECT_FALSE(Combo1_KeyPress(dir.folder() + "missing/", "QA200", names, 'p').ok());
}

// The scripted file dialog returns the chosen path; the model takes the file's base name and is
// written into the program folder. A second call with no queued file acts as a cancel.
TEST(ModuleCommands, SaveAsWritesTheModelUnderTheChosenNameInTheProgramFolder) {
  ScratchDir dir;
  Fixture fx;
  fx.f.ViaExe = dir.folder();
  EngineState e;
  fx.dlg.files.push_back(dir.file("QA100B.lspk"));
  ASSERT_TRUE(SaveModuleAs(fx.c, e));
  EXPECT_TRUE(FileExists(dir.file("QA100B.lspk")));
  EXPECT_EQ(ModeleName(fx.p.ModelePrincipal), "QA100B");
  ASSERT_EQ(fx.dlg.fileSetups.size(), 1u);
  EXPECT_TRUE(fx.dlg.messages.empty());

  // A cancelled dialog saves nothing.
  EXPECT_FALSE(SaveModuleAs(fx.c, e));
  EXPECT_EQ(ModeleName(fx.p.ModelePrincipal), "QA100B");
}

// "Save As..." tells of a name cut to the record's 16 characters and asks before it replaces a
// model file of the saved name (in any letter case); "No" leaves that file as it was.
TEST(ModuleCommands, SaveAsTellsOfACutNameAndAsksBeforeReplacingAModel) {
  const std::string existing = "ABCDEFGHIJKLMNOP.lspk";
  // The expected notice is kModelNameCut followed by the file name the cut name gives.
  const std::string told = std::string(kModelNameCut) + existing;
  struct Case {
    const char *what;
    std::string typed;
    bool fileThere;
    std::deque<MsgAnswer> answers;
    std::vector<std::string> messages; // "replace" stands for the question naming the existing file
    bool replaced;
  };
  const std::vector<Case> cases = {
      {"a new name", "Fresh", false, {}, {}, true},
      {"an existing model, No", "ABCDEFGHIJKLMNOP", true, {MsgAnswer::No}, {"replace"}, false},
      {"an existing model, Yes", "ABCDEFGHIJKLMNOP", true, {MsgAnswer::Yes}, {"replace"}, true},
      {"the existing model in other letters, No", "abcdefghijklmnop", true, {MsgAnswer::No}, {"replace"}, false},
      {"a long new name", "ABCDEFGHIJKLMNOPQR", false, {}, {told}, true},
      {"a long name cut to an existing model, No",
       "ABCDEFGHIJKLMNOPQR",
       true,
       {MsgAnswer::OK, MsgAnswer::No},
       {told, "replace"},
       false},
      {"a long name cut to an existing model, Yes",
       "ABCDEFGHIJKLMNOPQR",
       true,
       {MsgAnswer::OK, MsgAnswer::Yes},
       {told, "replace"},
       true},
  };
  // Each case gets a fresh folder and fixture, so files and scripted answers never carry over
  // between cases.
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    ScratchDir dir;
    Fixture fx;
    fx.f.ViaExe = dir.folder();
    EngineState e;
    if (k.fileThere) {
      dir.write(existing, "a user's model");
    }
    fx.dlg.files.push_back(dir.file(k.typed + ".lspk"));
    fx.dlg.answers = k.answers;
    const Modele before = fx.p.ModelePrincipal;
    EXPECT_EQ(SaveModuleAs(fx.c, e), k.replaced);
    std::vector<std::string> shown;
    for (const ScriptedDialogs::Message &m : fx.dlg.messages) {
      // The question is matched against ReplaceFileQuestion for the existing file's own spelling,
      // so typing the name in lower case still names ABCDEFGHIJKLMNOP.lspk.
      shown.push_back(m.text == ReplaceFileQuestion(dir.file(existing)) ? "replace" : m.text);
    }
    EXPECT_EQ(shown, k.messages);
    if (k.fileThere) {
      EXPECT_EQ(dir.read(existing) != "a user's model", k.replaced);
    }
    if (k.replaced) {
      EXPECT_EQ(fx.dlg.messages.size(), k.messages.size());
      // When a file already exists or the name was cut, the model takes the 16-character
      // upper-case name; otherwise it keeps the typed name.
      EXPECT_EQ(ModeleName(fx.p.ModelePrincipal), k.fileThere || k.typed.size() > 16 ? "ABCDEFGHIJKLMNOP" : k.typed);
    } else {
      EXPECT_EQ(ModeleName(fx.p.ModelePrincipal), ModeleName(before));
    }
  }
}

// While the split flag is set, saving is refused with kSplitModelNotSaved and no file is written;
// clearing the flag lets the same save go through.
TEST(ModuleCommands, ASplitModelIsNotSaved) {
  ScratchDir dir;
  Fixture fx;
  fx.f.ViaExe = dir.folder();
  EngineState e;
  e.SplitModelCurrent = true;
  EXPECT_FALSE(SaveModule(fx.c, e));
  EXPECT_EQ(fx.dlg.lastMessage(), kSplitModelNotSaved);
  EXPECT_FALSE(FileExists(dir.file("TestBox.lspk")));
  e.SplitModelCurrent = false;
  EXPECT_TRUE(SaveModule(fx.c, e));
  EXPECT_TRUE(FileExists(dir.file("TestBox.lspk")));
}

TEST(ModuleCommands, APolarNameLongerThanTheModelHoldsIsRefused) {
  ScratchDir dir;
  Fixture fx;
  fx.f.ViaExe = dir.folder();
  dir.write("ABCDEFGHIJKLM.plr", "");
  // The stem's 13 letters plus ".plr" make 17 characters, more than the 16 the model holds, so the
  // export is refused and the model is left unchanged.
  fx.dlg.files.push_back(dir.file("ABCDEFGHIJKLM.plr")); // 17 characters with the extension
  const Modele before = fx.p.ModelePrincipal;
  EXPECT_FALSE(ExportPolarFile(fx.c));
  EXPECT_NE(fx.dlg.lastMessage().find("16 characters"), std::string::npos);
  EXPECT_EQ(fx.p.ModelePrincipal, before);
  EXPECT_EQ(fx.f.ViaPLR, dir.folder()); // only the empty polar folder became the program folder

  dir.write("SHORT.plr", "");
  fx.dlg.files.push_back(dir.file("SHORT.plr"));
  // The 9-character name fits; it is stored as the model's polar file and shown in Label18.
  EXPECT_TRUE(ExportPolarFile(fx.c));
  EXPECT_EQ(ModelePlrFile(fx.p.ModelePrincipal), "SHORT.plr");
  EXPECT_EQ(fx.t.Label18, "SHORT.plr");
}

// With Sagitta 0 there is nothing to split: the call returns false with no redraw and no question.
// With Sagitta 3 it asks about saving, goes on after "No", redraws once, and then disables saving
// both the project and the model.
TEST(ModuleCommands, SplittingRefreshesOnlyWhenItSplit) {
  Fixture fx;
  EngineState e;
  int redraws = 0;
  fx.c.hooks.Clair = [&redraws] { ++redraws; };
  fx.p.ModelePrincipal.Type = 7;
  fx.p.ModelePrincipal.Sagitta = 0;
  EXPECT_FALSE(Command23_Click(fx.c, e));
  EXPECT_EQ(redraws, 0);
  EXPECT_TRUE(fx.dlg.messages.empty()) << "nothing to split, nothing to ask";
  fx.p.ModelePrincipal.Sagitta = 3;
  // Without a saved-state copy the project counts as changed: "No" goes on unsaved.
  fx.dlg.answers = {MsgAnswer::No};
  ASSERT_TRUE(Command23_Click(fx.c, e));
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(fx.row(0), " 25");
  EXPECT_EQ(fx.p.NbQueue, 0);
  EXPECT_EQ(fx.p.ElementsOff, " 1 ");
  EXPECT_TRUE(e.ProjectSaveDisabled);
  EXPECT_FALSE(ModelSaveAllowed(e));
}

} // namespace
} // namespace orq
