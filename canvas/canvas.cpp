/*
 * Draws every PictureBox call into a QImage, turning user-scale positions into device pixels
 * through ToPixelX/ToPixelY and snapping them to whole pixels with pixelOf. image_ holds
 * everything drawn. picture_ is a background that SetPicture and clear paint over image_'s top
 * left corner, so Cls brings it back. Each draw method opens its own QPainter on image_, sets it
 * up through preparePainter from DrawWidth, Style and Mode, and ends it when the painter leaves
 * scope. resized copies the old image onto a fresh blank one, so what still fits is kept.
 */
#include "canvas/canvas.h"

#include <QBuffer>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/floodfill.h"
#include "engine/compat.h"

namespace orq {

namespace {

constexpr int kDotsPerMeter96Dpi = 3780;

QImage blankImage(int w, int h, Colour back) {
  // Each side is raised to at least 1 so that a 0 x 0 picture box still gets a non-null image.
  // RGB32 has no alpha channel, and FloodFillImage reads the pixels of this format directly as
  // QRgb words.
  QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  img.setDotsPerMeterX(kDotsPerMeter96Dpi);
  img.setDotsPerMeterY(kDotsPerMeter96Dpi);
  img.fill(ToQColor(back));
  return img;
}

// The pixel that holds a fractional device position; a position a rounding error short of a
// pixel edge belongs to the pixel beyond it.
int pixelOf(double v) { return static_cast<int>(std::floor(v + 1e-9)); }

// The size is passed explicitly because a string_view need not end in a null character.
QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

Qt::BrushStyle brushStyle(FillStyle f) {
  switch (f) {
  case FillStyle::Solid:
    return Qt::SolidPattern;
  case FillStyle::Transparent:
    return Qt::NoBrush;
  case FillStyle::HorizontalLine:
    return Qt::HorPattern;
  case FillStyle::VerticalLine:
    return Qt::VerPattern;
  case FillStyle::UpwardDiagonal:
    return Qt::BDiagPattern;
  case FillStyle::DownwardDiagonal:
    return Qt::FDiagPattern;
  case FillStyle::Cross:
    return Qt::CrossPattern;
  case FillStyle::DiagonalCross:
    return Qt::DiagCrossPattern;
  }
  // Reached only for a value outside the listed enumerators; such a value fills nothing.
  return Qt::NoBrush;
}

} // namespace

// Red sits in the low byte of a Colour; see RedOf, GreenOf and BlueOf. FromQColor drops the alpha
// channel.
QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
Colour FromQColor(const QColor &c) { return RGB(c.red(), c.green(), c.blue()); }

// The base constructor clamps negative sizes to 0, and blankImage then raises them to 1.
Canvas::Canvas(int widthPx, int heightPx) : PictureBox(widthPx, heightPx) {
  image_ = blankImage(WidthPx(), HeightPx(), BackColor);
}

// The picture is painted over what is already drawn, without clearing first. An empty image leaves
// picture_ null, so clear paints nothing over the back colour afterwards.
void Canvas::SetPicture(const QImage &picture) {
  picture_ = picture;
  if (!picture_.isNull()) {
    QPainter p(&image_);
    p.drawImage(0, 0, picture_);
  }
}

QFont Canvas::CurrentFont() const {
  QFont f;
  if (!FontName.empty()) {
    f.setFamily(QString::fromStdString(FontName));
  }
  // A size of 0 or below falls back to 8.25 points.
  f.setPointSizeF(FontSize > 0 ? FontSize : 8.25);
  f.setBold(FontBold);
  // Without antialiasing, glyph pixels take exactly the pen colour instead of blended shades, so
  // Point and FloodFill see true colours.
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

double Canvas::TextWidth(std::string_view text) const {
  // The metrics are measured against image_ as the paint device, so its resolution decides how
  // many pixels a point size spans.
  QFontMetricsF fm(CurrentFont(), &image_);
  // Pixels become user units. For example, 50 px of text under a scale of 2 units per pixel gives
  // 100.
  return fm.horizontalAdvance(toQString(text)) * UnitsPerPixelX();
}

// The text is ignored; every text has the font's line height.
double Canvas::TextHeight(std::string_view) const {
  QFontMetricsF fm(CurrentFont(), &image_);
  return fm.height() * UnitsPerPixelY();
}

Colour Canvas::Point(double x, double y) const {
  const int px = pixelOf(ToPixelX(x));
  const int py = pixelOf(ToPixelY(y));
  // A negative or too large pixel index lies outside and reports -1.
  if (px < 0 || py < 0 || px >= WidthPx() || py >= HeightPx()) {
    return -1;
  }
  return FromQColor(QColor(image_.pixel(px, py)));
}

void Canvas::FloodFill(int px, int py, Colour fill, Colour border) {
  // Only the upper bounds are checked here; FloodFillImage itself returns without change for
  // negative coordinates. The filled count is discarded.
  if (px >= WidthPx() || py >= HeightPx()) {
    return;
  }
  FloodFillImage(image_, px, py, ToQColor(fill).rgb(), ToQColor(border).rgb());
}

// The image is encoded in memory first, so a failed encode leaves any existing file untouched.
Status Canvas::SavePicture(const std::string &path) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image_.save(&buffer, "BMP")) {
    return Status::failure("The picture could not be written: " + path);
  }
  return WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void Canvas::CopyToClipboard() const {
  // Without a QGuiApplication there is no clipboard, so the call does nothing.
  if (qGuiApp == nullptr) {
    return;
  }
  if (QClipboard *cb = QGuiApplication::clipboard()) {
    cb->setImage(image_);
  }
}

void Canvas::resized() {
  // The new area is filled with BackColor. The old image is drawn at the origin, and anything
  // beyond the new size is cut off.
  QImage next = blankImage(WidthPx(), HeightPx(), BackColor);
  QPainter p(&next);
  p.drawImage(0, 0, image_);
  // The painter is ended before next is assigned, so the image is no longer being painted when
  // image_ takes it.
  p.end();
  image_ = next;
}

namespace {

// Sets up the painter for the pen of the picture box.
void preparePainter(QPainter &p, const PictureBox &box, Colour c) {
  // Pen pixels stay exact so that Point, FloodFill and the Xor and Invert modes work on whole
  // pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  // Invert ignores the pen colour and inverts what is there. CopyPen keeps the painter's default
  // composition.
  if (box.Mode == DrawMode::Invert) {
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
  } else if (box.Mode == DrawMode::Xor) {
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  }
  QPen pen(ToQColor(c));
  // A DrawWidth of 0 or below draws at 1 pixel.
  pen.setWidth(std::max(1, box.DrawWidth));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  // Broken lines are drawn only at the width of one pixel; wider lines are solid.
  Qt::PenStyle style = Qt::SolidLine;
  if (box.DrawWidth <= 1) {
    switch (box.Style) {
    case DrawStyle::Dash:
      style = Qt::DashLine;
      break;
    case DrawStyle::Dot:
      style = Qt::DotLine;
      break;
    case DrawStyle::DashDot:
      style = Qt::DashDotLine;
      break;
    case DrawStyle::DashDotDot:
      style = Qt::DashDotDotLine;
      break;
    default:
      break;
    }
  }
  // Transparent hides the pen at any width. InsideSolid and Solid fall through to a solid line.
  if (box.Style == DrawStyle::Transparent) {
    style = Qt::NoPen;
  }
  pen.setStyle(style);
  p.setPen(pen);
  // No brush by default, so boxes, arcs and ellipses are outlines unless a caller sets fillBrush.
  p.setBrush(Qt::NoBrush);
}

QBrush fillBrush(const PictureBox &box) { return QBrush(ToQColor(box.FillColor), brushStyle(box.Fill)); }

} // namespace

void Canvas::drawText(std::string_view text, double x, double y) {
  QPainter p(&image_);
  p.setFont(CurrentFont());
  const QString s = toQString(text);
  // The position is used unsnapped as the top left corner of the text.
  const QPointF at(ToPixelX(x), ToPixelY(y));
  QFontMetricsF fm(p.font(), &image_);
  // With an opaque font, the text's box is painted in BackColor first.
  if (!FontTransparent) {
    p.fillRect(QRectF(at, QSizeF(fm.horizontalAdvance(s), fm.height())), ToQColor(BackColor));
  }
  p.setPen(ToQColor(ForeColor));
  // QPainter::drawText takes the baseline, so the ascent is added to place the text's top at the
  // given y.
  p.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
}

void Canvas::drawPoint(double x, double y, Colour c) {
  const int px = pixelOf(ToPixelX(x));
  const int py = pixelOf(ToPixelY(y));
  // A 1-pixel point in CopyPen mode is written straight into the image. The other modes need a
  // painter for their raster operation. A point off the image is dropped.
  if (DrawWidth <= 1) {
    if (px >= 0 && py >= 0 && px < WidthPx() && py < HeightPx()) {
      if (Mode == DrawMode::CopyPen) {
        image_.setPixel(px, py, ToQColor(c).rgb());
      } else {
        QPainter p(&image_);
        preparePainter(p, *this, c);
        p.drawPoint(px, py);
      }
    }
    return;
  }
  // A wide point is a round dot of the draw width.
  QPainter p(&image_);
  preparePainter(p, *this, c);
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(c));
  // The dot is centred on the pixel's centre. For example, DrawWidth 4 gives radius 2, a dot 4
  // pixels across around (px + 0.5, py + 0.5). The painter clips any part off the image.
  const double r = DrawWidth / 2.0;
  p.drawEllipse(QPointF(px + 0.5, py + 0.5), r, r);
}

