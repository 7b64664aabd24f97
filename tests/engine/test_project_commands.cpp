#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/compat.h"
#include "engine/module1.h"
#include "engine/modulecommands.h"
#include "engine/projectcommands.h"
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

using namespace std::string_literals;

const std::string kData = std::string(ORQ_TEST_DATA) + "/project/";

// A loaded project "hall.LLA" in a folder of its own, the default project in the program folder,
// and scratch copies in a temp folder; the fit of the view is counted.
struct CommandFixture : Fixture {
  orq::testing::OwnFolder own{orq::testing::TempFolderPattern("orq-commands")};
  std::string dir;
  std::string hall;
  int fits = 0;

  CommandFixture() {
    dir = own.folder();
    fs::create_directories(dir + "temp");
    fs::create_directories(dir + "exe");
    f.ViaTemp = dir + "temp/";
    f.ViaExe = dir + "exe/";
    c.hooks.ChoixModele = [this](const std::string &name) { p.ModelePrincipal = orq::testing::MakeModel(name, 1, 10); };
    c.hooks.MenuOptimum_Click = [this] { ++fits; };
    t.TextComment = "Default project";
    std::string name = "Default.LLA ";
    EXPECT_TRUE(ExFile(c, f.ViaExe, name));
    t.TextComment = "Hall A";
    name = "hall.LLA";
    EXPECT_TRUE(ExFile(c, dir, name));
    hall = dir + "hall.LLA";
    fits = 0;
  }
  ~CommandFixture() {
    RemoveScratchFolder(f);
    fs::remove_all(dir);
  }
  std::string savedCopy() { return ScratchCopyFolder(f) + "$~(1)~$.LLA"; }
  std::string currentCopy() { return ScratchCopyFolder(f) + "$~(2)~$.LLA"; }
  // Answers the next questions and file dialogs.
  void script(std::deque<MsgAnswer> answers, std::deque<std::string> files = {}) {
    dlg.answers = std::move(answers);
    dlg.files = std::move(files);
    dlg.messages.clear();
    dlg.fileSetups.clear();
  }
};

bool askedToSave(const CommandFixture &fx) {
  for (const auto &m : fx.dlg.messages)
    if (m.title == "Array became updated!")
      return true;
  return false;
}

