/*
 * Handles the mouse tools of the section view by changing the shared SectionOverlay. The Draw tool
 * toggles marker A and drags marker B. The SPL tool drags a line to lay evenly spaced level
 * labels, or clicks to drop one label at the cursor. Levels come in one batch through the
 * context's levels callback. Release results ask the caller for a context menu or a frequency
 * response. Free helpers project a point onto a listening plane, move a plane onto segment AB and
 * give that segment's angle.
 */
#include "views/core/sectiontools.h"

#include <cmath>

#include "engine/compat.h"
#include "engine/module1.h"
#include "views/core/viewformat.h"

namespace orq {

namespace {

double distance(const PointYZ &a, double y, double z) { return std::hypot(a.Y - y, a.Z - z); }

std::string levelText(std::optional<double> L, double offset) { return FormatWhole(L.value_or(0) - offset); }

// In relative mode, labels are offset by the level at the reference point. Absolute mode or no
// callback gives 0.
double referenceOffset(ToolContext &c) {
  if (c.absolute || !c.levels) {
    return 0;
  }
  return c.levels({{c.PointRef.Y, c.PointRef.Z}})[0].value_or(0);
}

} // namespace

void TrackCursor(SectionOverlay &o, double y, double z) {
  // While A is shown the cursor position freezes, so the read-out can show A.
  if (!o.AShown) {
    o.CurseurY = y;
    o.CurseurZ = z;
  }
}

ToolResult DrawTool::press(ToolContext &c, MouseButton b, double y, double z) {
  SectionOverlay &o = c.o;
  if (b != MouseButton::Left) {
    return {};
  }
  // Each left press toggles A and always drops B and the AB line.
  if (!o.AShown) {
    o.A = {y, z};
    o.AShown = true;
  } else {
    o.AShown = false;
  }
  o.BShown = false;
  o.LineABShown = false;
  ToolResult r;
  r.clearStatus = true;
  return r;
}

ToolResult DrawTool::move(ToolContext &c, bool leftHeld, double y, double z) {
  SectionOverlay &o = c.o;
  if (leftHeld && o.AShown) {
    // A drag within 1/140 of the view width of A hides B.
    if (distance(o.A, y, z) <= c.LargeurVue / 140) {
      o.LineABShown = false;
      o.BShown = false;
      o.LinePShown = false;
    } else {
      o.B = {y, z};
      o.BShown = true;
      o.LineABShown = true;
    }
  }
  TrackCursor(o, y, z);
  return {};
}

ToolResult DrawTool::release(ToolContext &c, MouseButton, double, double) {
  ToolResult r;
  if (c.o.AShown) {
    // The menu is the line menu when B exists, the point menu when only A does, and none without
    // A.
    r.request = c.o.BShown ? ToolRequest::LineContext : ToolRequest::PointContext;
  }
  r.clearStatus = true;
  return r;
}

ToolResult SplTool::press(ToolContext &c, MouseButton b, double y, double z) {
  if (b == MouseButton::Left) {
    c.o.DragStart = {y, z};
    c.o.LinePShown = false;
  }
  return {};
}

ToolResult SplTool::move(ToolContext &c, bool leftHeld, double y, double z) {
  SectionOverlay &o = c.o;
  if (leftHeld) {
    o.LineP1 = o.DragStart;
    o.LineP2 = {y, z};
    const double w = c.LargeurVue / 140;
    // The line shows only once the drag leaves a square of 1/140 of the view width around its
    // start.
    o.LinePShown = std::abs(y - o.DragStart.Y) > w || std::abs(z - o.DragStart.Z) > w;
  }
  TrackCursor(o, y, z);
  return {};
}

ToolResult SplTool::release(ToolContext &c, MouseButton, double y, double z) {
  SectionOverlay &o = c.o;
  ToolResult r;
  if (!c.levels) {
    o.LinePShown = false;
    return r;
  }
  const double offset = referenceOffset(c);
  if (o.LinePShown) {
    const double D = distance(o.DragStart, y, z);
    // Labels from the previous line are hidden before new ones are laid.
    const auto last = static_cast<int>(ClampValue(0, o.NbEtiquettesLigne, kSplLabels - 1));
    for (int k = 0; k <= last; ++k) {
      o.SPL[static_cast<std::size_t>(k)].Visible = false;
    }
    // Thirty labels per view width: dragging a third of the width gives 10 intervals, so 11
    // points.
    o.NbEtiquettesLigne = ClampValue(1, D / c.LargeurVue * 30, kSplLabels - 1);
    const double N = o.NbEtiquettesLigne;
    std::vector<PointXY> points;
    std::vector<int> index;
    for (int k = 0; k <= static_cast<int>(std::floor(N)); ++k) {
      // f runs from the release point (0) towards the drag start (1). With a fractional N such as
      // 2.5, f takes 0, 0.4 and 0.8, and the start itself gets no label.
      const double f = k / N;
      points.push_back({(f * o.DragStart.Y) + ((1 - f) * y), (f * o.DragStart.Z) + ((1 - f) * z)});
      index.push_back(static_cast<int>(CLng(N * f)));
    }
    const std::vector<std::optional<double>> L = c.levels(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
      SplLabel &label = o.SPL[static_cast<std::size_t>(std::clamp(index[i], 0, kSplLabels - 1))];
      label.Left = points[i].X;
      label.Top = points[i].Y;
      // A point out of range still shows its label, with an empty caption.
      label.Caption = L[i] ? levelText(L[i], offset) : std::string();
      label.Visible = true;
    }
  } else if (o.CurseurY) {
    const std::optional<double> L = c.levels({{*o.CurseurY, o.CurseurZ}})[0];
    // Click labels use the slots downwards from the counter and stop once it reaches 1. A point
    // out of range uses no slot.
    if (L && o.CompteurEtiquettes > 1) {
      --o.CompteurEtiquettes;
      SplLabel &label = o.SPL[static_cast<std::size_t>(o.CompteurEtiquettes)];
      label.Left = *o.CurseurY + o.Shape2Width;
      label.Top = o.CurseurZ;
      label.Caption = levelText(L, offset);
      label.Visible = true;
      if (c.graf) {
        r.request = ToolRequest::FrequencyResponse;
        r.at = {*o.CurseurY, o.CurseurZ};
      }
    }
  }
  o.LinePShown = false;
  return r;
}

std::optional<PointYZ> PointOnPlane(const Project &p, const PointYZ &A) {
  const auto y = static_cast<float>(A.Y);
  for (int i = 0; i <= 6; ++i) {
    const Tribune &t = p.Tribunes[static_cast<std::size_t>(i)];
    // Only planes with Xa ≤ Xb can contain the point, compared in single precision. The first
    // active one found decides.
    if (!p.TribuneActive[i] || !(static_cast<float>(t.Xa) <= y && y <= static_cast<float>(t.Xb))) {
      continue;
    }
    // A plane of near-zero width returns nothing rather than trying the later planes.
    if (std::abs(t.Xb - t.Xa) < 1.0 / 32767) {
      return std::nullopt;
    }
    return PointYZ{A.Y, t.Ya + ((A.Y - t.Xa) / (t.Xb - t.Xa) * (t.Yb - t.Ya)) + p.HauteurOreilles};
  }
  return std::nullopt;
}

bool MoveTribune(Project &p, int Index, const SectionOverlay &o) {
  if (!o.LineABShown || Index < 0 || Index > 6) {
    return false;
  }
  // Coordinates are stored at single precision.
  const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  p.Tribunes[static_cast<std::size_t>(Index)] = {single(o.A.Y), single(o.A.Z), single(o.B.Y), single(o.B.Z)};
  p.TribuneActive[Index] = true;
  return true;
}

// This is the negative of the read-out's 270 - angle, rounded to one decimal.
double AngleFromLine(const PointYZ &A, const PointYZ &B) { return Round(AngleDeg(A.Y - B.Y, A.Z - B.Z) - 270, 1); }

} // namespace orq
