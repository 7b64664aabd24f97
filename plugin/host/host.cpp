// kestrune_host <library> <scenario> <fixtures folder>: loads the plug-in by path, resolves all
// its exports and replays one scenario of EASE's calls against it in the plug-in's exchange folder
// (EASE_HXQ_DIR, or the plug-in's default folder when it is unset). A folder named by EASE_HXQ_DIR
// is cleared of earlier files first. Exit code 0 when every check holds, 1 when one fails, 2 when
// it cannot start.
#include "plugin/host/host.h"

#include "plugin/core.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace kestrune::host {

namespace fs = std::filesystem;

bool Answer::untouched() const {
  for (int b = 0; b < 22; ++b)
    if (level[b] != kSentinel || phase[b] != kSentinel)
      return false;
  return delay == kSentinel;
}

bool Answer::finite() const {
  for (int b = 0; b < 21; ++b)
    if (!std::isfinite(level[b]) || !std::isfinite(phase[b]))
      return false;
  return std::isfinite(delay) && level[21] == kSentinel && phase[21] == kSentinel;
}

// Bit for bit on purpose: a repeated answer must equal the first one exactly, -0 and NaN payloads included.
// NOLINTBEGIN(bugprone-suspicious-memory-comparison)
bool Answer::sameAs(const Answer &other) const {
  return rc == other.rc && std::memcmp(level.data(), other.level.data(), sizeof level) == 0 &&
         std::memcmp(phase.data(), other.phase.data(), sizeof phase) == 0 &&
         std::memcmp(&delay, &other.delay, sizeof delay) == 0;
}
// NOLINTEND(bugprone-suspicious-memory-comparison)

std::string numberText(double v) {
  if (v == 0)
    return "0";
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

namespace {

std::string rowItem(double v) {
  if (std::isnan(v))
    return " nan ";
  return (std::signbit(v) ? "-" : " ") + numberText(std::fabs(v)) + " ";
}

} // namespace

std::string DataFile::text() const {
  std::string out = source + "\r\n";
  out += "_________________Dim\r\n" + numberText(count) + "\r\n" + numberText(elemHeight) + "\r\n" +
         numberText(pistonHeight) + "\r\n";
  out += "_________________Lev\r\n" + numberText(levelA) + "\r\n" + numberText(levelB) + "\r\n" +
         numberText(octaveDiv) + "\r\n";
  out += "_________________Ang\r\n";
  for (double a : ang)
    out += numberText(a) + "\r\n";
  out += "_________________Off\r\n";
  for (int f : off)
    out += f == 1 ? " 1 " : " 0 ";
  out += "\r\n_________________Spl\r\n";
  for (int r = 0; r < 22; ++r) {
    for (int m = 0; m < 73; ++m)
      out += rowItem(plr(r, m));
    out += "999\r\n";
  }
  if (eqv) {
    out += "_________________Eqv\r\n";
    for (double e : *eqv)
      out += rowItem(e);
    out += "\r\n";
  }
  if (!pair.empty())
    out += "_________________Pair\r\n" + pair + "\r\n";
  return out;
}

Host::Host(Api a, fs::path f, fs::path x) : api(a), folder(std::move(f)), fixtures(std::move(x)) {}

void Host::check(bool ok, const std::string &what) {
  if (!ok) {
    ++failures;
    std::cout << "FAILED: " << what << "\n";
  }
}

void Host::near(double got, double want, double tolerance, const std::string &what) {
  const bool ok = std::fabs(got - want) <= tolerance;
  if (!ok) {
    ++failures;
    std::cout << "FAILED: " << what << ": got " << got << ", want " << want << " (within " << tolerance << ")\n";
  }
}

void Host::write(const std::string &name, const std::string &bytes) {
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void Host::copyFixture(const std::string &fixture, const std::string &name) {
  std::ifstream in(fixtures / fixture, std::ios::binary);
  check(static_cast<bool>(in), "fixture " + fixture + " opens");
  std::stringstream all;
  all << in.rdbuf();
  write(name, all.str());
}

std::string Host::read(const std::string &name) const {
  std::ifstream in(folder / name, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

bool Host::exists(const std::string &name) const { return fs::exists(folder / name); }

void Host::remove(const std::string &name) {
  std::error_code ec;
  fs::remove(folder / name, ec);
}

int Host::newInstance() {
  const int id = api.CI_GetFreeID();
  check(id >= 1 && api.CI_MakeCurrent(id) == 0, "a new instance is made current");
  return id;
}

void Host::place(V3 position, V3 angles, V3 seat) {
  const float p[3] = {position.x, position.y, position.z};
  const float a[3] = {angles.x, angles.y, angles.z};
  const float s[3] = {seat.x, seat.y, seat.z};
  check(api.CI_SetLspkPosition3fv(p) == 0 && api.CI_SetLspkAngles3fv(a) == 0 && api.CI_SetSeatPosition3fv(s) == 0,
        "loudspeaker and seat placed");
}

Answer Host::response() {
  Answer answer;
  answer.level.fill(kSentinel);
  answer.phase.fill(kSentinel);
  answer.delay = kSentinel;
  answer.rc = api.CI_GetCompFR(1, answer.level.data(), answer.phase.data(), &answer.delay);
  return answer;
}

} // namespace kestrune::host

int main(int argc, char **argv) {
  using namespace kestrune::host;
  if (argc < 4) {
    std::cerr << "usage: kestrune_host <library> <scenario> <fixtures folder>\n";
    return 2;
  }
  // The plug-in's own folder: EASE_HXQ_DIR when set, else where the plug-in looks by default.
  const fs::path folder = kestrune::exchangeFolder();
  if (folder.empty()) {
    std::cerr << "no exchange folder: set EASE_HXQ_DIR or HOME\n";
    return 2;
  }
  std::cout << "exchange folder " << folder.string() << "\n";
  // A fresh exchange folder: the files of an earlier run go, except where the scenario reads what
  // ORQ wrote there. Only a folder named for the run is cleared: the plug-in's default folder may
  // hold a user's files, and whoever runs the host there clears it (the wine tests do).
  const char *named = std::getenv("EASE_HXQ_DIR");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (named != nullptr && *named != '\0' && !readsOrqFiles(argv[2])) {
    for (const auto &entry : fs::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.size() >= 3 && (name.compare(0, 3, "HXQ") == 0 || name.compare(0, 3, "hxq") == 0))
        fs::remove(entry.path(), ec);
    }
  }

  Api api;
  std::string error;
  std::vector<std::string> missing;
  if (!loadApi(argv[1], api, error, missing)) {
    std::cerr << argv[1] << ": " << error << "\n";
    for (const auto &name : missing)
      std::cerr << "  missing: " << name << "\n";
    return 2;
  }
  Host host(api, folder, argv[3]);
  if (!runScenario(argv[2], host)) {
    std::cerr << "unknown scenario " << argv[2] << "\n";
    return 2;
  }
  std::cout << argv[2] << ": " << (host.failures == 0 ? "passed" : "FAILED") << "\n";
  return host.failures == 0 ? 0 : 1;
}