TEST(ProjectCommands, UnsavedChangesCheck) {
  struct Case {
    const char *what;
    std::function<void(CommandFixture &)> change;
    MsgAnswer answer;
    bool asks;
    bool result;
    const char *savedDescription; // what hall.LLA holds afterwards
  };
  const std::vector<Case> cases = {
      {"unchanged", [](CommandFixture &) {}, MsgAnswer::Cancel, false, true, "Hall A"},
      {"case only", [](CommandFixture &fx) { fx.t.TextComment = "HALL a"; }, MsgAnswer::Cancel, false, true, "Hall A"},
      {"description, No", [](CommandFixture &fx) { fx.t.TextComment = "Hall B"; }, MsgAnswer::No, true, true, "Hall A"},
      {"description, Cancel", [](CommandFixture &fx) { fx.t.TextComment = "Hall B"; }, MsgAnswer::Cancel, true, false,
       "Hall A"},
      {"description, Yes", [](CommandFixture &fx) { fx.t.TextComment = "Hall B"; }, MsgAnswer::Yes, true, true,
       "Hall B"},
      {"saved-state copy deleted", [](CommandFixture &fx) { fs::remove(fx.savedCopy()); }, MsgAnswer::No, true, true,
       "Hall A"},
      {"saved-state copy unreadable",
       [](CommandFixture &fx) {
         fs::remove(fx.savedCopy());
         fs::create_directory(fx.savedCopy());
       },
       MsgAnswer::No, true, true, "Hall A"},
      {"current-state copy unwritable",
       [](CommandFixture &fx) {
         fs::remove(fx.currentCopy()); // the load left one
         fs::create_directory(fx.currentCopy());
       },
       MsgAnswer::Cancel, true, false, "Hall A"},
      {"no scratch folder", [](CommandFixture &fx) { fx.f.ViaTemp.clear(); }, MsgAnswer::No, true, true, "Hall A"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    CommandFixture fx;
    k.change(fx);
    fx.script({k.answer});
    EXPECT_EQ(PasChange(fx.c), k.result);
    ASSERT_EQ(fx.dlg.messages.size(), k.asks ? 1u : 0u); // the question only, never a failure
    if (k.asks) {
      EXPECT_EQ(fx.dlg.messages[0].text, "Do you want to save the changes you made to the current file?");
      EXPECT_EQ(fx.dlg.messages[0].buttons, MsgButtons::YesNoCancel);
      EXPECT_EQ(fx.dlg.messages[0].icon, MsgIcon::Question);
    }
    EXPECT_NE(slurp(fx.hall).find("\r\n" + std::string(k.savedDescription) + "\r\n"), std::string::npos);
    EXPECT_FALSE(FileExists(fx.currentCopy())); // the check leaves no current-state copy
  }
}

TEST(ProjectCommands, YesWhoseSaveDoesNotHappenCancels) {
  struct Case {
    const char *what;
    std::function<void(CommandFixture &)> setUp;
    std::deque<MsgAnswer> answers;
  };
  const std::vector<Case> cases = {
      {"name prompt cancelled on the default project",
       [](CommandFixture &fx) {
         ASSERT_TRUE(InFile(fx.c, fx.f.ViaExe + "Default.LLA"));
         fx.dlg.inputs = {std::nullopt, std::nullopt, std::nullopt};
       },
       {MsgAnswer::Yes}},
      {"read-only project file", [](CommandFixture &fx) { ::chmod(fx.hall.c_str(), 0444); }, {MsgAnswer::Yes}},
      {"replacement declined",
       [](CommandFixture &fx) {
         spit(fx.dir + "other.LLA", "x\r\n");
         fx.f.Fichier = "other.LLA";
       },
       {MsgAnswer::Yes, MsgAnswer::No}},
      {"folder gone",
       [](CommandFixture &fx) {
         fs::create_directories(fx.dir + "sub");
         std::string name = "sub.LLA";
         ASSERT_TRUE(ExFile(fx.c, fx.dir + "sub/", name));
         fs::remove_all(fx.dir + "sub");
       },
       {MsgAnswer::Yes}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    CommandFixture fx;
    k.setUp(fx);
    const Folders names = fx.f;
    fx.t.TextComment = "Changed";
    fx.script(k.answers);
    EXPECT_FALSE(PasChange(fx.c));
    EXPECT_EQ(fx.f.Fichier, names.Fichier);
    EXPECT_EQ(fx.f.ViaFichierLLA, names.ViaFichierLLA);
    // The pending New and Open do not go on either (each asks once).
    std::deque<MsgAnswer> twice = k.answers;
    twice.insert(twice.end(), k.answers.begin(), k.answers.end());
    fx.script(twice);
    MenuNouveau_Click(fx.c);
    MenuOuvrir_Click(fx.c);
    EXPECT_EQ(fx.t.TextComment, "Changed");
    EXPECT_TRUE(fx.dlg.fileSetups.empty());
    // Nor does the splitting of a curved model.
    fx.p.ModelePrincipal.Type = 3;
    fx.p.ModelePrincipal.Sagitta = 3;
    const double elements = fx.p.NbElements;
    EngineState e;
    fx.script(k.answers);
    fx.dlg.inputs = {std::nullopt};
    EXPECT_FALSE(Command23_Click(fx.c, e));
    EXPECT_TRUE(askedToSave(fx));
    EXPECT_EQ(fx.p.NbElements, elements);
    EXPECT_EQ(fx.p.ModelePrincipal.Type, 3);
    EXPECT_FALSE(e.ProjectSaveDisabled);
  }
}

TEST(ProjectCommands, NewAndLastAskFirst) {
  CommandFixture fx;
  fs::create_directories(fx.dir + "other");
  fx.t.TextComment = "Other";
  std::string name = "b.LLA";
  ASSERT_TRUE(ExFile(fx.c, fx.dir + "other/", name));
  ASSERT_TRUE(InFile(fx.c, fx.hall));
  fx.t.TextComment = "Edited";

  fx.script({MsgAnswer::Cancel, MsgAnswer::Cancel});
  MenuNouveau_Click(fx.c);
  MenuLast_Click(fx.c, fx.dir + "other/b.LLA");
  EXPECT_EQ(fx.dlg.messages.size(), 2u);
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.hall);
  EXPECT_EQ(fx.t.TextComment, "Edited");

  // Last reads the project without fitting the view; Save then writes into its own folder.
  fx.script({MsgAnswer::No});
  MenuLast_Click(fx.c, fx.dir + "other/b.LLA");
  EXPECT_EQ(fx.f.ViaSource, fx.dir + "other/");
  EXPECT_EQ(fx.t.TextComment, "Other");
  EXPECT_EQ(fx.fits, 0);
  fx.t.TextComment = "Other, edited";
  ASSERT_TRUE(MenuGarder_Click(fx.c));
  EXPECT_NE(slurp(fx.dir + "other/b.LLA").find("Other, edited"), std::string::npos);

  // New loads the program folder's default project and keeps the project folder.
  fx.script({});
  MenuNouveau_Click(fx.c);
  EXPECT_TRUE(fx.dlg.messages.empty());
  EXPECT_EQ(fx.f.Fichier, "Default.LLA");
  EXPECT_EQ(fx.f.ViaSource, fx.dir + "other/");
  EXPECT_EQ(fx.t.Caption, "ORQ - (Default)*");
  EXPECT_EQ(fx.fits, 2);
}

TEST(ProjectCommands, OpenTakesOnlyAnExistingFile) {
  CommandFixture fx;
  // The project folder moved since the load (the Folders dialog sets it, say).
  const std::string moved = fx.dir + "elsewhere/hall.LLA";

  // Cancel, and a confirmed folder with its pattern, choose nothing.
  for (const std::string &answer : {std::string(), fx.dir + "*.LLA"}) {
    SCOPED_TRACE(answer);
    fx.f.ViaSource = fx.dir + "elsewhere/";
    fx.script({}, {answer});
    MenuOuvrir_Click(fx.c);
    ASSERT_EQ(fx.dlg.fileSetups.size(), 1u);
    EXPECT_EQ(fx.dlg.fileSetups[0].title, "Open a File ");
    EXPECT_EQ(fx.dlg.fileSetups[0].proposed, "hall.LLA");
    EXPECT_EQ(fx.f.ViaFichierLLA, moved); // the proposed path
    EXPECT_EQ(fx.f.ViaSource, fx.dir + "elsewhere/");
    EXPECT_EQ(fx.f.Fichier, "hall.LLA");
    EXPECT_TRUE(fx.dlg.messages.empty()); // no missing-file message
    EXPECT_EQ(fx.fits, 0);
  }

  // A file that cannot be read leaves the names of the loaded project, so Save still writes it.
  spit(fx.dir + "empty.LLA", "");
  fx.f.ViaSource = fx.dir;
  fx.f.ViaFichierLLA = fx.hall;
  fx.script({}, {fx.dir + "empty.LLA"});
  MenuOuvrir_Click(fx.c);
  EXPECT_EQ(fx.dlg.messages.size(), 1u);
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.hall);
  EXPECT_EQ(fx.f.Fichier, "hall.LLA");

  spit(fx.dir + "b.LLA", slurp(kData + "golden.LLA"));
  fx.script({}, {fx.dir + "b.LLA"});
  MenuOuvrir_Click(fx.c);
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.dir + "b.LLA");
  EXPECT_EQ(fx.p.NbElements, 4);
  EXPECT_EQ(fx.fits, 2);
}

