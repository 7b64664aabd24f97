// The host's side of a session: the exchange folder, buffers filled with sentinels, checks, and
// data files written the way ORQ writes them.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "plugin/host/api.h"

namespace kestrune::host {

// What the host puts in every buffer it hands over, so it sees what the library wrote.
inline constexpr float kSentinel = -12345.5f;
inline constexpr int kIntSentinel = 0x5A5A5A5A;

struct V3 {
  float x = 0, y = 0, z = 0;
};

// The answer of CI_GetCompFR, in buffers one entry longer than the 21 bands.
struct Answer {
  int rc = 0;
  std::array<float, 22> level{};
  std::array<float, 22> phase{};
  float delay = 0;
  bool untouched() const; // nothing written, not even the delay
  bool finite() const;    // 21 finite levels and phases, a finite delay
  bool sameAs(const Answer &other) const;
};

// A data file in ORQ's format, with the values a scenario wants.
struct DataFile {
  std::string source = "C:\\Line\xC2\xA0"
                       "Arrays\\Demo.LLA";
  double count = 1;
  double elemHeight = 0;
  double pistonHeight = 0;
  double levelA = 100;
  double levelB = 100;
  double octaveDiv = 11;
  std::array<double, 24> ang;
  std::array<int, 25> off;
  std::function<double(int row, int m)> plr = [](int, int) { return 0.0; };
  std::optional<std::array<double, 22>> eqv;
  std::string pair; // the Pair section's key; none when empty
  DataFile() {
    ang.fill(999);
    off.fill(1);
  }
  std::string text() const;
};

// Text of a number as ORQ writes it.
std::string numberText(double v);

class Host {
public:
  Host(Api api, std::filesystem::path folder, std::filesystem::path fixtures);

  Api api;
  std::filesystem::path folder;   // the exchange folder the library reads
  std::filesystem::path fixtures; // tests/data/plugin
  int failures = 0;

  void check(bool ok, const std::string &what);
  void near(double got, double want, double tolerance, const std::string &what);

  void write(const std::string &name, const std::string &bytes);
  void copyFixture(const std::string &fixture, const std::string &name);
  std::string read(const std::string &name) const;
  bool exists(const std::string &name) const;
  void remove(const std::string &name);

  // A new instance made current; its ID.
  int newInstance();
  void place(V3 position, V3 angles, V3 seat);
  Answer response();
};

// Whether the named scenario reads the files ORQ wrote into the exchange folder, which must then
// not be cleared before it runs.
bool readsOrqFiles(const std::string &name);

// All 127 instances created and released many times with responses at changing poses (load.cpp).
void instanceLoad(Host &h);

// Runs the named scenario; false for an unknown name.
bool runScenario(const std::string &name, Host &host);

} // namespace kestrune::host
