#include "tests/ui/tabwalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "tests/ui/windowcheck.h"

namespace orq {
namespace {

// Points across and down a control where what shows is looked up.
constexpr int kGrid = 12;

// A control whose parts never take the keyboard on their own: the focus given to a part is the
// control's.
bool keepsItsParts(const QWidget *w) {
  return qobject_cast<const QAbstractSpinBox *>(w) != nullptr || qobject_cast<const QComboBox *>(w) != nullptr ||
         qobject_cast<const QAbstractItemView *>(w) != nullptr || qobject_cast<const QPlainTextEdit *>(w) != nullptr ||
         qobject_cast<const QTextEdit *>(w) != nullptr;
}

// The control of the window that has the keyboard when w has it: w itself, or the outermost
// control w is a part or a focus proxy of.
QWidget *controlTaking(QWidget *w, const QWidget *top) {
  QWidget *control = w;
  for (QWidget *p = w->parentWidget(); p != nullptr && p != top; p = p->parentWidget()) {
    const QWidget *proxy = p->focusProxy();
    if (keepsItsParts(p) || (proxy != nullptr && (proxy == w || proxy->isAncestorOf(w)))) {
      control = p;
    }
  }
  return control;
}

// A control of a kind that takes the keyboard: a button, a check box or option button, a box, a
// list, a text area. Pictures and scroll bars are not among them.
bool keyboardKind(const QWidget *w) {
  return qobject_cast<const QAbstractButton *>(w) != nullptr || qobject_cast<const QLineEdit *>(w) != nullptr ||
         qobject_cast<const QTabBar *>(w) != nullptr || keepsItsParts(w);
}

// Every control of the window the user must be able to give the keyboard by Tab: one that takes
// Tab, or one of a keyboard kind that a click gives the keyboard (what a click reaches, Tab must
// reach too). It shows, is enabled and belongs to this window, not to a window of its own inside it.
std::vector<QWidget *> controlsTakingTab(QWidget *top) {
  std::vector<QWidget *> controls;
  for (QWidget *w : top->findChildren<QWidget *>()) {
    const QWidget *proxy = w->focusProxy();
    const bool takesTab = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus ||
                          ((w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus && keyboardKind(w));
    if (w->window() != top || !takesTab || (proxy != nullptr && !w->isAncestorOf(proxy))) {
      continue;
    }
    QWidget *c = controlTaking(w, top);
    if (c->isVisibleTo(top) && c->isEnabled() && std::find(controls.begin(), controls.end(), c) == controls.end()) {
      controls.push_back(c);
    }
  }
  return controls;
}

// How much of a control the user sees: of a grid of points over its whole rectangle, those where
// the window shows the control (or a part of it), as a click there would find it; and the
// control found most often where it does not show.
struct Shown {
  int points = 0;
  int own = 0;
  const QWidget *over = nullptr;
  bool wholly() const { return own == points; }
  bool lessThanHalf() const { return 2 * own < points; }
};

Shown measure(const QWidget *c, const QWidget *top) {
  Shown shown;
  std::map<const QWidget *, int> others;
  const QPoint origin = c->mapTo(top, QPoint(0, 0));
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      const QPoint at(origin.x() + (2 * i + 1) * c->width() / (2 * kGrid),
                      origin.y() + (2 * j + 1) * c->height() / (2 * kGrid));
      const QWidget *hit = top->rect().contains(at) ? top->childAt(at) : nullptr;
      ++shown.points;
      if (hit == c || (hit != nullptr && c->isAncestorOf(hit))) {
        ++shown.own;
      } else if (hit != nullptr) {
        ++others[hit];
      }
    }
  }
  int most = 0;
  for (const auto &[w, n] : others) {
    if (n > most) {
      most = n;
      shown.over = w;
    }
  }
  return shown;
}

// The named control a widget belongs to: Qt's own parts inside a control carry no name of ours.
const QWidget *namedControlOf(const QWidget *w, const QWidget *top) {
  for (const QWidget *p = w; p != nullptr && p != top; p = p->parentWidget()) {
    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
      return p;
    }
  }
  return w;
}

// A control as the findings name it: its name and index, and the named panel holding it.
QString named(const QWidget *c, const QWidget *top) {
  const QString name = ControlName(namedControlOf(c, top));
  const QWidget *parent = c->parentWidget();
  if (parent == nullptr || parent == top) {
    return name;
  }
  const QWidget *panel = namedControlOf(parent, top);
  return panel == top || panel->objectName().isEmpty() ? name
                                                       : QStringLiteral("%1 in %2").arg(name, ControlName(panel));
}

void checkScrollBars(const QWidget *top, QStringList &findings) {
  for (const QScrollBar *bar : top->findChildren<QScrollBar *>()) {
    if (namedControlOf(bar, top) == bar && (bar->focusPolicy() & Qt::ClickFocus) == 0) {
      findings << QStringLiteral("%1 takes no focus on a click").arg(named(bar, top));
    }
  }
}

void press(QWidget *w, bool forward) {
  if (forward) {
    QTest::keyClick(w, Qt::Key_Tab);
  } else {
    QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
  }
  QCoreApplication::processEvents();
}

// Whether the button is one of a group of which only one is chosen: Tab reaches the group at the
// one the keyboard was last on, and the arrow keys move within it.
bool inExclusiveGroup(const QWidget *w) {
  const auto *b = qobject_cast<const QAbstractButton *>(w);
  return b != nullptr && b->isCheckable() && ((b->group() != nullptr && b->group()->exclusive()) || b->autoExclusive());
}

