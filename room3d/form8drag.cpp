// The markers over the room picture: the areas' markers with their corner and edge labels, the "+"
// buttons, the snap circles, the edge lines and the rubber band, dragging a marker over the
// picture, and the drawing of the panel stack.
#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>

#include "engine/palette.h"
#include "room3d/core/areaadd.h"
#include "room3d/core/areaspanel.h"
#include "room3d/core/loudspeakerpanel.h"
#include "room3d/core/painter.h"
#include "room3d/core/stackdrawing.h"
#include "room3d/form8.h"
#include "room3d/form8lines.h"
#include "room3d/form8panels.h"
#include "ui/canvaswidget.h"

namespace orq {

namespace {

// A snap circle: an oval with a red outline and an upward-diagonal hatch.
class SnapCircle : public QWidget {
public:
  explicit SnapCircle(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
  void paintEvent(QPaintEvent * /*event*/) override {
    QPainter p(this);
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.setBrush(QBrush(QColor(255, 0, 0), Qt::BDiagPattern));
    p.drawEllipse(rect().adjusted(0, 0, -1, -1));
  }
};

// The stack's cell marks on the picture, in its pixels.
class PictureCells : public CellPainter {
public:
  explicit PictureCells(PictureBox &pic) : pic_(pic) {}
  PictureCells(const PictureCells &) = delete;
  PictureCells &operator=(const PictureCells &) = delete;
  ~PictureCells() override { pic_.Fill = FillStyle::Transparent; }
  void CrossHatch(bool on) override { pic_.Fill = on ? FillStyle::DiagonalCross : FillStyle::Transparent; }
  void Circle(ScreenPoint centre, double radius, double aspect, int paletteColour) override {
    const long colour = Palette16[static_cast<std::size_t>(std::clamp(paletteColour, 0, 15))];
    pic_.Circle(centre.x, centre.y, radius, colour, std::nullopt, std::nullopt, aspect);
  }
  void Dot(ScreenPoint p) override { pic_.PSet(p.x, p.y, kBlack); }

private:
  PictureBox &pic_;
};

template <class T> T *overlay(std::vector<T *> &made, int n, const std::function<T *(int)> &make) {
  while (static_cast<int>(made.size()) <= n) {
    made.push_back(make(static_cast<int>(made.size())));
  }
  return made[static_cast<std::size_t>(n)];
}

void centreOn(QWidget *w, ScreenPoint p) { w->move(p.x - w->width() / 2, p.y - w->height() / 2); }

} // namespace

void Form8Panels::makeEdgeLines() {
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The front edge a-b stands out in its own colour, XORed with the picture.
    line2_[k] = i == 1 ? new MarkerLine(&w_.picture1(), QColor(0, 192, 192), 3, Qt::SolidLine, true)
                       : new MarkerLine(&w_.picture1(), QColor(255, 0, 255), 3, Qt::SolidLine);
    line4_[k] = new MarkerLine(&w_.picture1(), QColor(255, 0, 255), 1, Qt::DotLine);
    w_.controls_.add(line2_[k], QStringLiteral("Line2"), i);
    w_.controls_.add(line4_[k], QStringLiteral("Line4"), i);
    line2_[k]->hide();
    line4_[k]->hide();
  }
}

QRadioButton *Form8Panels::Option4(int n) {
  return overlay<QRadioButton>(option4_, n, [this](int k) {
    auto *b = new QRadioButton(&w_.picture1());
    w_.controls_.add(b, QStringLiteral("Option4"), k);
    b->setAutoExclusive(false);
    const QString caption = QStringLiteral("A%1").arg(k + 1);
    b->setText(caption);
    b->setToolTip(caption);
    b->adjustSize();
    b->hide();
    b->installEventFilter(this);
    connect(b, &QRadioButton::clicked, this, [this, k] { chooseArea([k](PanelContext &c) { Option4_Click(c, k); }); });
    return b;
  });
}

QLabel *Form8Panels::Label26(int i) {
  return overlay<QLabel>(label26_, i, [this](int k) {
    auto *l = new QLabel(QString(QChar('a' + k)), &w_.picture1());
    w_.controls_.add(l, QStringLiteral("Label26"), k);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->resize(14, 14);
    l->setCursor(Qt::SizeAllCursor);
    l->hide();
    l->installEventFilter(this);
    return l;
  });
}

QLabel *Form8Panels::Label27(int i) {
  static const char *edges[4] = {"da", "ab", "bc", "cd"};
  return overlay<QLabel>(label27_, i, [this](int k) {
    auto *l = new QLabel(QString::fromLatin1(edges[k]), &w_.picture1());
    w_.controls_.add(l, QStringLiteral("Label27"), k);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->resize(18, 14);
    l->setCursor(Qt::SizeAllCursor);
    l->hide();
    l->installEventFilter(this);
    return l;
  });
}

QPushButton *Form8Panels::Command26(int i) {
  return overlay<QPushButton>(command26_, i, [this](int k) {
    auto *b = new QPushButton(QStringLiteral("+"), &w_.picture1());
    w_.controls_.add(b, QStringLiteral("Command26"), k);
    b->resize(18, 18);
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, k] { run([k](PanelContext &c) { Command26_Click(c, k); }, true); });
    return b;
  });
}

