#include "engine/projectcommands.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/compat.h"
#include "engine/filedialog.h"
#include "engine/module1.h"
#include "engine/projectfile.h"

namespace orq {

namespace {

namespace fs = std::filesystem;

constexpr const char *kArrayFilter = "Zaza Zivo Array (*.LLA)";
constexpr const char *kReportFilter = "Microsoft HTML (*.HTML)";

// Deletes a file; a folder of that name or a missing file is left alone.
void removeFile(const std::string &path) {
  if (FileExists(path)) {
    std::error_code ec;
    fs::remove(path, ec);
  }
}

// The file dialog, where only an existing file counts as a choice in open mode: a confirmed path
// that names no file (a folder and the pattern, say) leaves the arguments as Cancel leaves them.
bool chooseFile(Dialogs &dlg, FileDialogArgs &args) {
  FileDialogArgs cancelled = args;
  cancelled.Folder = PrepareFileDialog(cancelled).folder;
  if (ShowFileDialog(dlg, args) != kFileChosen)
    return false;
  if (args.OpenExisting && !FileExists(args.Path)) {
    args = cancelled;
    return false;
  }
  return true;
}

// The names of the current project, put back when a chosen file could not be read or written, so
// that Save keeps writing the project's own file.
struct ProjectNames {
  std::string ViaSource;
  std::string Fichier;
  std::string ViaFichierLLA;

