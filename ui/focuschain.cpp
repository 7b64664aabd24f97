/*
 * Decides which controls the user actually sees and moves Tab focus only among those. SeenInWindow
 * samples an 8 by 8 grid of points over a control and asks the window which widget lies at each
 * one. FocusNextSeen walks the focus chain and stops at the first eligible control that passes
 * that test.
 */
#include "ui/focuschain.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace orq {

bool SeenInWindow(const QWidget *w) {
  // Points over the control, a few pixels apart even on a large one: a box lying over a quarter
  // of a list is told from one lying over its middle.
  constexpr int kGrid = 8;
  const QWidget *window = w->window();
  const QPoint origin = w->mapTo(window, QPoint(0, 0));
  int own = 0;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      // Each point is the centre of one grid cell. For an 80-pixel-wide control, i = 0 falls 5
      // pixels in and i = 7 falls 75 pixels in.
      const QPoint at(origin.x() + (2 * i + 1) * w->width() / (2 * kGrid),
                      origin.y() + (2 * j + 1) * w->height() / (2 * kGrid));
      // Points outside the window count as not seen.
      const QWidget *hit = window->rect().contains(at) ? window->childAt(at) : nullptr;
      own += hit != nullptr && (hit == w || w->isAncestorOf(hit)) ? 1 : 0;
    }
  }
  // At least 32 of the 64 points must hit w or one of its children.
  return 2 * own >= kGrid * kGrid;
}

bool FocusNextSeen(QWidget *window, bool next) {
  // With no focused widget, the walk starts from the window itself.
  QWidget *start = window->focusWidget() != nullptr ? window->focusWidget() : window;
  // The loop ends on reaching start again, so a full turn without a match returns false.
  for (QWidget *w = next ? start->nextInFocusChain() : start->previousInFocusChain(); w != start;
       w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
    const bool takesTab = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    if (takesTab && w != window && w->window() == window && w->focusProxy() == nullptr && w->isVisibleTo(window) &&
        w->isEnabled() && SeenInWindow(w)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

void CommitFocusedControl(QWidget *window) {
  // The commit run by FocusOut may destroy the control. The QPointer then turns null, and the
  // check before re-entry sees it.
  const QPointer<QWidget> control = window->focusWidget();
  if (control == nullptr || control == window || !control->isVisible()) {
    return;
  }
  QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(control, &left);
  if (control != nullptr && control->hasFocus()) {
    QFocusEvent entered(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(control, &entered);
  }
}

} // namespace orq
