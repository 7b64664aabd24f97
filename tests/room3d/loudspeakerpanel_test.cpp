/*
 * Checks the loudspeaker panel handlers on a PanelRoom, whose scene, selection and panel state
 * each handler reads and writes. Adding, deleting and stepping through arrays move the selection;
 * typed values, sliders and check boxes write into the chosen array and place it again; the browse
 * handler loads a model or an array file through scripted dialogs.
 */
#include "room3d/core/loudspeakerpanel.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "panel_fixture.h"
#include "project_fixture.h"

namespace orq {
namespace {

using namespace std::string_literals;

using testing::BoxArray;
using testing::PanelRoom;

// One add case: slots filled beforehand, the selected slot, and the slot the add should fill.
struct AddCase {
  std::vector<int> used;
  int current;
  int expected; // -1: nothing added
};

TEST(LoudspeakerPanel, AddTakesTheFirstFreeSlotAfterTheSelectedOne) {
  std::vector<int> all;
  for (int i = 0; i <= kLastEme; ++i)
    all.push_back(i);
  // From slot 3 the add takes 4; from 16 it wraps round to 0; with every slot used nothing
  // changes; with no selection (-1) it searches from the start and takes 2.
  const std::vector<AddCase> cases = {{{0, 3}, 3, 4}, {{3, 16}, 16, 0}, {all, 5, -1}, {{0, 1}, -1, 2}};
  for (const AddCase &k : cases) {
    PanelRoom pr;
    for (int slot : k.used)
      pr.placeArray(slot, BoxArray(2, 0, {250.0 * slot, 0, 500}));
    pr.sel.CurrentEme = static_cast<std::int16_t>(k.current);
    Command15_Click(pr.c);
    int present = 0;
    for (int i = 0; i <= kLastEme; ++i)
      present += pr.s.EmePresent[i] != 0 ? 1 : 0;
    if (k.expected < 0) {
      EXPECT_EQ(present, static_cast<int>(k.used.size()));
      EXPECT_EQ(pr.sel.CurrentEme, k.current);
      continue;
    }
    EXPECT_EQ(present, static_cast<int>(k.used.size()) + 1) << k.current;
    EXPECT_EQ(pr.sel.CurrentEme, k.expected);
    EXPECT_EQ(pr.s.EmePresent[k.expected], -1);
    EXPECT_TRUE(pr.ui.speaker.option3Visible[static_cast<std::size_t>(k.expected)]);
    // The new array copies the selected record, 100 cm further along X.
    EXPECT_EQ(pr.s.Eme[k.expected].Pos.X, pr.s.Eme[k.current].Pos.X + 100);
  }
}

TEST(LoudspeakerPanel, TwoAddsPlaceCopiesAHundredApartAndAddWithoutSelectionCopiesTheBlank) {
  PanelRoom pr;
  pr.placeArray(0, BoxArray(3, 2, {250, 400, 600}));
  pr.sel.CurrentEme = 0;
  Command15_Click(pr.c);
  Command15_Click(pr.c);
  // Each add copies the newly selected array, so X goes 250, 350, 450 while Y and the module count
  // stay.
  EXPECT_EQ(pr.s.Eme[1].Pos.X, 350);
  EXPECT_EQ(pr.s.Eme[2].Pos.X, 450);
  EXPECT_EQ(pr.s.Eme[2].Pos.Y, 400);
  EXPECT_EQ(pr.s.Eme[2].ModuleCount, 3);
  // Position text shows centimetres as metres with two decimals.
  EXPECT_EQ(pr.ui.speaker.Text3[2], "4.50 m");

  PanelRoom blank;
  // With nothing selected the copy comes from a blank record, so slot 0 gets X = 100 and no
  // modules.
  Command15_Click(blank.c);
  EXPECT_EQ(blank.sel.CurrentEme, 0);
  EXPECT_EQ(blank.s.Eme[0].Pos.X, 100);
  EXPECT_EQ(blank.s.Eme[0].Pos.Y, 0);
  EXPECT_EQ(blank.s.Eme[0].ModuleCount, 0);
}

TEST(LoudspeakerPanel, TypedPositionIsHeldToTheSliderAndThreeZooms) {
  struct Case {
    float zoom;
    const char *typed;
    int expected;
  };
  // "cm" marks centimetres and a bare number is metres ("-12.5" gives -1250); text that is no
  // number gives 0, as does "20" at zoom -5; values past the slider are held to 3000 at zoom 1000
  // and 3200 at zoom 2000.
  for (const Case &k : {Case{1000, "5000cm", 3000}, Case{1000, "90", 3000}, Case{2000, "5000 cm", 3200},
                        Case{1000, "-12.5", -1250}, Case{1000, "abc", 0}, Case{-5, "20", 0}}) {
    PanelRoom pr;
    pr.s.Par.Zoom = k.zoom;
    pr.placeArray(0, BoxArray(2, 0, {0, 0, 500}));
    Option3_Click(pr.c, 0);
    pr.ui.speaker.Text3[2] = k.typed;
    Text3_Enter(pr.c, 2);
    EXPECT_EQ(pr.ui.speaker.HScroll3[2], k.expected) << k.typed;
    EXPECT_EQ(pr.s.Eme[0].Pos.X, k.expected) << k.typed;
    EXPECT_FALSE(pr.ui.speaker.filling);
    // The array is placed again at the new X, which moves its room points with it.
    EXPECT_EQ(pr.s.Eme[0].RoomPoints[0][2].X, k.expected + 50) << "the array is placed again";
  }
}

TEST(LoudspeakerPanel, TypedAngleIgnoresItsSuffixAndEscShowsTheSlider) {
  PanelRoom pr;
  pr.placeArray(0, BoxArray(2, 0, {0, 0, 500}));
  Option3_Click(pr.c, 0);
  EXPECT_EQ(pr.ui.speaker.Text3[0], " 180 dg");
  pr.ui.speaker.Text3[1] = "-120 dg";
  Text3_Enter(pr.c, 1);
  // A tilt of -120 is held to -90 and the text rewritten from the held value.
  EXPECT_EQ(pr.s.Eme[0].Ver, -90);
  EXPECT_EQ(pr.ui.speaker.Text3[1], "-90 dg");
  pr.ui.speaker.Text3[0] = "12";
  // Escape drops the typed "12" and shows the slider's value again, leaving Hor at 180.
  Text3_Escape(pr.c, 0);
  EXPECT_EQ(pr.ui.speaker.Text3[0], " 180 dg");
  EXPECT_EQ(pr.s.Eme[0].Hor, 180);
}

TEST(LoudspeakerPanel, ArrayBeyondTheSlidersShowsItsTrueValueAndFillingWritesNothing) {
  PanelRoom pr;
  EmeRecord e = BoxArray(2, 0, {5000, -40000, 150.4F}, 400, 0);
  pr.placeArray(0, e);
  Option3_Click(pr.c, 0);
  const LoudspeakerPanel &sp = pr.ui.speaker;
  // The sliders are held to 360 degrees and 3000 cm either way, while the texts show the array's
  // own values: 400 dg, 50 m, -400 m and 1.50 m.
  EXPECT_EQ(sp.HScroll3[0], 360);
  EXPECT_EQ(sp.Text3[0], " 400 dg");
  EXPECT_EQ(sp.HScroll3[2], 3000);
  EXPECT_EQ(sp.Text3[2], "50 m");
  EXPECT_EQ(sp.HScroll3[3], -3000);
  EXPECT_EQ(sp.Text3[3], "-400 m");
  EXPECT_EQ(sp.HScroll3[4], 150);
  EXPECT_EQ(sp.Text3[4], "1.50 m");
  // While the panel fills, the held slider values are not written back, so the array keeps X =
  // 5000 and Hor = 400.
  EXPECT_EQ(pr.s.Eme[0].Pos.X, 5000) << "showing the array changes nothing in it";
  EXPECT_EQ(pr.s.Eme[0].Hor, 400);
  // A slider moved by the user writes its own value only.
  HScroll3_Change(pr.c, 4, 200);
  // Moving one slider writes only that field.
  EXPECT_EQ(pr.s.Eme[0].Pos.Z, 200);
  EXPECT_EQ(pr.s.Eme[0].Pos.X, 5000);
}

TEST(LoudspeakerPanel, EnabledShowsAnyNonZeroOffSwitchTickedAndWritesOneOrZero) {
  PanelRoom pr;
  EmeRecord e = BoxArray(1, 0, {0, 0, 500});
  e.OffFlag = 2;
  pr.placeArray(0, e);
  pr.placeArray(1, BoxArray(1, 0, {100, 0, 500}));
  Option3_Click(pr.c, 0);
  // OffFlag 2 ticks the box, and ticking or clearing it writes exactly 1 or 0.
  EXPECT_EQ(pr.ui.speaker.Check11, 1);
  EXPECT_NE(pr.s.Eme[0].OffFlag, 0);
  Option3_Click(pr.c, 1);
  EXPECT_EQ(pr.ui.speaker.Check11, 0);
  Check11_Click(pr.c, 1);
  EXPECT_EQ(pr.s.Eme[1].OffFlag, 1);
  Check11_Click(pr.c, 0);
  EXPECT_EQ(pr.s.Eme[1].OffFlag, 0);
  // Slot 1 becomes draggable only after Check3_Click for it, and slot 0 is not changed by that.
  EXPECT_FALSE(Option3Draggable(pr.c, 1));
  Check3_Click(pr.c, 1);
  EXPECT_TRUE(Option3Draggable(pr.c, 1));
  EXPECT_FALSE(Option3Draggable(pr.c, 0));
}

TEST(LoudspeakerPanel, PreviousNextWrapAndDelKeepsTheLastArray) {
  PanelRoom pr;
  pr.placeArray(2, BoxArray(1, 0, {0, 0, 500}));
  pr.placeArray(9, BoxArray(1, 0, {0, 0, 500}));
  // Argument 2 steps forward and 0 back over present slots only, wrapping from 9 to 2 and from 2
  // to 9.
  Command19_Click(pr.c, 2);
  EXPECT_EQ(pr.sel.CurrentEme, 2);
  Command19_Click(pr.c, 2);
  EXPECT_EQ(pr.sel.CurrentEme, 9);
  Command19_Click(pr.c, 2);
  EXPECT_EQ(pr.sel.CurrentEme, 2);
  Command19_Click(pr.c, 0);
  EXPECT_EQ(pr.sel.CurrentEme, 9);
  // Deleting 9 selects the remaining array 2 and hides the deleted slot's option.
  Command12_Click(pr.c);
  EXPECT_EQ(pr.sel.CurrentEme, 2);
  EXPECT_EQ(pr.s.EmePresent[9], 0);
  EXPECT_FALSE(pr.ui.speaker.option3Visible[9]);
  // A second delete leaves the last array in place.
  Command12_Click(pr.c);
  EXPECT_EQ(pr.sel.CurrentEme, 2);
  EXPECT_EQ(pr.s.EmePresent[2], -1);
  EXPECT_TRUE(pr.ui.speaker.option3Visible[2]);

  PanelRoom empty;
  // In an empty room stepping keeps the selection at -1, and deleting removes nothing.
  Command19_Click(empty.c, 2);
  EXPECT_EQ(empty.sel.CurrentEme, -1);
  Command12_Click(empty.c);
  EXPECT_EQ(empty.s.EmePresent[-1], 0);
}

// Writes one encoded model, XUP.Lspk, into a fresh folder and sets a fixed program folder, so the
// tests can see that browsing never changes it.
struct BrowseRoom : testing::Fixture {
  PanelRoom pr;
  std::string models;
  BrowseRoom() {
    models = testing::TempPath("browse") + "/";
    std::filesystem::create_directories(models);
    f.ViaExe = "/opt/orq/";
    Modele m = testing::BoxModel();
    testing::SetName(m.Name, "XUP");
    EXPECT_TRUE(WriteFileAtomic(models + "XUP.Lspk", EncodeModele(m)));
  }
  PanelContext ctx() { return PanelContext{pr.r, pr.ui, pr.u, dlg, f}; }
};

TEST(LoudspeakerPanel, LspkLoadsTheChosenModelAndKeepsTheProgramFolder) {
  BrowseRoom b;
  b.pr.placeArray(4, BoxArray(3, 0, {0, 0, 500}));
  b.pr.sel.CurrentEme = 4;
  b.dlg.files.push_back(b.models + "XUP.Lspk");
  PanelContext c = b.ctx();
  // Kind 1 opens a model-file dialog in the program folder; the array takes its one module from
  // the model and keeps its place.
  CommandBrowse_Click(c, b.c, 1);
  ASSERT_EQ(b.dlg.fileSetups.size(), 1U);
  EXPECT_EQ(b.dlg.fileSetups[0].folder, "/opt/orq/");
  EXPECT_EQ(b.dlg.fileSetups[0].typeText, "Loudspeaker Data (*.Lspk)");
  EXPECT_EQ(b.f.ViaExe, "/opt/orq/");
  const EmeRecord &e = b.pr.s.Eme[4];
  EXPECT_EQ(e.ModuleCount, 1);
  // Source is stored with the extension in lower case.
  EXPECT_EQ(SceneText(e.Source), b.models + "XUP.lspk");
  EXPECT_EQ(b.pr.ui.speaker.Label13, "XUP");
  EXPECT_EQ(e.Pos.Z, 500) << "the position stays";
  EXPECT_TRUE(b.dlg.messages.empty());
}

TEST(LoudspeakerPanel, AFileThatIsNoProjectLeavesTheArrayAsItWas) {
  BrowseRoom b;
  b.pr.placeArray(2, BoxArray(3, 0, {0, 0, 500}));
  b.pr.sel.CurrentEme = 2;
  const EmeRecord before = b.pr.s.Eme[2];
  // Any bytes that are no project will do; the name ends in .LLA like the files the kind 0 dialog
  // offers.
  const std::string garbage = b.models + "garbage.LLA";
  ASSERT_TRUE(WriteFileAtomic(garbage, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s));
  b.dlg.files.push_back(garbage);
  PanelContext c = b.ctx();
  CommandBrowse_Click(c, b.c, 0);
  // The loader's own message, once; the slot keeps its array rather than the project loaded before.
  ASSERT_EQ(b.dlg.messages.size(), 1U);
  EXPECT_NE(b.dlg.messages[0].text.find("is not a project file"), std::string::npos) << b.dlg.messages[0].text;
  const EmeRecord &e = b.pr.s.Eme[2];
  EXPECT_EQ(e.ModuleCount, before.ModuleCount);
  EXPECT_EQ(SceneText(e.Source), SceneText(before.Source));
  EXPECT_EQ(e.Pos.Z, 500);
}

TEST(LoudspeakerPanel, BrowseCancelledOrSphereChangesNothing) {
  BrowseRoom b;
  b.pr.placeArray(0, BoxArray(3, 0, {0, 0, 500}));
  b.pr.sel.CurrentEme = 0;
  PanelContext c = b.ctx();
  CommandBrowse_Click(c, b.c, 0); // cancelled
  // Kind 0 with no file queued is cancelled after its one dialog and kind 2 opens none, so one
  // setup is recorded and the array keeps its 3 modules.
  CommandBrowse_Click(c, b.c, 2);
  EXPECT_EQ(b.dlg.fileSetups.size(), 1U);
  EXPECT_EQ(b.dlg.fileSetups[0].typeText, "Zaza Zivo Array (*.LLA)");
  EXPECT_EQ(b.pr.s.Eme[0].ModuleCount, 3);
  EXPECT_EQ(b.f.ViaExe, "/opt/orq/");
}

} // namespace
} // namespace orq
