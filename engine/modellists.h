// The model lists of the main window: the model of the array (Combo1), and on the Modules tab the
// model being edited (Combo3) and its tail model (Combo2, "None" first). The lists offer the
// model files of the program folder; choosing an entry loads the model.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogs.h"
#include "engine/modelfile.h"
#include "engine/state.h"

namespace orq {

// Base names of the usable model files of a folder: "*.lspk" (any case) of exactly 7202 bytes,
// sorted without regard to case. Names that cannot name a model file are left out.
std::vector<std::string> ListModelFiles(const std::string &folder);
// True when the folder holds any "*.lspk" file, whatever its length.
bool FolderHasModelFiles(const std::string &folder);

// The parts of the main window that the list logic drives; each does nothing by default.
class ModelListHooks {
public:
  virtual ~ModelListHooks() = default;
  // A model load ended: show the tail labels and rows as the result says, and redraw when
  // result.loaded (the section view).
  virtual void modelLoaded(const ModelLoadResult &result) { (void)result; }
  // The model row of the parameter table and the Modules-tab boxes from the record.
  virtual void refreshModelRow() {}
  // The parameter table into the project variables, and a redraw.
  virtual void refreshVariables() {}
  // The scheme of the model on the Modules tab.
  virtual void drawModelScheme() {}
};

enum class ModelCombo { Combo1, Combo2, Combo3 };

class ModelLists {
public:
  ModelLists(Project &p, Folders &f, Dialogs &dialogs, ModelListHooks &hooks)
      : p_(p), f_(f), dialogs_(dialogs), hooks_(hooks) {}

  // Fills the three lists from the program folder (making model files from the model table when
  // there is none) and selects the current and tail models, which loads them. EndProgram when
  // the table reader says the program is to end.
  TableOutcome RemplirModeles(std::string_view date = {});
  // Selects the entries that match the main model, each list only when its selection differs.
  void SelectionnerModeles();
  // Selects the entries that match the main model and its tail name without a click: the model in
  // memory stays as it is, unsaved edits included.
  void SelectModelInMemory();

  void Combo1_Click();
  void Combo2_Click();
  void Combo3_Click();

  // Loads the model a project names (text, in-out) into the main model; a name the lists do not
  // hold (any case) is explained in the model chooser, and the chosen model loaded instead.
  // projectPath is shown in the chooser's explanation.
  void ChoixModele(std::string &text, const std::string &projectPath);

  // Selecting an entry from code runs the list's click as a user's choice does; a position of -1
  // clears the selection without a click.
  void select(ModelCombo combo, int position);
  void selectIfDifferent(ModelCombo combo, int position);

  int selected(ModelCombo combo) const;
  std::string text(ModelCombo combo) const;
  int count(ModelCombo combo) const;
  // The names of Combo1 and Combo3; Combo2 holds "None" before them.
  const std::vector<std::string> &names() const { return names_; }

  // The last choice of the model chooser.
  int ChoixModeleIndex = 0;
  std::string ChoixModeleNom;

private:
  int &selection(ModelCombo combo);
  void click(ModelCombo combo);

  Project &p_;
  Folders &f_;
  Dialogs &dialogs_;
  ModelListHooks &hooks_;
  std::vector<std::string> names_;
  int combo1_ = -1;
  int combo2_ = -1;
  int combo3_ = -1;
};

} // namespace orq
