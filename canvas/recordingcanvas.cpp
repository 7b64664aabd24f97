/*
 * Turns each drawing call into one line of text appended to calls, so tests can compare the
 * sequence drawn. Numbers pass through PlainNumber and TrimBlanks. Text sizes come from charWidth
 * and lineHeight, and Point always reports BackColor, so results do not depend on fonts or pixels.
 */
#include "canvas/recordingcanvas.h"

#include "engine/compat.h"
#include "engine/module1.h"

namespace orq {

namespace {
std::string num(double v) { return TrimBlanks(PlainNumber(v)); }
} // namespace

// calls is mutable, so the const overrides SavePicture and CopyToClipboard can record as well.
void RecordingCanvas::record(std::string s) const { calls.push_back(std::move(s)); }

double RecordingCanvas::TextWidth(std::string_view text) const {
  // charWidth units for each character that CharCount counts.
  return charWidth * static_cast<double>(CharCount(text));
}
double RecordingCanvas::TextHeight(std::string_view) const { return lineHeight; }
Colour RecordingCanvas::Point(double, double) const { return BackColor; }

void RecordingCanvas::FloodFill(int px, int py, Colour fill, Colour border) {
  record("FloodFill " + std::to_string(px) + ", " + std::to_string(py) + ", " + std::to_string(fill) + ", " +
         std::to_string(border));
}

Status RecordingCanvas::SavePicture(const std::string &path) const {
  record("SavePicture " + path);
  return Status::success();
}

void RecordingCanvas::CopyToClipboard() const { record("CopyToClipboard"); }

// The new size is read back from the base class, which has already stored it.
void RecordingCanvas::resized() { record("Resize " + std::to_string(WidthPx()) + ", " + std::to_string(HeightPx())); }

void RecordingCanvas::drawText(std::string_view text, double x, double y) {
  // Positions are recorded in the user scale, not in pixels.
  record("Print " + num(x) + ", " + num(y) + ", " + std::string(text));
}

void RecordingCanvas::drawPoint(double x, double y, Colour c) {
  record("PSet " + num(x) + ", " + num(y) + ", " + std::to_string(c));
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2, Colour c, LineShape shape) {
  std::string s = "Line " + num(x1) + ", " + num(y1) + ", " + num(x2) + ", " + num(y2) + ", " + std::to_string(c);
  // A box is marked B and a filled box BF; a plain line has no suffix.
  if (shape == LineShape::Box) {
    s += ", B";
  } else if (shape == LineShape::FilledBox) {
    s += ", BF";
  }
  record(s);
}

void RecordingCanvas::drawPolygon(const std::vector<PolygonPoint> &points, Colour fill) {
  std::string s = "Polygon";
  for (const PolygonPoint &q : points) {
    // Each point is followed by a comma, and the fill colour comes last.
    s += " " + num(q.x) + " " + num(q.y) + ",";
  }
  record(s + " " + std::to_string(fill));
}

void RecordingCanvas::drawCircle(double x, double y, double radius, Colour c, std::optional<double> start,
                                 std::optional<double> end, double aspect) {
  std::string s = "Circle " + num(x) + ", " + num(y) + ", " + num(radius) + ", " + std::to_string(c);
  // Angles and aspect are recorded only when one of them differs from the defaults. A missing
  // angle is left empty between its commas.
  if (start || end || aspect != 1.0) {
    s += ", " + (start ? num(*start) : std::string()) + ", " + (end ? num(*end) : std::string()) + ", " + num(aspect);
  }
  record(s);
}

void RecordingCanvas::clear() { record("Cls"); }

} // namespace orq
