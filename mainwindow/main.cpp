// ORQ: start-up of the program.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/projectfile.h"
#include "mainwindow/core/application.h"
#include "mainwindow/form1.h"
#include "mainwindow/form11.h"
#include "mainwindow/form5.h"
#include "mainwindow/windows.h"
#include "ui/qtdialogs.h"
#include "ui/settingsstore.h"

namespace {

// A termination request from outside reaches the event loop through this pair of sockets.
int signalPipe[2] = {-1, -1};

void onTerminate(int) {
  const char c = 1;
  [[maybe_unused]] const auto n = ::write(signalPipe[0], &c, 1);
}

// Carries out a termination request: the room view's close in the three-dimensional mode (its
// scene goes to the backup file), else the main window's close box, with its one question about
// unsaved changes: Cancel keeps the program running and a later request asks again. A request that
// comes while the start-up still runs (a question of the start-up is up) waits for the event loop:
// a quit asked before the loop runs would be lost.
class TerminationRequest {
public:
  explicit TerminationRequest(orq::ApplicationWindows &windows) : windows_(windows) {}

  void watch() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
      return;
    }
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &windows_.form1());
    QObject::connect(notifier, &QSocketNotifier::activated, &windows_.form1(), [this] {
      char c = 0;
      [[maybe_unused]] const auto n = ::read(signalPipe[1], &c, 1);
      asked_ = true;
      if (looping_) {
        end();
      }
    });
    struct sigaction sa {};
    sa.sa_handler = onTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
  }

  // Called once the event loop runs.
  void loopRuns() {
    looping_ = true;
    if (asked_) {
      end();
    }
  }

private:
  void end() {
    // A request that comes while the close asks its question is the same request.
    if (ending_) {
      return;
    }
    ending_ = true;
    asked_ = false;
    if (windows_.endRoomView()) {
      windows_.endProgram();
    } else {
      // The close ends the program itself once it is allowed.
      windows_.form1().close();
    }
    ending_ = false;
  }

  orq::ApplicationWindows &windows_;
  bool asked_ = false;
  bool looping_ = false;
  bool ending_ = false;
};

} // namespace

int main(int argc, char **argv) {
  QApplication qapp(argc, argv);
  const QString exeBaseName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  QCoreApplication::setApplicationName(exeBaseName);

  orq::Application app;
  orq::QtSettingsStore store(exeBaseName.toStdString());
  app.settings = &store;
  orq::QtDialogs dialogs;
  dialogs.setModelChooser(orq::ShowModelChooser);
  dialogs.setFileDialogWindow(orq::ShowFileDialogWindow);
  app.dialogs = &dialogs;
  QElapsedTimer monotonic;
  monotonic.start();
  app.clock = [&monotonic] { return static_cast<double>(monotonic.elapsed()) / 1000.0; };

  orq::StartEnvironment env;
  // The program takes one argument; a path with blanks given unquoted arrives in pieces.
  QStringList args = QCoreApplication::arguments();
  args.removeFirst();
  env.argument = args.join(' ').toStdString();
  env.exeBaseName = exeBaseName.toStdString();
  env.programFolder = QCoreApplication::applicationDirPath().toStdString();
  env.currentDirectory = QDir::currentPath().toStdString();
  env.tempPath = QDir::tempPath().toStdString();
  env.getenv = [](const char *name) -> std::optional<std::string> {
    const char *v = std::getenv(name);
    return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
  };

  orq::ApplicationWindows windows(app);
  orq::Form1 &form = windows.form1();
  dialogs.setParent(&form);

  TerminationRequest termination(windows);
  termination.watch();

  form.showMaximized();
  form.Form_Load(env);
  if (form.startAborted()) {
    // The start-up has said why in a message; the program ends without its window.
    return 0;
  }
  QTimer::singleShot(0, &form, [&termination] { termination.loopRuns(); });
  const int code = QApplication::exec();
  // The scratch copies of this run go with it, however the window was closed.
  orq::RemoveScratchFolder(app.folders);
  return code;
}
