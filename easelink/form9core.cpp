#include "easelink/form9core.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "easelink/exchange.h"
#include "engine/compat.h"
#include "engine/filedialog.h"
#include "engine/module1.h"
#include "engine/projectfile.h"

namespace orq {

namespace {

const char *const kCorrupted = "Some The files of the folder <<ease-hxq>> are corrupted. It is recommended to destroy "
                               "the folder <<ease-hxq>>";

// The message after a command refused because another window changed the sets under the list.
const char *const kListOutdated = "Наборы данных изменены в другом окне. Выберите набор данных снова.==The data sets "
                                  "were changed in another window. Choose the data set again.";

std::string storePath(const Form9Env &env) { return DataSetStorePath(env.folder); }

void show(Form9Env &env, const std::string &message, MsgIcon icon = MsgIcon::Exclamation) {
  env.c.dlg.MsgBox(message, MsgButtons::OK, icon, "ZARN");
}

// A gain as the boxes show it: "0", else the plain number text of the single-precision value
// ("-.5", "-3.25"), so that a stored text shown and applied again is written as it was.
std::string gainText(double v) {
  if (v == 0)
    return "0";
  return PlainNumber(static_cast<float>(v));
}

std::string countText(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

SetRow setRow(const Form9State &st, int j) {
  const auto uj = static_cast<std::size_t>(j);
  return {st.SlotPaths[uj], st.Text3[uj], st.Combo1[uj]};
}

std::array<SetRow, kSetRows> setRows(const Form9State &st) {
  std::array<SetRow, kSetRows> rows;
  for (int j = 0; j < kSetRows; ++j)
    rows[static_cast<std::size_t>(j)] = setRow(st, j);
  return rows;
}

Status writeSlot(Form9Env &env, const Form9State &st, int r) {
  return FasEase(env.c.p, env.e, env.c.t.Tag, env.c.f.ViaExe, r, RowOf(st, r), env.folder);
}

// A project file that is gone is looked for by its name in the project folder, then in the
// program folder.
std::string findMoved(const Form9Env &env, const std::string &path, bool &found) {
  found = FileExists(path);
  if (found)
    return path;
  const std::string name = FileBaseName(path) + FileExtension(path);
  for (const std::string &folder : {env.c.f.ViaSource, env.c.f.ViaExe}) {
    if (folder.empty() || name.empty())
      continue;
    std::string candidate = WithBackslash(folder) + name;
    if (FileExists(candidate)) {
      found = true;
      return candidate;
    }
  }
  return path;
}

void showRowLabel(Form9State &st, int j) {
  const auto uj = static_cast<std::size_t>(j);
  st.Label13[uj] = st.Check2 ? FileBaseName(st.SlotPaths[uj]) : st.SlotPaths[uj];
  st.Label13Tip[uj] = st.SlotPaths[uj];
}

// Step 5 of the load: each slot takes the project its data file names, or the main program's
// project when the file or its project is gone (the file is then written anew).
Status slotPathsFromFiles(Form9Env &env, Form9State &st) {
  for (int h = 15; h >= 0; --h) {
    const auto uh = static_cast<std::size_t>(h);
    const std::string file = env.folder + PluginFileName(h, false);
    if (FileExists(file)) {
      const Result<std::string> line = ReadSourceLine(file);
      if (line && FileExists(*line)) {
        st.SlotPaths[uh] = *line;
        continue;
      }
    }
    Status written = writeSlot(env, st, h);
    if (!written)
      return written;
    st.SlotPaths[uh] = env.c.f.ViaFichierLLA;
  }
  return Status::success();
}

// Fills the set list from the store; the list position to select, or empty after a failure.
std::optional<int> fillList(Form9Env &env, Form9State &st) {
  const Result<SetList> list = ReloadSetList(storePath(env));
  if (!list) {
    show(env, list.message());
    return std::nullopt;
  }
  st.ActiveSet = list->Header.ActiveSet;
  st.SelectedSet = list->Header.SelectedSet;
  st.SetCount = list->Header.SetCount;
  st.List1 = list->Names;
  st.List2.clear();
  for (int n : list->Counts)
    st.List2.push_back(countText(n));
  return list->Position;
}

// The set the list shows at its position: what the commands that write there check first.
ShownSet shownSet(const Form9State &st) {
  const bool listed = st.ListIndex >= 0 && st.ListIndex < static_cast<int>(st.List1.size());
  return {st.ListIndex, listed ? st.List1[static_cast<std::size_t>(st.ListIndex)] : std::string()};
}

// Another window changed the sets under this one's list: the list is shown anew from the store, on
// the set the user chose when it is still there (else on no set, not on one another window chose),
// and then the user, who now sees the fresh list, is asked to choose again.
void showListAnew(Form9Env &env, Form9State &st) {
  const std::string chosen = shownSet(st).Name;
  if (!fillList(env, st))
    return;
  const auto found = std::find(st.List1.begin(), st.List1.end(), chosen);
  st.ListIndex = found != st.List1.end() ? static_cast<int>(found - st.List1.begin()) : -1;
  List1_Click(env, st);
  if (env.showNow)
    env.showNow(st);
  env.c.dlg.MsgBox(kListOutdated, MsgButtons::OK, MsgIcon::Exclamation);
}

// Whether a write at the shown set's position went on: a failure is shown, and a list found
// outdated is shown anew; nothing was written in either case.
bool wentOn(Form9Env &env, Form9State &st, const Result<StoreWrite> &written) {
  if (!written) {
    show(env, written.message());
    return false;
  }
  if (*written == StoreWrite::ListOutdated) {
    showListAnew(env, st);
    return false;
  }
  return true;
}

void restoreProject(Form9Env &env, const std::string &remembered) {
  if (!remembered.empty() && FileExists(remembered))
    InFile(env.c, remembered);
}

} // namespace

Form9State::Form9State() {
  Text3.fill("0");
  Combo1.fill(0);
  Combo1[0] = -1;
}

EaseRow RowOf(const Form9State &st, int r) {
  const auto ur = static_cast<std::size_t>(std::clamp(r, 0, kSetRows - 1));
  return {st.Text3[ur], st.Check5, st.Check6, st.Combo1[ur]};
}

LoadOutcome Form_Load(Form9Env &env, Form9State &st) {
  // 4. The exchange folder and the outline file.
  const std::string outline = env.folder + PluginFileName(0, false);
  if (!FileExists(outline)) {
    std::error_code ec;
    const std::string shown = env.folder.substr(0, env.folder.size() - 1);
    if (std::filesystem::is_directory(shown, ec))
      return LoadOutcome::Failed;
    if (env.c.dlg.MsgBox(shown + " does not exist! Do you want to create it?", MsgButtons::YesNo, MsgIcon::Question,
                         "ZARN") != MsgAnswer::Yes)
      return LoadOutcome::EndProgram;
    std::filesystem::create_directories(shown, ec);
    if (ec) {
      show(env, "The folder " + shown + " could not be made.\r\n" + ec.message());
      return LoadOutcome::Failed;
    }
    for (int r = 15; r >= 0; --r) {
      const Status written = writeSlot(env, st, r);
      if (!written) {
        show(env, written.message());
        return LoadOutcome::Failed;
      }
    }
  }
  // 5, 6. The slots' projects; row 0's project becomes the main program's.
  const Status paths = slotPathsFromFiles(env, st);
  if (!paths) {
    show(env, paths.message());
    return LoadOutcome::Failed;
  }
  if (!InFile(env.c, st.SlotPaths[0]))
    return LoadOutcome::Failed;
  st.Label3 = FileBaseName(env.c.f.ViaFichierLLA);
  st.Label3Tip = env.c.f.ViaFichierLLA;
  // 7. The store; the window opens on the active set.
  const Result<int> position = StartUpStore(storePath(env), setRows(st));
  if (!position) {
    show(env, position.message());
    return LoadOutcome::Failed;
  }
  if (!fillList(env, st))
    return LoadOutcome::Failed;
  st.ListIndex = *position;
  List1_Click(env, st);
  // 8.
  SetText2(env, st, std::to_string(st.ArrayCount));
  return LoadOutcome::Shown;
}

void ReloadSetList(Form9Env &env, Form9State &st) {
  const std::optional<int> position = fillList(env, st);
  if (!position)
    return;
  st.ListIndex = *position;
  List1_Click(env, st);
}

void List1_Click(Form9Env &env, Form9State &st) {
  const int a = st.ListIndex;
  if (a < 0 || a >= static_cast<int>(st.List1.size()))
    return;
  const Result<DataSetStore> store = DataSetStore::Load(storePath(env));
  if (!store) {
    show(env, store.message());
    return;
  }
  const DataSetRows d = ReadDataSet(*store, a, st.ArrayCount);
  st.ArrayCount = d.ArrayCount;
  st.SetName = d.SetName;
  st.EaseProject = d.EaseProject;
  bool missing = false;
  for (int j = 0; j < kSetRows; ++j) {
    const auto uj = static_cast<std::size_t>(j);
    st.Text3[uj] = j == 0 ? "0" : gainText(d.Gains[uj]);
    st.Combo1[uj] = d.CutOffs[uj];
    bool found = false;
    st.SlotPaths[uj] = findMoved(env, d.Paths[uj], found);
    st.Grey[uj] = !found;
    if (!found && j <= st.ArrayCount)
      missing = true;
    showRowLabel(st, j);
  }
  st.Text1 = TrimBlanks(st.SetName);
  st.Text8 = ChangeExtension(TrimBlanks(st.EaseProject), "");
  st.SelectedSet = a + 1;
  st.DelEnabled = st.SelectedSet != st.ActiveSet;
  if (const Status written = WriteSelectedSet(storePath(env), st.SelectedSet); !written)
    show(env, written.message());
  // A new count text runs the box's change, and the folder check with it: the check runs once.
  const std::string count = std::to_string(st.ArrayCount);
  if (st.Text2 != count)
    SetText2(env, st, count);
  else if (st.SelectedSet == st.ActiveSet)
    ActCtrl(env, st);
  if (missing) {
    st.Check1 = true;
    if (st.Check2) {
      st.Check2 = false;
      ReloadSetList(env, st);
    }
    env.c.dlg.MsgBox("Previously assigned array file(s) have been moved or erased.\r\nThey on a gray couleur\r\n"
                     "Please browse for project file/name manually.\r\nAll array numbers will be reset",
                     MsgButtons::OK, MsgIcon::None, env.c.f.ViaSource + "  /ZARN");
  }
  st.ActivateEnabled = !missing;
  st.Check6 = d.CutOffFlag;
  Command12_Click(st);
}

void Command12_Click(Form9State &st) {
  // The relation always reads as absent, whatever the loudspeaker file holds.
  (void)ReadEaseLoudspeakers(ChangeExtension(st.EaseProject, ".fld"), st.Relation, nullptr);
  st.Relation.FldCount = -1;
  st.Frame3Visible = false;
  st.Label8 = "Relation is absent";
}

void Command11_Click(Form9Env &env, Form9State &st) {
  FileDialogArgs args;
  args.Path = st.EaseProject;
  args.Caption = "Open a File";
  args.Filter = "Project EASE (*.FrD)";
  args.Folder = env.c.f.ViaEASE;
  args.Ext = ".frd";
  args.OpenExisting = true;
  const int chosen = ShowFileDialog(env.c.dlg, args);
  env.c.f.ViaEASE = args.Folder;
  if (chosen != kFileChosen)
    return;
  st.EaseProject = args.Path;
  st.Text8 = ChangeExtension(args.Path, "");
  Command12_Click(st);
  CommandRen_Click(env, st);
}

void Command13_Click(Form9Env &env, Form9State &st) {
  st.Text8.clear();
  st.EaseProject.clear();
  CommandRen_Click(env, st);
  Command12_Click(st);
}

void Text8_DblClick(Form9Env &env, Form9State &st) {
  st.EaseProject = st.Text8;
  CommandRen_Click(env, st);
}

void Command14_Click(Form9State &st) { st.Frame3Visible = true; }

FolderCheck CheckExchangeFolder(const std::string &folder, const std::array<std::string, kSetRows> &SlotPaths,
                                int arrayCount) {
  FolderCheck check;
  for (int a = 0; a <= std::clamp(arrayCount, 0, kSetRows - 1); ++a) {
    const Result<std::string> line = ReadSourceLine(folder + PluginFileName(a, false));
    if (!line) {
      check.readable = false;
      return check;
    }
    const std::string path = TrimBlanks(*line);
    if (!FileExists(path) || UpperAscii(path) != UpperAscii(TrimBlanks(SlotPaths[static_cast<std::size_t>(a)])))
      check.ok = false;
  }
  return check;
}

void ActCtrl(Form9Env &env, Form9State &st) {
  const FolderCheck check = CheckExchangeFolder(env.folder, st.SlotPaths, st.ArrayCount);
  if (!check.readable) {
    env.c.dlg.MsgBox(kCorrupted, MsgButtons::OK, MsgIcon::Exclamation, "ZARN");
    return;
  }
  st.LampGreen = check.ok;
}

void Timer1_Timer(const Form9Env &env, Form9State &st) {
  const bool edited = TrimBlanks(st.SetName) != TrimBlanks(st.Text1);
  st.RenEnabled = edited;
  st.AddEnabled = edited;
  const int active = st.ActiveSet - 1;
  st.Label1 = active >= 0 && active < static_cast<int>(st.List1.size()) ? st.List1[static_cast<std::size_t>(active)]
                                                                        : std::string();
  st.Label3 = FileBaseName(env.c.f.ViaFichierLLA);
  st.Label3Tip = env.c.f.ViaFichierLLA;
}

void CommandAdd_Click(Form9Env &env, Form9State &st) {
  NewSet set;
  set.Name = st.Text1;
  set.EaseProject = st.Text8;
  set.ArrayCount = st.ArrayCount;
  set.Rows = setRows(st);
  const Result<int> added = CommandAdd(storePath(env), set);
  if (!added) {
    show(env, added.message());
    return;
  }
  st.SelectedSet = *added;
  ReloadSetList(env, st);
}

void CommandDel_Click(Form9Env &env, Form9State &st) {
  const Result<StoreWrite> deleted = CommandDel(storePath(env), shownSet(st), st.ActiveSet);
  if (wentOn(env, st, deleted) && *deleted == StoreWrite::Written)
    ReloadSetList(env, st);
}

void CommandRen_Click(Form9Env &env, Form9State &st) {
  if (wentOn(env, st, CommandRen(storePath(env), shownSet(st), st.Text1)))
    ReloadSetList(env, st);
}

void Command9_Click(Form9Env &env, Form9State &st, int i) {
  if (i < 0 || i >= kSetRows)
    return;
  const auto ui = static_cast<std::size_t>(i);
  // The row changes only once its record is stored: a refused row keeps its path and label.
  SetRow row = setRow(st, i);
  row.Path = env.c.f.ViaFichierLLA;
  if (!wentOn(env, st, WriteRow(storePath(env), shownSet(st), i, row, st.SelectedSet)))
    return;
  st.SlotPaths[ui] = row.Path;
  st.Label6[ui] = gainText(env.c.p.GainQueue);
  ReloadSetList(env, st);
}

void Label13_DragDrop(Form9Env &env, Form9State &st, int i, int source) {
  if (i == source || i < 0 || i >= kSetRows)
    return;
  const bool fromProject = source == 55;
  if (!fromProject && (source < 0 || source >= kSetRows))
    return;
  const std::string sourceCaption = fromProject ? st.Label3 : st.Label13[static_cast<std::size_t>(source)];
  // A path the row cannot take is refused before the question.
  const std::string sourcePath = fromProject ? env.c.f.ViaFichierLLA : st.Label13Tip[static_cast<std::size_t>(source)];
  if (const Status fits = CheckSlotPath(sourcePath); !fits) {
    show(env, fits.message());
    return;
  }
  if (env.c.dlg.MsgBox("To replace " + st.Label13[static_cast<std::size_t>(i)] + " on " + sourceCaption,
                       MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  if (fromProject) {
    Command9_Click(env, st, i);
    return;
  }
  const auto ui = static_cast<std::size_t>(i);
  const auto uj = static_cast<std::size_t>(source);
  const SetRow row{st.Label13Tip[uj], st.Text3[uj], st.Combo1[uj]};
  if (!wentOn(env, st, WriteRow(storePath(env), shownSet(st), i, row, st.SelectedSet)))
    return;
  st.Label13[ui] = st.Label13[uj];
  st.Label13Tip[ui] = st.Label13Tip[uj];
  st.SlotPaths[ui] = row.Path;
  st.Label6[ui] = st.Label6[uj];
  st.Text3[ui] = row.GainText;
  st.Combo1[ui] = row.CutOff;
}

namespace {

// A drop onto the rows' frame and the hidden "Add": the count box's value plus 1 (held at 15 by its
// change handling), the row of the new count takes the path, then the count box's Enter (which
// applies). A path whose record would not fit is refused before anything changes.
void appendRow(Form9Env &env, Form9State &st, const std::string &path) {
  double next = ParseNumber(st.Text2) + 1;
  if (next < 0 || next > kMaxArrayCount)
    next = kMaxArrayCount;
  const int n = static_cast<int>(std::clamp(RoundEven(next), 1.0, double{kMaxArrayCount}));
  const auto un = static_cast<std::size_t>(n);
  SetRow row = setRow(st, n);
  row.Path = path;
  if (const Status fits = CheckSlotRecord(n, row); !fits) {
    show(env, fits.message());
    return;
  }
  st.Text2 = TrimBlanks(PlainNumber(next));
  Text2_Change(env, st);
  st.SlotPaths[un] = path;
  st.Grey[un] = false;
  showRowLabel(st, n);
  Text2_Enter(env, st);
}

} // namespace

void Frame5_DragDrop(Form9Env &env, Form9State &st, int source) {
  if (source == 55) {
    appendRow(env, st, st.Label3Tip);
    return;
  }
  if (source >= 0 && source < kSetRows)
    appendRow(env, st, st.Label13Tip[static_cast<std::size_t>(source)]);
}

void Command6_Click(Form9Env &env, Form9State &st) { appendRow(env, st, env.c.f.ViaFichierLLA); }

void Command22_Click(Form9Env &env, Form9State &st, int Index) {
  st.ApplyEnabled = false;
  if (Index == 1) {
    double typed = 0;
    const bool number = ParseDecimal(TrimBlanks(st.Text2), typed);
    if (number)
      st.ArrayCount = static_cast<int>(std::clamp(RoundEven(typed), 1.0, double{kMaxArrayCount}));
    // The box shows the count in force; a count already shown (" 3" after Enter) stays as it is.
    if (!number || typed != st.ArrayCount)
      SetText2(env, st, std::to_string(st.ArrayCount));
  }
  if (st.ListIndex < 0)
    return;
  // Every record the store will take is checked before any data file is written.
  const Result<bool> ready = CheckActivation(storePath(env), shownSet(st), setRows(st));
  if (!ready) {
    show(env, ready.message());
    st.LampGreen = false;
    return;
  }
  if (!*ready) {
    showListAnew(env, st);
    return;
  }
  const std::string remembered = env.c.f.ViaFichierLLA;
  std::string skipped;
  for (int r = 15; r >= 0; --r) {
    const auto ur = static_cast<std::size_t>(r);
    if (!FileExists(st.SlotPaths[ur]) || !InFile(env.c, st.SlotPaths[ur])) {
      if (r <= st.ArrayCount)
        skipped.insert(0, std::to_string(r) + (skipped.empty() ? "" : ", "));
      continue;
    }
    st.Label6[ur] = gainText(env.c.p.GainQueue);
    if (const Status written = writeSlot(env, st, r); !written) {
      show(env, written.message());
      restoreProject(env, remembered);
      st.LampGreen = false;
      return;
    }
  }
  const Result<StoreWrite> stored =
      StoreActivation(storePath(env), shownSet(st), setRows(st), st.ArrayCount, st.SelectedSet, Index == 0);
  restoreProject(env, remembered);
  if (!stored || *stored == StoreWrite::ListOutdated) {
    // The data files are written but the store is not: they no longer match what it holds.
    st.LampGreen = false;
    wentOn(env, st, stored);
    return;
  }
  st.ActiveSet = st.SelectedSet;
  if (!skipped.empty())
    show(env, "Rows whose project file was not found: " + skipped +
                  ". Their data files were left as they were; please choose their projects.");
  ReloadSetList(env, st);
}

void Command23_Click(Form9Env &env, Form9State &st) {
  FileDialogArgs args;
  args.Path = env.c.f.ViaFichierLLA;
  args.Caption = "Open a File ";
  args.Filter = "Zaza Zivo Array (*.LLA)";
  args.Folder = env.c.f.ViaSource;
  args.Name = FileBaseName(env.c.f.ViaFichierLLA);
  args.Ext = ".LLA";
  if (ShowFileDialog(env.c.dlg, args) != kFileChosen)
    return;
  if (InFile(env.c, args.Path))
    Timer1_Timer(env, st);
}

void Command2_Click(Form9Env &env) {
  env.c.t.Tag = env.c.f.ViaFichierLLA;
  RenouvelerTable(env.c, -1);
}

std::string CommitGain(std::string_view text) {
  const double v = ParseNumber(text);
  return v > 0 ? PlainNumber(-v) : std::string(text);
}

std::vector<std::string> CutOffEntries() {
  std::vector<std::string> entries{"None"};
  for (double f : Frequences)
    entries.push_back(PlainNumber(f) + " Hz");
  return entries;
}

int CutOffFromTyped(std::string_view text) {
  // An entry's own text, as the box shows it once chosen, chooses that entry again.
  const std::string trimmed = TrimBlanks(text);
  const std::vector<std::string> entries = CutOffEntries();
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (TrimBlanks(entries[k]) == trimmed || TrimBlanks(entries[k]).starts_with(trimmed + " "))
      return static_cast<int>(k);
  return 0;
}

void Text2_Change(Form9Env &env, Form9State &st) {
  st.LampGreen = false;
  const double v = ParseNumber(st.Text2);
  if (v < 0 || v > kMaxArrayCount)
    st.Text2 = "15";
  ActCtrl(env, st);
}

void SetText2(Form9Env &env, Form9State &st, const std::string &text) {
  if (st.Text2 == text)
    return;
  st.Text2 = text;
  Text2_Change(env, st);
}

void Text2_Enter(Form9Env &env, Form9State &st) {
  st.ArrayCount = static_cast<int>(std::clamp(RoundEven(ParseNumber(st.Text2)), 1.0, double{kMaxArrayCount}));
  SetText2(env, st, countText(st.ArrayCount));
  Command22_Click(env, st, 1);
  st.ApplyEnabled = true;
  st.LampGreen = false;
}

} // namespace orq
