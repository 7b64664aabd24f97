/*
 * Keeps the loudspeaker panel and the scene's placed arrays in step. Changes from the panel go
 * from a slider or box through Scroll2Eme into the record, then through EmeDansLespace, which
 * recomputes the room points. Changes from the record go to the panel through Eme2Scroll, which
 * raises the panel's filling flag so that refilling the sliders does not write back into the
 * array. Select, add and delete walk the slots with the same bounded loop over EmePresent. File
 * loads go through SetEme, which loads the file, builds the local points and then places the
 * array.
 */
#include "room3d/core/loudspeakerpanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/compat.h"
#include "engine/filedialog.h"
#include "engine/geometry.h"
#include "engine/module1.h"
#include "room3d/core/placement.h"

namespace orq {

namespace {

// Angles (sliders 0 and 1) show as a plain number of degrees; positions use the panel's space
// unit.
std::string sliderText(const PanelContext &c, int Index, double value) {
  return Index < 2 ? PlainNumber(value) + " dg" : FormatSpace(c.u, value);
}

// Holds a rounded value to slider Index's range before it is narrowed to int.
int clampToSlider(int Index, long long v) {
  const SliderRange &r = kHScroll3Ranges[static_cast<std::size_t>(Index)];
  return static_cast<int>(std::clamp<long long>(v, r.Min, r.Max));
}

double recordValue(const EmeRecord &E, int Index) {
  switch (Index) {
  case 0:
    return E.Hor;
  case 1:
    return E.Ver;
  case 2:
    return E.Pos.X;
  case 3:
    return E.Pos.Y;
  default:
    return E.Pos.Z;
  }
}

bool validSlider(int Index) { return Index >= 0 && Index < 5; }

} // namespace

void Eme2Scroll(PanelContext &c) {
  LoudspeakerPanel &sp = c.ui.speaker;
  const EmeRecord &E = c.r.s.Eme[c.r.sel.CurrentEme];
  const std::string source = TrimBlanks(SceneText(E.Source));
  // A blank source, or one whose first byte is zero, shows the default project in the program
  // folder.
  sp.Label13Caption = source.empty() || E.Source[0] == 0 ? c.f.ViaExe + "Default.LLA" : source;
  sp.Label13 = FileBaseName(sp.Label13Caption);
  sp.Label8 = SceneText(E.Name);
  sp.dragChanged.reset();
  // While filling is set, HScroll3_Change only updates the controls, so showing the array cannot
  // move it or place it again.
  sp.filling = true;
  for (int i = 0; i < 5; ++i) {
    const double value = recordValue(E, i);
    // Example: with zoom 100 an x of 500 is held to the limit of 300, so the slider shows 300 and
    // the box below shows 500.
    HScroll3_Change(c, i, clampToSlider(i, CLng(value)));
    // A value the slider cannot hold shows as it is in the box.
    if (sp.HScroll3[static_cast<std::size_t>(i)] != CLng(value))
      sp.Text3[static_cast<std::size_t>(i)] = sliderText(c, i, value);
  }
  sp.filling = false;
}

void Option3_Click(PanelContext &c, int Index) {
  LoudspeakerPanel &sp = c.ui.speaker;
  c.r.sel.CurrentEme = static_cast<std::int16_t>(Index);
  sp.option3Selected = Index;
  Eme2Scroll(c);
  sp.visible = true;
  // The off switch may hold any byte; every non-zero one shows ticked.
  const int ticked = c.r.s.Eme[Index].OffFlag != 0 ? 1 : 0;
  // Check11_Click stores the switch back as 0 or 1, so a non-zero byte other than 1 is rewritten
  // only when the box has to change.
  if (ticked != sp.Check11)
    Check11_Click(c, ticked);
}

void Command19_Click(PanelContext &c, int Index) {
  // Index 0 gives a step of -1 and Index 2 a step of +1.
  const int step = Index - 1;
  int slot = c.r.sel.CurrentEme;
  int passes = 0;
  do {
    // The walk gives up once slot 0 has been met a fourth time without finding a present slot,
    // leaving the selection as it was; this bounds the loop when no slot is present.
    if (slot == 0 && ++passes > 3)
      return;
    slot = static_cast<int>(ClampValue(kLastEme, slot + step, 0));
  } while (c.r.s.EmePresent[slot] == 0);
  // The marker click runs only when the marker selection differs; the set and refill below make
  // the panel show the slot either way.
  if (c.ui.speaker.option3Selected != slot)
    Option3_Click(c, slot);
  c.r.sel.CurrentEme = static_cast<std::int16_t>(slot);
  Eme2Scroll(c);
}

void Command15_Click(PanelContext &c) {
  Scene &s = c.r.s;
  const int from = c.r.sel.CurrentEme;
  int slot = from;
  int passes = 0;
  do {
    if (slot == 0 && ++passes > 3)
      return;
    // Wraps from kLastEme back to 0 looking for a free slot; meeting slot 0 a fourth time means
    // every slot is used.
    slot = slot + 1 > kLastEme ? 0 : slot + 1;
  } while (s.EmePresent[slot] != 0);
  // The whole record is copied, so the new array shares source, models, splays and angles and
  // differs only in x.
  s.Eme[slot] = s.Eme[from];
  s.Eme[slot].Pos.X = s.Eme[from].Pos.X + 100;
  // The new slot is selected before it is placed, so EmeDansLespace treats it as the current array
  // when it draws the axes.
  c.r.sel.CurrentEme = static_cast<std::int16_t>(slot);
  s.EmePresent[slot] = -1;
  EmeDansLespace(c.r, slot);
  c.ui.speaker.option3Visible[static_cast<std::size_t>(slot)] = true;
  if (c.ui.speaker.option3Selected != slot)
    Option3_Click(c, slot);
}

void Command12_Click(PanelContext &c) {
  Scene &s = c.r.s;
  LoudspeakerPanel &sp = c.ui.speaker;
  if (c.r.sel.CurrentEme < 0)
    return;
  s.EmePresent[c.r.sel.CurrentEme] = 0;
  sp.option3Visible[static_cast<std::size_t>(c.r.sel.CurrentEme)] = false;
  // Moves to the next present slot; when none is left it changes nothing, the deleted slot stays
  // current, and the lines below mark it present again.
  Command19_Click(c, 2);
  // The last array of the scene stays.
  const int current = c.r.sel.CurrentEme;
  if (s.EmePresent[current] == 0)
    s.EmePresent[current] = -1;
  sp.option3Visible[static_cast<std::size_t>(current)] = s.EmePresent[current] != 0;
}

void Check11_Click(PanelContext &c, int value) {
  c.ui.speaker.Check11 = value;
  c.r.s.Eme[c.r.sel.CurrentEme].OffFlag = static_cast<std::uint8_t>(value != 0 ? 1 : 0);
}

void Check3_Click(PanelContext &c, int value) { c.ui.speaker.Check3 = value; }

bool Option3Draggable(const PanelContext &c, int n) { return n == c.r.sel.CurrentEme && c.ui.speaker.Check3 != 0; }

void HScroll3_Change(PanelContext &c, int Index, int value) {
  if (!validSlider(Index))
    return;
  LoudspeakerPanel &sp = c.ui.speaker;
  int v = clampToSlider(Index, value);
  if (Index >= 2) {
    // A position stays within the picture's width of the origin. A zoom that is not positive holds
    // it at 0 (the limit would otherwise change sign at every run).
    const float limit = std::max(0.0F, 3 * c.r.s.Par.Zoom);
    // Example: zoom 500 gives a limit of 1500, so a value of -2000 becomes -1500, which is then
    // held to the slider range again.
    if (limit < static_cast<float>(std::abs(v)))
      v = clampToSlider(Index, (v < 0 ? -1 : 1) * CLng(limit));
  }
  sp.HScroll3[static_cast<std::size_t>(Index)] = v;
  sp.Text3[static_cast<std::size_t>(Index)] = sliderText(c, Index, v);
  // Eme2Scroll and Text3_Enter set filling: the first must not write the array, and the second
  // writes it itself.
  if (!sp.filling)
    Scroll2Eme(c, Index);
}

void Text3_Enter(PanelContext &c, int Index) {
  if (!validSlider(Index))
    return;
  LoudspeakerPanel &sp = c.ui.speaker;
  const std::string &text = sp.Text3[static_cast<std::size_t>(Index)];
  const double x = Index < 2 ? ParseNumber(text) : PanelLength(c, text);
  const SliderRange &range = kHScroll3Ranges[static_cast<std::size_t>(Index)];
  sp.dragChanged.reset(static_cast<std::size_t>(Index));
  // Filling stops HScroll3_Change from placing the array. Scroll2Eme then runs once here, so the
  // array is written and placed even when the slider value did not change.
  sp.filling = true;
  HScroll3_Change(c, Index, static_cast<int>(CLng(ClampValue(range.Min, x, range.Max))));
  Scroll2Eme(c, Index);
  sp.filling = false;
}

void Text3_Escape(PanelContext &c, int Index) {
  if (!validSlider(Index))
    return;
  LoudspeakerPanel &sp = c.ui.speaker;
  sp.Text3[static_cast<std::size_t>(Index)] = sliderText(c, Index, sp.HScroll3[static_cast<std::size_t>(Index)]);
}

void Scroll2Eme(PanelContext &c, int Index) {
  EmeRecord &E = c.r.s.Eme[c.r.sel.CurrentEme];
  const auto &v = c.ui.speaker.HScroll3;
  switch (Index) {
  case -1:
  case 0:
    // Values come from the slider array, so the record takes the slider's whole, held number
    // rather than the typed text.
    E.Hor = static_cast<float>(v[0]);
    break;
  case 1:
    E.Ver = static_cast<float>(v[1]);
    break;
  case 2:
    E.Pos.X = v[2];
    break;
  case 3:
    E.Pos.Y = v[3];
    break;
  case 4:
    E.Pos.Z = v[4];
    break;
  default:
    break;
  }
  // Every case, an unknown Index included, places the selected array again from its current
  // record.
  EmeDansLespace(c.r, c.r.sel.CurrentEme);
}

Status SetEme(RoomContext &r, Form1Core &f1, int Index, const std::string &LLa) {
  // The loader's status is returned, but the local points and the placement are rebuilt from
  // whatever the slot holds in either case. Sapr3dEme must run first, because EmeDansLespace turns
  // its local points into room points.
  Status st = LLA2Eme(f1, r.s, Index, LLa);
  Sapr3dEme(r.s.Eme[Index]);
  EmeDansLespace(r, Index);
  return st;
}

void CommandBrowse_Click(PanelContext &c, Form1Core &f1, int Index) {
  LoudspeakerPanel &sp = c.ui.speaker;
  // A caption naming a missing file is dropped first, so the dialog does not start from it; this
  // happens for every Index.
  if (!FileExists(sp.Label13Caption))
    sp.Label13Caption.clear();
  if (Index != 0 && Index != 1)
    return;
  FileDialogArgs a;
  a.Path = sp.Label13Caption;
  a.OpenExisting = true;
  if (Index == 0) {
    a.Caption = "Export from File ";
    a.Filter = "Zaza Zivo Array (*.LLA)";
    a.Folder = f1.f.ViaSource;
    a.Name = f1.f.Fichier;
    a.Ext = ".LLA";
  } else {
    a.Caption = "Export from File";
    a.Filter = "Loudspeaker Data (*.Lspk)";
    a.Folder = f1.f.ViaExe;
    a.Ext = ".Lspk";
  }
  if (ShowFileDialog(c.dlg, a) != kFileChosen)
    return;
  if (Index == 0) {
    // Only the LLA browse keeps the chosen folder and name for later dialogs.
    f1.f.ViaSource = a.Folder;
    f1.f.Fichier = a.Name;
  }
  sp.Label13Caption = a.Path;
  sp.Label13 = FileBaseName(a.Path);
  // The model loader looks for the model in the program folder: point it at the chosen folder
  // for this load only, so the model lists, the backup scene and "Save module" keep theirs.
  const std::string programFolder = f1.f.ViaExe;
  if (Index == 1)
    f1.f.ViaExe = WithBackslash(a.Folder);
  const Status st = SetEme(c.r, f1, c.r.sel.CurrentEme, sp.Label13Caption);
  f1.f.ViaExe = programFolder;
  // An empty message means the loader has already reported the refusal, so no second box is shown.
  if (!st && !st.message().empty())
    c.dlg.MsgBox(st.message(), MsgButtons::OK, MsgIcon::Exclamation);
}

void Command13_Click(PanelContext &c, Project &p, EngineState &e) {
  Eme2Canon(c.r, p, c.f, e);
  SAPR(p, e, 0.0);
}

} // namespace orq
