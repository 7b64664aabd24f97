// The main of the look tests: an offscreen screen at 96 dpi, 1280 x 1024 unless ORQ_LOOK_SCREEN
// gives another size ("1024x768"), so windows that size themselves to the screen lay out as on
// the user's.
#include <QApplication>
#include <QByteArray>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

int main(int argc, char **argv) {
  int width = 1280;
  int height = 1024;
  if (const char *screen = std::getenv("ORQ_LOOK_SCREEN")) {
    const QList<QByteArray> parts = QByteArray(screen).split('x');
    if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0) {
      width = parts[0].toInt();
      height = parts[1].toInt();
    }
  }
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("orq-look-screen-" + std::to_string(::getpid()) + ".json");
  std::ofstream(config) << R"({"screens":[{"name":"look","x":0,"y":0,"width":)" << width << R"(,"height":)" << height
                        << R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.string().c_str());
  int rc = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    rc = RUN_ALL_TESTS();
  }
  std::filesystem::remove(config);
  return rc;
}
