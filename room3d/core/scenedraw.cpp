/*
 * Draws the room picture: every scene point goes through Project, which uses the scene settings
 * and a cached view, and Point3d, whose colour sign picks plotting a pixel or drawing a line from
 * the pen. DessinTotale is the entry: it repairs the zoom and axis length, clears the picture,
 * notes the reference marker, draws two axes, the audience areas unless option 7 is set, then
 * either the panel stack through a callback or the line arrays. The arrays are depth-sorted in
 * SceneDrawState, which also carries the marker positions, the snap-circle size and the area count
 * for the window.
 */
#include "room3d/core/scenedraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/module1.h"
#include "engine/palette.h"
#include "room3d/core/areasurface.h"
#include "room3d/core/placement.h"
#include "room3d/core/viewcontrol.h"

namespace orq {

// ---- The room picture ----

bool RoomPicture::Project(const Coord3d &P, std::int32_t &sx, std::int32_t &sy, std::int32_t &depth) {
  return Projection3d(Par_, cache_, pic_.WidthPx(), pic_.HeightPx(), P, sx, sy, depth);
}

// Colour 16 and up is a colour value plotted as a pixel; 1..15 plots a palette pixel; -1..-15
// draws a palette line from the pen to the point; 0 and below -15 draw nothing. Points that do not
// project or fall outside the picture are skipped without moving the pen.
void RoomPicture::Point3d(long Colour, const Coord3d &P, std::optional<bool> Dotted) {
  std::int32_t sx = 0;
  std::int32_t sy = 0;
  std::int32_t depth = 0;
  if (!Project(P, sx, sy, depth) || !PointDrawn(sx, sy, pic_.WidthPx(), pic_.HeightPx())) {
    return;
  }
  const double x = sx;
  const double y = sy;
  if (Colour >= 16) {
    pic_.PSet(x, y, Colour);
  } else if (Colour >= 1) {
    pic_.PSet(x, y, Palette16[static_cast<std::size_t>(Colour)]);
  } else if (Colour >= -15) {
    // Dotted only has an effect on lines, and the style goes back to Solid after the line whenever
    // Dotted was given.
    if (Dotted) {
      pic_.Style = *Dotted ? DrawStyle::Dot : DrawStyle::Solid;
    }
    pic_.LineTo(x, y, Palette16[static_cast<std::size_t>(-Colour)]);
    if (Dotted) {
      pic_.Style = DrawStyle::Solid;
    }
  }
}

void RoomPicture::Print(std::string_view text) { pic_.Print(text, false); }

void RoomPicture::DrawWidth(int width) { pic_.DrawWidth = width; }

namespace {

constexpr float kPositive = 3.0518509e-5F; // the system's threshold of a positive value

Coord3d Mix(const Coord3d &P, const Coord3d &Q, double T) {
  return {(1 - T) * P.X + T * Q.X, (1 - T) * P.Y + T * Q.Y, (1 - T) * P.Z + T * Q.Z};
}

// The first point only moves the pen (a pixel plot), the other four are lines; callers repeat the
// first corner as the fifth to close the shape.
void Outline(RoomPicture &picture, long colour, const std::array<const Coord3d *, 5> &pts) {
  picture.Point3d(colour, *pts[0]);
  for (std::size_t i = 1; i < pts.size(); ++i) {
    picture.Point3d(-colour, *pts[i]);
  }
}

// Stores the pen position, which is where the last plotted point left it.
void CentreMarker(RoomPicture &picture, SceneDrawState &st, int n) {
  st.arrayMarkers[static_cast<std::size_t>(n)] = std::array<double, 2>{picture.pic().CurrentX, picture.pic().CurrentY};
}

bool Present(const Scene &s, int n) { return s.EmePresent[n] != 0; }

// Bounds ModuleCount to 0..27, so a bad count cannot index past the point tables.
int Modules(const EmeRecord &e) { return std::clamp<int>(e.ModuleCount, 0, kModuleSlots); }

// Draws each module's axis from point 1 to point 10 in grey; an axis longer than 32767/6 (about
// 5461) gets a dotted white stretch drawn back from point 10 to 70% of the way from point 1.
void DrawAxes(const EmeRecord &e, RoomPicture &picture) {
  for (int m = Modules(e) - 1; m >= 0; --m) {
    const auto &pts = e.RoomPoints[static_cast<std::size_t>(m)];
    picture.Point3d(8, pts[1]);
    picture.Point3d(-8, pts[10]);
    if (Distance3D(pts[1], pts[10]) > 32767.0 / 6.0) {
      picture.Point3d(-15, Mix(pts[1], pts[10], 0.7), true);
    }
  }
}

void DrawSortedArray(RoomContext &r, RoomPicture &picture, const SceneDrawOptions &o, SceneDrawState &st, int i) {
  const EmeRecord &e = r.s.Eme[i];
  PictureBox &pic = picture.pic();
  const int count = Modules(e);
  // The Mark style shows only a marker at point 1 of the first module; DessinFace3d draws no faces
  // in that style.
  if (o.style == SpeakerStyle::Mark) {
    picture.Point3d(13, e.RoomPoints[0][1]);
    picture.Print(std::string("-") + '\x01');
  }
  if (count < 1) {
    return;
  }
  if (e.OffFlag != 0) {
    pic.Style = DrawStyle::Dot;
  }
  bool T = false;
  bool B = false;
  // T and B tell whether the top face of the first module and the bottom face of the last are
  // hidden; they decide the drawing order below.
  DessinFace3d(e, 0, 2, 5, 6, 7, picture, o.style, T);
  DessinFace3d(e, count - 1, 4, 3, 8, 9, picture, o.style, B);
  if (e.Model1.Type == 0) {
    for (int j = 0; j < count; ++j) {
      // When the bottom face is hidden the modules are drawn from last to first, so the nearer
      // ones are painted over the farther ones.
      const int m = B ? count - 1 - j : j;
      bool h = false;
      DessinFace3d(e, m, 2, 3, 4, 5, picture, o.style, h);
      DessinFace3d(e, m, 2, 7, 8, 3, picture, o.style, h);
      DessinFace3d(e, m, 8, 7, 6, 9, picture, o.style, h);
      DessinFace3d(e, m, 6, 5, 4, 9, picture, o.style, h);
      // Inner end faces are drawn only when exactly one of the two outer end faces is visible.
      if (T != B) {
        DessinFace3d(e, m, 2, 5, 6, 7, picture, o.style, h);
        DessinFace3d(e, m, 4, 3, 8, 9, picture, o.style, h);
      }
    }
  }
  if (o.showAxy || i == r.sel.CurrentEme) {
    DrawAxes(e, picture);
  }
  pic.Style = DrawStyle::Solid;
  picture.Point3d(10, e.Pos);
  CentreMarker(picture, st, i);
}

// Bubble sort of OrdreEme by ascending depth key; equal keys keep their order, and the order left
// by the previous picture is the starting point.
void SortOrder(SceneDrawState &st) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (std::size_t j = 1; j < st.OrdreEme.size(); ++j) {
      const auto a = static_cast<std::size_t>(st.OrdreEme[j - 1]);
      const auto b = static_cast<std::size_t>(st.OrdreEme[j]);
      if (st.ProfondeurEme[a] > st.ProfondeurEme[b]) {
        std::swap(st.OrdreEme[j - 1], st.OrdreEme[j]);
        swapped = true;
      }
    }
  }
}

} // namespace

