// The editors of the main window's boxes: the system-parameter rows (VarPar), the hinge boxes
// (VarCan), the module boxes (VarMod) and the plane boxes (VarTri). Each family has the same
// four events: focus gained remembers the text and shows help, a key may commit (Enter), undo
// (Esc) or be dropped, a double click commits and goes on editing, and focus lost commits: the
// value is checked (parameter rows only), copied into the project and shown in its normal form.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tablemodel.h"

namespace orq {

enum class EditorFamily { VarPar, VarCan, VarMod, VarTri };

// The editors' own state, one for the window: only one box has the focus at a time.
struct EditorState {
  // The text of the focused box when it gained the focus; empty after every commit.
  std::optional<std::string> AncienTexte;
  // What a box gaining the focus puts into the status strip, until the window has shown it:
  // Label10(3) the help on the box (any family), Label10(4) the limits of a parameter row, "*"
  // when it has none. Other events leave the strip as it is.
  std::optional<std::string> HelpText;
  std::optional<std::string> LimitsText;

  // The help text of a box: for a parameter row the tooltip of its caption, otherwise the
  // tooltip of the box. Empty: no help.
  std::function<std::string(EditorFamily, int)> Tooltip;
  // Sets the switch of listening plane 0..6 on, as a click on it does (only when it is off).
  std::function<void(int)> CheckTriOn;
};

// The limits of a parameter row as shown: "[", the lower limit, ",", the upper limit, "]" (both
// as Str texts, so row 0 gives "[ 1, 25]"), or "*" when the lower limit is not below the upper.
std::string LimitsText(const TableModel &t, int Index);

// Connects the hinge lists to the hinge editor: a pick in ListCan commits as a double click on
// its box does. e must live as long as c's hooks.
void ConnectEditors(Form1Core &c, EditorState &e);

// KeyAscii is passed by reference: 0 drops the key, another value replaces it.
void VarPar_GotFocus(Form1Core &c, EditorState &e, int Index);
void VarPar_KeyPress(Form1Core &c, EditorState &e, int Index, int &KeyAscii);
void VarPar_DblClick(Form1Core &c, EditorState &e, int Index);
void VarPar_LostFocus(Form1Core &c, EditorState &e, int Index);

void VarCan_GotFocus(Form1Core &c, EditorState &e, int Index);
void VarCan_KeyPress(Form1Core &c, EditorState &e, int Index, int &KeyAscii);
void VarCan_DblClick(Form1Core &c, EditorState &e, int Index);
void VarCan_LostFocus(Form1Core &c, EditorState &e, int Index);

void VarMod_GotFocus(Form1Core &c, EditorState &e, int Index);
void VarMod_KeyPress(Form1Core &c, EditorState &e, int Index, int &KeyAscii);
void VarMod_DblClick(Form1Core &c, EditorState &e, int Index);
void VarMod_LostFocus(Form1Core &c, EditorState &e, int Index);

void VarTri_GotFocus(Form1Core &c, EditorState &e, int Index);
void VarTri_KeyPress(Form1Core &c, EditorState &e, int Index, int &KeyAscii);
void VarTri_DblClick(Form1Core &c, EditorState &e, int Index);
void VarTri_LostFocus(Form1Core &c, EditorState &e, int Index);

// The four events by family, for the window's one event filter over every box.
void Editor_GotFocus(Form1Core &c, EditorState &e, EditorFamily family, int Index);
void Editor_KeyPress(Form1Core &c, EditorState &e, EditorFamily family, int Index, int &KeyAscii);
void Editor_DblClick(Form1Core &c, EditorState &e, EditorFamily family, int Index);
void Editor_LostFocus(Form1Core &c, EditorState &e, EditorFamily family, int Index);

} // namespace orq
