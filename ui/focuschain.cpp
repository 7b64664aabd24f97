#include "ui/focuschain.h"

#include <QRect>
#include <QWidget>

namespace orq {

bool SeenInWindow(const QWidget *w) {
  const QWidget *window = w->window();
  QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
  for (const QWidget *p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
    shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
  }
  shown &= window->rect();
  if (shown.isEmpty()) {
    return false;
  }
  const QWidget *hit = window->childAt(shown.center());
  return hit == nullptr || hit == w || w->isAncestorOf(hit) || hit->isAncestorOf(w);
}

bool FocusNextSeen(QWidget *window, bool next) {
  QWidget *start = window->focusWidget() != nullptr ? window->focusWidget() : window;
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

} // namespace orq
