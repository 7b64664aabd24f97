#include "room3d/core/roommaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/compat.h"
#include "engine/palette.h"
#include "engine/parallel.h"
#include "room3d/core/areasurface.h"
#include "room3d/core/levels.h"
#include "room3d/core/projection.h"
#include "room3d/core/viewcontrol.h"

namespace orq {

namespace {

// A cell fill with more points than this lets pending events run between its rows.
constexpr long kPollPoints = 16384;

// One surface of the grid: an area (its rows from the area's parametrisation) or a plane C1..C4.
struct Surface {
  bool area = true;
  TapiRecord t;
  std::array<Coord3d, 4> C{};
  double steps = 1; // fill steps per cell before the picture's bound
};

Coord3d Mix(const Coord3d &P, const Coord3d &Q, double T) {
  return {(1 - T) * P.X + T * Q.X, (1 - T) * P.Y + T * Q.Y, (1 - T) * P.Z + T * Q.Z};
}

Coord3d GridPoint(const Surface &f, int r, int col, int m) {
  if (f.area) {
    const AreaRow row = RangeeTapi3d(f.t, static_cast<float>(r) / static_cast<float>(m));
    float U = static_cast<float>(col) / static_cast<float>(m);
    return PointTapi3d(f.t, U, row.A, row.B);
  }
  const double t = static_cast<double>(r) / m;
  const double s = static_cast<double>(col) / m;
  const Coord3d A = Mix(f.C[0], f.C[1], t);
  const Coord3d B = Mix(f.C[3], f.C[2], t);
  return Mix(B, A, s);
}

std::string Percent(double v) { return PlainNumber(v) + "%"; }

// Fill steps of a side length at the zoom: the side over 0.002 m Zoom, at least 1.
double FillSteps(double length, int m, float Zoom) {
  const double n = length / (0.002 * m * static_cast<double>(Zoom));
  return std::isfinite(n) ? std::clamp(n, 1.0, 1e6) : 1.0;
}

struct Corner {
  Coord3d P;
  std::optional<double> L;
};

// Draws the grid rows of a run and keeps the bounds of the levels met.
class MapDrawer {
public:
  MapDrawer(RoomMapTarget &t, RoomMapHooks &hooks, int m, bool planes)
      : t_(t), hooks_(hooks), m_(m), planes_(planes), ease_(t.s.Par.EaseColour != 0),
        relief_(planes && t.s.Par.Options[6] != 0), prev_(static_cast<std::size_t>(m + 1)),
        cur_(static_cast<std::size_t>(m + 1)) {}

  int lowest = 130;
  int highest = 0;
  std::function<void()> boundsChanged;

  // Row r of surface f with its levels; false when a stop came inside a fill.
  bool drawRow(const Surface &f, int r, const OrderedPieces::Piece &levels) {
    for (int col = 0; col <= m_; ++col) {
      const auto c = static_cast<std::size_t>(col);
      const std::optional<double> L = levels[c];
      cur_[c] = {GridPoint(f, r, col, m_), L};
      track(L);
      if (!L) {
        continue;
      }
      if (planes_ && t_.s.Par.Carefulness == 0) {
        drawPoint(cur_[c].P, MapColour(ease_, t_.NiveauRef3d, L));
      } else if (r > 0 && col > 0 && !fillCell({cur_[c], cur_[c - 1], prev_[c], prev_[c - 1]}, f.steps)) {
        return false;
      }
    }
    std::swap(prev_, cur_);
    return true;
  }

private:
  void track(const std::optional<double> &L) {
    const double v = L.value_or(0);
    bool changed = false;
    if (v < lowest) {
      lowest = static_cast<int>(CLng(v));
      changed = true;
    }
    if (v > highest) {
      highest = static_cast<int>(CLng(v));
      changed = true;
    }
    if (changed && boundsChanged) {
      boundsChanged();
    }
  }

