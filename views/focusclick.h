// A click on another window of the program that takes the focus from a window which unloads on
// losing it: that click only moves the focus. The window behind stays disabled until the click
// has ended, and the click reaches nothing.
#pragma once

#include <QObject>
#include <functional>

class QTimer;

namespace orq {

class SwallowFocusClick : public QObject {
public:
  // How long after the focus moved a press still belongs to the click that moved it. The window
  // system delivers that press just before or just after the focus change, never later.
  static constexpr int kPressWithinMs = 300;

  // Calls done once the focus click is over: at the release of a button that is held now or
  // pressed within kPressWithinMs, else when that time has passed. Presses, double clicks and
  // releases until then are dropped. The object lives on its own and deletes itself.
  static void Start(std::function<void()> done);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  explicit SwallowFocusClick(std::function<void()> done);
  void finish();

  std::function<void()> done_;
  QTimer *noPress_ = nullptr;
  bool finished_ = false;
};

} // namespace orq