// Save As onto an existing file other than the project's own asks the writer's question, however
// the file was chosen; "No" writes nothing and keeps the project. The project's own file and a new
// name are written unasked. Files whose extensions differ only in letter case are two files here.
TEST(ProjectCommands, SaveAsAsksBeforeReplacingAnotherFile) {
  struct Case {
    const char *what;
    const char *chosen;  // the path the dialog gives, in the project's folder
    MsgAnswer answer;    // to the question, when one comes
    const char *asked;   // the file the replacement question names; empty: no question
    const char *written; // the file that holds the project afterwards; empty: none
  };
  const Case cases[] = {
      {"another project, No", "old.LLA", MsgAnswer::No, "old.LLA", ""},
      {"another project, Yes", "old.LLA", MsgAnswer::Yes, "old.LLA", "old.LLA"},
      {"another project typed without its extension", "old", MsgAnswer::No, "old.LLA", ""},
      {"a file differing only in the extension's case", "old.lla", MsgAnswer::No, "old.lla", ""},
      {"a new name", "new.LLA", MsgAnswer::No, "", "new.LLA"},
      {"the project's own file", "hall.LLA", MsgAnswer::No, "", "hall.LLA"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    CommandFixture fx;
    spit(fx.dir + "old.LLA", "old\r\n");
    spit(fx.dir + "old.lla", "lower\r\n");
    const std::string hallBytes = slurp(fx.hall);
    fx.t.TextComment = "Hall B";
    fx.script({k.answer}, {fx.dir + k.chosen});
    EXPECT_EQ(MenuGarderA_Click(fx.c), *k.written != '\0');
    EXPECT_EQ(fx.dlg.fileSetups[0].title, "Save a File ");
    if (*k.asked != '\0') {
      ASSERT_EQ(fx.dlg.messages.size(), 1u);
      EXPECT_EQ(fx.dlg.messages[0].text, ReplaceFileQuestion(fx.dir + k.asked));
      EXPECT_EQ(fx.dlg.messages[0].buttons, MsgButtons::YesNo);
      EXPECT_EQ(fx.dlg.messages[0].title, fx.hall);
    } else {
      EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
    }
    EXPECT_EQ(slurp(fx.dir + "old.lla"), "lower\r\n");
    if (*k.written == '\0') {
      EXPECT_EQ(slurp(fx.dir + "old.LLA"), "old\r\n");
      EXPECT_EQ(slurp(fx.hall), hallBytes);
      EXPECT_EQ(fx.f.ViaFichierLLA, fx.hall);
      EXPECT_EQ(fx.f.Fichier, "hall.LLA");
    } else {
      EXPECT_NE(slurp(fx.dir + k.written).find("Hall B"), std::string::npos);
      EXPECT_EQ(fx.f.ViaFichierLLA, fx.dir + k.written);
    }
  }
}

// A project whose file has the extension in lower case: Save As picking that file rewrites it as
// Save does, not a second file beside it.
TEST(ProjectCommands, SaveAsOntoTheProjectsOwnLowerCaseFileRewritesIt) {
  CommandFixture fx;
  std::string name = "lower.lla";
  ASSERT_TRUE(ExFile(fx.c, fx.dir, name));
  ASSERT_EQ(fx.f.ViaFichierLLA, fx.dir + "lower.lla");
  fx.t.TextComment = "Hall B";
  fx.script({MsgAnswer::No}, {fx.dir + "lower.lla"});
  ASSERT_TRUE(MenuGarderA_Click(fx.c));
  EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
  EXPECT_NE(slurp(fx.dir + "lower.lla").find("Hall B"), std::string::npos);
  EXPECT_FALSE(fs::exists(fx.dir + "lower.LLA"));
}

// Save As typed onto a symbolic link to the project's own file is a Save: no question, the link's
// target gets the project and the link stays a link; a Save of the project opened through the link
// writes through it again.
TEST(ProjectCommands, SaveAsOntoALinkToTheProjectsOwnFileWritesThroughIt) {
  CommandFixture fx;
  fs::create_symlink("hall.LLA", fx.dir + "link.LLA");
  fx.t.TextComment = "Hall B";
  fx.script({MsgAnswer::No}, {fx.dir + "link"}); // typed without its extension
  ASSERT_TRUE(MenuGarderA_Click(fx.c));
  EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
  EXPECT_TRUE(fs::is_symlink(fx.dir + "link.LLA"));
  std::error_code ec;
  EXPECT_EQ(fs::read_symlink(fx.dir + "link.LLA", ec), fs::path("hall.LLA"));
  EXPECT_NE(slurp(fx.hall).find("Hall B"), std::string::npos);

  fx.t.TextComment = "Hall C";
  fx.script({MsgAnswer::No});
  ASSERT_TRUE(MenuGarder_Click(fx.c));
  EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
  EXPECT_TRUE(fs::is_symlink(fx.dir + "link.LLA"));
  EXPECT_NE(slurp(fx.hall).find("Hall C"), std::string::npos);
}

TEST(ProjectCommands, SaveAsAndSaveAsDefault) {
  CommandFixture fx;
  spit(fx.dir + "old.LLA", "x\r\n");
  fx.script({MsgAnswer::Yes}, {fx.dir + "old.LLA"});
  ASSERT_TRUE(MenuGarderA_Click(fx.c));
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.dir + "old.LLA");
  EXPECT_NE(slurp(fx.dir + "old.LLA").find("Hall A"), std::string::npos);

  // A read-only file is refused, and Save then writes the project's own file again.
  spit(fx.dir + "ro.LLA", "x\r\n");
  ::chmod((fx.dir + "ro.LLA").c_str(), 0444);
  fx.t.TextComment = "Hall C";
  fx.script({}, {fx.dir + "ro.LLA"});
  EXPECT_FALSE(MenuGarderA_Click(fx.c));
  ASSERT_EQ(fx.dlg.messages.size(), 1u);
  EXPECT_EQ(fx.dlg.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(slurp(fx.dir + "ro.LLA"), "x\r\n");
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.dir + "old.LLA");
  EXPECT_EQ(fx.f.Fichier, "old.LLA");
  fx.script({});
  ASSERT_TRUE(MenuGarder_Click(fx.c));
  EXPECT_TRUE(fx.dlg.messages.empty());
  EXPECT_NE(slurp(fx.dir + "old.LLA").find("Hall C"), std::string::npos);

  // Save as Default proposes "Default.LLA" and writes into the program folder.
  fx.script({MsgAnswer::Yes});
  ASSERT_TRUE(MenuDefault_Click(fx.c));
  ASSERT_EQ(fx.dlg.prompts.size(), 1u);
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.f.ViaExe + "Default.LLA");
  EXPECT_NE(slurp(fx.f.ViaExe + "Default.LLA").find("Hall C"), std::string::npos);
  EXPECT_EQ(fx.t.Caption, "ORQ - (Default)*");
}