  // A map point is always a point, black included (a colour below 16 is not a palette number here).
  void drawPoint(const Coord3d &P, long colour) {
    std::int32_t sx = 0;
    std::int32_t sy = 0;
    std::int32_t depth = 0;
    PictureBox &pic = t_.picture.pic();
    if (t_.picture.Project(P, sx, sy, depth) && PointDrawn(sx, sy, pic.WidthPx(), pic.HeightPx())) {
      pic.PSet(sx, sy, colour);
    }
  }

  Coord3d raised(const Coord3d &P, double level) const {
    Coord3d Q = P;
    if (relief_) {
      Q.Z += 20 * (level - t_.NiveauRef3d.value_or(level));
    }
    return Q;
  }

  // The cell's corners: this row and column, this row's previous column, the previous row's this
  // and previous column. The fill steps follow the zoom but stay within about twice the cell's
  // size in pixels; a cell wholly off the picture is skipped.
  bool fillCell(const std::array<Corner, 4> &k, double steps) {
    std::array<Coord3d, 4> P{};
    std::array<double, 4> L{};
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      L[i] = k[i].L.value_or(0);
      P[i] = raised(k[i].P, L[i]);
      std::int32_t sx = 0;
      std::int32_t sy = 0;
      std::int32_t depth = 0;
      if (!t_.picture.Project(P[i], sx, sy, depth)) {
        return true;
      }
      minX = i == 0 ? sx : std::min<double>(minX, sx);
      maxX = i == 0 ? sx : std::max<double>(maxX, sx);
      minY = i == 0 ? sy : std::min<double>(minY, sy);
      maxY = i == 0 ? sy : std::max<double>(maxY, sy);
    }
    const PictureBox &pic = t_.picture.pic();
    const double W = pic.WidthPx();
    const double H = pic.HeightPx();
    if (maxX < 0 || maxY < 0 || minX >= W || minY >= H) {
      return true;
    }
    // The size counts only up to a few picture widths: a cell far larger than the picture would
    // otherwise ask for billions of points.
    const double size = std::min(std::max(maxX - minX, maxY - minY), 4 * (W + H));
    const long K = std::max(1L, static_cast<long>(std::min(std::floor(steps), 2 * std::ceil(size))));
    const bool poll = (K + 1) * (K + 1) > kPollPoints && hooks_.keepGoing;
    for (long i = 0; i <= K; ++i) {
      if (poll && !hooks_.keepGoing()) {
        return false;
      }
      const double u = static_cast<double>(i) / static_cast<double>(K);
      for (long j = 0; j <= K; ++j) {
        const double v = static_cast<double>(j) / static_cast<double>(K);
        const std::array<double, 4> w{(1 - u) * (1 - v), (1 - u) * v, u * (1 - v), u * v};
        Coord3d Q{0, 0, 0};
        double level = 0;
        for (std::size_t c = 0; c < 4; ++c) {
          Q.X += w[c] * P[c].X;
          Q.Y += w[c] * P[c].Y;
          Q.Z += w[c] * P[c].Z;
          level += w[c] * L[c];
        }
        long colour = MapColour(ease_, t_.NiveauRef3d, level);
        // With relief the edge towards the previous row shows as a line of another colour.
        if (relief_ && !ease_ && u >= 1) {
          colour ^= 123;
        }
        drawPoint(Q, colour);
      }
    }
    return true;
  }

