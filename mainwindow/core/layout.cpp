#include "mainwindow/core/layout.h"

#include <algorithm>
#include <cstdlib>

#include "engine/compat.h"
#include "engine/state.h"

namespace orq {

namespace {
int CInt(double v) { return static_cast<int>(CLng(v)); }
} // namespace

int MargeFor(double twipsPerPixel) { return CInt(4 * twipsPerPixel); }

TableMetrics ComputeTableMetrics(int pw, int ph, int marge) {
  TableMetrics m;
  m.PasLigne = CInt((ph - marge) / (LignesParColonne + 0.4));
  m.PasColonne = CInt((pw - 33.0 * marge) / (25.0 / LignesParColonne));
  m.LargeurEtiquette = CInt(0.5 * m.PasColonne);
  m.LargeurCase = CInt(0.47 * m.PasColonne);
  m.Ecart = CInt(0.03 * m.PasColonne);
  m.PasTribune = CInt((pw - 7.0 * marge) / (6 + 1.2));
  return m;
}

ParameterPlace PlaceOfParameter(int p) {
  for (int k = 0; k < 26; ++k) {
    if (std::abs(OrdreParametres[static_cast<std::size_t>(k)]) == p) {
      return {k, k / 5, k % 5, OrdreParametres[static_cast<std::size_t>(k)] >= 0};
    }
  }
  return {};
}

double ProportionVueFor(int frameWidth, int command4Left, int command4Width, int pictureHeight, int marge) {
  if (pictureHeight > kEpsilon) {
    return static_cast<double>(frameWidth - command4Left - command4Width - 2 * marge) / pictureHeight;
  }
  return 2.0;
}

int ModuleRowStep(int label0Top, int label1Top, int panelHeight, int label0Height) {
  if (label0Height <= 0) {
    label0Height = 100;
  }
  // A panel too low for the rows would give a divisor of zero or less: one row per step then.
  long long rows = static_cast<long long>(panelHeight) / label0Height - 3;
  if (rows < 1) {
    rows = 1;
  }
  return CInt(static_cast<double>(label0Top - label1Top) / static_cast<double>(rows));
}

std::vector<TwipPoint> ModuleRowPlaces(TwipPoint row1, int step, int panelHeight, int pasColonne) {
  std::vector<TwipPoint> out{row1};
  for (int i = 2; i <= 26; ++i) {
    TwipPoint p{out.back().left, out.back().top + step};
    if (p.top > panelHeight - step) {
      p = {out.back().left + pasColonne, row1.top};
    }
    out.push_back(p);
  }
  return out;
}

MainWindowArea MainWindowAreaFor(PixelSize working, FrameMargins frame, FrameMargins leastFrame, int menuBar,
                                 std::optional<PixelSize> maximisedClient) {
  // The client area of a window standing in a frame at least leastFrame wide, the working area filled.
  const FrameMargins f{std::max(frame.left, leastFrame.left), std::max(frame.top, leastFrame.top),
                       std::max(frame.right, leastFrame.right), std::max(frame.bottom, leastFrame.bottom)};
  const PixelSize framed{std::max(0, working.width - f.left - f.right),
                         std::max(0, working.height - f.top - f.bottom - menuBar)};
  MainWindowArea a;
  a.inner = framed;
  if (maximisedClient) {
    // Maximised, a window manager may take away the borders it gives the window back when it is
    // restored: the layout keeps to the restored window's client area, so that the window shows
    // whole either way.
    a.inner = {std::max(0, std::min(maximisedClient->width, framed.width)),
               std::max(0, std::min(maximisedClient->height, framed.height))};
  }
  a.minimum = a.inner;
  return a;
}

std::string BandListItem(int i) {
  if (i < 0 || i > 22) {
    return {};
  }
  return PlainNumber(Frequences[static_cast<std::size_t>(22 - i)]) + " Hz";
}

} // namespace orq