// The Folders window's OK turns the project folder to the default one; Save and the save question
// still write the file the title names, and only a project without a file of its own (the default
// project) goes to the new folder, under the name asked for.
TEST(ProjectCommands, SaveWritesTheProjectsOwnFileAfterTheProjectFolderMoved) {
  struct Case {
    const char *what;
    std::function<void(CommandFixture &)> save;
  };
  const std::vector<Case> cases = {
      {"Save",
       [](CommandFixture &fx) {
         EXPECT_TRUE(MenuGarder_Click(fx.c));
         EXPECT_TRUE(fx.dlg.messages.empty());
       }},
      {"Save after an Open cancelled in the new folder",
       [](CommandFixture &fx) {
         fx.script({MsgAnswer::No});
         MenuOuvrir_Click(fx.c);
         fx.script({});
         EXPECT_TRUE(MenuGarder_Click(fx.c));
         EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
       }},
      {"Yes in New's question",
       [](CommandFixture &fx) {
         fx.script({MsgAnswer::Yes});
         MenuNouveau_Click(fx.c);
         EXPECT_TRUE(askedToSave(fx));
       }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    CommandFixture fx;
    const std::string other = fx.dir + "other/";
    fs::create_directories(other);
    fx.f.ViaSource = other;
    fx.t.TextComment = "Hall B";
    fx.script({});
    k.save(fx);
    EXPECT_NE(slurp(fx.hall).find("\r\nHall B\r\n"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(other));
  }

  CommandFixture fx;
  const std::string other = fx.dir + "other/";
  fs::create_directories(other);
  fx.f.ViaSource = other;
  MenuNouveau_Click(fx.c);
  ASSERT_EQ(fx.f.Fichier, "Default.LLA");
  fx.t.TextComment = "Fresh";
  fx.dlg.inputs.push_back("fresh");
  ASSERT_TRUE(MenuGarder_Click(fx.c));
  EXPECT_NE(slurp(other + "fresh.LLA").find("\r\nFresh\r\n"), std::string::npos);
  EXPECT_NE(slurp(fx.hall).find("\r\nHall A\r\n"), std::string::npos);
}

TEST(ProjectCommands, DeleteReport) {
  CommandFixture fx;
  const std::string r = fx.dir + "reports/";
  fs::create_directories(r + "hall.files");
  fs::create_directories(r + "*.files");
  for (const char *name : {"hall.html", "x.html", "*.html", "hall.files/1.bmp", "hall.files/A.BMP",
                           "hall.files/notes.txt", "*.files/1.bmp"})
    spit(r + name, "x");
  fx.f.ViaRapport = r;
  std::string FichierRapport = "hall";

  // The picture folder keeps what is not a ".bmp" file, and the folder itself.
  fx.script({}, {r + "hall.html"});
  MenuLiquidateur_Click(fx.c, FichierRapport);
  EXPECT_EQ(fx.dlg.fileSetups[0].title, "Delete of the Report");
  EXPECT_EQ(fx.dlg.fileSetups[0].proposed, "hall.HTML");
  EXPECT_EQ(FichierRapport, "");
  EXPECT_FALSE(fs::exists(r + "hall.html"));
  EXPECT_FALSE(fs::exists(r + "hall.files/1.bmp"));
  EXPECT_FALSE(fs::exists(r + "hall.files/A.BMP"));
  EXPECT_TRUE(fs::exists(r + "hall.files/notes.txt"));

  // The name is taken literally, never as a pattern; an emptied picture folder goes.
  fx.script({}, {r + "*.html"});
  MenuLiquidateur_Click(fx.c, FichierRapport);
  EXPECT_FALSE(fs::exists(r + "*.html"));
  EXPECT_TRUE(fs::exists(r + "x.html"));
  EXPECT_FALSE(fs::exists(r + "*.files"));

  // Cancel deletes nothing and still forgets the report.
  FichierRapport = "x";
  fx.script({}, {});
  MenuLiquidateur_Click(fx.c, FichierRapport);
  EXPECT_EQ(FichierRapport, "");
  EXPECT_TRUE(fs::exists(r + "x.html"));
}

TEST(ProjectCommands, BunchImportKeepsTheProjectNames) {
  CommandFixture fx;
  fs::create_directories(fx.dir + "bunches");
  const std::string bunch = fx.dir + "bunches/other.LLB";
  spit(bunch, slurp(kData + "units_equals.LLA")); // six elements
  const Folders names = fx.f;
  const std::string caption = fx.t.Caption;
  const int elements = fx.p.NbElements;
  std::string ViaImport = "stale";

  // Cancel, and a folder with its pattern, read nothing.
  for (const std::string &answer : {std::string(), fx.dir + "bunches/*.LLB"}) {
    fx.script({}, {answer});
    ImportBunch(fx.c, ViaImport);
    EXPECT_TRUE(fx.dlg.messages.empty());
    EXPECT_EQ(fx.p.NbElements, elements);
    EXPECT_EQ(fx.f.ViaSource, names.ViaSource);
  }

  fx.script({}, {bunch});
  ImportBunch(fx.c, ViaImport);
  EXPECT_EQ(fx.dlg.fileSetups[0].title, "Import from File ");
  EXPECT_EQ(fx.dlg.fileSetups[0].folder, fx.dir);
  EXPECT_EQ(fx.p.NbElements, 6);
  EXPECT_EQ(ViaImport, bunch);
  EXPECT_EQ(fx.f.ViaSource, names.ViaSource);
  EXPECT_EQ(fx.f.Fichier, names.Fichier);
  EXPECT_EQ(fx.f.ViaFichierLLA, names.ViaFichierLLA);
  EXPECT_EQ(fx.t.Caption, caption + "*");
  EXPECT_EQ(fx.fits, 2);

  // The import is a change, and Save writes the project's own file.
  fx.script({MsgAnswer::Cancel});
  EXPECT_FALSE(PasChange(fx.c));
  EXPECT_TRUE(askedToSave(fx));
  fx.script({});
  ASSERT_TRUE(MenuGarder_Click(fx.c));
  EXPECT_NE(slurp(fx.hall).find("Elements           | 6\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(fx.dir + "bunches/other.LLA"));
}

TEST(ProjectCommands, BunchExportMakesTheBunchCurrent) {
  CommandFixture fx;
  std::string ViaImport;
  fx.script({}, {fx.dir + "out"});
  ExportBunch(fx.c, ViaImport);
  EXPECT_EQ(fx.dlg.fileSetups[0].title, "Export into File ");
  EXPECT_EQ(fx.dlg.fileSetups[0].proposed, "hall.LLB");
  EXPECT_EQ(ViaImport, fx.dir + "out");
  EXPECT_TRUE(FileExists(fx.dir + "out.LLB"));
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.dir + "out.LLB");

  // The next export proposes the last bunch; Cancel writes nothing.
  fx.script({}, {});
  ExportBunch(fx.c, ViaImport);
  EXPECT_EQ(fx.dlg.fileSetups[0].proposed, "out.LLB");
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.dir + "out.LLB");

  // Another existing bunch is replaced only when the user agrees; "No" keeps its bytes and the
  // project. The current bunch itself is written again unasked.
  spit(fx.dir + "other.LLB", "other\r\n");
  fx.script({MsgAnswer::No}, {fx.dir + "other.LLB"});
  ExportBunch(fx.c, ViaImport);
  ASSERT_EQ(fx.dlg.messages.size(), 1u);
  EXPECT_EQ(fx.dlg.messages[0].text, ReplaceFileQuestion(fx.dir + "other.LLB"));
  EXPECT_EQ(slurp(fx.dir + "other.LLB"), "other\r\n");
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.dir + "out.LLB");
  EXPECT_EQ(fx.f.Fichier, "out.LLB");
  fx.t.TextComment = "Hall B";
  fx.script({MsgAnswer::No}, {fx.dir + "out.LLB"});
  ExportBunch(fx.c, ViaImport);
  EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.lastMessage();
  EXPECT_NE(slurp(fx.dir + "out.LLB").find("Hall B"), std::string::npos);

  // A project that may not be saved (a split model) is not exported either: no dialog, no file.
  fx.c.hooks.ProjectSaveBanned = [] { return true; };
  fx.script({}, {fx.dir + "split.LLB"});
  ExportBunch(fx.c, ViaImport);
  EXPECT_TRUE(fx.dlg.fileSetups.empty());
  EXPECT_FALSE(FileExists(fx.dir + "split.LLB"));
  EXPECT_EQ(fx.f.ViaFichierLLA, fx.dir + "out.LLB");
}

TEST(ProjectCommands, ScratchFolderAndUnload) {
  CommandFixture fx;
  const std::string scratch = ScratchCopyFolder(fx.f);
  EXPECT_EQ(fx.f.ViaTemp, fx.dir + "temp/"); // the settings keep the folder itself
  EXPECT_EQ(scratch.rfind(fx.dir + "temp/orq-" + std::to_string(::getpid()) + "-", 0), 0u);
  EXPECT_TRUE(FileExists(scratch + "$~(1)~$.LLA"));

  // A new scratch folder takes the saved-state copy along: the check stays silent.
  fs::create_directories(fx.dir + "temp2");
  MoveScratchFolder(fx.f, fx.dir + "temp2/");
  EXPECT_EQ(fx.f.ViaTemp, fx.dir + "temp2/");
  EXPECT_FALSE(fs::exists(scratch));
  EXPECT_EQ(ScratchCopyFolder(fx.f).rfind(fx.dir + "temp2/orq-", 0), 0u);
  fx.script({});
  EXPECT_TRUE(PasChange(fx.c));
  EXPECT_TRUE(fx.dlg.messages.empty());

  // Closing: Cancel keeps the window and the copy; otherwise the copy goes.
  fx.t.TextComment = "Edited";
  fx.script({MsgAnswer::Cancel});
  EXPECT_FALSE(UnloadAllowed(fx.c));
  EXPECT_TRUE(FileExists(fx.savedCopy()));
  fx.script({MsgAnswer::No});
  EXPECT_TRUE(UnloadAllowed(fx.c));
  EXPECT_FALSE(FileExists(fx.savedCopy()));

  const std::string moved = ScratchCopyFolder(fx.f);
  RemoveScratchFolder(fx.f);
  EXPECT_FALSE(fs::exists(moved));
}

} // namespace

