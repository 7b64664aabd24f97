// The commands of the Modules tab over the current model: the polar file import, saving the
// model under its name or another, the scheme's magnification, the model-list dump and the
// splitting of a curved model. While the optimisation search runs, the commands that would
// reload or replace the main model refuse and change nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/modellists.h"
#include "engine/result.h"
#include "engine/tablemodel.h"

namespace orq {

inline constexpr const char *kSplitModelNotSaved =
    "This model was split into flat segments in memory and cannot be saved over its file.\r\n"
    "Choose the model again to drop the splitting.";
inline constexpr const char *kPolarNameTooLong = "Polar file names hold at most 16 characters: ";
// "Save As..." with a longer name: the model is saved under the name cut to 16 characters.
inline constexpr const char *kModelNameCut = "Model names hold at most 16 characters: the model is saved as ";

// The names of the 25 front shapes in the order of the model's Type, "Flat" to "Up-Bow-Flat".
inline constexpr std::array<const char *, 25> kFrontShapeNames = {
    "Flat",           "Line",         "Hook",         "Arc",         "Bow",
    "Bi-Line",        "Bi-Hook",      "Bi-Arc",       "Bi-Bow",      "Line-Flat-Line",
    "Hook-Flat-Hook", "Arc-Flat-Arc", "Bow-Flat-Bow", "Flat-Line",   "Flat-Hook",
    "Flat-Arc",       "Flat-Bow",     "Up-Line",      "Up-Hook",     "Up-Arc",
    "Up-Bow",         "Up-Line-Flat", "Up-Hook-Flat", "Up-Arc-Flat", "Up-Bow-Flat"};

// The margin of the loudspeaker scheme after "+" (Index 0: lowered by 0.1 while above 0.3) or
// "-" (Index 1: raised by 0.1 without limit).
float Command13_Click(float MargeSchema, int Index);

// The key pressed in the main model list: a lower-case "p" appends every name, one a CR LF line,
// to the file named after the list's text in the program folder. Other keys do nothing.
Status Combo1_KeyPress(const std::string &ViaExe, const std::string &comboText, const std::vector<std::string> &names,
                       int KeyAscii);

// "Export": chooses a polar file and reads it into the current model. True when a file was
// taken (ViaPLR, PlrFile, Label18 and the directivity table changed; the window then stores the
// polar folder in the settings). A name longer than the 16 characters a model holds is refused
// with a message and changes nothing.
bool ExportPolarFile(Form1Core &c);

// "Save": writes the current model as its file in the program folder. A split curved model is
// refused with a message; a failed write is reported. True when written (the window then loads it
// back with its tail and fills the lists).
bool SaveModule(Form1Core &c, const EngineState &e);

// "Save As...": chooses a name in the file dialog and saves the model under it in the program
// folder. A name longer than the record's 16 characters is cut, and the user is told the name
// saved; a model file of that name is replaced only after "Yes" to the replace question. True when
// written.
bool SaveModuleAs(Form1Core &c, const EngineState &e);

// "Cancel": loads the model chosen in the Modules tab's list again from its file, dropping what
// was edited. True when loaded.
bool CancelModuleEdits(Form1Core &c, ModelLists &lists);

// The splitting: turns the curved current model into 25 flat elements and refreshes the table.
// Unsaved changes of the project are asked about first, as before New ("Yes" saves the project
// as it is, "Cancel" or a failed save ends the command). True when it split (a flat model or a
// sagitta of 0 splits nothing, asks nothing and changes nothing).
bool Command23_Click(Form1Core &c, EngineState &e);

} // namespace orq
