// "Export areas from EASE" of the room window without the window: the two file dialogs and the
// two readers of the outside simulation program's room files.
#pragma once

#include <string>

#include "engine/dialogs.h"
#include "engine/state.h"
#include "room3d/core/easefiles.h"
#include "room3d/core/roomcontext.h"

namespace orq {

// The area file and the loudspeaker file chosen last; the next dialogs propose them.
struct EaseFilePaths {
  std::string EaseAreaPath;
  std::string EaseSpeakerPath;
};

// Form8.Command27_Click: an area file chosen in the first dialog replaces the scene's areas, then a
// loudspeaker file chosen in the second gives the arrays their poses; a cancelled dialog reads
// nothing, and the second dialog comes whatever the first gave. A file that cannot be read is
// named in a message and leaves the scene as it was; a note on entries left out is shown. The
// chosen files' folder becomes ViaEASE. Returns true when the scene changed (the caller redraws).
// With a listing (the main window's debug menu checked), the debug listings of both files read are
// appended to it, the areas' first.
bool Command27_Click(RoomContext &r, Dialogs &dlg, Folders &f, EaseFilePaths &paths, EaseListing *listing = nullptr);

} // namespace orq
