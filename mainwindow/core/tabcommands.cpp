#include "mainwindow/core/tabcommands.h"

#include "engine/params.h"

namespace orq {

void CheckTri_Click(Form1Core &c, int Index, bool checked) {
  if (Index < 0 || Index > 6) {
    return;
  }
  Project &p = c.p;
  p.TribuneActive[Index] = checked;
  Tribune &plane = p.Tribunes[static_cast<std::size_t>(Index)];
  if (plane.Xb == plane.Xa && plane.Yb == plane.Ya) {
    // An empty plane (both ends at one point) takes the extent of plane 0; a vertical plane,
    // whose ends differ in height only, keeps its own.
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
  // The activation mask, the sum of 2^i over the active planes, in the "Listening" row.
  double mask = 0;
  for (int i = 0; i <= 6; ++i) {
    if (p.TribuneActive[i]) {
      mask += static_cast<double>(1 << i);
    }
  }
  MetParametre(c.t, c.u, 7, 0, mask, 256, 0, "");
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
