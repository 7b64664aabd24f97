#include "room3d/core/scenecommands.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/compat.h"
#include "engine/filedialog.h"
#include "engine/language.h"
#include "engine/module1.h"
#include "room3d/core/areas.h"
#include "room3d/core/placement.h"
#include "room3d/core/scenefile.h"

namespace orq {

namespace {

constexpr const char *kProduct = "ORQ";

// The scene file's name with the extension ".llc". A name already ending in ".llc" in any letter
// case stays as it is: on a file system that tells cases apart, "Hall.LLC" and "Hall.llc" are two
// files, and the scene the user named is the one to read and write.
std::string SceneFileName(const std::string &path) {
  return LowerAscii(FileExtension(path)) == ".llc" ? path : ChangeExtension(path, ".llc");
}

void ShowRead(Dialogs &dlg, const SceneReadResult &res) {
  if (!res.message.empty()) {
    dlg.MsgBox(res.message, MsgButtons::OK, MsgIcon::Exclamation);
  }
}

// A message of one wording for both languages as a pair: a message joined from it takes each half
// of it safely, whatever its paths hold.
std::string SameInBoth(const std::string &text) { return JoinPair(text, text); }

std::string NotSceneMessage(const std::string &path) {
  return JoinPair("Файл не является файлом сцены (нет байтов FF FE в начале):\r\n" + path,
                  "The file is not a scene file (it does not begin with the bytes FF FE):\r\n" + path);
}

// The message pair of the pair text followed by one more line in each language.
std::string AddLine(const std::string &text, const std::string &ru, const std::string &en) {
  return JoinPair(PickLanguage(text, true) + "\r\n" + ru, PickLanguage(text) + "\r\n" + en);
}

// What the reading says about a file that did not read whole and was read as far as it goes.
std::string NotWholeMessage(const ParsedScene &p, const std::string &path) {
  return p.outcome == SceneRead::NotScene ? NotSceneMessage(path) : SameInBoth(ReadMessage(p, path));
}

// Why a file that does not read whole is not opened. Nothing of it reaches the scene, so the
// message says only what is wrong with the file, never what was read or left out.
std::string NotOpenedReason(const ParsedScene &p, const std::string &path) {
  if (p.outcome != SceneRead::Read)
    return NotWholeMessage(p, path);
  if (p.leftOut > 0)
    return SameInBoth("The file " + path + " holds more records than a scene takes (at most 17 arrays and 256 areas).");
  return SameInBoth("The file " + path + " ends inside a record.");
}

// The name of the copy: "<name>.damaged<ext>", "<name>.damaged-2<ext>", ... with the file's own
// extension in its own letter case. The first that holds the same bytes or does not exist yet.
Result<std::string> KeepName(const std::string &path, const std::string &bytes) {
  const std::string stem = ChangeExtension(path, "") + ".damaged";
  const std::string ext = FileExtension(path);
  for (int n = 1; n < 1000; ++n) {
    std::string name = stem;
    if (n > 1)
      name += "-" + std::to_string(n);
    name += ext;
    if (!FileExists(name))
      return name;
    const Result<std::string> there = ReadFileBytes(name);
    if (there && *there == bytes)
      return name;
  }
  return Status::failure("no free name beside it");
}

} // namespace

Result<KeptCopy> KeepDamaged(const std::string &path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec))
    return KeptCopy{};
  const Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes)
    return Status::failure(bytes.message());
  if (ParseScene(*bytes).whole())
    return KeptCopy{};
  const Result<std::string> name = KeepName(path, *bytes);
  if (!name)
    return Status::failure(name.message());
  if (FileExists(*name))
    return KeptCopy{*name, false};
  if (const Status st = WriteFileAtomic(*name, *bytes); !st)
    return st;
  return KeptCopy{*name, true};
}

Status WriteSceneOver(Scene &s, const std::string &path, std::string &keptAs) {
  keptAs.clear();
  const Result<KeptCopy> kept = KeepDamaged(path);
  if (!kept)
    return Status::failure(JoinPair("Сцена не записана поверх " + path + ": копию этого файла сохранить не удалось (" +
                                        kept.message() + ").",
                                    "The scene was not saved over " + path +
                                        ": no copy of the file there could be kept (" + kept.message() + ")."));
  if (kept->made)
    keptAs = kept->name;
  if (const Status st = OutFile3d(s, path); !st)
    return Status::failure(SameInBoth(st.message()));
  return Status::success();
}

std::string KeptMessage(const std::string &path, const std::string &copy) {
  return JoinPair("Файл " + path + " не читался целиком как сцена; он сохранён как " + copy + ".",
                  "The file " + path + " did not read whole as a scene; it is kept as " + copy + ".");
}

namespace {

std::string LoadedCaption(const std::string &path) { return std::string(kProduct) + " [" + path + "] (3d) Loaded"; }

void ShowKept(Dialogs &dlg, const std::string &path, const std::string &keptAs) {
  if (!keptAs.empty())
    dlg.MsgBox(KeptMessage(path, keptAs), MsgButtons::OK, MsgIcon::Information);
}

} // namespace

