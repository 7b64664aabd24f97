// The EASE window's two transfers into the room view without either window: "To LLC" (the areas
// and the loudspeakers of the related project) and "Import to LLC" (the shown set's arrays).
#pragma once

#include <array>
#include <string>

#include "easelink/datasetstore.h"
#include "easelink/relation.h"
#include "engine/engine_state.h"
#include "engine/result.h"
#include "engine/tablemodel.h"
#include "room3d/core/easefiles.h"
#include "room3d/core/roompanels.h"

namespace orq {

// "To LLC", once the room view is loaded: the areas of Text8 & ".FaR" replace the scene's, then the
// loudspeakers of our model in Text8 & ".FlD" take the rows' arrays (ReadEaseLoudspeakers with a
// placement). An area file that cannot be read leaves the areas as they were; the loudspeakers are
// read all the same. The failure holds the messages of both, the success any note on areas left
// out. The caller redraws. With a listing, the area file's debug listing is appended to it.
Result<std::string> ToLLC(RoomContext &r, Form1Core &c, EaseRelation &rel, const std::string &Text8,
                          const std::array<std::string, kSetRows> &SlotPaths, EaseListing *listing = nullptr);

// "Import to LLC", step 1: row 0's project becomes the main window's current project, solved
// without an angle. False when it could not be read (the reader has said why); nothing else runs.
bool ImportOutline(Form1Core &c, EngineState &e, const std::string &path);

// The room window's caption for a set imported from the project at ViaFichierLLA.
std::string ImportCaption(const std::string &ViaFichierLLA, const std::string &activeSetName);

// "Import to LLC", the room view's part once it is loaded: the listening planes become the areas,
// the current project the array in slot 0, the reference point (0, PointRef.Y, PointRef.Z); the
// selection is cleared so that "add" puts row a into slot a (100 x a cm along x), which then
// takes row a's project. A row whose project is missing leaves its slot empty; the failure lists
// such rows and the loaders' messages. The caller shows the window and redraws.
Status ImportRows(PanelContext &pc, Form1Core &c, const std::array<std::string, kSetRows> &SlotPaths, int ArrayCount);

} // namespace orq
