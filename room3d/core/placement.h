// Line arrays in the room: a slot filled from a project or model file, the eleven points of every
// module in the array's own frame and in the room, the sections of the audience areas cut by the
// array's aiming plane with the module axes ended on them, and the transfers between the main
// window's project and the scene.
#pragma once

#include <string>

#include "engine/engine_state.h"
#include "engine/result.h"
#include "engine/tablemodel.h"
#include "room3d/core/roomcontext.h"

namespace orq {

// Fills slot N from a project file, or from a model file (".lspk" in any case), through the main
// window's loaders, which change its project. Pos, Ver, Hor, OffFlag and Sections stay. A project
// of more than 26 modules is refused with a message; the slot is then left as after a failed fit.
// A project file the loader refuses leaves the slot as it was and fails with an empty message:
// the loader has named the file already.
Status LLA2Eme(Form1Core &c, Scene &s, int N, const std::string &ViaFichier);

// The module points in the array's own frame, the sines of the cumulative splays and the radiating
// lengths.
void Sapr3dEme(EmeRecord &e);

// The array of slot N in the room: sines and cosines, module axes and room points; with N the
// selected array or "Show axy" on, the section search and axis ends for every module.
void EmeDansLespace(RoomContext &r, int N);

// Section search and axis end of module I of array N. Sections and SectionCount are stored only
// for the selected array.
void AxeEmeSurTapi(RoomContext &r, int N, int I);

// The main window's current project as the only array, in slot 0, facing +y.
Status Canon2Eme(RoomContext &r, Form1Core &c);

// The selected array back into the main window's project, solved, with its sections as the
// listening planes.
void Eme2Canon(RoomContext &r, Project &p, Folders &f, EngineState &e);

} // namespace orq
