/*
 * Converts between the view parameters in ParRecord and the window's controls: preset angles,
 * scroll-bar values, drag panning, status texts and axis drawing. The angle bars run inverted, so
 * azimuth 70° is bar value 290 and elevation 50° is 40, the start values. The zoom bar holds ten
 * times the zoom.
 */
#include "room3d/core/viewcontrol.h"

#include <algorithm>
#include <cmath>

#include "engine/compat.h"

namespace orq {

namespace {

int RoundedScroll(double v, int lo, int hi) {
  // A non-finite value goes to the bar's low end. nearbyint, under the default rounding mode,
  // rounds halves to even before the clamp.
  if (!std::isfinite(v)) {
    return lo;
  }
  return static_cast<int>(std::clamp(std::nearbyint(v), static_cast<double>(lo), static_cast<double>(hi)));
}

// The azimuth as a whole number of degrees, halves to even like every whole-number conversion;
// beyond a few turns it is no longer a view angle.
long WholeDegrees(float a) {
  // The clamp keeps the conversion to long in range; a non-finite azimuth counts as 0.
  return std::isfinite(a) ? static_cast<long>(std::nearbyint(std::clamp(a, -1.0e6F, 1.0e6F))) : 0;
}

} // namespace

ViewAngles VuePreset(int Index, float Azimuth, float Elevation) {
  switch (Index) {
  case 0:
    return {Azimuth == 90.0F ? 270.0F : 90.0F, 90.0F};
  case 1:
    return {Azimuth == 0.0F ? 180.0F : 0.0F, 90.0F};
  case 2: {
    const long a = WholeDegrees(Azimuth);
    // A plan press moves an azimuth that is a multiple of 90 on by 90 degrees, wrapping 270 to 0;
    // any other azimuth starts at 0.
    return {a % 90 == 0 ? static_cast<float>((a + 90) % 360) : 0.0F, 0.0F};
  }
  case 3: {
    const long a = WholeDegrees(Azimuth);
    // An azimuth 30 past a multiple of 90 moves on by 90, so 300 becomes 30; any other starts at
    // 30. A negative azimuth such as -60 leaves a negative remainder and so starts at 30.
    return {a % 90 == 30 ? static_cast<float>((a + 90) % 360) : 30.0F, 30.0F};
  }
  default:
    return {Azimuth, Elevation};
  }
}

int AzimuthScrollValue(float Azimuth) {
  return RoundedScroll(kAzimuthScrollMax - static_cast<double>(Azimuth), 0, kAzimuthScrollMax);
}

int ElevationScrollValue(float Elevation) {
  return RoundedScroll(kElevationScrollMax - static_cast<double>(Elevation), 0, kElevationScrollMax);
}

int ZoomScrollValue(float Zoom) {
  return RoundedScroll(static_cast<double>(Zoom) * 10.0, kZoomScrollMin, kZoomScrollMax);
}

void PanDrag::Move(ParRecord &Par, double X, double Y, double W, double H) {
  // Zero in lastX or lastY means no position is recorded, which is what Release restores. Moving
  // 10 pixels right on a 500-pixel-wide picture at zoom 1000 lowers PanX by 60.
  if (lastX > 0 && lastY > 0 && W > 0 && H > 0) {
    Par.PanX = static_cast<float>(Par.PanX + (lastX - X) / W * Par.Zoom * 3);
    Par.PanY = static_cast<float>(Par.PanY - (lastY - Y) / H * Par.Zoom * 2);
  }
  lastX = X;
  lastY = Y;
}

std::string ZoomText(float Zoom) {
  // "### ###": the whole number with a blank before its last three digits.
  const float scale = Zoom / 25.0F * 2.0F;
  // Zoom 1000 gives a scale of 80, hence "M = 1 : 80". The clamp keeps llround in range.
  const double v = std::isfinite(scale) ? std::clamp(static_cast<double>(scale), -1.0e15, 1.0e15) : 0.0;
  const long long n = std::llround(v);
  std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  // A scale of zero shows no digits, leaving "M = 1 : ".
  if (digits == "0") {
    digits.clear();
  }
  if (digits.size() > 3) {
    out = digits.substr(0, digits.size() - 3) + " " + digits.substr(digits.size() - 3);
  } else {
    out = " " + digits;
  }
  return std::string("M = 1 :") + (n < 0 ? "-" : "") + out;
}

std::string AzimuthText(float Azimuth) { return "J = " + PlainNumber(Azimuth) + "\u00B0"; }

std::string ElevationText(float Elevation) { return "Y = " + PlainNumber(Elevation) + "\u00B0"; }

std::string PixelText(double X, double Y) { return "x= " + PlainNumber(X) + "\n   ---  y= " + PlainNumber(Y); }

void DessinAxe3d(int Axe, const ParRecord &Par, RoomPainter &painter) {
  const double L = Par.LongAxes;
  Coord3d start;
  Coord3d end;
  long colour = 0;
  const char *letter = "";
  switch (Axe) {
  case 1:
    start = {-L, 0, 0};
    end = {L, 0, 0};
    colour = 12;
    letter = "x";
    break;
  case 2:
    end = {0, L, 0};
    colour = 10;
    letter = "y";
    break;
  case 3:
    end = {0, 0, L};
    colour = 9;
    letter = "z";
    break;
  default:
    return;
  }
  painter.Point3d(colour, start);
  // The negative colour draws the axis from start to end, dotted; the letter is printed after the
  // end point is reached.
  painter.Point3d(-colour, end, true);
  painter.Print(letter);
}

} // namespace orq
