// The main of the look tests: an offscreen screen of 1280 x 1024 at 96 dpi, so windows that size
// themselves to the screen lay out as on the user's.
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

int main(int argc, char **argv) {
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("orq-look-screen-" + std::to_string(::getpid()) + ".json");
  std::ofstream(config) << R"({"screens":[{"name":"look","x":0,"y":0,"width":1280,"height":1024,)"
                        << R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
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
