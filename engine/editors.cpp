#include "engine/editors.h"

#include <cmath>

#include "engine/autosplay.h"
#include "engine/compat.h"
#include "engine/labels.h"
#include "engine/module1.h"
#include "engine/params.h"
#include "engine/units.h"

namespace orq {

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kComma = 44;
constexpr int kPoint = 46;
constexpr int kShapeBox = 20;       // VarMod(20): the front shape as a number
constexpr int kLastTypedShape = 16; // a typed shape goes no further than 16

bool parRowExists(int Index) { return Index >= 0 && Index < kParRows && (Index < 26 || Index >= 30); }
// A display-only row takes no focus and no key, so nothing is ever committed from it.
bool parRowEditable(const TableModel &t, int Index) {
  return parRowExists(Index) && t.VarPar[static_cast<std::size_t>(Index)].Enabled;
}
bool hingeBoxExists(int Index) { return Index >= 0 && Index < kHingeBoxes; }
bool modBoxExists(int Index) { return Index >= 1 && Index < kModBoxes; }
bool planeBoxExists(int Index) { return Index >= 0 && Index < kPlaneBoxes; }

template <class Boxes> std::string &textOf(Boxes &boxes, int Index) {
  return boxes[static_cast<std::size_t>(Index)].Text;
}

// A text counts as changed when nothing was remembered or it differs character for character.
bool textChanged(const EditorState &e, const std::string &text) { return !e.AncienTexte || *e.AncienTexte != text; }

// Focus gained, common to the four families: the text is remembered and the help shown.
void remember(EditorState &e, EditorFamily family, int Index, const std::string &text) {
  e.AncienTexte = text;
  e.HelpText = e.Tooltip ? e.Tooltip(family, Index) : std::string();
}

// Esc brings the remembered text back while there is one.
void restoreOnEscape(const EditorState &e, std::string &text, int KeyAscii) {
  if (KeyAscii == kEscape && e.AncienTexte)
    text = *e.AncienTexte;
}

// The caption of a parameter row as its label shows it; the twins show their source's caption.
std::string rowCaption(int Index) {
  static constexpr int kTwinSources[] = {0, 3, 20, 21};
  const int source = Index >= 30 ? kTwinSources[Index - 30] : Index;
  return std::string(LabelShown(LabelFamily::Label1, source));
}

bool rowHasLimits(const TableModel &t, int Index) {
  const auto s = static_cast<std::size_t>(Index);
  return t.LimiteBasse[s] < t.LimiteHaute[s];
}

// The typed shape chosen in the shape list, and what the list's own handler then does: the main
// model takes the shape, box 20 shows its number, and the section, the record and the module
// scheme follow.
void chooseTypedShape(Form1Core &c, const std::string &text) {
  const auto shape = static_cast<int>(CLng(ClampValue(0, Val(text), kLastTypedShape)));
  c.t.Combo4 = shape;
  c.p.ModelePrincipal.Type = static_cast<std::uint8_t>(shape);
  textOf(c.t.VarMod, kShapeBox) = std::to_string(shape);
  if (c.hooks.Clair)
    c.hooks.Clair();
  RenouvelerVariablesMod(c);
  if (c.hooks.DessinModele)
    c.hooks.DessinModele(22);
}

} // namespace

std::string LimitsText(const TableModel &t, int Index) {
  if (Index < 0 || Index >= kParRows || !rowHasLimits(t, Index))
    return "*";
  const auto s = static_cast<std::size_t>(Index);
  return "[" + PlainNumber(t.LimiteBasse[s]) + "," + PlainNumber(t.LimiteHaute[s]) + "]";
}

void ConnectEditors(Form1Core &c, EditorState &e) {
  c.hooks.VarCan_DblClick = [&c, &e](int Index) { VarCan_DblClick(c, e, Index); };
}

// ---- System-parameter rows -------------------------------------------------------------------

void VarPar_GotFocus(Form1Core &c, EditorState &e, int Index) {
  if (!parRowEditable(c.t, Index))
    return;
  remember(e, EditorFamily::VarPar, Index, textOf(c.t.VarPar, Index));
  e.LimitsText = LimitsText(c.t, Index);
}

void VarPar_KeyPress(Form1Core &c, EditorState &e, int Index, int &KeyAscii) {
  if (!parRowEditable(c.t, Index))
    return;
  if (KeyAscii == kEnter)
    VarPar_DblClick(c, e, Index);
  restoreOnEscape(e, textOf(c.t.VarPar, Index), KeyAscii);
  if (KeyAscii == kComma)
    KeyAscii = kPoint;
}