void Canvas::drawLine(double x1, double y1, double x2, double y2, Colour c, LineShape shape) {
  QPainter p(&image_);
  preparePainter(p, *this, c);
  // Both ends are snapped to whole pixels before drawing.
  const QPointF a(pixelOf(ToPixelX(x1)), pixelOf(ToPixelY(y1)));
  const QPointF b(pixelOf(ToPixelX(x2)), pixelOf(ToPixelY(y2)));
  if (shape == LineShape::Line) {
    p.drawLine(a, b);
    return;
  }
  // Normalising gives the same box whichever corner comes first.
  const QRectF r = QRectF(a, b).normalized();
  if (shape == LineShape::FilledBox) {
    // fillRect leaves out the right and bottom edges, so 1 is added to cover both corner pixels.
    // For example, corners (2, 2) and (5, 5) fill pixels 2 to 5, a 4 x 4 block. A filled box uses
    // the line colour c, not FillColor.
    p.fillRect(QRectF(r.topLeft(), QSizeF(r.width() + 1, r.height() + 1)), ToQColor(c));
    return;
  }
  // The box is filled with the fill pattern first, and the outline is drawn on top.
  if (Fill != FillStyle::Transparent) {
    p.fillRect(r, fillBrush(*this));
  }
  p.drawRect(r);
}