// The grey brightness comes from the logarithms of the face area and the zoom, bounded between 5
// and 254; a non-finite value, such as from a zero area, gives 5. The grey is packed with the same
// byte in each channel: 125 gives 125 + 32000 + 8192000.
long FaceGrey(std::int64_t C, float Zoom) {
  const double v = 25.0 * (static_cast<double>(Log10(std::abs(static_cast<double>(C)))) +
                           2.0 * static_cast<double>(Log10(std::abs(static_cast<double>(Zoom)))));
  const double g = ClampValue(5, std::isfinite(v) ? std::trunc(v) : 5, 254);
  const long gi = static_cast<long>(g);
  return gi + 256 * gi + 65536 * gi;
}

void DessinFace3d(const EmeRecord &e, int m, int p1, int p2, int p3, int p4, RoomPicture &picture, SpeakerStyle style,
                  bool &hidden) {
  // These early returns leave hidden as the caller set it.
  if (m < 0 || m >= kModuleSlots || style == SpeakerStyle::Mark) {
    return;
  }
  hidden = false;
  const auto &pts = e.RoomPoints[static_cast<std::size_t>(m)];
  const std::array<int, 4> idx{p1, p2, p3, p4};
  std::array<std::int64_t, 4> x{};
  std::array<std::int64_t, 4> y{};
  for (std::size_t k = 0; k < idx.size(); ++k) {
    std::int32_t sx = 0;
    std::int32_t sy = 0;
    std::int32_t depth = 0;
    if (!picture.Project(pts[static_cast<std::size_t>(idx[k])], sx, sy, depth)) {
      hidden = true;
      return;
    }
    x[k] = sx;
    y[k] = sy;
  }
  // Twice the signed area of the first three corners, in 64 bits: no overflow far off the picture.
  const std::int64_t C = (y[1] - y[2]) * x[0] + x[1] * (y[2] - y[0]) + (y[0] - y[1]) * x[2];
  // Only a negative area, one winding direction on the screen, is drawn; zero (a face seen
  // edge-on) and positive count as hidden.
  if (C >= 0) {
    hidden = true;
    return;
  }
  const std::array<const Coord3d *, 5> outline{&pts[static_cast<std::size_t>(p1)], &pts[static_cast<std::size_t>(p2)],
                                               &pts[static_cast<std::size_t>(p3)], &pts[static_cast<std::size_t>(p4)],
                                               &pts[static_cast<std::size_t>(p1)]};
  // Grey style shades by area and zoom; the other styles fill with palette colour 15.
  const long fill = style == SpeakerStyle::Grey ? FaceGrey(C, picture.Par().Zoom) : Palette16[15];
  PictureBox &pic = picture.pic();
  // Order of strokes: a wide colour 2 outline, the fill, a wide colour 15 outline over it, then a
  // thin colour 1 outline.
  picture.DrawWidth(2);
  Outline(picture, 2, outline);
  // The face is filled as the projected quadrilateral, clipped to the picture: a corner far off
  // the picture cannot open the border and let the fill run over the rest of the drawing.
  std::vector<PictureBox::PolygonPoint> poly;
  for (std::size_t k = 0; k < 4; ++k) {
    poly.push_back({static_cast<double>(x[k]), static_cast<double>(y[k])});
  }
  pic.FilledPolygon(poly, fill);
  Outline(picture, 15, outline);
  picture.DrawWidth(1);
  Outline(picture, 1, outline);
}

