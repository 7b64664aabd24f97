// The picture box over a QImage that keeps everything drawn on it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include "canvas/picturebox.h"

namespace orq {

QColor ToQColor(Colour c);
Colour FromQColor(const QColor &c);

class Canvas : public PictureBox {
public:
  Canvas(int widthPx, int heightPx);

  const QImage &Image() const { return image_; }
  // The background picture: shown now and again after every Cls. An empty image removes it.
  void SetPicture(const QImage &picture);
  const QImage &Picture() const { return picture_; }

  // The font that Print uses, built from FontName, FontSize and FontBold.
  QFont CurrentFont() const;

  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  Colour Point(double x, double y) const override;
  void FloodFill(int px, int py, Colour fill, Colour border) override;
  // Writes the image as a BMP file, whole beside the target and renamed over it.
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
  QImage image_;
  QImage picture_;
};

} // namespace orq
