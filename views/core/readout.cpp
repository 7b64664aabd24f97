/*
 * Builds one status-bar tick as plain data, leaving the window untouched. The units, model and
 * revision labels and the menu flags are always filled in. The rest depends on the mode: nothing
 * more until the cursor is known; in SPL mode, the level at the cursor against the reference; in
 * Draw mode, the position of B and the distance and angle from A, or the debug paths.
 */
#include "views/core/readout.h"

#include <cmath>

#include "engine/acoustics.h"
#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "views/core/viewformat.h"

namespace orq {

Readout Timer1Readout(const Project &p, const EngineState &e, const Units &u, const ReadoutInput &in) {
  Readout r;
  r.labels[6] = "v. " + std::to_string(in.revision);
  r.labels[0] = u.UniteEspace;
  r.labels[1] = u.UniteTaille;
  r.labels[2] = ModeleName(p.ModelePrincipal);
  r.pointMenuEnabled = in.aShown && !in.bShown;
  r.lineMenuEnabled = in.aShown && in.bShown;
  // Before the first mouse move, labels 3 to 5 stay empty and so keep their text.
  if (!in.CurseurY) {
    return r;
  }
  const double Y = *in.CurseurY;
  const double Z = in.CurseurZ;
  r.labels[3] =
      std::string(in.aShown ? "(.)a " : "") + "   y=" + FormatSpace(u, Y) + ",          z=" + FormatSpace(u, Z);
  if (in.splMode) {
    // Without a reference level, labels 4 and 5 and the cursor stay as they were.
    if (!p.NiveauRef) {
      return r;
    }
    const std::optional<double> v = Compte(p, e, Y, Z, std::nullopt, false, false, std::nullopt);
    if (!v) {
      r.labels[4] = "Out of simulation range";
      r.cursor = ReadoutCursor::NoDrop;
    } else if (e.ModeOndes) {
      r.labels[4] = "";
      r.labels[5] = "Phase " + FormatOneDecimal(*v) + " dg";
      r.cursor = ReadoutCursor::Own;
    } else {
      // For example, a level of 94.3 against a reference of 90 reads 4.3 dB.
      r.labels[4] = "SPL relative to ref.  " + FormatOneDecimal(*v - *p.NiveauRef) + " dB";
      r.labels[5] = "Max continuous SPL  " + FormatOneDecimal(*v) + " dB";
      r.cursor = ReadoutCursor::Own;
    }
    return r;
  }
  if (in.aShown && in.bShown) {
    const double d = std::hypot(in.A.Y - in.B.Y, in.A.Z - in.B.Z);
    // B closer to A than 1/140 of the view width counts as collapsed onto it: with a width of
    // 1400, that is 10.
    if (d <= static_cast<double>(p.LargeurVue) / 140) {
      r.hideB = true;
      r.lineMenuEnabled = false;
      return r;
    }
    r.labels[4] = "(.) b    y=" + FormatSpace(u, in.B.Y) + ",          z=" + FormatSpace(u, in.B.Z);
    r.labels[5] = "|a-b|=" + FormatSpace(u, d) +
                  "     a^b=" + FormatOneDecimal(270 - AngleDeg(in.A.Y - in.B.Y, in.A.Z - in.B.Z), false) + " dg";
  }
  if (!in.aShown && in.debug) {
    r.labels[3] = LowerAscii(in.helpPath);
    r.labels[4] = LowerAscii(in.reportPath);
  }
  return r;
}

} // namespace orq
