/*
 * Turns a choice in a unit menu into new unit settings and refreshed boxes, and reports what the
 * menu ticks and button captions are to show. The two menu handlers set the unit through
 * DefMesureA or DefMesureB, rewrite the rows that unit affects, and redraw through the hooks. Each
 * handler ends by reading the units back through the shown helper.
 */
#include "engine/unitcommands.h"

namespace orq {

namespace {

// An empty index or one past the menu gives an empty tick and caption. With four space items, a
// stored "cm" has IndexEspace 4 and falls in this case.
UnitMenuShown shown(std::optional<int> index, std::size_t menuItems, const std::string &unit) {
  UnitMenuShown s;
  if (index && *index >= 0 && static_cast<std::size_t>(*index) < menuItems) {
    s.ticked = index;
    s.button = unit;
  }
  return s;
}

} // namespace

UnitMenuShown SpaceUnitShown(const Units &u) { return shown(u.IndexEspace, kSpaceMenuCaptions.size(), u.UniteEspace); }

UnitMenuShown SizeUnitShown(const Units &u) { return shown(u.IndexTaille, kSizeMenuCaptions.size(), u.UniteTaille); }

UnitMenuShown MenuMM_Click(Form1Core &c, int Index) {
  if (Index < 0 || static_cast<std::size_t>(Index) >= kSpaceMenuCaptions.size())
    return {};
  DefMesureA(c.u, kSpaceMenuCaptions[static_cast<std::size_t>(Index)]);
  RenouvelerTable(c, -1);
  if (c.hooks.Clair)
    c.hooks.Clair();
  return SpaceUnitShown(c.u);
}

UnitMenuShown MenuMb_Click(Form1Core &c, int Index) {
  if (Index < 0 || static_cast<std::size_t>(Index) >= kSizeMenuCaptions.size())
    return {};
  DefMesureB(c.u, kSizeMenuCaptions[static_cast<std::size_t>(Index)]);
  // Index 16 limits the rewrite to rows 16 and 23 and the module panel, the places a size unit
  // appears.
  RenouvelerTable(c, 16);
  if (c.hooks.DessinModele)
    c.hooks.DessinModele(-1);
  return SizeUnitShown(c.u);
}

void Command6_Click(Form1Core &c, SettingsStore *store, bool LangueRusse) {
  if (store != nullptr)
    SaveSettings(*store, c.f, UserSettings{LangueRusse, c.u.UniteTaille, c.u.UniteEspace});
  // Row 14 is refreshed after the save so that it shows both units again.
  RenouvelerTable2(c, 14);
}

} // namespace orq