  explicit ProjectNames(const Folders &f)
      : ViaSource(f.ViaSource), Fichier(f.Fichier), ViaFichierLLA(f.ViaFichierLLA) {}
  void restore(Folders &f) const {
    f.ViaSource = ViaSource;
    f.Fichier = Fichier;
    f.ViaFichierLLA = ViaFichierLLA;
  }
};

// The name of a file chosen in the dialog as the writer takes it: with its own extension when that
// is ext in any letter case (so the chosen file is the one written, not another that differs
// only in case), else the base name, which the writer gives ext.
std::string chosenName(const std::string &path, const std::string &ext) {
  const std::string own = FileExtension(path);
  return UpperAscii(own) == UpperAscii(ext) ? FileBaseName(path) + own : FileBaseName(path);
}

// Writes the project under the folder via and the name Fichier: true when it was written.
bool saveProject(Form1Core &c, const std::string &via) {
  // A copy: the read-back of the written file sets the name itself, and a write that does not
  // happen leaves it as it was.
  std::string name = c.f.Fichier;
  return ExFile(c, via, name, false);
}

// Save: the file the title names while the project has a file of its own, rewritten without the
// replacement question, whatever the project folder and path have become since (the Folders
// window's OK turns the folder to the default project folder, where Open and Save As then start,
// and a cancelled Open leaves the path it proposed there); else the project folder, where a new or
// default project is saved under the name asked for.
bool saveOwnFile(Form1Core &c) {
  const std::string own = c.t.Tag;
  const bool named = !c.f.Fichier.empty() && c.f.Fichier != kDefaultProject;
  if (!named || own.empty() || FileBaseName(own) + FileExtension(own) != c.f.Fichier)
    return saveProject(c, c.f.ViaSource);
  c.f.ViaFichierLLA = own;
  return saveProject(c, FileFolder(own));
}

// The "Listening" row holds the plane mask or minus the mask (the plane switches write the one,
// the refresh of the whole table the other); both read back as the same planes, so the comparison
// takes them as one.
std::string withPositiveMask(std::string text) {
  const std::string row = "LISTENING";
  std::size_t at = text.starts_with(row) ? 0 : text.find("\n" + row);
  if (at == std::string::npos)
    return text;
  const std::size_t bar = text.find('|', at);
  const std::size_t eol = text.find('\n', at + 1);
  if (bar != std::string::npos && bar < eol && bar + 1 < text.size() && text[bar + 1] == '-')
    text[bar + 1] = ' ';
  return text;
}

// True when the saved-state copy differs from the present state, letter case and the sign of the
// plane mask aside, or when either copy cannot be had.
bool projectChanged(const std::string &scratch, const TableModel &t) {
  if (scratch.empty())
    return true;
  const std::string current = scratch + std::string(kCurrentStateCopy);
  removeFile(current);
  if (!WriteFileAtomic(current, ProjectFileText(t)))
    return true;
  const Result<std::string> saved = ReadFileBytes(scratch + std::string(kSavedStateCopy));
  const Result<std::string> now = ReadFileBytes(current);
  return !saved || !now || withPositiveMask(UpperAscii(*saved)) != withPositiveMask(UpperAscii(*now));
}

// The report file, then the ".bmp" files of its picture folder, then the folder when it is
// empty; the first step that fails ends the deletion without a word.
void deleteReport(const std::string &p) {
  std::error_code ec;
  if (!fs::remove(p, ec) || ec)
    return;
  const std::string pictures = ChangeExtension(p, ".files");
  if (!fs::is_directory(pictures, ec))
    return;
  std::vector<fs::path> bitmaps;
  for (const fs::directory_entry &entry : fs::directory_iterator(pictures, ec))
    if (entry.is_regular_file(ec) && UpperAscii(entry.path().extension().string()) == ".BMP")
      bitmaps.push_back(entry.path());
  if (ec)
    return;
  for (const fs::path &bitmap : bitmaps)
    if (!fs::remove(bitmap, ec) || ec)
      return;
  fs::remove(pictures, ec); // refused while other files are left in it
}

} // namespace

bool PasChange(Form1Core &c) {
  // A project that may not be saved (a split model) has nothing to offer: going on drops it, as
  // closing the window does.
  if (c.hooks.ProjectSaveBanned && c.hooks.ProjectSaveBanned())
    return true;
  const std::string scratch = ScratchCopyFolder(c.f);
  bool answer = true;
  if (projectChanged(scratch, c.t)) {
    const MsgAnswer a = c.dlg.MsgBox("Do you want to save the changes you made to the current file?",
                                     MsgButtons::YesNoCancel, MsgIcon::Question, "Array became updated!");
    if (a == MsgAnswer::Yes)
      answer = saveOwnFile(c);
    else if (a == MsgAnswer::Cancel)
      answer = false;
  }
  if (!scratch.empty())
    removeFile(scratch + std::string(kCurrentStateCopy));
  return answer;
}

void FitView(Form1Core &c) {
  if (c.hooks.SAPR)
    (void)c.hooks.SAPR();
  if (c.hooks.MenuOptimum_Click)
    c.hooks.MenuOptimum_Click();
  if (c.hooks.Slider_Change)
    c.hooks.Slider_Change();
  if (c.hooks.MenuOptimum_Click)
    c.hooks.MenuOptimum_Click();
}

void MenuNouveau_Click(Form1Core &c) {
  // A running search writes into this project between its trials.
  if (c.t.SearchRunning)
    return;
  if (!PasChange(c))
    return;
  // The reader keeps the project folder for the program folder's default project, so a later
  // Save asks for a name and writes it into the project folder.
  if (InFile(c, WithBackslash(c.f.ViaExe) + std::string(kDefaultProject)))
    FitView(c);
}

void MenuOuvrir_Click(Form1Core &c) {
  // A running search writes into this project between its trials.
  if (c.t.SearchRunning)
    return;
  if (!PasChange(c))
    return;
  const ProjectNames before(c.f);
  FileDialogArgs a{"", "Open a File ", kArrayFilter, true, c.f.ViaSource, c.f.Fichier, ".LLA"};
  const bool chosen = chooseFile(c.dlg, a);
  c.f.ViaFichierLLA = a.Path; // after Cancel: the proposed path
  c.f.ViaSource = a.Folder;
  if (!chosen)
    return;
  c.f.Fichier = a.Name;
  if (!InFile(c, a.Path)) {
    before.restore(c.f);
    return;
  }
  FitView(c);
}

bool MenuGarder_Click(Form1Core &c) { return saveOwnFile(c); }

bool MenuGarderA_Click(Form1Core &c) {
  const ProjectNames before(c.f);
  FileDialogArgs a{c.f.ViaFichierLLA, "Save a File ", kArrayFilter, false, c.f.ViaSource, c.f.Fichier, ".LLA"};
  const int result = ShowFileDialog(c.dlg, a);
  c.f.ViaSource = a.Folder;
  if (result != kFileChosen) {
    c.f.ViaFichierLLA = a.Path;
    return false;
  }
  // ViaFichierLLA still names the current project while the writer asks: an existing file that
  // is not the project's own is replaced only when the user agrees.
  c.f.Fichier = chosenName(a.Path, ".LLA");
  if (saveProject(c, c.f.ViaSource))
    return true;
  before.restore(c.f);
  return false;
}

bool MenuDefault_Click(Form1Core &c) {
  RenouvelerTable(c, -1);
  std::string name(kDefaultProject);
  return ExFile(c, WithBackslash(c.f.ViaExe), name, false);
}

void MenuLast_Click(Form1Core &c, const std::string &lastProject) {
  // A running search writes into this project between its trials.
  if (c.t.SearchRunning)
    return;
  if (!PasChange(c))
    return;
  // The reader makes the project's own folder the project folder.
  (void)InFile(c, lastProject);
}

void MenuLiquidateur_Click(Form1Core &c, std::string &FichierRapport) {
  FileDialogArgs a{c.f.ViaRapport + FichierRapport,
                   "Delete of the Report",
                   kReportFilter,
                   true,
                   c.f.ViaRapport,
                   FichierRapport,
                   ".HTML"};
  const bool chosen = chooseFile(c.dlg, a);
  c.f.ViaRapport = a.Folder;
  FichierRapport.clear();
  if (chosen)
    deleteReport(a.Path);
}

void ImportBunch(Form1Core &c, std::string &ViaImport) {
  // A running search writes into this project between its trials.
  if (c.t.SearchRunning)
    return;
  ViaImport.clear();
  // The dialog works on copies of the project's folder and name: an import changes the array,
  // not the file the project is saved to.
  FileDialogArgs a{ViaImport, "Import from File ", "Zaza Zivo Bunch (*.LLB)", true, c.f.ViaSource, c.f.Fichier, ".LLB"};
  const bool chosen = chooseFile(c.dlg, a);
  ViaImport = a.Path;
  if (chosen && InFile2(c, a.Path, true))
    FitView(c);
}

void ExportBunch(Form1Core &c, std::string &ViaImport) {
  // The bunch is read back as the current project: written from a split project it would save
  // the split angles as another array, as a Save would.
  if (c.hooks.ProjectSaveBanned && c.hooks.ProjectSaveBanned())
    return;
  const ProjectNames before(c.f);
  FileDialogArgs a{ViaImport, "Export into File ", "Zaza Zivo Bound (*.LLB)", false, c.f.ViaSource, c.f.Fichier,
                   ".LLB"};
  const int result = ShowFileDialog(c.dlg, a);
  ViaImport = a.Path;
  c.f.ViaSource = a.Folder;
  if (result != kFileChosen)
    return;
  c.f.Fichier = chosenName(a.Path, ".LLB");
  std::string name = c.f.Fichier;
  // The writer asks before it replaces an existing file other than the current project's; the
  // written bunch is read back and becomes the current project.
  if (!ExFile(c, a.Folder, name, true))
    before.restore(c.f);
}

bool UnloadAllowed(Form1Core &c) {
  if (!PasChange(c))
    return false;
  const std::string scratch = ScratchCopyFolder(c.f);
  if (!scratch.empty())
    removeFile(scratch + std::string(kSavedStateCopy));
  return true;
}

} // namespace orq
