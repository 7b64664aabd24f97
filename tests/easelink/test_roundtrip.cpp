// The files written by ORQ, loaded by the plug-in library as EASE loads it, answer at a seat as
// ORQ's own level computation does there.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "easelink/datafiles.h"
#include "easelink_fixture.h"
#include "engine/acoustics.h"
#include "plugin/host/api.h"

namespace orq::testing {
namespace {

// The plug-in keeps one state per loaded library, as EASE expects, so its instance numbers run on
// from one load to the next in a process. Each test loads its own copy of the library from its
// scratch folder: the copy is a library of its own with a fresh state, whatever ran before. The
// loader knows a library by its path, so every copy has a name of its own (also under a repeat).
void LoadFreshPlugin(const ScratchDir &dir, kestrune::host::Api &api) {
  static int copies = 0;
  const std::filesystem::path copy =
      std::filesystem::path(dir.folder()) / ("Kestrune-" + std::to_string(++copies) + ".so");
  std::error_code ec;
  std::filesystem::copy_file(KESTRUNE_LIBRARY, copy, std::filesystem::copy_options::overwrite_existing, ec);
  ASSERT_FALSE(ec) << ec.message();
  std::string error;
  std::vector<std::string> missing;
  ASSERT_TRUE(kestrune::host::loadApi(copy.string(), api, error, missing)) << error;
}

// The plug-in's answer for instance `slot`, placed at the round trip's seat of p: 21 band levels
// (element 0 = 100 Hz) and the delay.
struct PluginAnswer {
  std::array<float, 22> level{};
  float delay = 0;
};
void AskPlugin(const kestrune::host::Api &api, int slot, const Project &p, PluginAnswer &answer) {
  const int id = api.CI_GetFreeID();
  ASSERT_EQ(id, slot);
  ASSERT_EQ(api.CI_MakeCurrent(id), 0);
  const RoundTripSeat place = RoundTripSeatOf(p);
  ASSERT_EQ(api.CI_SetLspkPosition3fv(place.position.data()), 0);
  ASSERT_EQ(api.CI_SetLspkAngles3fv(place.angles.data()), 0);
  ASSERT_EQ(api.CI_SetSeatPosition3fv(place.seat.data()), 0);
  std::array<float, 22> phase{};
  ASSERT_EQ(api.CI_GetCompFR(1, answer.level.data(), phase.data(), &answer.delay), 0);
}

// The plug-in's 21 bands (ORQ's bands 1 to 21, without 80 Hz and 12.5 kHz) against `Compte` at
// the same seat, each within `within` dB; `what` names the case in a failure.
void ExpectCompteInEveryBand(const PluginAnswer &answer, const Project &p, const EngineState &e, double within,
                             const std::string &what) {
  const RoundTripSeat place = RoundTripSeatOf(p);
  for (int band = 1; band <= 21; ++band) {
    const std::optional<double> orq = Compte(p, e, place.X, place.Y, band, false, false, std::nullopt);
    ASSERT_TRUE(orq.has_value());
    EXPECT_NEAR(answer.level[static_cast<std::size_t>(band - 1)], *orq, within)
        << what << ", band " << Frequences[static_cast<std::size_t>(band)] << " Hz";
  }
}

TEST(EaseRoundTrip, PluginAnswersOnTheAxisAsCompteDoes) {
  ScratchDir dir;
  ASSERT_EQ(::setenv("EASE_HXQ_DIR", dir.folder().c_str(), 1), 0);

  constexpr int kElements = kRoundTripElements;
  Project p = RoundTripProject();
  ASSERT_EQ(p.ModelePrincipal.BandDiv, 12);
  ASSERT_NE(p.ModelePrincipal.SplLF, p.ModelePrincipal.SplHF);
  EngineState e = Solved(p);
  const EaseRow &row = kRoundTripRow;
  const std::string tag = "/projects/Round trip.LLA";
  ASSERT_TRUE(FasEase(p, e, tag, "/opt/orq", 1, row).ok());
  ASSERT_TRUE(FasEase(p, e, tag, "/opt/orq", 0, row).ok());

  // Every section as the plug-in reads it is what the project holds.
  const Modele &m = p.ModelePrincipal;
  const kestrune::PartData base = PluginRead(dir.read("HXQ-S1.Datt"));
  EXPECT_EQ(base.source, SourceLine(tag, ""));
  EXPECT_EQ(base.elemCountRead, kElements);
  EXPECT_EQ(base.elemHeight, static_cast<float>(m.HFront / 100));
  EXPECT_EQ(base.pistonHeight, static_cast<float>(m.Piston / 100));
  EXPECT_EQ(base.levelA, static_cast<float>(m.SplLF));
  EXPECT_EQ(base.levelB, static_cast<float>(m.SplHF));
  EXPECT_EQ(base.octaveDiv, 12.0f);
  for (int j = 1; j <= 24; ++j)
    EXPECT_EQ(base.ea[static_cast<std::size_t>(j)], j < kElements ? 0.0f : 999.0f) << "Ang " << j;
  for (int i = 0; i < 25; ++i)
    EXPECT_TRUE(base.elemOn[static_cast<std::size_t>(i)]) << "Off " << i + 1;
  for (const auto &r : base.plr)
    for (int k = 0; k < 73; ++k)
      EXPECT_EQ(r[static_cast<std::size_t>(k)], 0.0f);
  for (float v : base.eqv)
    EXPECT_EQ(v, 0.0f);
  const kestrune::PartData tail = PluginRead(dir.read("HXQ=S1.Datt"));
  EXPECT_EQ(tail.elemCountRead, 0);

  kestrune::host::Api api;
  ASSERT_NO_FATAL_FAILURE(LoadFreshPlugin(dir, api));
  PluginAnswer answer;
  ASSERT_NO_FATAL_FAILURE(AskPlugin(api, 1, p, answer));
  // What still differs by design: the plug-in samples a piston at 30 points a wavelength against
  // ORQ's 20, skips points nearer than 0.1 m to the seat (none here) and holds its geometry in
  // single precision.
  ExpectCompteInEveryBand(answer, p, e, 0.01, "on the axis");
  // The delay uses the room's speed of sound, 343 m/s by default.
  EXPECT_NEAR(answer.delay, 20.0 / 343, 20.0 / 343 * 1e-3);

  // The outline as the plug-in reports it.
  CabinetVertex vertices[7] = {};
  ASSERT_EQ(api.CS_GetVertexArray(vertices), 0);
  const std::vector<std::string> outline = FileLines(dir.read("HXQ-S0.Datt"));
  for (int i = 0; i < 4; ++i) {
    double y = 0, z = 0;
    ASSERT_TRUE(ParseDecimal(outline[static_cast<std::size_t>(2 + 2 * i)], y));
    ASSERT_TRUE(ParseDecimal(outline[static_cast<std::size_t>(3 + 2 * i)], z));
    EXPECT_EQ(vertices[i].x, m.Width / 100 / 2);
    EXPECT_EQ(vertices[i].y, static_cast<float>(y)) << "vertex " << i + 1;
    EXPECT_EQ(vertices[i].z, static_cast<float>(z)) << "vertex " << i + 1;
  }
  EXPECT_NEAR(vertices[3].z, -kElements * m.HFront / 100, 1e-6);
  ::unsetenv("EASE_HXQ_DIR");
}

// The plug-in takes its low level below the third Lev value and ORQ below the model's crossover:
// both split at the same band, for a crossover on a band centre (1250 Hz) and between two (1300,
// 1400 Hz, whose stamped band is 12, the nearest), in the base part and in the tail part.
TEST(EaseRoundTrip, CrossoverBandAgreesWithCompteInEveryBand) {
  ScratchDir dir;
  ASSERT_EQ(::setenv("EASE_HXQ_DIR", dir.folder().c_str(), 1), 0);
  kestrune::host::Api api;
  ASSERT_NO_FATAL_FAILURE(LoadFreshPlugin(dir, api));
  const std::string tag = "/projects/Crossover.LLA";
  int slot = 0;
  for (const double fdiv : {1250.0, 1300.0, 1400.0}) {
    for (const int tailCount : {0, 4}) {
      ++slot;
      Project p = RoundTripProject();
      p.ModelePrincipal.FDiv = fdiv;
      StampModelRecord(p.ModelePrincipal, "01-02-2024");
      ASSERT_EQ(p.ModelePrincipal.BandDiv, 12);
      if (tailCount > 0) {
        // A tail of the same boxes, 4 dB louder below the crossover and 1 dB above it.
        p.NbQueue = tailCount;
        p.NbTotal = p.NbElements + tailCount;
        p.ModeleQueue = p.ModelePrincipal;
        p.ModeleQueue.SplLF += 4;
        p.ModeleQueue.SplHF += 1;
        p.GainQueue = 0;
      }
      EngineState e = Solved(p);
      ASSERT_TRUE(FasEase(p, e, tag, "/opt/orq", slot, kRoundTripRow).ok());
      PluginAnswer answer;
      ASSERT_NO_FATAL_FAILURE(AskPlugin(api, slot, p, answer));
      // With the tail the two samplings of the pistons (30 points a wavelength against 20) differ
      // by up to 0.02 dB above 1.5 kHz; a band on the wrong side of the split is off by 1 to 4 dB.
      ExpectCompteInEveryBand(answer, p, e, tailCount > 0 ? 0.05 : 0.01,
                              std::to_string(fdiv) + " Hz crossover, tail " + std::to_string(tailCount));
    }
  }
  ::unsetenv("EASE_HXQ_DIR");
}

// The round trip's array with a tail of four boxes below its eight: the main model 130 dB below its
// crossover and 126 dB above it, the tail model at its own levels and crossover.
struct TailCase {
  double gain; // GainQueue, dB
  double mainFDiv;
  double tailFDiv;
  double tailLF;
  double tailHF;
};
Project TailProject(const TailCase &c) {
  Project p = RoundTripProject();
  p.ModelePrincipal.SplLF = 130;
  p.ModelePrincipal.SplHF = 126;
  p.ModelePrincipal.FDiv = c.mainFDiv;
  StampModelRecord(p.ModelePrincipal, "01-02-2024");
  p.NbQueue = 4;
  p.NbTotal = p.NbElements + p.NbQueue;
  p.ModeleQueue = p.ModelePrincipal;
  p.ModeleQueue.SplLF = c.tailLF;
  p.ModeleQueue.SplHF = c.tailHF;
  p.ModeleQueue.FDiv = c.tailFDiv;
  StampModelRecord(p.ModeleQueue, "01-02-2024");
  p.GainQueue = c.gain;
  return p;
}

// Writes each case's array into its own slot, asks the plug-in for its levels at the round trip's
// seat and compares them with ORQ's in all 21 bands. The two samplings of the pistons (30 points a
// wavelength against 20) differ by up to 0.02 dB with a tail.
void ExpectTailCasesAgreeWithCompte(const std::vector<TailCase> &cases) {
  ScratchDir dir;
  ASSERT_EQ(::setenv("EASE_HXQ_DIR", dir.folder().c_str(), 1), 0);
  kestrune::host::Api api;
  ASSERT_NO_FATAL_FAILURE(LoadFreshPlugin(dir, api));
  int slot = 0;
  for (const TailCase &c : cases) {
    ++slot;
    Project p = TailProject(c);
    EngineState e = Solved(p);
    ASSERT_TRUE(FasEase(p, e, "/projects/Tail.LLA", "/opt/orq", slot, kRoundTripRow).ok());
    PluginAnswer answer;
    ASSERT_NO_FATAL_FAILURE(AskPlugin(api, slot, p, answer));
    std::ostringstream what;
    what << "gain " << c.gain << ", crossovers " << c.mainFDiv << " and " << c.tailFDiv << " Hz, tail " << c.tailLF
         << "/" << c.tailHF << " dB";
    ExpectCompteInEveryBand(answer, p, e, 0.05, what.str());
  }
  ::unsetenv("EASE_HXQ_DIR");
}

// A tail gain is the tail's level relative to the main elements in ORQ, whatever the two models'
// levels: EASE hears the tail at the same level, also where the models' levels or crossovers differ.
TEST(EaseRoundTrip, TailGainAgreesWithCompteInEveryBand) {
  ExpectTailCasesAgreeWithCompte(
      {{-6, 1300, 1300, 124, 127}, {-6, 1300, 1300, 136, 120}, {-12, 1300, 800, 124, 127}, {-3, 800, 1400, 136, 132}});
}

// Without a gain the tail plays at its own model's levels, split at its own crossover, and the
// main elements at theirs: in the bands between two different crossovers EASE hears each part at
// its own level, as ORQ does.
TEST(EaseRoundTrip, TailWithAnotherCrossoverAgreesWithCompteInEveryBand) {
  ExpectTailCasesAgreeWithCompte(
      {{0, 1300, 800, 124, 127}, {0, 800, 1400, 136, 120}, {0, 1250, 2000, 130, 126}, {-6, 1300, 800, 124, 127}});
}

} // namespace
} // namespace orq::testing