namespace {

// Everything a refused file must leave as it was: the boxes, the description, the caption, the
// project's names and variables, and every file under the fixture's folder (the project, the
// default project and the scratch copies) with its bytes.
struct Snapshot {
  std::string boxes;
  std::string caption;
  std::string tag;
  std::string names;
  double elements = 0;
  double inclination = 0;
  std::map<std::string, std::string> files;
  bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(const CommandFixture &fx) {
  Snapshot s{
      ProjectFileText(fx.t), fx.t.Caption,     fx.t.Tag, fx.f.ViaSource + "|" + fx.f.Fichier + "|" + fx.f.ViaFichierLLA,
      fx.p.NbElements,       fx.p.AngleDepart, {}};
  for (const auto &entry : fs::recursive_directory_iterator(fx.dir))
    if (entry.is_regular_file())
      s.files[entry.path().string()] = slurp(entry.path().string());
  return s;
}

std::string randomBytes(std::size_t n, bool withZeros) {
  std::mt19937 gen(27);
  std::string bytes(n, '\0');
  for (char &ch : bytes) {
    ch = static_cast<char>(gen() & 0xFF);
    if (!withZeros && ch == '\0')
      ch = '\x01';
  }
  return bytes;
}

std::string utf16(const std::string &ascii) {
  std::string out("\xFF\xFE", 2);
  for (const char ch : ascii) {
    out += ch;
    out += '\0';
  }
  return out;
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
  return s;
}

// The first n lines of a file with CR LF line ends.
std::string firstLines(const std::string &text, int n) {
  std::size_t pos = 0;
  for (int i = 0; i < n; ++i)
    pos = text.find("\r\n", pos) + 2;
  return text.substr(0, pos);
}

} // namespace

TEST(ProjectCommands, OpenAndImportRefuseAFileThatCannotBeAProject) {
  const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0"s + randomBytes(200, true);
  const std::string bmp = "BM\x46\x01\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x08\0\0\0\x08\0\0\0\x01\0\x18\0"s +
                          std::string(256, '\x7C') + std::string("\r\n=|\r\n", 6);
  const struct {
    const char *what;
    std::string bytes;
  } cases[] = {
      {"random bytes", randomBytes(3000, true)},
      {"random bytes without a zero", randomBytes(3000, false)},
      {"PNG image", png},
      {"BMP image", bmp},
      {"UTF-16 project text", utf16(slurp(kData + "golden.LLA"))},
      {"only blank lines", "\r\n\r\n   \r\n\n\n\r"},
      {"empty file", ""},
      {"a letter", "Dear user,\r\nthis is no project.\r\n"},
      {"only a version line", "____________________Ver. 15 . 6 . 16 \r\nElements | 4\r\n"},
  };
  for (const auto &k : cases) {
    for (const bool import : {false, true}) {
      SCOPED_TRACE(std::string(k.what) + (import ? ", import" : ", open"));
      CommandFixture fx;
      const std::string path = fx.dir + (import ? "garbage.LLB" : "garbage.LLA");
      spit(path, k.bytes);
      // Open's unsaved-changes check removes the current-state copy the load left, whatever is chosen.
      ASSERT_TRUE(PasChange(fx.c));
      const Snapshot before = snapshot(fx);
      std::string ViaImport;
      fx.script({}, {path});
      if (import)
        ImportBunch(fx.c, ViaImport);
      else
        MenuOuvrir_Click(fx.c);
      ASSERT_EQ(fx.dlg.messages.size(), 1u);
      EXPECT_EQ(fx.dlg.messages[0].text, "The file " + path + " is not a project file.");
      EXPECT_EQ(fx.dlg.messages[0].title, "ORQ");
      EXPECT_EQ(fx.fits, 0);
      EXPECT_TRUE(snapshot(fx) == before);
      EXPECT_EQ(slurp(path), k.bytes);
    }
  }
}

TEST(ProjectCommands, AnOlderVersionsProjectStillLoadsAndIsRewritten) {
  // Another caption on the first row and LF line ends, as an older version may have written.
  CommandFixture fx;
  const std::string old = fx.dir + "old.LLA";
  spit(old, replaceAll(replaceAll(slurp(kData + "golden.LLA"), "Elements   ", "Elemente   "), "\r\n", "\n"));
  fx.script({}, {old});
  MenuOuvrir_Click(fx.c);
  ASSERT_EQ(fx.dlg.messages.size(), 1u);
  EXPECT_EQ(fx.dlg.messages[0].text.rfind("The data are generated by the old version", 0), 0u);
  EXPECT_EQ(fx.p.NbElements, 4);
  EXPECT_EQ(fx.f.ViaFichierLLA, old);
  EXPECT_EQ(slurp(old).rfind("Elements           | 4\r\nGrowth ", 0), 0u);
  EXPECT_EQ(fx.fits, 2);
}

const std::string kOldVersionText =
    "The data are generated by the old version of the program. There will be a updating. Check up parameters";

// The names in a folder that hold ".old", sorted.
std::vector<std::string> oldCopies(const std::string &dir) {
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".old") != std::string::npos)
      names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ProjectCommands, AFileTheLoadRewritesIsKeptBesideItFirst) {
  const std::string notes = "budget = 1200 EUR\r\nvenue = town hall\r\n";
  const std::string golden = slurp(kData + "golden.LLA");
  const std::string older = replaceAll(replaceAll(golden, "Elements   ", "Elemente   "), "\r\n", "\n");
  const std::string notWhole = " is cut short: it has no hinge section, plane section or version line. It is rewritten "
                               "whole, with the rows it lacks taken from the project shown before.";
  const struct {
    const char *what;
    std::string name;
    std::string bytes;
    std::string taken; // bytes already under the first copy name, or empty
    std::vector<std::string> copies;
    std::string said; // the message between the old-version text and the copy's name; "-" for no message
  } cases[] = {
      {"notes that pass for an old project", "notes.LLA", notes, "", {"notes.old.LLA"}, "notes.LLA" + notWhole},
      {"the copy's name is taken",
       "notes.LLA",
       notes,
       "mine",
       {"notes.old-2.LLA", "notes.old.LLA"},
       "notes.LLA" + notWhole},
      {"an identical copy is there", "notes.LLA", notes, notes, {"notes.old.LLA"}, "notes.LLA" + notWhole},
      {"a lower-case extension", "notes.lla", notes, "", {"notes.old.lla"}, "notes.lla" + notWhole},
      {"an older version's project", "old.LLA", older, "", {"old.old.LLA"}, ""},
      {"a project with LF line ends", "lf.LLA", replaceAll(golden, "\r\n", "\n"), "", {"lf.old.LLA"}, "-"},
      {"a project as this version writes it", "pc.LLA", golden, "", {}, "-"},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    CommandFixture fx;
    const std::string path = fx.dir + k.name;
    spit(path, k.bytes);
    if (!k.taken.empty())
      spit(fx.dir + k.copies.back(), k.taken);
    fx.script({}, {path});
    MenuOuvrir_Click(fx.c);
    ASSERT_EQ(oldCopies(fx.dir), k.copies);
    const std::string copy = k.copies.empty() ? std::string() : fx.dir + k.copies.front();
    if (!copy.empty())
      EXPECT_EQ(slurp(copy), k.bytes);
    if (!k.taken.empty() && k.copies.size() > 1)
      EXPECT_EQ(slurp(fx.dir + k.copies.back()), k.taken);
    if (k.said == "-") {
      EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.messages[0].text;
    } else {
      ASSERT_EQ(fx.dlg.messages.size(), 1u);
      EXPECT_EQ(fx.dlg.messages[0].text, kOldVersionText + (k.said.empty() ? "" : "\r\nThe file " + fx.dir + k.said) +
                                             "\r\nThe file as it was is kept as " + copy + ".");
    }
    // The file itself now holds the project as this version writes it.
    EXPECT_EQ(slurp(path), k.copies.empty() ? k.bytes : ProjectFileText(fx.t));
    EXPECT_EQ(fx.f.ViaFichierLLA, path);
  }
}