bool sameGroup(const QWidget *a, const QWidget *b) {
  if (!inExclusiveGroup(a) || !inExclusiveGroup(b)) {
    return false;
  }
  const auto *x = static_cast<const QAbstractButton *>(a);
  const auto *y = static_cast<const QAbstractButton *>(b);
  if (x->group() != nullptr || y->group() != nullptr) {
    return x->group() == y->group();
  }
  return x->parentWidget() == y->parentWidget() && x->metaObject() == y->metaObject();
}

// The controls a walk stopped on, in order; one that a later step deleted reads as null.
struct Walk {
  QString key;
  std::vector<QPointer<const QWidget>> stops;
};

// A stop as the user sees it when the keyboard arrives there.
void judgeStop(const QWidget *c, const QWidget *top, Walk &walk, QStringList &findings) {
  if (std::find(walk.stops.begin(), walk.stops.end(), c) != walk.stops.end()) {
    return;
  }
  walk.stops.push_back(c);
  const Shown shown = measure(c, top);
  if (!shown.lessThanHalf()) {
    return;
  }
  const QString under =
      shown.over != nullptr ? QStringLiteral(" under %1").arg(ControlName(namedControlOf(shown.over, top))) : QString();
  findings << QStringLiteral("%1 stops on %2%3, which shows on %4 of %5 points")
                  .arg(walk.key, named(c, top), under)
                  .arg(shown.own)
                  .arg(shown.points);
}

// The walk one way from the control that has the focus until the focus is back on it, at most
// `bound` keys.
Walk walk(QWidget *window, bool forward, int bound, QStringList &findings) {
  Walk w{forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"), {}};
  QWidget *start = window->focusWidget();
  if (start == nullptr) {
    return w;
  }
  judgeStop(controlTaking(start, window), window, w, findings);
  QPointer<QWidget> at = start;
  for (int k = 0; k < bound && at != nullptr; ++k) {
    press(at, forward);
    if (at != nullptr && window->focusWidget() == at) {
      findings << QStringLiteral("%1 keeps the %2 key").arg(named(controlTaking(at, window), window), w.key);
      // Qt's focus chain goes on from the control, as the key given to the window makes it.
      press(window, forward);
    }
    QWidget *now = window->focusWidget();
    if (now == nullptr || now == at) {
      const QString from = at != nullptr ? named(at, window) : QStringLiteral("a control it deleted");
      findings << QStringLiteral("%1 from %2 goes to no other control").arg(w.key, from);
      return w;
    }
    if (now == start) {
      return w;
    }
    judgeStop(controlTaking(now, window), window, w, findings);
    at = now;
  }
  findings << QStringLiteral("%1 from %2 does not come back to it within %3 keys")
                  .arg(w.key, named(start, window))
                  .arg(bound);
  return w;
}

// The controls taking Tab that show wholly now.
std::vector<const QWidget *> shownWholly(QWidget *top) {
  std::vector<const QWidget *> whole;
  for (const QWidget *c : controlsTakingTab(top)) {
    if (measure(c, top).wholly()) {
      whole.push_back(c);
    }
  }
  return whole;
}

// The controls in both lists: those shown wholly before a walk and still after it. One that a step
// of the walk hid or showed (a box's commit that closes a panel) is not asked for.
std::vector<const QWidget *> both(const std::vector<const QWidget *> &a, const std::vector<const QWidget *> &b) {
  std::vector<const QWidget *> kept;
  std::copy_if(a.begin(), a.end(), std::back_inserter(kept),
               [&b](const QWidget *w) { return std::find(b.begin(), b.end(), w) != b.end(); });
  return kept;
}

// Each control shown wholly throughout a walk must be among the stops, or be one of an exclusive
// group another of which is. Called right after the walk: every control in `whole` still exists.
void checkReached(const std::vector<const QWidget *> &whole, const Walk &walk, const QWidget *top,
                  QStringList &findings) {
  for (const QWidget *c : whole) {
    const bool reached = std::any_of(walk.stops.begin(), walk.stops.end(), [c](const QPointer<const QWidget> &stop) {
      return stop == c || (stop != nullptr && sameGroup(stop, c));
    });
    if (!reached) {
      findings << QStringLiteral("%1 shows wholly, and %2 never reaches it").arg(named(c, top), walk.key);
    }
  }
}

} // namespace

QStringList WalkWithTab(QWidget *window, QStringList *stops) {
  QStringList findings;
  checkScrollBars(window, findings);
  if (!window->isVisible()) {
    findings << QStringLiteral("%1 is not shown: no walk").arg(window->objectName());
    return findings;
  }
  window->activateWindow();
  (void)QTest::qWaitForWindowActive(window);
  QCoreApplication::processEvents();
  const std::size_t count = controlsTakingTab(window).size();
  const int bound = 2 * static_cast<int>(count) + 10;
  if (QWidget *focused = window->focusWidget()) {
    focused->clearFocus();
  }
  // From no focus, Tab goes to the window's first control that takes the keyboard.
  press(window, true);
  const std::vector<const QWidget *> before = shownWholly(window);
  const Walk forward = walk(window, true, bound, findings);
  const std::vector<const QWidget *> between = shownWholly(window);
  checkReached(both(before, between), forward, window, findings);
  if (stops != nullptr) {
    for (const QPointer<const QWidget> &stop : forward.stops) {
      stops->append(stop != nullptr ? ControlName(namedControlOf(stop, window)) : QStringLiteral("(deleted)"));
    }
  }
  const Walk backward = walk(window, false, bound, findings);
  checkReached(both(between, shownWholly(window)), backward, window, findings);
  const QString where = QStringLiteral("%1 at %2 x %3: ")
                            .arg(window->objectName().isEmpty() ? window->windowTitle() : window->objectName())
                            .arg(window->width())
                            .arg(window->height());
  for (QString &f : findings) {
    f.prepend(where);
  }
  return findings;
}

} // namespace orq
