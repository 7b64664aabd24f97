// The main window's side of the EASE window: coming back when it closes, and opening it.
#include <QCoreApplication>
#include <QMetaObject>

#include "mainwindow/form1.h"
#include "mainwindow/windows.h"
#include "room3d/form8.h"

namespace orq {

void Form1::ReturnFromEase() {
  // The EASE window may have loaded other projects: the title, the boxes, the tool bar and the
  // save commands show the table as the last load left it.
  ShowTable();
  show();
  Timer1.start();
  setTabStripVisible(true);
  Clair();
  MenuOptimum_Click();
}

void ApplicationWindows::showEase() {
  if (ease_ != nullptr) {
    ease_->close();
  }
  Form9Host host;
  host.hideMain = [this] {
    form1_->hide();
    form1_->Timer1.stop();
  };
  host.showMain = [this] { form1_->ReturnFromEase(); };
  // Queued, so that an end asked for during the start-up takes effect once the event loop runs.
  host.endProgram = [this] {
    QMetaObject::invokeMethod(
        qApp, [this] { endProgram(); }, Qt::QueuedConnection);
  };
  host.showArray = [this] { form1_->MenuMassif_Click(); };
  host.toRoom = [this](const std::string &Text8, const std::array<std::string, kSetRows> &SlotPaths,
                       EaseRelation &rel) { roomView().EaseToLLC(Text8, SlotPaths, rel); };
  host.importToRoom = [this](const std::array<std::string, kSetRows> &SlotPaths, int ArrayCount,
                             const std::string &setName) {
    roomView().EaseImportToLLC(SlotPaths, ArrayCount, setName);
  };
  ease_ = new Form9(app_.modes, form1_->core(), app_.engine, std::move(host));
  ease_->Form_Load();
}

} // namespace orq
