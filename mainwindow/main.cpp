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
#include "views/form3.h"

namespace {

// A termination request from outside reaches the event loop through this pair of sockets.
int signalPipe[2] = {-1, -1};

void onTerminate(int) {
  const char c = 1;
  [[maybe_unused]] const auto n = ::write(signalPipe[0], &c, 1);
}

// Carries out a termination request: the room view's close in the three-dimensional mode (its
// scene goes to the backup file), else the main window's close box, with its one question about
// unsaved changes: Cancel keeps the program running and a later request asks again. The user faces
// one question at a time and no answer is overridden: a request that comes while the main window's
// close asks (from its close box or an earlier request) is that close; one that comes while another
// box of the program is up (a question, a message, a file dialog) waits until the last box is
// answered, so the command that asked finishes first (a value a range message refused is back in
// its box before anything is written). A request that comes while the start-up still runs waits
// for the event loop: a quit asked before the loop runs would be lost.
class TerminationRequest {
public:
  TerminationRequest(orq::ApplicationWindows &windows, orq::QtDialogs &dialogs)
      : windows_(windows), dialogs_(dialogs) {}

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
    // Once the last box is answered, a request that waited for it is carried out from the event
    // loop, after the command that asked has finished.
    dialogs_.setAllAnswered([this] {
      if (asked_) {
        QTimer::singleShot(0, &windows_.form1(), [this] {
          if (asked_ && looping_) {
            end();
          }
        });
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
    orq::Form1 &form = windows_.form1();
    // The question up is this request's own close, or the close box's: its answer decides.
    if (ending_ || form.closeAsking()) {
      asked_ = false;
      return;
    }
    if (dialogs_.boxUp()) {
      return;
    }
    ending_ = true;
    asked_ = false;
    if (windows_.endRoomView()) {
      windows_.endProgram();
    } else {
      // The polar diagram window holds the main window disabled while it is open; it goes first,
      // so the question comes over a main window that can answer.
      if (orq::Form3 *polar = windows_.polarWindow()) {
        polar->close();
      }
      // The close ends the program itself once it is allowed.
      form.close();
    }
    ending_ = false;
  }

  orq::ApplicationWindows &windows_;
  orq::QtDialogs &dialogs_;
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

  TerminationRequest termination(windows, dialogs);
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
