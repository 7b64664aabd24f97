#include "mainwindow/core/tabcommands.h"

namespace orq {

void CheckTri_Click(Form1Core &c, int Index, bool checked) {
  if (Index < 0 || Index > 6) {
    return;
  }
  Project &p = c.p;
  p.TribuneActive[Index] = checked;
  Tribune &plane = p.Tribunes[static_cast<std::size_t>(Index)];
  if (plane.Xb == plane.Xa) {
    // An empty plane takes the extent of plane 0.
    plane.Xb = p.Tribunes[0].Xb;
    plane.Xa = p.Tribunes[0].Xa;
    RenouvelerTable2(c, 7);
    RenouvelerTable2(c, 41);
    RenouvelerVariables(c);
  }
  if (c.t.Picture1Visible && c.hooks.Clair) {
    c.hooks.Clair();
  }
  ColourTribuneBoxes(c);
  RenouvelerTable2(c, 7);
}

void ColourTribuneBoxes(Form1Core &c) {
  for (int p = 0; p < 7; ++p) {
    const long colour = c.p.TribuneActive[p] ? kColourWhite : kColourLightGrey;
    for (int j = 0; j < 4; ++j) {
      c.t.VarTri[(4 * static_cast<std::size_t>(p)) + static_cast<std::size_t>(j)].BackColor = colour;
    }
  }
}

} // namespace orq
