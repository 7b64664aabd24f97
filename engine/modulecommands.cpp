#include "engine/modulecommands.h"

#include <fstream>

#include "engine/compat.h"
#include "engine/filedialog.h"
#include "engine/fronts.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/polar.h"
#include "engine/projectcommands.h"
#include "engine/projectfile.h"

namespace orq {

namespace {

constexpr std::size_t kFixedName = 16;

void message(Form1Core &c, const std::string &text) { c.dlg.MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation); }

} // namespace

float Command13_Click(float MargeSchema, int Index) {
  if (Index == 0) {
    if (MargeSchema > 0.3F) {
      MargeSchema -= 0.1F;
    }
  } else if (Index == 1) {
    MargeSchema += 0.1F;
  }
  return MargeSchema;
}

Status Combo1_KeyPress(const std::string &ViaExe, const std::string &comboText, const std::vector<std::string> &names,
                       int KeyAscii) {
  if (KeyAscii != 'p') {
    return Status::success();
  }
  const std::string path = ViaExe + comboText + ".txt";
  std::string text;
  for (const std::string &name : names) {
    text += name + "\r\n";
  }
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out || !(out << text) || !out.flush()) {
    return Status::failure("The model list could not be written to " + path);
  }
  return Status::success();
}

bool ExportPolarFile(Form1Core &c) {
  Folders &f = c.f;
  if (f.ViaPLR.empty()) {
    f.ViaPLR = f.ViaExe;
  }
  FileDialogArgs args;
  args.Caption = "Export from Polar Direction into a .PLR file";
  args.Filter = "Data PLR (*.PLR)";
  args.Ext = ".plr";
  args.OpenExisting = true;
  args.Path = f.ViaPLR + ModelePlrFile(c.p.ModelePrincipal);
  if (ShowFileDialog(c.dlg, args) != kFileChosen) {
    return false;
  }
  const std::string name = FileBaseName(args.Path) + FileExtension(args.Path);
  if (name.size() > kFixedName) {
    // A cut name would not find the file again, or would find another.
    message(c, kPolarNameTooLong + name);
    return false;
  }
  f.ViaPLR = WithBackslash(FileFolder(args.Path));
  Modele &m = c.p.ModelePrincipal;
  SetFixedText(m.PlrFile, name);
  c.t.Label18 = name;
  RenouvelerVariablesMod(c);
  const PolarImport read = PrepareModelePlr(m, f);
  if (!read.problem.empty()) {
    message(c, read.problem);
  }
  return true;
}

bool SaveModule(Form1Core &c, const EngineState &e) {
  // A running search writes into this project between its trials; the saved model would be
  // loaded back over the one it uses.
  if (c.t.SearchRunning)
    return false;
  if (!ModelSaveAllowed(e)) {
    message(c, kSplitModelNotSaved);
    return false;
  }
  const Status written = SaveModelFile(c.p.ModelePrincipal, c.f.ViaExe);
  if (!written) {
    message(c, written.message());
    return false;
  }
  return true;
}

bool SaveModuleAs(Form1Core &c, const EngineState &e) {
  if (c.t.SearchRunning)
    return false;
  if (!ModelSaveAllowed(e)) {
    message(c, kSplitModelNotSaved);
    return false;
  }
  FileDialogArgs args;
  args.Caption = "Save a module";
  args.Ext = ".lspk";
  args.Filter = "HXQ Models (*" + args.Ext + ")";
  args.OpenExisting = false;
  args.Folder = c.f.ViaExe;
  args.Name = TrimBlanks(ModeleName(c.p.ModelePrincipal));
  args.Path = c.f.ViaExe + args.Name + args.Ext;
  if (ShowFileDialog(c.dlg, args) != kFileChosen) {
    return false;
  }
  const std::string chosen = FileBaseName(args.Path);
  Modele &m = c.p.ModelePrincipal;
  // The name as the record holds it: 16 bytes, cut at a character boundary.
  Modele probe = m;
  SetFixedText(probe.Name, chosen);
  const std::string name = TrimBlanks(ModeleName(probe));
  if (const Status allowed = CheckModelFileName(name); !allowed) {
    message(c, allowed.message());
    return false;
  }
  const std::string target = ModelFilePath(c.f.ViaExe, name);
  if (name != TrimBlanks(chosen)) {
    c.dlg.MsgBox(kModelNameCut + FileBaseName(target) + FileExtension(target), MsgButtons::OK, MsgIcon::Information,
                 "Save a module");
  }
  // A write-protected file is not asked about: the save refuses it with its own message.
  if (FileExists(target) && !IsReadOnlyFile(target) &&
      c.dlg.MsgBox(ReplaceFileQuestion(target), MsgButtons::YesNo, MsgIcon::Question, "Save a module") !=
          MsgAnswer::Yes) {
    return false;
  }
  const std::array<std::uint8_t, kFixedName> before = m.Name;
  SetFixedText(m.Name, name);
  if (!SaveModule(c, e)) {
    m.Name = before;
    return false;
  }
  return true;
}

bool CancelModuleEdits(Form1Core &c, ModelLists &lists) {
  if (c.t.SearchRunning)
    return false;
  lists.Combo3_Click();
  return true;
}

bool Command23_Click(Form1Core &c, EngineState &e) {
  // The splitting replaces the model and the array the running search steps through.
  if (c.t.SearchRunning)
    return false;
  if (!CanSplitCurvedModel(c.p))
    return false;
  // The split project can never be saved: an edit not yet saved is offered its save first, while
  // the project is still the one it was made to. Cancel, or a save that did not happen, leaves
  // everything as it was.
  if (!PasChange(c))
    return false;
  if (!SplitCurvedModel(c.p, e)) {
    return false;
  }
  RenouvelerTable(c, -1);
  // The whole-table refresh leaves the Modules tab alone; it must show the flat model at once, or
  // a box committed while it still shows the curved value would write that into the split model.
  RenouvelerTable(c, 16);
  if (c.hooks.Clair) {
    c.hooks.Clair();
  }
  return true;
}

} // namespace orq
