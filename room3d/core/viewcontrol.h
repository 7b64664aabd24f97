// The view of the room picture: the four view presets, the scroll-bar values of the angles and
// the zoom, panning by a mouse drag, the status texts and the three coordinate axes.
#pragma once

#include <string>

#include "room3d/core/painter.h"
#include "room3d/core/scene.h"

namespace orq {

// The scroll bars' ranges and start values.
inline constexpr int kAzimuthScrollMax = 360;  // HScroll2
inline constexpr int kElevationScrollMax = 90; // VScroll2
inline constexpr int kZoomScrollMin = 100;     // VScroll22
inline constexpr int kZoomScrollMax = 32000;
inline constexpr int kAzimuthScrollStart = 290;
inline constexpr int kElevationScrollStart = 40;
inline constexpr int kZoomScrollStart = 10000;

struct ViewAngles {
  float Azimuth = 0;
  float Elevation = 0;
};

// The angles a press of preset Index (0 side, 1 end, 2 plan, 3 perspective) sets from the current
// azimuth; a second press turns the view on. Another index leaves the angles as they are.
ViewAngles VuePreset(int Index, float Azimuth, float Elevation);

// Scroll values of the view parameters, rounded halves to even and held to the bars' ranges.
int AzimuthScrollValue(float Azimuth);
int ElevationScrollValue(float Elevation);
int ZoomScrollValue(float Zoom);
// The view parameters the bars' change steps set.
inline float AzimuthFromScroll(int value) { return static_cast<float>(kAzimuthScrollMax - value); }
inline float ElevationFromScroll(int value) { return static_cast<float>(kElevationScrollMax - value); }
inline float ZoomFromScroll(int value) { return static_cast<float>(value) / 10.0F; }

// The pan state of a left-button drag over a W x H picture: the scene follows the mouse pixel for
// pixel. The first move of a drag only records the position.
struct PanDrag {
  double lastX = 0;
  double lastY = 0;
  void Move(ParRecord &Par, double X, double Y, double W, double H);
  void Release() { lastX = lastY = 0; }
};

// The status texts: "M = 1 : 80" for a zoom of 1000, "J = 70°" and "Y = 50°".
std::string ZoomText(float Zoom);
std::string AzimuthText(float Azimuth);
std::string ElevationText(float Elevation);
// The pixel read-out of a right-button move.
std::string PixelText(double X, double Y);

// One coordinate axis (1 x, 2 y, 3 z) of length Par.LongAxes, dotted, with its letter at its end.
void DessinAxe3d(int Axe, const ParRecord &Par, RoomPainter &painter);

} // namespace orq