TEST(ProjectCommands, AnOldFileThatCannotBeKeptIsNotRewritten) {
  const std::string notes = "budget = 1200 EUR\r\nvenue = town hall\r\n";
  const std::string cutShort =
      " is cut short: it has no hinge section, plane section or version line. The rows it lacks kept their former "
      "values.";
  // A name so long that the copy's name passes the length a file name may have.
  const std::string longName = std::string(250, 'n') + ".LLA";
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "a protected file" : "no room for the copy's name");
    CommandFixture fx;
    const std::string path = fx.dir + (readOnly ? "notes.LLA" : longName);
    spit(path, notes);
    if (readOnly)
      fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fx.script({}, {path});
    MenuOuvrir_Click(fx.c);
    EXPECT_EQ(slurp(path), notes);
    EXPECT_TRUE(oldCopies(fx.dir).empty());
    ASSERT_EQ(fx.dlg.messages.size(), 2u);
    const std::string &said = fx.dlg.messages[0].text;
    if (readOnly) {
      EXPECT_EQ(said, kOldVersionText + "\r\nThe file " + path + " is protected from recording; it was not rewritten.");
    } else {
      EXPECT_EQ(said.rfind(kOldVersionText + "\r\nNo copy of the file " + path + " could be kept (", 0), 0u) << said;
      EXPECT_TRUE(said.ends_with("), so it was not rewritten.")) << said;
    }
    // What the file lacks is still true of the file on disk.
    EXPECT_EQ(fx.dlg.messages[1].text, "The file " + path + cutShort);
  }
}