void Canvas::drawCircle(double x, double y, double radius, Colour c, std::optional<double> start,
                        std::optional<double> end, double aspect) {
  QPainter p(&image_);
  preparePainter(p, *this, c);
  const QPointF centre(ToPixelX(x), ToPixelY(y));
  // The radius becomes pixels along x.
  double rx = std::abs(radius) / UnitsPerPixelX();
  double ry = rx;
  // An aspect below 1 flattens the height; one above 1 narrows the width. For example, 10 px and
  // aspect 2 give rx 5 and ry 10. An aspect that is 0 or below, or not finite, leaves a circle.
  if (aspect > 0 && std::isfinite(aspect)) {
    if (aspect < 1) {
      ry = rx * aspect;
    } else {
      rx = rx / aspect;
    }
  }
  const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
  // With no angles, a whole ellipse is drawn, filled by fillBrush; the Transparent fill style
  // gives no brush.
  if (!start && !end) {
    p.setBrush(fillBrush(*this));
    p.drawEllipse(box);
    return;
  }
  const double twoPi = 2 * std::numbers::pi;
  // The sign of an angle only marks a radius; the arc itself uses its magnitude.
  const double a0 = start ? std::abs(*start) : 0.0;
  const double a1 = end ? std::abs(*end) : twoPi;
  // An end at or before the start wraps round. For example, start 3π/2 and end π/2 give span π.
  // Equal angles give a full turn.
  double span = a1 - a0;
  if (span <= 0) {
    span += twoPi;
  }
  // Qt measures arcs in sixteenths of a degree; π/2 becomes 90 x 16 = 1440.
  const int startSixteenths = static_cast<int>(std::lround(a0 * 180 / std::numbers::pi * 16));
  const int spanSixteenths = static_cast<int>(std::lround(span * 180 / std::numbers::pi * 16));
  const bool radiusAtStart = start && *start < 0;
  const bool radiusAtEnd = end && *end < 0;
  // Both ends negative give a closed pie, filled with the fill brush.
  if (radiusAtStart && radiusAtEnd) {
    p.setBrush(fillBrush(*this));
    p.drawPie(box, startSixteenths, spanSixteenths);
    return;
  }
  p.drawArc(box, startSixteenths, spanSixteenths);
  auto radiusTo = [&](double angle) {
    // The sine is subtracted because device y grows downwards, which keeps the angles
    // counter-clockwise on screen, as Qt's arc angles are.
    p.drawLine(centre, QPointF(centre.x() + rx * std::cos(angle), centre.y() - ry * std::sin(angle)));
  };
  if (radiusAtStart) {
    radiusTo(a0);
  }
  if (radiusAtEnd) {
    radiusTo(a1);
  }
}

