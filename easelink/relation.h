// The relation of a data set to a project of the outside simulation program: the loudspeaker file
// beside that project lists the loudspeakers that stand for our arrays, by their model name.
#pragma once

#include <array>
#include <string>

#include "engine/result.h"
#include "engine/tablemodel.h"
#include "room3d/core/roomcontext.h"

namespace orq {

// The model name of the loudspeakers that are our arrays.
inline constexpr const char *kArrayModelName = "Zaza Zivo Source";

struct EaseRelation {
  std::array<std::string, 16> FldNames; // entry n's label in n from 1
  int FldCount = -1;                    // -1 no loudspeaker file, else the entries found
};

// What placing the found loudspeakers in the room view needs: the room view's scene, the main
// window's state (each slot is loaded through its loaders) and the rows' project files.
struct RelationPlacement {
  RoomContext &r;
  Form1Core &c;
  const std::array<std::string, 16> &SlotPaths;
};

// Form9.ReadEaseLoudspeakers: reads the loudspeaker file and lists the entries of our model among
// its first 17 (the first 15 of them count). With a placement, arrays 0 to 15 of the room view
// disappear first and the n-th such loudspeaker puts row n's array at its pose; without one the
// room view is not touched. A missing file leaves FldCount -1; a file that cannot be read is
// reported and gives no entries. A last entry cut before its model name is not taken.
Status ReadEaseLoudspeakers(const std::string &Path, EaseRelation &rel, const RelationPlacement *place);

} // namespace orq
