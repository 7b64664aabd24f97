// A box raised while another window of the program is in front, and that window closed under it:
// the box stays up until the user answers it, and the answer is the one given.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "easelink/window/form9.h"
#include "mainwindow/form6.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/windows.h"
#include "tests/mainwindow/windows_fixture.h"
#include "ui/qtdialogs.h"
#include "views/form3.h"
#include "views/form4.h"

namespace orq {
namespace {

struct FrontWindow {
  const char *name;
  // Opens the window through the program and answers it.
  std::function<QWidget *(ApplicationWindows &, WindowDialogs &)> open;
};

void PrintTo(const FrontWindow &front, std::ostream *os) { *os << front.name; }

class BoxOwner : public AppWindows, public ::testing::WithParamInterface<FrontWindow> {};

TEST_P(BoxOwner, ABoxOutlivesTheWindowInFrontClosedUnderIt) {
  continueToTheMainWindow();
  form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  QtDialogs boxes(&form());

  QPointer<QWidget> front = GetParam().open(*windows, dialogs);
  ASSERT_FALSE(front.isNull());
  front->show();
  front->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(front.data()));

  bool closedUnderTheBox = false;
  bool boxStayed = false;
  bool answered = false;
  bool gaveUp = false;
  QElapsedTimer since;
  since.start();
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || answered) {
      return;
    }
    // A box that cannot be answered fails the test rather than holding it.
    if (since.elapsed() > 30000) {
      gaveUp = true;
      box->reject();
      return;
    }
    if (!closedUnderTheBox) {
      closedUnderTheBox = true;
      if (!front.isNull()) {
        front->close();
      }
      // A window that deletes itself on closing goes now.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
      return;
    }
    // The main window, given back after the polar window's focus change, wakes a moment later;
    // the user answers then.
    if (!box->isEnabled() || !form().isEnabled()) {
      return;
    }
    answered = true;
    boxStayed = box->isVisible();
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
  });
  watch.start();
  const MsgAnswer answer = boxes.MsgBox("Array became updated!", MsgButtons::YesNoCancel, MsgIcon::Question);
  watch.stop();

  EXPECT_FALSE(gaveUp) << "the box could not be answered";
  EXPECT_TRUE(closedUnderTheBox);
  EXPECT_TRUE(boxStayed) << "the box went with the " << GetParam().name;
  EXPECT_EQ(answer, MsgAnswer::Yes);
  EXPECT_FALSE(boxes.boxUp());
  qunsetenv("EASE_HXQ_DIR");
}

QWidget *openPolar(ApplicationWindows &w, WindowDialogs & /*dialogs*/) {
  w.showPolar();
  return w.polarWindow();
}
QWidget *openArray(ApplicationWindows &w, WindowDialogs & /*dialogs*/) {
  w.showArray(false);
  return w.arrayWindow();
}
QWidget *openFolders(ApplicationWindows &w, WindowDialogs & /*dialogs*/) {
  w.showFolders();
  return w.foldersWindow();
}
QWidget *openAbout(ApplicationWindows &w, WindowDialogs & /*dialogs*/) {
  w.showAbout();
  return w.aboutBox();
}
QWidget *openEase(ApplicationWindows &w, WindowDialogs &dialogs) {
  static QTemporaryDir exchange;
  qputenv("EASE_HXQ_DIR", (exchange.path() + QStringLiteral("/ex")).toUtf8());
  dialogs.answers = {MsgAnswer::Yes}; // the exchange folder is made on the first opening
  w.showEase();
  return w.easeWindow();
}
QWidget *openTextEditor(ApplicationWindows &w, WindowDialogs & /*dialogs*/) {
  w.showRoomTextEditor();
  for (QWidget *top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QStringLiteral("Form7") && top->isVisible()) {
      return top;
    }
  }
  return nullptr;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowInFront, BoxOwner,
                         ::testing::Values(FrontWindow{"polar window", openPolar},
                                           FrontWindow{"Array window", openArray},
                                           FrontWindow{"Folders window", openFolders},
                                           FrontWindow{"About box", openAbout}, FrontWindow{"EASE window", openEase},
                                           FrontWindow{"interface-text editor", openTextEditor}),
                         [](const ::testing::TestParamInfo<FrontWindow> &info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                               name += c;
                             }
                           }
                           return name;
                         });

// Whatever window is in front, the box sits over a window of the program that stays: never over
// one that closes by itself.
TEST_F(AppWindows, ABoxIsNeverOwnedByAWindowThatClosesByItself) {
  continueToTheMainWindow();
  QtDialogs boxes(&form());
  windows->showPolar();
  Form3 *polar = windows->polarWindow();
  ASSERT_NE(polar, nullptr);
  polar->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(polar));
  EXPECT_EQ(boxes.owner(), &form());
}

} // namespace
} // namespace orq