namespace {

// The part of a polygon inside a rectangle (Sutherland-Hodgman), in doubles, so corners far off
// the image keep the shape of the edges that cross it.
QPolygonF clipPolygon(const QPolygonF &in, const QRectF &r) {
  QPolygonF poly = in;
  // One pass for each side of the rectangle (left, right, top, bottom). The loop stops early once
  // nothing is left.
  for (int edge = 0; edge < 4 && !poly.isEmpty(); ++edge) {
    auto inside = [&](const QPointF &p) {
      switch (edge) {
      case 0:
        return p.x() >= r.left();
      case 1:
        return p.x() <= r.right();
      case 2:
        return p.y() >= r.top();
      default:
        return p.y() <= r.bottom();
      }
    };
    auto cross = [&](const QPointF &a, const QPointF &b) {
      // t is the fraction along a to b where the segment meets the side. cross is only called when
      // a and b lie on opposite sides, so the divisor is not zero.
      const double t = edge < 2 ? ((edge == 0 ? r.left() : r.right()) - a.x()) / (b.x() - a.x())
                                : ((edge == 2 ? r.top() : r.bottom()) - a.y()) / (b.y() - a.y());
      return QPointF(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y()));
    };
    QPolygonF out;
    for (qsizetype i = 0; i < poly.size(); ++i) {
      const QPointF &cur = poly[i];
      // For the first vertex, prev wraps to the last one, which closes the polygon.
      const QPointF &prev = poly[(i + poly.size() - 1) % poly.size()];
      // An edge entering the side adds the crossing and then cur, an edge staying inside adds cur,
      // and an edge leaving adds only the crossing.
      if (inside(cur)) {
        if (!inside(prev)) {
          out << cross(prev, cur);
        }
        out << cur;
      } else if (inside(prev)) {
        out << cross(prev, cur);
      }
    }
    poly = out;
  }
  return poly;
}

} // namespace

void Canvas::drawPolygon(const std::vector<PolygonPoint> &points, Colour fill) {
  QPolygonF poly;
  for (const PolygonPoint &q : points) {
    const double x = ToPixelX(q.x);
    const double y = ToPixelY(q.y);
    // A single non-finite vertex drops the whole polygon.
    if (!std::isfinite(x) || !std::isfinite(y)) {
      return;
    }
    // Pixel centres, as the lines are drawn.
    poly << QPointF(x + 0.5, y + 0.5);
  }
  // The clip rectangle reaches 2 pixels past each side, so edges added by clipping lie outside the
  // image and never show.
  poly = clipPolygon(poly, QRectF(-2, -2, WidthPx() + 4, HeightPx() + 4));
  // Clipping can leave fewer than 3 vertices, which enclose no area.
  if (poly.size() < 3) {
    return;
  }
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setClipRect(image_.rect());
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(fill));
  p.drawPolygon(poly);
}

void Canvas::clear() {
  // The back colour is painted first, then the background picture over it.
  image_.fill(ToQColor(BackColor));
  if (!picture_.isNull()) {
    QPainter p(&image_);
    p.drawImage(0, 0, picture_);
  }
}

} // namespace orq
