// A picture box that records what is drawn on it as text, one line per call, for tests of the
// drawing procedures.
#pragma once

#include <string>
#include <vector>

#include "canvas/picturebox.h"

namespace orq {

class RecordingCanvas : public PictureBox {
public:
  RecordingCanvas(int widthPx = 100, int heightPx = 100) : PictureBox(widthPx, heightPx) {}

  // Each call as "Name a, b, ..." with numbers in the user scale and colours as stored numbers.
  mutable std::vector<std::string> calls;
  // Every text is this many units per character wide and this high.
  double charWidth = 1;
  double lineHeight = 1;

  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  Colour Point(double x, double y) const override;
  void FloodFill(int px, int py, Colour fill, Colour border) override;
  Status SavePicture(const std::string &path) const override;
  void CopyToClipboard() const override;

protected:
  void resized() override;
  void drawText(std::string_view text, double x, double y) override;
  void drawPoint(double x, double y, Colour c) override;
  void drawLine(double x1, double y1, double x2, double y2, Colour c, LineShape shape) override;
  void drawCircle(double x, double y, double radius, Colour c, std::optional<double> start, std::optional<double> end,
                  double aspect) override;
  void clear() override;
  void drawPolygon(const std::vector<PolygonPoint> &points, Colour fill) override;

private:
  void record(std::string s) const;
};

} // namespace orq