// Example: RadiusTogether 100, Zoom 1000, a 600 by 400 picture gives w = 0.1 * 600 / 3 * 2 = 40
// and h = 0.1 * 400 / 2 * 2 = 40. Each size is capped at 32767; no size without a positive radius
// and zoom.
std::optional<std::array<int, 2>> SnapCircleSize(const ParRecord &Par, int W, int H) {
  if (Par.RadiusTogether <= 0 || !(Par.Zoom > kPositive)) {
    return std::nullopt;
  }
  const double w = Par.RadiusTogether / static_cast<double>(Par.Zoom) * W / 3 * 2;
  const double h = Par.RadiusTogether / static_cast<double>(Par.Zoom) * H / 2 * 2;
  constexpr double kMax = 32767;
  return std::array<int, 2>{static_cast<int>(std::nearbyint(std::min(w, kMax))),
                            static_cast<int>(std::nearbyint(std::min(h, kMax)))};
}

void DessinGrilleTapi(Scene &s, int n, RoomPicture &picture) {
  TapiRecord &t = s.Tapi[n];
  // Writes the scene's ear level into the area record before its rows are computed.
  t.EarLevel = s.Par.EarLevel;
  // Sixteen rows at parameters 0, 1/15, ... 1; the first and last rows are drawn solid, the inner
  // ones dotted.
  for (int r = 0; r <= 15; ++r) {
    const AreaRow row = RangeeTapi3d(t, static_cast<float>(r) / 15.0F);
    const bool dotted = r > 0 && r < 15;
    if (t.Excentr == 0) {
      picture.Point3d(12, row.B);
      picture.Point3d(-12, row.A, dotted);
    }
    picture.Point3d(11, row.A);
    for (int k = 0; k <= 15; ++k) {
      float U = static_cast<float>(k) / 15.0F;
      picture.Point3d(-13, PointTapi3d(t, U, row.A, row.B), dotted);
    }
    picture.Point3d(-13, row.B, dotted);
    // Between rows, each of the sixteen points is joined to the matching point of the next row,
    // dotted except at the two edges.
    if (r < 15) {
      const AreaRow next = RangeeTapi3d(t, static_cast<float>(r + 1) / 15.0F);
      for (int k = 0; k <= 15; ++k) {
        float U = static_cast<float>(k) / 15.0F;
        picture.Point3d(13, PointTapi3d(t, U, row.A, row.B));
        U = static_cast<float>(k) / 15.0F;
        picture.Point3d(-13, PointTapi3d(t, U, next.A, next.B), k > 0 && k < 15);
      }
    }
  }
}

void DessinTapi3d(Scene &s, RoomPicture &picture, const SceneDrawOptions &o, SceneDrawState &st) {
  st.snapCircle = SnapCircleSize(s.Par, picture.pic().WidthPx(), picture.pic().HeightPx());
  st.NombreTapi = 0;
  for (int n = 0; n <= kLastTapi; ++n) {
    if (s.TapiPresent[n] == 0) {
      continue;
    }
    ++st.NombreTapi;
    TapiRecord &t = s.Tapi[n];
    // The grid is drawn for eccentric areas or when ear shading is asked for; every present area
    // gets its floor outline (corners 4, 1, 2, 3) and ear-level outline, joined at each corner.
    if (t.Excentr != 0 || o.shadingEar) {
      DessinGrilleTapi(s, n, picture);
    }
    Outline(picture, 13, {&t.Pt[4], &t.Pt[1], &t.Pt[2], &t.Pt[3], &t.Pt[4]});
    Outline(picture, 12, {&t.PtEar[4], &t.PtEar[1], &t.PtEar[2], &t.PtEar[3], &t.PtEar[4]});
    for (std::size_t k = 1; k <= 4; ++k) {
      picture.Point3d(11, t.Pt[k]);
      picture.Point3d(-11, t.PtEar[k]);
    }
    picture.DrawWidth(1);
  }
  st.refMarkerVisible = s.Par.EaseColour == 0;
}

