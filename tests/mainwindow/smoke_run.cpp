// Starts ORQ on the X display of the test, waits until its window shows on the screen, saves a
// screenshot and asks the program to end; fails when it crashes, shows nothing or does not end
// cleanly. Arguments: the program, the screenshot file, then the program's own arguments.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <csignal>
#include <cstdio>

#include "engine/palette.h"

namespace {

QImage grab() {
  QScreen *screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->grabWindow(0).toImage() : QImage();
}

long differing(const QImage &a, const QImage &b) {
  if (a.size() != b.size()) {
    return 0;
  }
  long n = 0;
  for (int y = 0; y < a.height(); y += 4) {
    for (int x = 0; x < a.width(); x += 4) {
      n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
  }
  return n;
}

// Pixels of the listening planes' colours in the upper part of the screen, where the section view
// lies (the tab panels with the planes' coloured boxes are below it).
long planePixels(const QImage &shot) {
  long n = 0;
  const int rows = shot.height() * 3 / 4;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb px = shot.pixel(x, y);
      const long stored = qRed(px) + (256L * qGreen(px)) + (65536L * qBlue(px));
      for (const long c : orq::CouleursTribunes) {
        n += stored == c ? 1 : 0;
      }
    }
  }
  return n;
}

// The screen once the program has finished painting: grabbed until two grabs 300 ms apart are the
// same, for 20 s at most (a loaded machine paints late; a picture that never stands still is
// taken as it is then).
QImage stillShot() {
  QImage before = grab();
  for (int i = 0; i < 66; ++i) {
    QThread::msleep(300);
    QImage now = grab();
    if (differing(before, now) == 0) {
      return now;
    }
    before = now;
  }
  return before;
}

} // namespace

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: smoke_run PROGRAM SCREENSHOT [ARGS...]\n");
    return 2;
  }
  const QImage baseline = grab();
  QProcess orq;
  orq.setProcessChannelMode(QProcess::ForwardedChannels);
  QStringList args;
  for (int i = 3; i < argc; ++i) {
    args << QString::fromLocal8Bit(argv[i]);
  }
  orq.start(QString::fromLocal8Bit(argv[1]), args);
  if (!orq.waitForStarted(10000)) {
    std::fprintf(stderr, "the program did not start\n");
    return 1;
  }
  // Wait for a window to cover a good part of the screen.
  QImage shot;
  bool shown = false;
  const long cells = static_cast<long>(baseline.width() / 4) * (baseline.height() / 4);
  for (int i = 0; i < 600 && orq.state() == QProcess::Running; ++i) {
    QThread::msleep(100);
    shot = grab();
    if (differing(baseline, shot) > cells / 4) {
      shot = stillShot();
      shown = true;
      break;
    }
  }
  if (orq.state() != QProcess::Running) {
    std::fprintf(stderr, "the program ended before it showed a window (exit %d)\n", orq.exitCode());
    return 1;
  }
  if (!shown) {
    std::fprintf(stderr, "no window showed within 60 seconds\n");
    orq.kill();
    orq.waitForFinished(5000);
    return 1;
  }
  if (!shot.save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "the screenshot could not be saved\n");
  }
  // A project named on the command line opens straight into the working window: its section view
  // must show the project's listening planes. The planes are drawn with lines six pixels wide, far
  // more than any small coloured mark.
  if (argc > 3) {
    const long planes = planePixels(shot);
    if (planes < 1000) {
      std::fprintf(stderr, "no listening plane shows in the section view (%ld pixels of plane colours)\n", planes);
      orq.kill();
      orq.waitForFinished(5000);
      return 1;
    }
    std::printf("%ld pixels of plane colours in the section view\n", planes);
  }
  // Without a project the start screen continues by itself after 25 seconds into the working
  // window: wait for the screen to change again and keep that picture too, beside the first one.
  bool working = argc > 3;
  for (int i = 0; !working && i < 400 && orq.state() == QProcess::Running; ++i) {
    QThread::msleep(100);
    const QImage now = grab();
    if (differing(shot, now) > cells / 8) {
      QString name = QString::fromLocal8Bit(argv[2]);
      name.replace(QStringLiteral(".png"), QStringLiteral("-working.png"));
      stillShot().save(name);
      working = true;
      break;
    }
  }
  if (orq.state() != QProcess::Running) {
    std::fprintf(stderr, "the program ended while continuing (exit %d)\n", orq.exitCode());
    return 1;
  }
  if (!working) {
    std::fprintf(stderr, "the start screen did not continue into the working window within 40 seconds\n");
    orq.kill();
    orq.waitForFinished(5000);
    return 1;
  }
  ::kill(static_cast<pid_t>(orq.processId()), SIGTERM);
  if (!orq.waitForFinished(10000)) {
    std::fprintf(stderr, "the program did not end after the request to close\n");
    orq.kill();
    orq.waitForFinished(5000);
    return 1;
  }
  if (orq.exitStatus() != QProcess::NormalExit || orq.exitCode() != 0) {
    std::fprintf(stderr, "the program ended badly (status %d, exit %d)\n", static_cast<int>(orq.exitStatus()),
                 orq.exitCode());
    return 1;
  }
  std::printf(argc > 3 ? "working window shown on the project, screenshot saved, closed cleanly\n"
                       : "start screen and working window shown, screenshots saved, closed cleanly\n");
  return 0;
}
