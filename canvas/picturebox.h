// The picture box: an immediate-mode drawing surface with a user scale, a current position and
// the drawing properties every view sets before it draws. The public calls keep the current
// position and the properties; the drawing itself is left to the surface behind it (an image,
// or a recorder in tests).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace orq {

// A colour as the program stores it: red + 256 x green + 65536 x blue.
using Colour = long;

constexpr Colour RGB(int r, int g, int b) { return r + 256L * g + 65536L * b; }
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr Colour kBlack = 0;
inline constexpr Colour kWhite = RGB(255, 255, 255);

enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6 };

// How a pen combines with what is already drawn.
enum class DrawMode { Invert = 6, Xor = 7, CopyPen = 13 };

enum class FillStyle {
  Solid = 0,
  Transparent = 1,
  HorizontalLine = 2,
  VerticalLine = 3,
  UpwardDiagonal = 4,
  DownwardDiagonal = 5,
  Cross = 6,
  DiagonalCross = 7
};

// What a Line call draws between its two corners.
enum class LineShape { Line, Box, FilledBox };

// A label that stands over a picture: its place in the picture's scale and its caption.
struct LabelText {
  double Left = 0;
  double Top = 0;
  std::string Caption;
};

class PictureBox {
public:
  PictureBox(int widthPx, int heightPx);
  virtual ~PictureBox() = default;
  PictureBox(const PictureBox &) = delete;
  PictureBox &operator=(const PictureBox &) = delete;

  // Size of the surface in device pixels.
  int WidthPx() const { return widthPx_; }
  int HeightPx() const { return heightPx_; }
  // A new size keeps what is drawn where it still fits; the scale keeps its corners.
  void Resize(int widthPx, int heightPx);

  // User scale: (x1, y1) is the top left corner, (x2, y2) the bottom right; either axis may
  // point either way. ScaleReset returns to pixels with (0, 0) at the top left.
  void Scale(double x1, double y1, double x2, double y2);
  void ScaleReset();
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }

  // Conversions between the user scale and device pixels (fractional).
  double ToPixelX(double x) const;
  double ToPixelY(double y) const;
  double FromPixelX(double px) const;
  double FromPixelY(double py) const;
  // Lengths along each axis, in user units, of one pixel (always positive).
  double UnitsPerPixelX() const;
  double UnitsPerPixelY() const;

  double CurrentX = 0;
  double CurrentY = 0;
  int DrawWidth = 1;
  DrawStyle Style = DrawStyle::Solid;
  DrawMode Mode = DrawMode::CopyPen;
  FillStyle Fill = FillStyle::Transparent;
  Colour FillColor = kBlack;
  Colour ForeColor = kBlack;
  Colour BackColor = kWhite;
  bool FontTransparent = true;
  std::string FontName;
  double FontSize = 8.25;
  bool FontBold = false;

  // Prints text with its top left corner at the current position. With a line advance the
  // position moves to the left edge of the next line, without it to the end of the text.
  void Print(std::string_view text, bool lineAdvance = true);
  // Sets one pixel and moves the current position there.
  void PSet(double x, double y, std::optional<Colour> colour = std::nullopt);
  // A line, a box or a filled box between two corners; the current position moves to (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<Colour> colour = std::nullopt,
            LineShape shape = LineShape::Line);
  // The same from the current position.
  void LineTo(double x2, double y2, std::optional<Colour> colour = std::nullopt, LineShape shape = LineShape::Line);
  // A circle or ellipse, or an arc between two angles (radians, counter-clockwise from the right);
  // a negative angle also draws the radius to that end (a pie). The radius is measured along x;
  // aspect is height over width. The current position moves to the centre.
  void Circle(double x, double y, double radius, std::optional<Colour> colour = std::nullopt,
              std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
              double aspect = 1.0);
  // Clears to the back colour and the background picture; the current position goes to the
  // top left corner of the scale.
  void Cls();
  // A polygon through the points (user scale) filled with one colour, without an outline, and
  // clipped to the surface. The current position stays.
  struct PolygonPoint {
    double x = 0;
    double y = 0;
  };
  void FilledPolygon(const std::vector<PolygonPoint> &points, Colour fill);

  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextHeight(std::string_view text) const = 0;
  // The colour of the pixel under (x, y), or -1 outside the surface.
  virtual Colour Point(double x, double y) const = 0;
  // Fills the region around device pixel (px, py) bounded by pixels of the border colour.
  virtual void FloodFill(int px, int py, Colour fill, Colour border) = 0;
  virtual Status SavePicture(const std::string &path) const = 0;
  virtual void CopyToClipboard() const = 0;

protected:
  virtual void resized() = 0;
  virtual void drawText(std::string_view text, double x, double y) = 0;
  virtual void drawPoint(double x, double y, Colour c) = 0;
  virtual void drawLine(double x1, double y1, double x2, double y2, Colour c, LineShape shape) = 0;
  virtual void drawCircle(double x, double y, double radius, Colour c, std::optional<double> start,
                          std::optional<double> end, double aspect) = 0;
  virtual void clear() = 0;
  virtual void drawPolygon(const std::vector<PolygonPoint> &points, Colour fill) = 0;

private:
  int widthPx_;
  int heightPx_;
  double scaleLeft_ = 0;
  double scaleTop_ = 0;
  double scaleWidth_;
  double scaleHeight_;
  bool pixelScale_ = true;
};

// Prints the label's caption into the picture at the label's place, without a line advance.
void PrintLabel(PictureBox &pic, const LabelText &lbl);

// Fills, on the surface of target, the region that holds device pixel (x, y) and is bounded by
// pixels of borderColour, with fillColour.
void FloodFillArea(PictureBox &target, int x, int y, Colour fillColour, Colour borderColour);

} // namespace orq
