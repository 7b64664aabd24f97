/*
 * Turns tab presses, list choices, mouse gestures and the close request of the main window into
 * changes of the project and engine state. It calls back into the window only through the hooks on
 * Form1Core, and each hook is checked before it is used.
 */
#include "mainwindow/core/menucommands.h"

#include "engine/acoustics.h"
#include "engine/autosplay.h"
#include "engine/module1.h"

namespace orq {

bool TabStripOption_Click(Form1Core &c, EngineState &e, ModelLists &lists, int Index) {
  if (Index == 12 && c.hooks.FasOptima) {
    c.hooks.FasOptima();
  }
  if (Index == 11) {
    // This runs only when Combo1 has no selection. Every entry equal to the main model's cleaned
    // name is selected in turn, so with duplicates the last one stays selected.
    if (lists.selected(ModelCombo::Combo1) < 0) {
      const std::string name = CleanFixedString(ModeleName(c.p.ModelePrincipal));
      const std::vector<std::string> names = lists.names();
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
          lists.select(ModelCombo::Combo1, static_cast<int>(i));
        }
      }
    }
  } else if (c.hooks.ClearStatus) {
    c.hooks.ClearStatus();
  }
  if (Index == 13) {
    ComputeColourScale(c.p, e);
    if (c.hooks.DessinBandeTribunes) {
      c.hooks.DessinBandeTribunes();
    }
  }
  if (Index == 14) {
    Command19_Click(c);
  }
  // The Modules tab refreshes the module table with 16 and reads the variables back; returning
  // false keeps the Modules button shown.
  if (Index == 15) {
    RenouvelerTable2(c, 16);
    RenouvelerVariablesMod(c);
    return false;
  }
  return true;
}

bool HiddenTabGesture(int left, int width, double x, int button, int shift) {
  // The bounds are strict, so x exactly on either edge of the button does not count.
  return left < x && x < left + width && button == 2 && shift == 2;
}

bool TabStrip1_MouseUp(const Folders &f, SettingsStore *settings, bool gesture) {
  if (!gesture || settings == nullptr) {
    return false;
  }
  settings->setValue(kSectionPath, "Exe", f.ViaExe + " ");
  return true;
}

std::vector<bool> GridLinesShown(bool gridTicked, const std::vector<std::string> &marks) {
  std::vector<bool> shown;
  shown.reserve(marks.size());
  for (const std::string &mark : marks) {
    shown.push_back(gridTicked && mark == "1");
  }
  return shown;
}

void Combo5_Click(Form1Core &c, EngineState &e, int listIndex, int count) {
  if (listIndex < 0 || listIndex >= count) {
    return;
  }
  // The list runs from the highest band down: with 23 entries, index 0 gives band 22 and index 22
  // gives band 0.
  c.p.BandeCourante = count - listIndex - 1;
  ComputeColourScale(c.p, e);
  if (c.hooks.DessinBandeTribunes) {
    c.hooks.DessinBandeTribunes();
  }
}

void combo5_Scroll(Project &p, int listIndex, int count) {
  if (listIndex >= 0 && listIndex < count) {
    p.BandeCourante = count - listIndex - 1;
  }
}

UnloadAction FormUnloadAction(bool timer2Running, bool saveEnabled, bool depuis3D,
                              const std::function<bool()> &askToSave) {
  // The checks run in this order, so coming from the room view wins over everything else; an empty
  // askToSave lets the program end without asking.
  if (depuis3D) {
    return UnloadAction::ReturnToRoomView;
  }
  if (timer2Running || !saveEnabled) {
    return UnloadAction::CloseSilently;
  }
  return !askToSave || askToSave() ? UnloadAction::End : UnloadAction::Stay;
}

} // namespace orq
