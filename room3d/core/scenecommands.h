// The scene-file commands of the room window (Open, Save, Save as), the scene its load step starts
// with (the backup scene in the three-dimensional mode, else the main window's project converted
// and written at once) and its close command. Questions and messages go through the dialogs; the
// window shows the caption handed back and redraws.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/dialogs.h"
#include "engine/result.h"
#include "engine/state.h"
#include "engine/tablemodel.h"
#include "room3d/core/roomcontext.h"

namespace orq {

inline constexpr const char *kInsuranceName = "insurance.LLC";
inline constexpr const char *kSceneFilter = "Zaza Zivo Construction (*.LL\u0421)";

// The backup scene of the three-dimensional mode: "insurance.LLC" in the program folder.
std::string InsuranceFile(const Folders &f);

// True when the file begins with the two bytes FF FE of a scene file.
bool HasSceneHeader(const std::string &path);

// A copy of a file kept before a scene is written over it.
struct KeptCopy {
  std::string name;  // empty when the file needs no copy (absent, or it reads whole as a scene)
  bool made = false; // false when an identical copy was already there
};

// Before a scene is written over path: a file there that does not read whole as a scene (no scene
// header, a bad record or tag, records past the tables, a record cut short) is kept beside it as
// "<name>.damaged<ext>" ("-2", "-3", ... when taken; ext is the file's own, in its own letter
// case: "x.llc" is kept as "x.damaged.llc"), unless an identical copy is already there. A failure
// (also a file that cannot be read) says why.
Result<KeptCopy> KeepDamaged(const std::string &path);

// Writes the scene over path after KeepDamaged; keptAs names a copy made now. A copy that cannot
// be made refuses the write. A failure's message is always a text pair, so a message joined from
// it takes its halves with PickLanguage.
Status WriteSceneOver(Scene &s, const std::string &path, std::string &keptAs);
// The message that names a copy made by WriteSceneOver.
std::string KeptMessage(const std::string &path, const std::string &copy);

// "Open": the file dialog, then the chosen scene is read. A file without the scene header, or one
// that does not read whole, is named in a message and the scene, the caption and ViaFichierLLC stay
// as they were; so does a file that cannot be read. Returns the new caption, empty when nothing was
// read.
std::optional<std::string> OpenScene(RoomContext &r, Dialogs &dlg);

// "Save as": the file dialog, then the scene is written under the chosen name with ".llc". A failed
// write is shown and leaves the caption and ViaFichierLLC as they were. Returns the new caption.
std::optional<std::string> SaveSceneAs(Scene &s, Dialogs &dlg);

// "Save": the scene to ViaFichierLLC; a failed write is shown. True when it was written.
bool SaveScene(Scene &s, Dialogs &dlg);

// Where the load step's scene came from, and the caption it gives the window.
struct SceneStart {
  std::string caption;
  bool fromInsurance = false;
};

// The load step's scene. In the three-dimensional mode with an existing backup scene, that scene
// is read (both selections cleared first). Otherwise the project becomes the scene (its planes as
// areas, the array in slot 0, the reference point) and is written at once to the project's folder
// and name with ".LLC". A scene file already there that this run did not write is replaced only
// when the user agrees, its old content kept as "<name>.LLC.bak"; else it is opened instead, as the
// Open command opens it. A damaged backup scene is read as far as it goes and kept under a new name.
// written collects the files this run's conversions wrote.
SceneStart StartScene(RoomContext &r, Form1Core &c, const StartModes &modes, std::set<std::string> &written);

enum class CloseOutcome {
  End,    // the program ends (three-dimensional mode; the backup scene was written or the user agreed)
  Stay,   // a failed write of the backup scene, and the user keeps the window
  Unload, // outside the three-dimensional mode: the room window is unloaded
};

// The close command: in the three-dimensional mode the scene goes to the backup file first. A
// failed write is shown and the user is asked whether to end anyway.
CloseOutcome CloseRoom(Scene &s, const Folders &f, const StartModes &modes, Dialogs &dlg);

} // namespace orq