void DessinEme3d(RoomContext &r, RoomPicture &picture, const SceneDrawOptions &o, SceneDrawState &st) {
  Scene &s = r.s;
  PictureBox &pic = picture.pic();
  st.arrayMarkers.fill(std::nullopt);
  // With zero elevation only the two end faces of the first module are drawn, unsorted and without
  // recomputing the room points.
  if (s.Par.Elevation == 0) {
    for (int n = 0; n <= kLastEme; ++n) {
      const EmeRecord &e = s.Eme[n];
      if (!Present(s, n) || e.ModuleCount < 1) {
        continue;
      }
      if (e.OffFlag != 0) {
        pic.Style = DrawStyle::Dot;
      }
      bool hidden = false;
      DessinFace3d(e, 0, 2, 5, 6, 7, picture, o.style, hidden);
      DessinFace3d(e, 0, 4, 3, 8, 9, picture, o.style, hidden);
      pic.Style = DrawStyle::Solid;
      picture.Point3d(10, e.Pos);
      CentreMarker(picture, st, n);
    }
    picture.DrawWidth(1);
    return;
  }
  // A zero at entry 16 marks an order never set up: the 18 entries are 0..16 for the arrays and 17
  // for the third axis.
  if (st.OrdreEme[16] == 0) {
    for (int i = 0; i < 18; ++i) {
      st.OrdreEme[static_cast<std::size_t>(i)] = i;
    }
  }
  for (int i = 0; i <= kLastEme; ++i) {
    // Absent slots, empty arrays and positions that do not project get key 32767 and sort to the
    // end.
    std::int32_t key = 32767;
    if (Present(s, i)) {
      // Recomputes the array's room points before its position is projected and its faces drawn.
      EmeDansLespace(r, i);
      if (s.Eme[i].ModuleCount >= 1) {
        std::int32_t sx = 0;
        std::int32_t sy = 0;
        if (!picture.Project(s.Eme[i].Pos, sx, sy, key)) {
          key = 32767;
        }
      }
    }
    st.ProfondeurEme[static_cast<std::size_t>(i)] = key;
  }
  // Key 0 for the third axis places it among the arrays by depth.
  st.ProfondeurEme[17] = 0;
  SortOrder(st);
  for (const int entry : st.OrdreEme) {
    if (entry == 17) {
      DessinAxe3d(3, s.Par, picture);
      continue;
    }
    if (Present(s, entry)) {
      DrawSortedArray(r, picture, o, st, entry);
    }
  }
  picture.DrawWidth(1);
}

void DessinTotale(RoomContext &r, RoomPicture &picture, const SceneDrawOptions &o, SceneDrawState &st) {
  ParRecord &Par = r.s.Par;
  // Zoom and axis length are repaired in the scene itself; a NaN zoom also fails the test and
  // becomes 1000.
  if (!(Par.Zoom > kPositive)) {
    Par.Zoom = 1000;
  }
  if (Par.LongAxes <= 0) {
    Par.LongAxes = 1000;
  }
  PictureBox &pic = picture.pic();
  pic.Style = DrawStyle::Solid;
  pic.DrawWidth = 1;
  pic.Cls();
  std::int32_t sx = 0;
  std::int32_t sy = 0;
  std::int32_t depth = 0;
  st.refMarker.reset();
  if (picture.Project(Par.RefPoint, sx, sy, depth)) {
    st.refMarker = std::array<std::int32_t, 2>{sx, sy};
  }
  DessinAxe3d(1, Par, picture);
  DessinAxe3d(2, Par, picture);
  if (Par.Options[7] == 0) {
    DessinTapi3d(r.s, picture, o, st);
  }
  // With option 5 set the panel stack replaces the arrays, so no array markers are left from a
  // previous picture.
  if (Par.Options[5] != 0) {
    DessinAxe3d(3, Par, picture);
    st.arrayMarkers.fill(std::nullopt);
    if (o.drawStack) {
      o.drawStack();
    }
  } else {
    DessinEme3d(r, picture, o, st);
  }
  if (o.placeAreaMarkers) {
    o.placeAreaMarkers();
  }
}

} // namespace orq
