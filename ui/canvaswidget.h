// A picture box on screen: a widget that shows a Canvas and resizes it with itself.
#pragma once

#include <QWidget>

#include "canvas/canvas.h"

namespace orq {

class CanvasWidget : public QWidget {
  Q_OBJECT

public:
  explicit CanvasWidget(QWidget *parent = nullptr);
  Canvas &canvas() { return canvas_; }
  const Canvas &canvas() const { return canvas_; }

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  Canvas canvas_;
};

} // namespace orq