QWidget *Form8Panels::Shape26(int i) {
  return overlay<QWidget>(shape26_, i, [this](int k) {
    auto *s = new SnapCircle(&w_.picture1());
    w_.controls_.add(s, QStringLiteral("Shape26"), k);
    s->hide();
    return s;
  });
}

void Form8Panels::placeAreaMarkers() {
  const Canvas &pic = w_.picture1().canvas();
  AreaMarkers m;
  run([&](PanelContext &c) { m = MarquesTapi3d(c, w_.cache_, pic.WidthPx(), pic.HeightPx()); }, false);
  for (int n = 0; n <= kLastTapi; ++n) {
    if (const auto &at = m.centre[static_cast<std::size_t>(n)]) {
      centreOn(Option4(n), *at);
      Option4(n)->raise();
    }
  }
  const AreasPanel &a = ui.areas;
  const auto snap = w_.drawState_.snapCircle;
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (m.corner[k]) {
      centreOn(Label26(i), *m.corner[k]);
      if (snap) {
        Shape26(i)->resize((*snap)[0], (*snap)[1]);
      }
      centreOn(Shape26(i), *m.corner[k]);
    }
    if (m.edgeFrom[k]) {
      Line2(i)->setFrom(QPoint(m.edgeFrom[k]->x, m.edgeFrom[k]->y));
    }
    if (m.edgeTo[k]) {
      Line2(i)->setTo(QPoint(m.edgeTo[k]->x, m.edgeTo[k]->y));
    }
    if (m.hasCurrent) {
      Line4(i)->setEnds(Line2(i)->from(), Line2(i)->to()); // the rubber band back on the area's edges
    }
    if (m.edgeFrom[k] && m.edgeTo[k]) {
      QPushButton *plus = Command26(i);
      plus->move((m.edgeFrom[k]->x + m.edgeTo[k]->x - plus->width()) / 2,
                 (m.edgeFrom[k]->y + m.edgeTo[k]->y - plus->height()) / 2);
      Label27(i)->move(plus->pos());
    }
    const bool current = m.hasCurrent && a.visible;
    Line2(i)->setVisible(current);
    Line4(i)->setVisible(current);
    Label26(i)->setVisible(current && a.Check4 != 0);
    Label27(i)->setVisible(current && a.Check4 != 0);
    Command26(i)->setVisible(current && a.Check7 != 0);
    Shape26(i)->setVisible(current && ui.snapCirclesVisible && snap.has_value());
  }
  // The lines under the markers, the band over the edges.
  for (int i = 0; i < 4; ++i) {
    Line2(i)->raise();
  }
  for (int i = 0; i < 4; ++i) {
    Line4(i)->raise();
  }
  for (int i = 0; i < 4; ++i) {
    for (QWidget *w : {static_cast<QWidget *>(Shape26(i)), static_cast<QWidget *>(Label26(i)),
                       static_cast<QWidget *>(Label27(i)), static_cast<QWidget *>(Command26(i))}) {
      w->raise();
    }
  }
}

// The rubber band's ends at the corners that moved, and with circles the snap circles on them.
void Form8Panels::moveBand(const std::array<Coord3d, 4> &corners, std::bitset<4> moved, bool circles) {
  const Canvas &pic = w_.picture1().canvas();
  const BandEnds band = MoveBand(w_.app_.scene.Par, w_.cache_, pic.WidthPx(), pic.HeightPx(), corners, moved);
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (const auto &at = band.from[k]) {
      Line4(i)->setFrom(QPoint(at->x, at->y));
    }
    if (const auto &at = band.to[k]) {
      Line4(i)->setTo(QPoint(at->x, at->y));
      if (circles && k < shape26_.size()) {
        centreOn(shape26_[k], *at);
      }
    }
  }
}