void VarPar_DblClick(Form1Core &c, EditorState &e, int Index) {
  VarPar_LostFocus(c, e, Index);
  VarPar_GotFocus(c, e, Index);
}

void VarPar_LostFocus(Form1Core &c, EditorState &e, int Index) {
  if (!parRowEditable(c.t, Index))
    return;
  TableModel &t = c.t;
  std::string &text = textOf(t.VarPar, Index);
  // The limits judge what the user typed. A box left as it was shown raises no message: its text
  // came from the project (the manual splay marker of "Ver. Dispersion", a value a file brought).
  const bool typed = textChanged(e, text);
  // A tail gain is never positive.
  if (Index == 25)
    text = PlainNumber(-std::fabs(Val(text)));

  bool refused = false;
  if (typed && rowHasLimits(t, Index)) {
    const auto s = static_cast<std::size_t>(Index);
    const double x = ParseNumber(text); // the number alone: the limits are in the unit the row shows
    if (x < t.LimiteBasse[s] || x > t.LimiteHaute[s]) {
      c.dlg.MsgBox(rowCaption(Index) + " =" + text + "\r\n Outside of an allowable interval " + LimitsText(t, Index),
                   MsgButtons::OK, MsgIcon::Information, "ORQ");
      refused = true;
      if (e.AncienTexte) {
        text = *e.AncienTexte;
      } else {
        // Nothing was remembered to bring back: the row shows the project's value again rather
        // than an empty text that would be read as 0.
        RenouvelerTable(c, Index);
      }
    }
  }

  // The twins of the optimisation tab pass their text to their source rows.
  static constexpr int kTwinSources[] = {0, 3, 20, 21};
  if (Index >= 30)
    textOf(t.VarPar, kTwinSources[Index - 30]) = text;

  if (!refused && textChanged(e, text)) {
    RenouvelerVariables(c);
    RenouvelerTable2(c, Index);
  }

  // The follow-up steps run whether the text changed or not.
  if ((Index == 9 || Index == 10) && c.hooks.MetNuage)
    c.hooks.MetNuage();
  if (Index == 0 || Index == 23)
    VerifierCharnieres(c, 0);
  const bool autoSplay = c.p.VerDispersion >= 0; // the automatic splay option is chosen
  if (Index == 20 || Index == 21 || Index >= 30 || (Index == 0 && autoSplay)) {
    RenouvelerVariables(c);
    AutoVeer(c);
    if (c.hooks.Clair)
      c.hooks.Clair();
  }
  e.AncienTexte.reset();
}

// ---- Hinge boxes ------------------------------------------------------------------------------

void VarCan_GotFocus(Form1Core &c, EditorState &e, int Index) {
  if (hingeBoxExists(Index))
    remember(e, EditorFamily::VarCan, Index, textOf(c.t.VarCan, Index));
}

void VarCan_KeyPress(Form1Core &c, EditorState &e, int Index, int &KeyAscii) {
  if (!hingeBoxExists(Index))
    return;
  if (KeyAscii == kEnter)
    VarCan_LostFocus(c, e, Index);
  restoreOnEscape(e, textOf(c.t.VarCan, Index), KeyAscii);
  NumericKeyFilter(KeyAscii);
}

void VarCan_DblClick(Form1Core &c, EditorState &e, int Index) {
  if (!hingeBoxExists(Index))
    return;
  VarCan_LostFocus(c, e, Index);
  VarCan_GotFocus(c, e, Index);
  VerifierCharnieres(c, Index);
}

void VarCan_LostFocus(Form1Core &c, EditorState &e, int Index) {
  if (!hingeBoxExists(Index))
    return;
  std::string &text = textOf(c.t.VarCan, Index);
  text = PlainNumber(ParseNumber(text));
  VerifierCharnieres(c, Index);
  if (textChanged(e, textOf(c.t.VarCan, Index))) {
    RenouvelerVariables(c);
    RenouvelerTable2(c, 40);
  }
  e.AncienTexte.reset();
}

// ---- Module boxes -----------------------------------------------------------------------------

void VarMod_GotFocus(Form1Core &c, EditorState &e, int Index) {
  if (!modBoxExists(Index))
    return;
  remember(e, EditorFamily::VarMod, Index, textOf(c.t.VarMod, Index));
  if (c.hooks.DessinBatterie)
    c.hooks.DessinBatterie();
  if (c.hooks.DessinModele)
    c.hooks.DessinModele(Index);
}

