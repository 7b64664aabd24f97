#include "room3d/core/scenecommands.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/filedialog.h"
#include "engine/module1.h"
#include "room3d/core/areas.h"
#include "room3d/core/placement.h"
#include "room3d/core/scenefile.h"

namespace orq {

namespace {

constexpr const char *kProduct = "ORQ";

void ShowRead(Dialogs &dlg, const SceneReadResult &res) {
  if (!res.message.empty()) {
    dlg.MsgBox(res.message, MsgButtons::OK, MsgIcon::Exclamation);
  }
}

std::string NotSceneMessage(const std::string &path) {
  return "Файл не является файлом сцены (нет байтов FF FE в начале):\r\n" + path +
         "==The file is not a scene file (it does not begin with the bytes FF FE):\r\n" + path;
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
  s.ViaFichierLLC = ChangeExtension(s.ViaFichierLLC, ".llc");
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
    dlg.MsgBox("Файл не найден:\r\n" + path + "==The file was not found:\r\n" + path, MsgButtons::OK,
               MsgIcon::Exclamation);
    return std::nullopt;
  }
  if (!HasSceneHeader(path)) {
    s.ViaFichierLLC = before;
    dlg.MsgBox(NotSceneMessage(path), MsgButtons::OK, MsgIcon::Exclamation);
    return std::nullopt;
  }
  const SceneReadResult res = InFile3d(r, path);
  ShowRead(dlg, res);
  if (res.outcome != SceneRead::Read) {
    s.ViaFichierLLC = before;
    return std::nullopt;
  }
  s.ViaFichierLLC = path;
  return std::string(kProduct) + " [" + path + "] (3d) Loaded";
}

std::optional<std::string> SaveSceneAs(Scene &s, Dialogs &dlg) {
  const std::string before = s.ViaFichierLLC;
  s.ViaFichierLLC = ChangeExtension(s.ViaFichierLLC, ".llc");
  FileDialogArgs args;
  args.Path = s.ViaFichierLLC;
  args.Caption = "Save a File";
  args.Filter = kSceneFilter;
  args.OpenExisting = false;
  if (ShowFileDialog(dlg, args) != kFileChosen) {
    return std::nullopt;
  }
  const std::string path = ChangeExtension(args.Path, ".llc");
  const Status st = OutFile3d(s, path);
  if (!st) {
    s.ViaFichierLLC = before;
    dlg.MsgBox(st.message(), MsgButtons::OK, MsgIcon::Exclamation);
    return std::nullopt;
  }
  s.ViaFichierLLC = path;
  return std::string(kProduct) + " [" + path + "]  (3D) Saved";
}

bool SaveScene(Scene &s, Dialogs &dlg) {
  const Status st = OutFile3d(s, s.ViaFichierLLC);
  if (!st) {
    dlg.MsgBox(st.message(), MsgButtons::OK, MsgIcon::Exclamation);
  }
  return st.ok();
}

namespace {

// The converted project goes to target; returns false when the existing scene there was opened
// instead.
bool MayReplace(RoomContext &r, Dialogs &dlg, const std::string &target, const std::set<std::string> &written) {
  if (!FileExists(target) || written.count(target) != 0) {
    return true;
  }
  const MsgAnswer a = dlg.MsgBox("Файл сцены " + target +
                                     " существует. Заменить его проектом, преобразованным сейчас?==The scene file " +
                                     target + " exists. Replace it with the project converted now?",
                                 MsgButtons::YesNo, MsgIcon::Question);
  if (a == MsgAnswer::Yes) {
    std::error_code ec;
    std::filesystem::copy_file(target, target + ".bak", std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) {
      return true;
    }
    dlg.MsgBox("Копия " + target + ".bak не записана; файл сцены оставлен.==The copy " + target +
                   ".bak could not be written; the scene file is left as it is.",
               MsgButtons::OK, MsgIcon::Exclamation);
  }
  if (!HasSceneHeader(target)) {
    dlg.MsgBox(NotSceneMessage(target), MsgButtons::OK, MsgIcon::Exclamation);
    return false;
  }
  r.sel.CurrentEme = -1;
  r.sel.CurrentTapi = -1;
  ShowRead(dlg, InFile3d(r, target));
  return false;
}

} // namespace

SceneStart StartScene(RoomContext &r, Form1Core &c, const StartModes &modes, std::set<std::string> &written) {
  Scene &s = r.s;
  const std::string insurance = InsuranceFile(c.f);
  if (modes.Mode3D && FileExists(insurance)) {
    r.sel.CurrentEme = -1;
    r.sel.CurrentTapi = -1;
    ShowRead(c.dlg, InFile3d(r, insurance));
    s.ViaFichierLLC = insurance;
    return {std::string(kProduct) + "  " + kInsuranceName, true};
  }
  Tribune2Tapi(s, c.p, r.painter);
  if (const Status st = Canon2Eme(r, c); !st) {
    c.dlg.MsgBox(st.message(), MsgButtons::OK, MsgIcon::Exclamation);
  }
  s.Par.RefPoint = {0, c.p.PointRef.Y, c.p.PointRef.Z};
  const std::string target = c.f.ViaSource + FileBaseName(c.f.Fichier) + ".LLC";
  if (MayReplace(r, c.dlg, target, written)) {
    s.ViaFichierLLC = target;
    if (const Status st = OutFile3d(s, target); st) {
      written.insert(target);
    } else {
      c.dlg.MsgBox(st.message(), MsgButtons::OK, MsgIcon::Exclamation);
    }
  } else {
    s.ViaFichierLLC = target;
  }
  return {std::string(kProduct) + "   " + s.ViaFichierLLC + " Converted from [" + c.f.ViaFichierLLA + "] (3d)", false};
}

CloseOutcome CloseRoom(Scene &s, const Folders &f, const StartModes &modes, Dialogs &dlg) {
  if (!modes.Mode3D) {
    return CloseOutcome::Unload;
  }
  const Status st = OutFile3d(s, InsuranceFile(f));
  if (st) {
    return CloseOutcome::End;
  }
  const MsgAnswer a =
      dlg.MsgBox(st.message() + "\r\nЗавершить программу всё же?==" + st.message() + "\r\nEnd the program anyway?",
                 MsgButtons::YesNo, MsgIcon::Exclamation);
  return a == MsgAnswer::Yes ? CloseOutcome::End : CloseOutcome::Stay;
}

} // namespace orq
