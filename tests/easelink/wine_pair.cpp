// The ORQ half of the end-to-end test under wine: with WINEPREFIX naming a fresh prefix and no
// EASE_HXQ_DIR, ORQ's default exchange folder is the prefix's "C:\ease-hxq\"; the round trip's
// array goes there as slot 1 and the outline, and ORQ's levels at the round trip's seat go to the
// file named by ORQ_PAIR_EXPECTED, for the Windows host to compare the plug-in's answer with.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "easelink/datafiles.h"
#include "easelink/exchange.h"
#include "easelink_fixture.h"
#include "engine/acoustics.h"
#include "engine/module1.h"

namespace orq::testing {
namespace {

TEST(EaseWinePair, WritesIntoThePrefixDriveC) {
  const char *prefix = std::getenv("WINEPREFIX");
  const char *expected = std::getenv("ORQ_PAIR_EXPECTED");
  ASSERT_TRUE(prefix != nullptr && *prefix != '\0') << "WINEPREFIX must name the test's prefix";
  ASSERT_TRUE(expected != nullptr && *expected != '\0') << "ORQ_PAIR_EXPECTED must name the levels file";
  ASSERT_EQ(std::getenv("EASE_HXQ_DIR"), nullptr);

  const std::string folder = ExchangeFolder();
  ASSERT_EQ(folder, WithBackslash(prefix) + "drive_c/ease-hxq/");
  std::filesystem::create_directories(folder); // as the EASE window does on request

  Project p = RoundTripProject();
  EngineState e = Solved(p);
  const std::string tag = "/projects/Round trip.LLA";
  ASSERT_TRUE(FasEase(p, e, tag, "/opt/orq", 1, kRoundTripRow).ok());
  ASSERT_TRUE(FasEase(p, e, tag, "/opt/orq", 0, kRoundTripRow).ok());

  const RoundTripSeat place = RoundTripSeatOf(p);
  std::ofstream out(expected, std::ios::trunc);
  out.precision(17);
  for (const auto *v : {&place.position, &place.angles, &place.seat})
    for (float x : *v)
      out << x << "\n";
  out << 20.0 / 343 << "\n"; // the delay at 343 m/s, the room's default speed of sound
  for (int band = 1; band <= 21; ++band) {
    const std::optional<double> level = Compte(p, e, place.X, place.Y, band, false, false, std::nullopt);
    ASSERT_TRUE(level.has_value());
    out << *level << "\n";
  }
  out << -kRoundTripElements * p.ModelePrincipal.HFront / 100 << "\n"; // the outline's lowest z
  out.close();
  ASSERT_TRUE(out) << "cannot write " << expected;
}

} // namespace
} // namespace orq::testing
