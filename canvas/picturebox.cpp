/*
 * Keeps the user scale, the current position and the drawing properties. Each public drawing call
 * forwards to a virtual draw method and then moves CurrentX and CurrentY. Positions map to pixels
 * linearly, from the origin (scaleLeft_, scaleTop_) and the extent (scaleWidth_, scaleHeight_)
 * onto widthPx_ by heightPx_. pixelScale_ records whether the default pixel scale is in force,
 * which Resize follows.
 */
#include "canvas/picturebox.h"

#include <algorithm>
#include <cmath>

namespace orq {

PictureBox::PictureBox(int widthPx, int heightPx)
    : widthPx_(std::max(0, widthPx)), heightPx_(std::max(0, heightPx)), scaleWidth_(widthPx_), scaleHeight_(heightPx_) {
}

void PictureBox::Resize(int widthPx, int heightPx) {
  widthPx_ = std::max(0, widthPx);
  heightPx_ = std::max(0, heightPx);
  // A user scale keeps its corners across a resize, so its units stretch; the pixel scale grows
  // with the surface.
  if (pixelScale_) {
    scaleWidth_ = widthPx_;
    scaleHeight_ = heightPx_;
  }
  // Called after the size is stored, so the subclass reads the new WidthPx and HeightPx.
  resized();
}

void PictureBox::Scale(double x1, double y1, double x2, double y2) {
  // A scale without extent would divide by zero in every conversion: keep the previous one.
  if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) || x1 == x2 || y1 == y2) {
    return;
  }
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
  pixelScale_ = false;
}

void PictureBox::ScaleReset() {
  scaleLeft_ = 0;
  scaleTop_ = 0;
  scaleWidth_ = widthPx_;
  scaleHeight_ = heightPx_;
  pixelScale_ = true;
}

// For example, Scale(0, 0, 10, 10) on 100 pixels maps x 2.5 to pixel 25. A negative scaleWidth_
// flips the axis.
double PictureBox::ToPixelX(double x) const { return scaleWidth_ == 0 ? 0 : (x - scaleLeft_) * widthPx_ / scaleWidth_; }
double PictureBox::ToPixelY(double y) const {
  return scaleHeight_ == 0 ? 0 : (y - scaleTop_) * heightPx_ / scaleHeight_;
}
double PictureBox::FromPixelX(double px) const {
  return widthPx_ == 0 ? scaleLeft_ : scaleLeft_ + px * scaleWidth_ / widthPx_;
}
double PictureBox::FromPixelY(double py) const {
  return heightPx_ == 0 ? scaleTop_ : scaleTop_ + py * scaleHeight_ / heightPx_;
}
// The absolute value keeps lengths positive on an axis that runs backwards.
double PictureBox::UnitsPerPixelX() const { return widthPx_ == 0 ? 1.0 : std::abs(scaleWidth_) / widthPx_; }
double PictureBox::UnitsPerPixelY() const { return heightPx_ == 0 ? 1.0 : std::abs(scaleHeight_) / heightPx_; }

void PictureBox::Print(std::string_view text, bool lineAdvance) {
  // The text is drawn at the current position before the position moves.
  drawText(text, CurrentX, CurrentY);
  if (lineAdvance) {
    CurrentX = scaleLeft_;
    // The line advance follows the direction of the y axis.
    const double h = TextHeight(text);
    CurrentY += scaleHeight_ < 0 ? -h : h;
  } else {
    const double w = TextWidth(text);
    CurrentX += scaleWidth_ < 0 ? -w : w;
  }
}

void PictureBox::PSet(double x, double y, std::optional<Colour> colour) {
  drawPoint(x, y, colour.value_or(ForeColor));
  CurrentX = x;
  CurrentY = y;
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::optional<Colour> colour, LineShape shape) {
  drawLine(x1, y1, x2, y2, colour.value_or(ForeColor), shape);
  CurrentX = x2;
  CurrentY = y2;
}

void PictureBox::LineTo(double x2, double y2, std::optional<Colour> colour, LineShape shape) {
  // Line updates the current position, so repeated LineTo calls draw a connected path.
  Line(CurrentX, CurrentY, x2, y2, colour, shape);
}

void PictureBox::Circle(double x, double y, double radius, std::optional<Colour> colour, std::optional<double> start,
                        std::optional<double> end, double aspect) {
  drawCircle(x, y, radius, colour.value_or(ForeColor), start, end, aspect);
  CurrentX = x;
  CurrentY = y;
}

void PictureBox::Cls() {
  clear();
  CurrentX = scaleLeft_;
  CurrentY = scaleTop_;
}

void PrintLabel(PictureBox &pic, const LabelText &lbl) {
  pic.CurrentX = lbl.Left;
  pic.CurrentY = lbl.Top;
  pic.Print(lbl.Caption, false);
}

void PictureBox::FilledPolygon(const std::vector<PolygonPoint> &points, Colour fill) {
  // Fewer than 3 points draw nothing.
  if (points.size() >= 3) {
    drawPolygon(points, fill);
  }
}

void FloodFillArea(PictureBox &target, int x, int y, Colour fillColour, Colour borderColour) {
  target.FloodFill(x, y, fillColour, borderColour);
}

} // namespace orq
