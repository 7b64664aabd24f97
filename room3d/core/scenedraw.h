// The room picture: Point3d over a picture box in pixels, and the drawing of the whole scene
// (areas, arrays as shaded boxes in painter's order, axes) into it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "canvas/picturebox.h"
#include "room3d/core/painter.h"
#include "room3d/core/projection.h"
#include "room3d/core/roomcontext.h"
#include "room3d/core/scene.h"

namespace orq {

// Draws room points into a picture box whose scale is its pixels.
class RoomPicture : public RoomPainter {
public:
  RoomPicture(PictureBox &pic, const ParRecord &Par, ProjectionCache &cache) : pic_(pic), Par_(Par), cache_(cache) {}

  // Colour 16 or more: a point in that RGB colour; 1..15: a point in that palette colour; 0..-15:
  // a line from the drawing position in palette colour -Colour. A point off the drawable range is
  // skipped and leaves the drawing position where it was.
  void Point3d(long Colour, const Coord3d &P, std::optional<bool> Dotted = std::nullopt) override;
  void Print(std::string_view text) override;
  void DrawWidth(int width) override;

  // The pixel and depth of P; false when the zoom is not usable.
  bool Project(const Coord3d &P, std::int32_t &sx, std::int32_t &sy, std::int32_t &depth);
  PictureBox &pic() { return pic_; }
  const ParRecord &Par() const { return Par_; }

private:
  PictureBox &pic_;
  const ParRecord &Par_;
  ProjectionCache &cache_;
};

// How the arrays are drawn ("Style loudspeaker").
enum class SpeakerStyle { Mark = 0, Blank = 1, Grey = 2 };

// What the drawing reads from the window's boxes.
struct SceneDrawOptions {
  SpeakerStyle style = SpeakerStyle::Blank;
  bool shadingEar = false; // "Shading Ear"
  bool showAxy = false;    // "Show axy"
  // The panel stack and the areas' edit markers, drawn by their own parts when given.
  std::function<void()> drawStack;
  std::function<void()> placeAreaMarkers;
};

// The painter's order kept between redraws, and what the last drawing left for the window.
struct SceneDrawState {
  std::array<int, 18> OrdreEme{};
  std::array<std::int32_t, 18> ProfondeurEme{};
  int NombreTapi = 0;
  // Where each array's marker is centred, in pixels; empty for an array not drawn this time.
  std::array<std::optional<std::array<double, 2>>, kLastEme + 1> arrayMarkers{};
  // The reference-point marker's centre, and whether it is shown.
  std::optional<std::array<std::int32_t, 2>> refMarker;
  bool refMarkerVisible = true;
  // Width and height of the snap circles in pixels; empty when the radius draws no circle.
  std::optional<std::array<int, 2>> snapCircle;
};

// The whole redraw: a usable zoom and axis length, the picture cleared, the reference marker, the
// x and y axes, the areas (unless "Plane coordinates"), then the stack with the z axis ("Source
// Wafers") or the arrays, then the areas' edit markers.
void DessinTotale(RoomContext &r, RoomPicture &picture, const SceneDrawOptions &o, SceneDrawState &st);

// All present areas: outlines at floor and ear level, posts, and the grid of a cambered or
// shaded area.
void DessinTapi3d(Scene &s, RoomPicture &picture, const SceneDrawOptions &o, SceneDrawState &st);
// Area n as a 16 x 16 grid; its ear level becomes the scene's.
void DessinGrilleTapi(Scene &s, int n, RoomPicture &picture);

// All present arrays: in plan only the first module's top and bottom, otherwise every array in
// painter's order (far first) with the vertical axis among them.
void DessinEme3d(RoomContext &r, RoomPicture &picture, const SceneDrawOptions &o, SceneDrawState &st);

// One face through points p1..p4 of module m of array n: drawn filled when it is turned to the
// viewer, else reported hidden. "Mark" draws no face and leaves hidden as it was.
void DessinFace3d(const EmeRecord &e, int m, int p1, int p2, int p3, int p4, RoomPicture &picture, SpeakerStyle style,
                  bool &hidden);

// The grey of a face: lighter the more of its area it shows, whatever the zoom.
long FaceGrey(std::int64_t C, float Zoom);

// The snap circles' size in pixels for the radius at the zoom; empty for a radius of 0 or less.
std::optional<std::array<int, 2>> SnapCircleSize(const ParRecord &Par, int W, int H);

} // namespace orq
