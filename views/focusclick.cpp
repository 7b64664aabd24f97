#include "views/focusclick.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>

namespace orq {

SwallowFocusClick::SwallowFocusClick(std::function<void()> done)
    : QObject(QCoreApplication::instance()), done_(std::move(done)) {
  QCoreApplication::instance()->installEventFilter(this);
  noPress_ = new QTimer(this);
  noPress_->setSingleShot(true);
  connect(noPress_, &QTimer::timeout, this, [this] { finish(); });
  // A press that reached the program before the focus changed waits only for its release.
  if (QGuiApplication::mouseButtons() == Qt::NoButton) {
    noPress_->start(kPressWithinMs);
  }
}

void SwallowFocusClick::Start(std::function<void()> done) { new SwallowFocusClick(std::move(done)); }

bool SwallowFocusClick::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
    if (!finished_) {
      noPress_->stop();
      return true;
    }
    break;
  case QEvent::MouseButtonRelease:
    if (!finished_) {
      // The release reaches the window first, then its widget: both are dropped, and the window
      // behind is given back once the event has gone.
      if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
        noPress_->stop();
        QTimer::singleShot(0, this, [this] { finish(); });
      }
      return true;
    }
    break;
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}

void SwallowFocusClick::finish() {
  if (finished_) {
    return;
  }
  finished_ = true;
  QCoreApplication::instance()->removeEventFilter(this);
  if (done_) {
    done_();
  }
  deleteLater();
}

} // namespace orq