TEST(ProjectCommands, AnOldFileOfAnotherExtensionIsLeftAsItIsAndUpgradedBesideIt) {
  const std::string notes = "budget = 1200 EUR\r\nvenue = town hall\r\n";
  CommandFixture fx;
  const std::string path = fx.dir + "notes.txt";
  spit(path, notes);
  fx.script({}, {path});
  MenuOuvrir_Click(fx.c);
  EXPECT_EQ(slurp(path), notes);
  EXPECT_TRUE(oldCopies(fx.dir).empty());
  ASSERT_FALSE(fx.dlg.messages.empty());
  EXPECT_EQ(fx.dlg.messages[0].text, kOldVersionText);
  EXPECT_EQ(slurp(fx.dir + "notes.LLA"), ProjectFileText(fx.t));
}

TEST(ProjectCommands, AProjectCutShortKeepsTheRowsItLacksAndSaysSo) {
  const std::string golden = slurp(kData + "golden.LLA");
  const struct {
    int lines;
    std::string missing; // empty: no message
    bool planesRead;
  } cases[] = {
      {20, "hinge section, plane section or version line", false},
      {40, "plane section or version line", false},
      {80, "version line", true},
      {84, "", true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.lines);
    CommandFixture fx;
    // The project shown before has a plane and a dispersion of its own.
    fx.t.VarTri[0].Text = "7 m";
    fx.row(20) = " 30 dg";
    ASSERT_TRUE(MenuGarder_Click(fx.c));
    const TableModel before = fx.t;
    const std::string cut = fx.dir + "cut.LLA";
    spit(cut, firstLines(golden, k.lines));
    fx.script({}, {cut});
    MenuOuvrir_Click(fx.c);
    EXPECT_EQ(fx.p.NbElements, 4);
    EXPECT_EQ(fx.row(16), "TestBox");
    EXPECT_EQ(fx.row(20), k.lines > 20 ? " 12 dg" : before.VarPar[20].Text);
    EXPECT_EQ(fx.t.VarTri[0].Text, k.planesRead ? "5 m" : before.VarTri[0].Text);
    if (k.missing.empty()) {
      EXPECT_TRUE(fx.dlg.messages.empty());
    } else {
      ASSERT_EQ(fx.dlg.messages.size(), 1u);
      EXPECT_EQ(fx.dlg.messages[0].text, "The file " + cut + " is cut short: it has no " + k.missing +
                                             ". The rows it lacks kept their former values.");
    }
    // An import takes what a bunch holds and asks nothing of its missing parts.
    std::string ViaImport;
    spit(fx.dir + "cut.LLB", firstLines(golden, k.lines));
    fx.script({}, {fx.dir + "cut.LLB"});
    ImportBunch(fx.c, ViaImport);
    EXPECT_TRUE(fx.dlg.messages.empty());
  }
}

