/*
 * Computes the section view's width and left edge from the bounding box of the reference point,
 * the active planes raised by ear height, and the array's top and bottom points.
 */
#include "mainwindow/core/viewfit.h"

#include <algorithm>

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

ViewFit FitSectionView(const Project &p, double ratio) {
  double ymin = p.Centre.Y;
  double ymax = p.Centre.Y;
  double zmax = p.Centre.Z;
  for (int i = 0; i <= 6; ++i) {
    if (!p.TribuneActive[i]) {
      continue;
    }
    const Tribune &t = p.Tribunes[static_cast<std::size_t>(i)];
    ymax = std::max(ymax, t.Xb);
    ymin = std::min(ymin, t.Xa);
    zmax = std::max({zmax, t.Ya + p.HauteurOreilles, t.Yb + p.HauteurOreilles});
  }
  ymax = std::max({ymax, p.PointHaut.Y, p.PointBas.Y});
  ymin = std::min({ymin, p.PointHaut.Y, p.PointBas.Y});
  zmax = std::max({zmax, p.PointHaut.Z, p.PointBas.Z});
  const double height = zmax * ratio;
  // The larger of the ratio-scaled height and the horizontal span wins: with ratio 2, zmax 500 and
  // a span of 800, the height of 1000 gives a width of CLng(1100) = 1100.
  const double extent = height >= ymax - ymin ? height : ymax - ymin;
  ViewFit fit;
  fit.LargeurVue = static_cast<long>(
      std::clamp<long long>(CLng(1.1 * ClampValue(-300, extent, 32000)), kMinViewWidth, kMaxViewWidth));
  fit.GaucheVue = ClampValue(-300, ymin, 32000);
  return fit;
}

} // namespace orq
