// The unit menus and buttons of the main window without the window: choosing a space unit
// (MenuMM) or a size unit (MenuMB), and what the unit buttons (Command6) do once their pop-up
// menu has closed. Each choice gives back what the menu and the button are to show.
#pragma once

#include <optional>
#include <string>

#include "engine/settings.h"
#include "engine/tablemodel.h"
#include "engine/units.h"

namespace orq {

// What a unit menu and its button show after a unit was set.
struct UnitMenuShown {
  // The menu item to tick, every other one unticked. Empty: a unit the menu does not offer (a
  // stored "cm" or "in" space unit, an unknown name): ticks and button keep what they showed.
  std::optional<int> ticked;
  std::string button; // the unit button's caption when ticked is set
};

// What the distance menu (MenuMM 0..3) and Command6(0) show for the current space unit.
UnitMenuShown SpaceUnitShown(const Units &u);
// What the size menu (MenuMB 0..2) and Command6(1) show for the current size unit.
UnitMenuShown SizeUnitShown(const Units &u);

// A space unit chosen in the menu (Index 0..3: m, ms, ft, yd): every row in the new unit, then the
// section redrawn. Another Index changes nothing and gives an empty tick.
UnitMenuShown MenuMM_Click(Form1Core &c, int Index);
// A size unit chosen in the menu (Index 0..2: cm, in, ft): the model rows and the module panel in
// the new unit, then the module scheme redrawn.
UnitMenuShown MenuMb_Click(Form1Core &c, int Index);

// The unit button's pop-up menu has closed: both units and the folders are stored (when there is
// a store), and the hidden row "Mesure" shows the units again.
void Command6_Click(Form1Core &c, SettingsStore *store, bool LangueRusse);

} // namespace orq
