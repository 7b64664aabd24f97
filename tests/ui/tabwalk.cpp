#include "tests/ui/tabwalk.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <set>

#include "tests/ui/windowcheck.h"

namespace orq {
namespace {

// The named control a widget belongs to: Qt's own parts inside a control carry no name of ours.
const QWidget *controlOf(const QWidget *w, const QWidget *top) {
  for (const QWidget *p = w; p != nullptr && p != top; p = p->parentWidget()) {
    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
      return p;
    }
  }
  return w;
}

// Where the user would look for the focused control: the middle of what shows of it. Another
// control found there lies over it.
void checkStop(const QWidget *w, const QWidget *top, QStringList &findings) {
  const QRect seen = ShownRect(w, top);
  if (seen.isEmpty()) {
    findings << QStringLiteral("%1 takes the keyboard but none of it shows").arg(ControlName(w));
    return;
  }
  const QWidget *hit = top->childAt(seen.center());
  if (hit == nullptr || hit == w || w->isAncestorOf(hit) || hit->isAncestorOf(w)) {
    return;
  }
  findings << QStringLiteral("%1 takes the keyboard under %2").arg(ControlName(w), ControlName(controlOf(hit, top)));
}

void checkScrollBars(const QWidget *top, QStringList &findings) {
  for (const QScrollBar *bar : top->findChildren<QScrollBar *>()) {
    if (controlOf(bar, top) == bar && (bar->focusPolicy() & Qt::ClickFocus) == 0) {
      findings << QStringLiteral("%1 takes no focus on a click").arg(ControlName(bar));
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
  if (QWidget *focused = window->focusWidget()) {
    focused->clearFocus();
  }
  // From no focus, Tab goes to the window's first control that takes the keyboard.
  QTest::keyClick(window, Qt::Key_Tab);
  std::set<const QWidget *> visited;
  for (QWidget *at = window->focusWidget(); at != nullptr && visited.insert(at).second; at = window->focusWidget()) {
    if (stops != nullptr) {
      stops->append(ControlName(at));
    }
    checkStop(at, window, findings);
    QTest::keyClick(at, Qt::Key_Tab);
    QCoreApplication::processEvents();
    if (window->focusWidget() == at) {
      const auto *area = qobject_cast<const QPlainTextEdit *>(at);
      if (area == nullptr || area->tabChangesFocus()) {
        findings << QStringLiteral("%1 keeps the Tab key").arg(ControlName(at));
      }
      // Qt's focus chain goes on from the control, as Tab given to the window makes it.
      QTest::keyClick(window, Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
  }
  return findings;
}

} // namespace orq
