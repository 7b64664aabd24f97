#include "easelink/transfer.h"

#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/project_fixture.h"
#include "room3d/ease_fixture.h"
#include "room3d/panel_fixture.h"

namespace orq {
namespace {

using namespace std::string_literals;

using testing::SpeakerSpec;

constexpr const char *kGolden = ORQ_TEST_DATA "/project/golden.LLA";
constexpr const char *kCurved = ORQ_TEST_DATA "/project/curved16.LLA";

std::array<std::string, kSetRows> RowPaths() {
  std::array<std::string, kSetRows> paths;
  paths.fill(kGolden);
  paths[3] = kCurved;
  return paths;
}

TEST(EaseImport, RowsLandInTheirSlotsAlongX) {
  testing::Fixture fx;
  EngineState e;
  testing::PanelRoom room;
  ASSERT_TRUE(ImportOutline(fx.c, e, kGolden));
  EXPECT_EQ(fx.f.ViaFichierLLA, kGolden);
  // With no rows, slot 0 alone holds the main window's project and the reference point is its own.
  ASSERT_TRUE(ImportRows(room.c, fx.c, RowPaths(), 0));
  EXPECT_EQ(room.s.EmePresent[1], 0);
  EXPECT_DOUBLE_EQ(room.s.Par.RefPoint.X, 0);
  EXPECT_DOUBLE_EQ(room.s.Par.RefPoint.Y, fx.p.PointRef.Y);
  EXPECT_DOUBLE_EQ(room.s.Par.RefPoint.Z, fx.p.PointRef.Z);
  // A selected array elsewhere in the room does not move where the rows go.
  room.placeArray(6, testing::BoxArray(4, 2, {0, 0, 800}));
  room.sel.CurrentEme = 6;
  const Status st = ImportRows(room.c, fx.c, RowPaths(), 3);
  ASSERT_TRUE(st) << st.message();
  for (int a = 0; a <= 3; ++a)
    EXPECT_EQ(room.s.EmePresent[a], -1) << a;
  for (int a = 4; a <= kLastEme; ++a)
    EXPECT_EQ(room.s.EmePresent[a], 0) << a;
  for (int a = 1; a <= 3; ++a) {
    EXPECT_DOUBLE_EQ(room.s.Eme[a].Pos.X, 100.0 * a) << a;
    EXPECT_GT(room.s.Eme[a].ModuleCount, 0) << a;
  }
  EXPECT_EQ(room.s.Eme[3].ModuleCount, 16);
  // The main window's project is the last row's.
  EXPECT_EQ(fx.f.ViaFichierLLA, kCurved);
  EXPECT_EQ(ImportCaption("C:\\p\\a.LLA", "Hall"), "ORQ Converted from [C:\\p\\a.LLA] (3d) in EASE SET Hall");
}

TEST(EaseImport, AMissingRowProjectIsNamedAndTheOthersLoad) {
  testing::Fixture fx;
  EngineState e;
  testing::PanelRoom room;
  auto paths = RowPaths();
  paths[2] = testing::TempPath("gone.LLA");
  const Status st = ImportRows(room.c, fx.c, paths, 3);
  EXPECT_FALSE(st);
  EXPECT_NE(st.message().find("gone.LLA"), std::string::npos) << st.message();
  // Its slot stays empty rather than holding another row's array; row 3 still lands in slot 3.
  EXPECT_EQ(room.s.EmePresent[2], 0);
  EXPECT_EQ(room.s.EmePresent[3], -1);
  EXPECT_DOUBLE_EQ(room.s.Eme[3].Pos.X, 300);
  EXPECT_EQ(room.s.Eme[3].ModuleCount, 16);
  EXPECT_FALSE(ImportOutline(fx.c, e, paths[2]));
}

TEST(EaseImport, ARowFileThatIsNoProjectLeavesItsSlotEmpty) {
  testing::Fixture fx;
  testing::PanelRoom room;
  auto paths = RowPaths();
  paths[1] = testing::TempPath("noise.LLA");
  ASSERT_TRUE(WriteFileAtomic(paths[1], "\0\1\2\3 not a project\0"s));
  const Status st = ImportRows(room.c, fx.c, paths, 3);
  EXPECT_FALSE(st);
  EXPECT_NE(st.message().find("could not be read"), std::string::npos) << st.message();
  EXPECT_NE(st.message().find("noise.LLA"), std::string::npos) << st.message();
  // Not the project loaded before in its stead; the other rows land in their slots.
  EXPECT_EQ(room.s.EmePresent[1], 0);
  EXPECT_EQ(room.s.EmePresent[3], -1);
  EXPECT_EQ(room.s.Eme[3].ModuleCount, 16);
}

TEST(EaseToRoom, TakesTheAreasAndPlacesOurLoudspeakers) {
  testing::Fixture fx;
  testing::Room room;
  const std::string base = testing::TempPath("hall");
  ASSERT_TRUE(WriteFileAtomic(base + ".FaR", testing::AreaFile({testing::FloorArea("Stalls")})));
  std::vector<SpeakerSpec> speakers(3);
  speakers[1] = SpeakerSpec{"Left", {2, 5, -1.5F, 0, 10, 20}, kArrayModelName};
  ASSERT_TRUE(WriteFileAtomic(base + ".FlD", testing::SpeakerFile(speakers)));
  room.placeArea(7, testing::FlatArea(500, 1500, 1000));
  EaseRelation rel;
  const auto done = ToLLC(room.r, fx.c, rel, base, RowPaths());
  ASSERT_TRUE(done) << done.message();
  EXPECT_EQ(room.s.TapiPresent[1], -1);
  EXPECT_EQ(room.s.TapiPresent[7], 0);
  EXPECT_EQ(rel.FldCount, 1);
  EXPECT_EQ(room.s.EmePresent[1], -1);
  EXPECT_DOUBLE_EQ(room.s.Eme[1].Pos.X, -150);

  // Without an area file the areas stay, the message names the file, the loudspeakers are read.
  const std::string other = testing::TempPath("noareas");
  ASSERT_TRUE(WriteFileAtomic(other + ".FlD", testing::SpeakerFile(speakers)));
  room.s.EmePresent[1] = 0;
  const auto partial = ToLLC(room.r, fx.c, rel, other, RowPaths());
  EXPECT_FALSE(partial);
  EXPECT_NE(partial.message().find("noareas.FaR"), std::string::npos) << partial.message();
  EXPECT_EQ(room.s.TapiPresent[1], -1);
  EXPECT_EQ(room.s.EmePresent[1], -1);
}

} // namespace
} // namespace orq