std::string InsuranceFile(const Folders &f) { return WithBackslash(f.ViaExe) + kInsuranceName; }

bool HasSceneHeader(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char b[2] = {0, 0};
  if (!in.read(reinterpret_cast<char *>(b), 2)) {
    return false;
  }
  return b[0] == 0xFF && b[1] == 0xFE;
}

std::optional<std::string> OpenScene(RoomContext &r, Dialogs &dlg) {
  Scene &s = r.s;
  const std::string before = s.ViaFichierLLC;
  s.ViaFichierLLC = SceneFileName(s.ViaFichierLLC);
  FileDialogArgs args;
  args.Path = s.ViaFichierLLC;
  args.Caption = "Open a File";
  args.Filter = kSceneFilter;
  args.OpenExisting = true;
  if (ShowFileDialog(dlg, args) != kFileChosen) {
    return std::nullopt;
  }
  const std::string path = args.Path;
  // The reader clears the scene before it looks at the header: a file that is no scene is turned
  // away here, before anything changes.
  if (!FileExists(path)) {
    s.ViaFichierLLC = before;
    dlg.MsgBox(JoinPair("Файл не найден:\r\n" + path, "The file was not found:\r\n" + path), MsgButtons::OK,
               MsgIcon::Exclamation);
    return std::nullopt;
  }
  if (!HasSceneHeader(path)) {
    s.ViaFichierLLC = before;
    dlg.MsgBox(NotSceneMessage(path), MsgButtons::OK, MsgIcon::Exclamation);
    return std::nullopt;
  }
  // The file is read whole before anything changes: a file that does not read whole (a bad record,
  // an unknown tag, records past the tables, a record cut short) leaves the scene as it was, so
  // that "Save" cannot write its fragments over an earlier file.
  const Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    s.ViaFichierLLC = before;
    dlg.MsgBox(bytes.message(), MsgButtons::OK, MsgIcon::Exclamation);
    return std::nullopt;
  }
  const ParsedScene parsed = ParseScene(*bytes);
  if (!parsed.whole()) {
    s.ViaFichierLLC = before;
    dlg.MsgBox(AddLine(NotOpenedReason(parsed, path), "Файл не открыт; сцена не изменена.",
                       "The file was not opened; the scene shown is unchanged."),
               MsgButtons::OK, MsgIcon::Exclamation);
    return std::nullopt;
  }
  ShowRead(dlg, ApplyScene(r, parsed, path));
  s.ViaFichierLLC = path;
  return LoadedCaption(path);
}

std::optional<std::string> SaveSceneAs(Scene &s, Dialogs &dlg) {
  const std::string before = s.ViaFichierLLC;
  s.ViaFichierLLC = SceneFileName(s.ViaFichierLLC);
  FileDialogArgs args;
  args.Path = s.ViaFichierLLC;
  args.Caption = "Save a File";
  args.Filter = kSceneFilter;
  args.OpenExisting = false;
  if (ShowFileDialog(dlg, args) != kFileChosen) {
    return std::nullopt;
  }
  const std::string path = SceneFileName(args.Path);
  std::string keptAs;
  const Status st = WriteSceneOver(s, path, keptAs);
  ShowKept(dlg, path, keptAs);
  if (!st) {
    s.ViaFichierLLC = before;
    dlg.MsgBox(st.message(), MsgButtons::OK, MsgIcon::Exclamation);
    return std::nullopt;
  }
  s.ViaFichierLLC = path;
  return std::string(kProduct) + " [" + path + "]  (3D) Saved";
}

bool SaveScene(Scene &s, Dialogs &dlg) {
  std::string keptAs;
  const Status st = WriteSceneOver(s, s.ViaFichierLLC, keptAs);
  ShowKept(dlg, s.ViaFichierLLC, keptAs);
  if (!st) {
    dlg.MsgBox(st.message(), MsgButtons::OK, MsgIcon::Exclamation);
  }
  return st.ok();
}

