// The EASE window without a window: the shown data set, the values of its controls, and its
// commands (load, selection, add, delete, rename, row buttons, activation, the folder check and
// the boxes' commits) as functions over the program's state, asking through the dialogs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "easelink/datafiles.h"
#include "easelink/datasetstore.h"
#include "easelink/relation.h"
#include "engine/engine_state.h"
#include "engine/tablemodel.h"

namespace orq {

// What the window shows and holds; the window mirrors it into its controls.
struct Form9State {
  // The shown set (Form9.SetName ... Form9.SetCount).
  std::string SetName;
  std::string EaseProject;
  int ArrayCount = 0;
  std::array<std::string, kSetRows> SlotPaths;
  int ActiveSet = -1;
  int SelectedSet = -1;
  int SetCount = -1;
  // The rows: label caption, tooltip and grey state, gain box, cut-off position, tail gain.
  std::array<std::string, kSetRows> Label13;
  std::array<std::string, kSetRows> Label13Tip;
  std::array<bool, kSetRows> Grey{};
  std::array<std::string, kSetRows> Text3;
  std::array<int, kSetRows> Combo1{};
  std::array<std::string, kSetRows> Label6;
  // The set list and the other controls.
  std::vector<std::string> List1;
  std::vector<std::string> List2;
  int ListIndex = -1;
  std::string Text1;     // the name box
  std::string Text8;     // the hidden EASE project box, without extension
  std::string Text2;     // the array count box
  std::string Label1;    // the active set's name
  std::string Label3;    // the main window's current project, base name
  std::string Label3Tip; // and its whole path
  bool Check1 = false;   // "Details"
  bool Check2 = false;   // "without path"
  bool Check5 = true;    // the equaliser switch, never shown
  bool Check6 = true;    // the high-pass switch
  bool LampGreen = false;
  bool ActivateEnabled = true;
  bool ApplyEnabled = false;
  bool DelEnabled = true;
  bool RenEnabled = false;
  bool AddEnabled = false;
  EaseRelation Relation;
  // The relation panel Frame3, hidden: shown only by the hidden "Set relation"; its state caption.
  bool Frame3Visible = false;
  std::string Label8 = "Relation is established";

  Form9State();
};

// What the window's commands work on: the main window's state and dialogs, the engine, and the
// exchange folder (with its final separator).
struct Form9Env {
  Form1Core &c;
  EngineState &e;
  std::string folder;
  // Puts the state on the screen at once, for a message that must be read over what it says
  // changed; empty without a window.
  std::function<void(const Form9State &)> showNow = {};
};

// The row's values the data-file writer reads.
EaseRow RowOf(const Form9State &st, int r);

// Form9.Form_Load, steps 4 to 8.
enum class LoadOutcome {
  Shown,      // the window shows the active set
  EndProgram, // "No" to creating the exchange folder
  Failed,     // the window closes again and the main window comes back
};
LoadOutcome Form_Load(Form9Env &env, Form9State &st);

// Form9.ReloadSetList: the list again (names normalised) and the selection of SelectedSet.
void ReloadSetList(Form9Env &env, Form9State &st);
// Form9.List1_Click: the set at ListIndex becomes the shown one.
void List1_Click(Form9Env &env, Form9State &st);
// Form9.ActCtrl: the lamp turns green when the data files of the rows in use name their projects.
void ActCtrl(Form9Env &env, Form9State &st);
// Form9.Timer1_Timer.
void Timer1_Timer(const Form9Env &env, Form9State &st);

void CommandAdd_Click(Form9Env &env, Form9State &st);
void CommandDel_Click(Form9Env &env, Form9State &st);
void CommandRen_Click(Form9Env &env, Form9State &st);
// The row button: the main window's project goes into row i.
void Command9_Click(Form9Env &env, Form9State &st, int i);
// A label dropped onto row i's label: source 55 is the main window's project (as the row button),
// another source is row source, whose path, gain and cut-off row i takes after a "Yes".
void Label13_DragDrop(Form9Env &env, Form9State &st, int i, int source);
// A label dropped onto the rows' frame (source as above): the row after the last in use (row 15
// when all are) takes the source's path, and the set is applied.
void Frame5_DragDrop(Form9Env &env, Form9State &st, int source);
// The hidden "Add": as a drop onto the rows' frame, with the main window's project.
void Command6_Click(Form9Env &env, Form9State &st);
// "Activate" (0) and "Apply" (1).
void Command22_Click(Form9Env &env, Form9State &st, int Index);
// "..." (Browse): a project chosen in the file dialog becomes the main program's project.
void Command23_Click(Form9Env &env, Form9State &st);
// The relation panel. The refresh (run by every selection of a set) reads the loudspeaker file of
// the set's EASE project and then treats the relation as absent: the panel is hidden and Label8
// reads "Relation is absent".
void Command12_Click(Form9State &st);
// "...": a project file of the simulation program chosen in the file dialog becomes the set's EASE
// project (Text8 without extension), then the refresh and the rename, which stores the name alone.
void Command11_Click(Form9Env &env, Form9State &st);
// "Del": the EASE project and Text8 emptied, the rename, the refresh.
void Command13_Click(Form9Env &env, Form9State &st);
// A double click on Text8: its text becomes the EASE project, then the rename.
void Text8_DblClick(Form9Env &env, Form9State &st);
// "Set relation": shows the panel.
void Command14_Click(Form9State &st);
// "Return to ZARN": the main window's Tag becomes the whole path of its project again.
void Command2_Click(Form9Env &env);

// The gain box's commit: a positive value becomes its negative.
std::string CommitGain(std::string_view text);
// Enter in a cut-off box: the first entry that is the typed text or starts with it and a blank, else
// "None".
int CutOffFromTyped(std::string_view text);
// The entries of a cut-off box: "None", then " 80 Hz" to " 12500 Hz".
std::vector<std::string> CutOffEntries();
// A change of the count box: a value below 0 or above 15 becomes "15"; the lamp turns red and the
// folder check runs. "Apply" is left to the keys.
void Text2_Change(Form9Env &env, Form9State &st);
// The count box shown by code: a text that differs from the box's runs its change, as an edit does.
void SetText2(Form9Env &env, Form9State &st, const std::string &text);
// Enter in the count box: the count held to 1..15, then "Apply".
void Text2_Enter(Form9Env &env, Form9State &st);

// The folder check's result, for the window and the tests: ok when every data file of rows 0 to
// arrayCount names its row's project; readable false when a file is missing or cannot be read.
struct FolderCheck {
  bool ok = true;
  bool readable = true;
};
FolderCheck CheckExchangeFolder(const std::string &folder, const std::array<std::string, kSetRows> &SlotPaths,
                                int arrayCount);

} // namespace orq