TEST(ProjectCommands, AProjectWithCrAloneAsLineEndReadsWhole) {
  CommandFixture fx;
  const std::string golden = slurp(kData + "golden.LLA");
  spit(fx.dir + "pc.LLA", golden);
  fx.script({}, {fx.dir + "pc.LLA"});
  MenuOuvrir_Click(fx.c);
  const TableModel pc = fx.t;

  // Back to the hall, then the same project with CR alone.
  fx.script({}, {fx.hall});
  MenuOuvrir_Click(fx.c);
  const std::string mac = fx.dir + "mac.LLA";
  const std::string macBytes = replaceAll(golden, "\r\n", "\r");
  spit(mac, macBytes);
  fx.script({}, {mac});
  MenuOuvrir_Click(fx.c);
  EXPECT_TRUE(fx.dlg.messages.empty()) << fx.dlg.messages[0].text;
  EXPECT_EQ(ProjectFileText(fx.t), ProjectFileText(pc));
  EXPECT_EQ(fx.t.TextComment, "Hall A, stage left\r\n  balcony at 6 m\r\n");
  EXPECT_EQ(fx.p.NbElements, 4);
  EXPECT_EQ(slurp(mac), macBytes); // the line-end repair leaves it alone

  // Saved, it is written with CR LF and reads back the same.
  fx.script({});
  ASSERT_TRUE(MenuGarder_Click(fx.c));
  EXPECT_EQ(slurp(mac), ProjectFileText(pc));
}