  RoomMapTarget &t_;
  RoomMapHooks &hooks_;
  int m_;
  bool planes_;
  bool ease_;
  bool relief_;
  std::vector<Corner> prev_;
  std::vector<Corner> cur_;
};

// The run over the surfaces: rows computed ahead on the pool, drawn here in order.
RoomMapResult RunSurfaces(RoomMapTarget &t, RoomMapHooks &hooks, const RoomSound &sound,
                          const std::vector<Surface> &surfaces, int m, MapDrawer &drawer,
                          const std::function<std::string(int surface, int row)> &caption) {
  RoomMapResult res;
  res.ran = true;
  const int perSurface = m + 1;
  res.rows = static_cast<int>(surfaces.size()) * perSurface;
  OrderedPieces run(res.rows, t.compute, [&](int p) {
    const Surface &f = surfaces[static_cast<std::size_t>(p / perSurface)];
    const int r = p % perSurface;
    OrderedPieces::Piece levels(static_cast<std::size_t>(perSurface));
    for (int col = 0; col <= m; ++col) {
      levels[static_cast<std::size_t>(col)] = LevelAt3d(sound, GridPoint(f, r, col, m));
    }
    return levels;
  });
  for (int p = 0; p < res.rows; ++p) {
    const int f = p / perSurface;
    const int r = p % perSurface;
    if (hooks.row && !hooks.row(caption(f, r))) {
      res.stopped = true;
      break;
    }
    const OrderedPieces::Piece levels = run.take();
    if (!drawer.drawRow(surfaces[static_cast<std::size_t>(f)], r, levels)) {
      res.stopped = true;
      break;
    }
    ++res.rowsDrawn;
  }
  res.lowest = drawer.lowest;
  res.highest = drawer.highest;
  return res;
}

void ScaleBox(PictureBox &pic, int L, long colour, long text, const std::string &label) {
  pic.Line(0, L, 4, L + 1, colour, LineShape::FilledBox);
  pic.ForeColor = text;
  pic.PSet(1, L + 0.8, text);
  pic.CurrentX = 1;
  pic.CurrentY = L + 0.8;
  pic.Print(label, false);
}

long EaseTextColour(int L) {
  const bool dark = (L > 50 && L < 64) || (L > 78 && L < 92) || L > 106;
  return dark ? Palette16[0] : Palette16[15];
}

// The relative scale of the planes map: 12 dB either side of the reference.
void RelativeScale(PictureBox &pic, double R) {
  pic.Cls();
  pic.Scale(0, R + 12, 4, R - 12);
  pic.ForeColor = Palette16[12];
  const auto top = static_cast<int>(CLng(R + 12));
  for (auto L = static_cast<int>(CLng(R - 12)); L <= top; ++L) {
    pic.Line(0, L, 4, L + 1, Couleur3d(R, L), LineShape::FilledBox);
    pic.CurrentX = 1;
    pic.CurrentY = L + 0.8;
    pic.Print(std::to_string(CLng(L - R)), false);
  }
}

} // namespace

int MapDivisions(int Carefulness, bool planes) {
  const int c = std::clamp(Carefulness, 0, 2);
  const int m = 20 * c * c * c * c + 3;
  return planes ? m : 2 * m;
}

long MapColour(bool easeColour, std::optional<double> NiveauRef3d, std::optional<double> level) {
  if (easeColour) {
    if (!level) {
      return Palette16[15];
    }
    const double i = RoundEven(*level);
    if (!(i >= 0 && i <= static_cast<double>(EchelleCouleurs.size() - 1))) {
      return Palette16[15];
    }
    return EchelleCouleurs[static_cast<std::size_t>(i)];
  }
  return Couleur3d(NiveauRef3d, level);
}

void DessinEchelle3d(PictureBox &Picture2, bool easeColour, std::optional<double> NiveauRef3d, int lowest,
                     int highest) {
  lowest = std::max(lowest, 0);
  highest = std::min(highest, static_cast<int>(EchelleCouleurs.size()) - 1);
  Picture2.Scale(0, highest + 1, 4, lowest);
  Picture2.ForeColor = Palette16[12];
  for (int L = lowest; L <= highest; ++L) {
    const std::string label = PlainNumber(static_cast<double>(L)) + " ";
    if (easeColour) {
      ScaleBox(Picture2, L, EchelleCouleurs[static_cast<std::size_t>(L)], EaseTextColour(L), label);
    } else {
      ScaleBox(Picture2, L, Couleur3d(NiveauRef3d, L), Palette16[12], label);
    }
  }
}

