// The EASE window's transfers into the room view, present and never shown: "To LLC" carries the
// related project's areas and loudspeakers, "Import to LLC" the shown set's arrays.
#include "easelink/transfer.h"
#include "easelink/window/form9.h"

namespace orq {

void Form9::Command1_Click() {
  if (!host_.toRoom)
    return;
  hide();
  host_.toRoom(st_.Text8, st_.SlotPaths, st_.Relation);
}

void Form9::Command19_Click() {
  if (!host_.importToRoom)
    return;
  // Row 0's project is the main window's current project; the room view builds slot 0 from it.
  if (!ImportOutline(core_, env_.e, st_.SlotPaths[0]))
    return;
  host_.importToRoom(st_.SlotPaths, st_.ArrayCount, st_.Label1);
}

} // namespace orq
