// The polar diagram window: the array's vertical directivity on a circle of the radius its bar
// sets. While it exists the main window is disabled; it unloads on "Close", on its close box and
// when another window of the program takes the focus (that click does nothing else).
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <functional>

#include "engine/engine_state.h"
#include "engine/state.h"
#include "engine/units.h"
#include "views/core/polarwindow.h"

class QScrollBar;

namespace orq {

class CanvasWidget;

class Form3 : public QMainWindow {
public:
  // enableMain switches the main window on and off. The window has no parent, so disabling the
  // main window leaves it working; it deletes itself when unloaded. After a focus click enableMain
  // runs once that click has ended, when this window may be gone already.
  Form3(const Project &p, const EngineState &e, const Units &u, std::function<void(bool)> enableMain);
  ~Form3() override;

  // Takes the main window's icon, disables the main window and draws for a radius of 100 cm.
  void Form_Load(const QIcon &icon);
  void hScroll1_Change();
  void DessinDiagramme(double Ri);
  void Copy_Click();
  void Close_Click();

  CanvasWidget *Picture() const { return picture_; }
  QScrollBar *HScroll1() const { return scroll_; }
  // Drawings finished so far; a test counts them.
  int drawings() const { return drawings_; }

protected:
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  const Project &p_;
  const EngineState &e_;
  const Units &u_;
  std::function<void(bool)> enableMain_;
  CanvasWidget *picture_ = nullptr;
  QScrollBar *scroll_ = nullptr;
  PolarRedraw redraw_;
  bool unloaded_ = false;
  // Set when another window of the program took the focus: the unload that follows lets the
  // click that took it end before the main window works again.
  bool focusLost_ = false;
  int drawings_ = 0;
};

} // namespace orq