RoomMapResult CarteTapi3d(RoomMapTarget &t, RoomMapHooks &hooks) {
  Scene &s = t.s;
  int NombreTapi = 0;
  for (int n = 0; n <= kLastTapi; ++n) {
    NombreTapi += s.TapiPresent[n] != 0 ? 1 : 0;
  }
  if (NombreTapi == 0) {
    return {};
  }
  if (hooks.begin) {
    hooks.begin();
  }
  // The sources are frozen before any worker starts; the workers read only this snapshot.
  const RoomSound sound = BuildRoomSound(s, s.Par.Band, t.gainQueue);
  t.NiveauRef3d = LevelAt3d(sound, s.Par.RefPoint);
  t.picture.pic().Cls();
  DessinTapi3d(s, t.picture, t.draw, t.drawState);
  const int m = MapDivisions(s.Par.Carefulness, false);
  std::vector<Surface> surfaces;
  for (int n = 0; n <= kLastTapi; ++n) {
    if (s.TapiPresent[n] == 0) {
      continue;
    }
    TapiRecord &a = s.Tapi[n];
    a.EarLevel = s.Par.EarLevel;
    Surface f;
    f.t = a;
    f.steps = FillSteps(a.Length, m, s.Par.Zoom) + FillSteps(a.FrontWidth, m, s.Par.Zoom);
    surfaces.push_back(f);
  }
  MapDrawer drawer(t, hooks, m, false);
  const double share = 100.0 / NombreTapi;
  auto caption = [&](int f, int r) {
    // The progress base h grows by a rounded share per finished area.
    double h = 0;
    for (int i = 0; i < f; ++i) {
      h = RoundEven(h + share);
    }
    return Percent(Fix(static_cast<double>(r) / m * share) + h);
  };
  RoomMapResult res = RunSurfaces(t, hooks, sound, surfaces, m, drawer, caption);
  DessinEchelle3d(t.Picture2, s.Par.EaseColour != 0, t.NiveauRef3d, res.lowest, res.highest);
  return res;
}

RoomMapResult CartePlans3d(RoomMapTarget &t, RoomMapHooks &hooks) {
  Scene &s = t.s;
  if (hooks.begin) {
    hooks.begin();
  }
  const double L = s.Par.LongAxes;
  const int m = MapDivisions(s.Par.Carefulness, true);
  t.picture.pic().Cls();
  t.picture.Point3d(11, {0, 0, 0});
  const RoomSound sound = BuildRoomSound(s, s.Par.Band, t.gainQueue);
  t.NiveauRef3d = LevelAt3d(sound, s.Par.RefPoint);
  const double n = FillSteps(L, m, s.Par.Zoom);
  DessinAxe3d(2, s.Par, t.picture);
  const bool ease = s.Par.EaseColour != 0;
  // Without a reference there is nothing to scale against: every relative colour is black.
  if (!ease && t.NiveauRef3d) {
    RelativeScale(t.Picture2, *t.NiveauRef3d);
  }
  std::vector<Surface> surfaces;
  const std::array<std::array<Coord3d, 4>, 3> planes{{
      {{{-L, L, 0}, {0, L, 0}, {0, 0, 0}, {-L, 0, 0}}},
      {{{0, L, 0}, {L, L, 0}, {L, 0, 0}, {0, 0, 0}}},
      {{{0, 0, 0}, {0, L, 0}, {0, L, L}, {0, 0, L}}},
  }};
  const std::size_t count = s.Par.Options[6] != 0 ? 2 : 3;
  for (std::size_t j = 0; j < count; ++j) {
    Surface f;
    f.area = false;
    f.C = planes[j];
    f.steps = 2 * n;
    surfaces.push_back(f);
  }
  MapDrawer drawer(t, hooks, m, true);
  drawer.highest = -130;
  if (ease) {
    drawer.boundsChanged = [&] {
      if (drawer.lowest >= 0 && drawer.highest > 2) {
        t.Picture2.Cls();
        DessinEchelle3d(t.Picture2, true, t.NiveauRef3d, drawer.lowest, drawer.highest);
      }
    };
  }
  auto caption = [&](int f, int r) { return Percent(Fix(static_cast<double>(r) / m * 100 * (f + 1) / 3)); };
  return RunSurfaces(t, hooks, sound, surfaces, m, drawer, caption);
}

} // namespace orq