void VarMod_KeyPress(Form1Core &c, EditorState &e, int Index, int &KeyAscii) {
  if (!modBoxExists(Index))
    return;
  if (KeyAscii == kEnter)
    VarMod_DblClick(c, e, Index);
  restoreOnEscape(e, textOf(c.t.VarMod, Index), KeyAscii);
}

void VarMod_DblClick(Form1Core &c, EditorState &e, int Index) {
  VarMod_LostFocus(c, e, Index);
  VarMod_GotFocus(c, e, Index);
}

void VarMod_LostFocus(Form1Core &c, EditorState &e, int Index) {
  if (!modBoxExists(Index))
    return;
  if (Index == kShapeBox)
    chooseTypedShape(c, textOf(c.t.VarMod, Index));
  if (textChanged(e, textOf(c.t.VarMod, Index)))
    RenouvelerVariablesMod(c);
  RenouvelerTable2(c, 16);
  if (c.hooks.DessinModele)
    c.hooks.DessinModele(Index);
  e.AncienTexte.reset();
}

// ---- Plane boxes ------------------------------------------------------------------------------

void VarTri_GotFocus(Form1Core &c, EditorState &e, int Index) {
  if (planeBoxExists(Index))
    remember(e, EditorFamily::VarTri, Index, textOf(c.t.VarTri, Index));
}

void VarTri_KeyPress(Form1Core &c, EditorState &e, int Index, int &KeyAscii) {
  if (!planeBoxExists(Index))
    return;
  if (KeyAscii == kEnter)
    VarTri_LostFocus(c, e, Index);
  restoreOnEscape(e, textOf(c.t.VarTri, Index), KeyAscii);
  NumericKeyFilter(KeyAscii);
}

void VarTri_DblClick(Form1Core &c, EditorState &e, int Index) {
  if (!planeBoxExists(Index))
    return;
  VarTri_LostFocus(c, e, Index);
  VarTri_GotFocus(c, e, Index);
  if (e.CheckTriOn)
    e.CheckTriOn(Index / 4);
}

void VarTri_LostFocus(Form1Core &c, EditorState &e, int Index) {
  if (!planeBoxExists(Index))
    return;
  std::string &text = textOf(c.t.VarTri, Index);
  const LengthReading length = ParseLength(c.u, text);
  if (!length.warning.empty())
    c.dlg.MsgBox(length.warning);
  text = FormatSpace(c.u, length.value);
  if (textChanged(e, text)) {
    RenouvelerVariables(c);
    RenouvelerTable2(c, 7);
    RenouvelerTable2(c, 41);
  }
  e.AncienTexte.reset();
}

// ---- By family --------------------------------------------------------------------------------

void Editor_GotFocus(Form1Core &c, EditorState &e, EditorFamily family, int Index) {
  switch (family) {
  case EditorFamily::VarPar:
    return VarPar_GotFocus(c, e, Index);
  case EditorFamily::VarCan:
    return VarCan_GotFocus(c, e, Index);
  case EditorFamily::VarMod:
    return VarMod_GotFocus(c, e, Index);
  case EditorFamily::VarTri:
    return VarTri_GotFocus(c, e, Index);
  }
}

void Editor_KeyPress(Form1Core &c, EditorState &e, EditorFamily family, int Index, int &KeyAscii) {
  switch (family) {
  case EditorFamily::VarPar:
    return VarPar_KeyPress(c, e, Index, KeyAscii);
  case EditorFamily::VarCan:
    return VarCan_KeyPress(c, e, Index, KeyAscii);
  case EditorFamily::VarMod:
    return VarMod_KeyPress(c, e, Index, KeyAscii);
  case EditorFamily::VarTri:
    return VarTri_KeyPress(c, e, Index, KeyAscii);
  }
}

void Editor_DblClick(Form1Core &c, EditorState &e, EditorFamily family, int Index) {
  switch (family) {
  case EditorFamily::VarPar:
    return VarPar_DblClick(c, e, Index);
  case EditorFamily::VarCan:
    return VarCan_DblClick(c, e, Index);
  case EditorFamily::VarMod:
    return VarMod_DblClick(c, e, Index);
  case EditorFamily::VarTri:
    return VarTri_DblClick(c, e, Index);
  }
}

void Editor_LostFocus(Form1Core &c, EditorState &e, EditorFamily family, int Index) {
  switch (family) {
  case EditorFamily::VarPar:
    return VarPar_LostFocus(c, e, Index);
  case EditorFamily::VarCan:
    return VarCan_LostFocus(c, e, Index);
  case EditorFamily::VarMod:
    return VarMod_LostFocus(c, e, Index);
  case EditorFamily::VarTri:
    return VarTri_LostFocus(c, e, Index);
  }
}

} // namespace orq
