// A room with its panels, for the panel step tests: the scene, the panel values, metres as the
// space unit and scripted dialogs.
#pragma once

#include "room3d/core/roompanels.h"
#include "room_fixture.h"

namespace orq::testing {

struct PanelRoom : Room {
  RoomPanels ui;
  Units u;
  ScriptedDialogs dlg;
  Folders f;
  PanelContext c{r, ui, u, dlg, f};

  PanelRoom() { s.Par.Zoom = 1000; }
};

} // namespace orq::testing