// A marker pressed and moved over the picture: the panel boxes follow the mouse, the drop on the
// picture commits them; a drop elsewhere commits nothing.
bool Form8Panels::dragEvent(QWidget *w, QEvent *event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
    return false;
  }
  auto *e = static_cast<QMouseEvent *>(event);
  if (type == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
    drag_.reset();
    const auto find = [w](const auto &made) {
      for (std::size_t k = 0; k < made.size(); ++k) {
        if (made[k] == w) {
          return static_cast<int>(k);
        }
      }
      return -1;
    };
    gather();
    NullPainter quiet;
    RoomContext r{w_.app_.scene, w_.sel_, quiet, false};
    PanelContext c{r, ui, w_.core_.u, w_.core_.dlg, w_.core_.f};
    if (const int n = find(w_.option3_); n >= 0 && Option3Draggable(c, n)) {
      drag_ = Drag{DragSource::Option3, n, w};
    } else if (const int k = find(option4_); k >= 0 && Option4Draggable(c, k)) {
      drag_ = Drag{DragSource::Option4, k, w};
    } else if (const int i = find(label26_); i >= 0) {
      drag_ = Drag{DragSource::Label26, i, w};
    } else if (const int j = find(label27_); j >= 0) {
      drag_ = Drag{DragSource::Label27, j, w};
    }
    return false;
  }
  if (!drag_ || drag_->widget != w) {
    return false;
  }
  CanvasWidget &pic = w_.picture1();
  const QPoint global = e->globalPosition().toPoint();
  const QPoint at = pic.mapFromGlobal(global);
  if (type == QEvent::MouseMove && (e->buttons() & Qt::LeftButton)) {
    if (!overPicture(w, global)) {
      return true; // over a panel or another control: no preview
    }
    // The marker itself turns invisible while it is dragged; it keeps the mouse, so it is made
    // transparent rather than hidden.
    if (unseen_ != w) {
      showDragged();
      auto *clear = new QGraphicsOpacityEffect(w);
      clear->setOpacity(0);
      w->setGraphicsEffect(clear);
      unseen_ = w;
    }
    DragPreview corners;
    const Drag d = *drag_;
    run(
        [&](PanelContext &c) {
          corners = Picture1_DragOver(c, d.source, d.index, static_cast<float>(pic.canvas().WidthPx()),
                                      static_cast<float>(pic.canvas().HeightPx()), static_cast<float>(at.x()),
                                      static_cast<float>(at.y()));
        },
        false);
    if (corners) {
      moveBand(*corners, DraggedCorners(d.source, d.index), true);
    }
    return true;
  }
  if (type == QEvent::MouseButtonRelease) {
    const Drag d = *drag_;
    drag_.reset();
    // A drop elsewhere leaves the rubber band and the boxes as the drag left them.
    if (overPicture(w, global)) {
      run([d](PanelContext &c) { Picture1_DragDrop(c, d.source, d.index); }, true);
    }
  }
  return false;
}

// Whether the picture itself lies under the global point, not a panel or another control over it.
// The dragged marker stands for the drag outline and so does not count.
bool Form8Panels::overPicture(QWidget *dragged, QPoint global) const {
  QWidget *client = w_.client_;
  const bool wasTransparent = dragged->testAttribute(Qt::WA_TransparentForMouseEvents);
  dragged->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  const QWidget *under = client->childAt(client->mapFromGlobal(global));
  dragged->setAttribute(Qt::WA_TransparentForMouseEvents, wasTransparent);
  return under == &w_.picture1();
}

void Form8Panels::showDragged() {
  if (unseen_ != nullptr) {
    unseen_->setGraphicsEffect(nullptr);
  }
  unseen_ = nullptr;
}

void Form8Panels::drawStack(RoomPicture &picture) {
  PictureCells cells(picture.pic());
  const Canvas &pic = w_.picture1().canvas();
  const StackView view{w_.app_.scene.Par, w_.cache_, pic.WidthPx(), pic.HeightPx()};
  DessinNids3d(w_.app_.scene.Nids[0], w_.sel_.CurrentWafer, ui.stack.visible, view, picture, cells);
}

} // namespace orq