namespace {

// True when the converted project may be written to target: no file is there, this run wrote it,
// or the user agrees and the old file was copied to "<target>.bak".
bool MayReplace(Dialogs &dlg, const std::string &target, const std::set<std::string> &written) {
  if (!FileExists(target) || written.count(target) != 0) {
    return true;
  }
  const MsgAnswer a =
      dlg.MsgBox(JoinPair("Файл сцены " + target + " существует. Заменить его проектом, преобразованным сейчас?",
                          "The scene file " + target + " exists. Replace it with the project converted now?"),
                 MsgButtons::YesNo, MsgIcon::Question);
  if (a != MsgAnswer::Yes) {
    return false;
  }
  std::error_code ec;
  std::filesystem::copy_file(target, target + ".bak", std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec) {
    return true;
  }
  dlg.MsgBox(JoinPair("Копия " + target + ".bak не записана; файл сцены оставлен.",
                      "The copy " + target + ".bak could not be written; the scene file is left as it is."),
             MsgButtons::OK, MsgIcon::Exclamation);
  return false;
}

// The existing scene at target, opened as the Open command opens it; returns its caption. A file
// that does not read whole leaves the converted project shown.
std::optional<std::string> OpenExisting(RoomContext &r, Dialogs &dlg, const std::string &target) {
  const Result<std::string> bytes = ReadFileBytes(target);
  if (!bytes) {
    dlg.MsgBox(bytes.message(), MsgButtons::OK, MsgIcon::Exclamation);
    return std::nullopt;
  }
  const ParsedScene parsed = ParseScene(*bytes);
  if (!parsed.whole()) {
    dlg.MsgBox(AddLine(NotOpenedReason(parsed, target), "Показан преобразованный проект; файл оставлен как есть.",
                       "The converted project is shown; the file is left as it is."),
               MsgButtons::OK, MsgIcon::Exclamation);
    return std::nullopt;
  }
  r.sel.CurrentEme = -1;
  r.sel.CurrentTapi = -1;
  ShowRead(dlg, ApplyScene(r, parsed, target));
  return LoadedCaption(target);
}

// The backup scene is read as it is, fragments and all, so the user sees what it still holds. A
// file that does not read whole is first kept beside it under a new name, since closing the window
// writes the scene over it.
void ReadInsurance(RoomContext &r, Dialogs &dlg, const std::string &insurance) {
  r.sel.CurrentEme = -1;
  r.sel.CurrentTapi = -1;
  const Result<std::string> bytes = ReadFileBytes(insurance);
  if (!bytes) {
    dlg.MsgBox(bytes.message(), MsgButtons::OK, MsgIcon::Exclamation);
    return;
  }
  const ParsedScene parsed = ParseScene(*bytes);
  const SceneReadResult res = ApplyScene(r, parsed, insurance);
  if (parsed.whole()) {
    ShowRead(dlg, res);
    return;
  }
  std::string text = NotWholeMessage(parsed, insurance);
  const Result<KeptCopy> kept = KeepDamaged(insurance);
  if (kept) {
    text = AddLine(text, "Файл сохранён как " + kept->name + ".", "The file is kept as " + kept->name + ".");
  } else {
    text =
        AddLine(text, "Копия файла не сохранена (" + kept.message() + "); сцена не будет записана поверх него.",
                "No copy of the file could be kept (" + kept.message() + "); the scene will not be written over it.");
  }
  dlg.MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation);
}

} // namespace

SceneStart StartScene(RoomContext &r, Form1Core &c, const StartModes &modes, std::set<std::string> &written) {
  Scene &s = r.s;
  const std::string insurance = InsuranceFile(c.f);
  if (modes.Mode3D && FileExists(insurance)) {
    ReadInsurance(r, c.dlg, insurance);
    s.ViaFichierLLC = insurance;
    return {std::string(kProduct) + "  " + kInsuranceName, true};
  }
  Tribune2Tapi(s, c.p, r.painter);
  if (const Status st = Canon2Eme(r, c); !st) {
    c.dlg.MsgBox(st.message(), MsgButtons::OK, MsgIcon::Exclamation);
  }
  s.Par.RefPoint = {0, c.p.PointRef.Y, c.p.PointRef.Z};
  const std::string target = c.f.ViaSource + FileBaseName(c.f.Fichier) + ".LLC";
  s.ViaFichierLLC = target;
  if (!MayReplace(c.dlg, target, written)) {
    if (std::optional<std::string> caption = OpenExisting(r, c.dlg, target)) {
      return {std::move(*caption), false};
    }
  } else if (const Status st = OutFile3d(s, target); st) {
    written.insert(target);
  } else {
    c.dlg.MsgBox(st.message(), MsgButtons::OK, MsgIcon::Exclamation);
  }
  return {std::string(kProduct) + "   " + target + " Converted from [" + c.f.ViaFichierLLA + "] (3d)", false};
}

CloseOutcome CloseRoom(Scene &s, const Folders &f, const StartModes &modes, Dialogs &dlg) {
  if (!modes.Mode3D) {
    return CloseOutcome::Unload;
  }
  std::string keptAs;
  const Status st = WriteSceneOver(s, InsuranceFile(f), keptAs);
  ShowKept(dlg, InsuranceFile(f), keptAs);
  if (st) {
    return CloseOutcome::End;
  }
  const MsgAnswer a = dlg.MsgBox(JoinPair(PickLanguage(st.message(), true) + "\r\nЗавершить программу всё же?",
                                          PickLanguage(st.message()) + "\r\nEnd the program anyway?"),
                                 MsgButtons::YesNo, MsgIcon::Exclamation);
  return a == MsgAnswer::Yes ? CloseOutcome::End : CloseOutcome::Stay;
}

} // namespace orq
