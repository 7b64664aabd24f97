// The main window's project commands without the window: New, Open, Save, Save As, Save as
// Default, Last, Delete Report, the import and export of a bunch, and the unsaved-changes check
// that New, Open, Last and the closing of the window ask first. They work on the project through
// the project-file reader and writer and ask the user through the dialog interface.
#pragma once

#include <string>

#include "engine/tablemodel.h"

namespace orq {

// The unsaved-changes check: true when the caller may replace or leave the project, false when
// the user cancelled or the save the user asked for did not happen (name prompt cancelled,
// replacement declined, read-only target, write error). A saved-state copy that is missing or
// unreadable, or a current-state copy that cannot be written, counts as a change. While the
// project may not be saved (hooks.ProjectSaveBanned) nothing is asked and the answer is true.
bool PasChange(Form1Core &c);

// The view fitted to a newly loaded project: the geometry solved, then the fit, the scroll and
// the fit again.
void FitView(Form1Core &c);

// New: the program folder's default project after the check.
void MenuNouveau_Click(Form1Core &c);
// Open: after the check, a project chosen in the file dialog. Cancel leaves ViaFichierLLA at the
// proposed path.
void MenuOuvrir_Click(Form1Core &c);
// Save: the current project's file, or a name asked for first. True when it was written.
bool MenuGarder_Click(Form1Core &c);
// Save As: a file named in the file dialog. True when it was written.
bool MenuGarderA_Click(Form1Core &c);
// Save as Default: the name prompt proposes "Default.LLA"; the file goes into the program folder.
bool MenuDefault_Click(Form1Core &c);
// Last: after the check, the last project, lastProject being what the menu item "Last" holds.
void MenuLast_Click(Form1Core &c, const std::string &lastProject);
// Delete Report: the report chosen in the file dialog, then the ".bmp" files of its picture
// folder, then the folder when nothing else is left in it. FichierRapport is emptied in any case.
void MenuLiquidateur_Click(Form1Core &c, std::string &FichierRapport);

// Tool button 3: the array parameters and hinge angles of a bunch file chosen in the file dialog.
// The project keeps its folder, name and caption; the import counts as an unsaved change.
// ViaImport: the last bunch imported or exported, kept by the window between the calls.
void ImportBunch(Form1Core &c, std::string &ViaImport);
// Tool button 10: the project written as a bunch file named in the file dialog; the bunch file
// then is the current project. Nothing happens while the project may not be saved
// (hooks.ProjectSaveBanned).
void ExportBunch(Form1Core &c, std::string &ViaImport);

// The closing of the main window once the window has ruled out the cases that close unasked:
// true when the program may end (the saved-state copy is then deleted), false to keep it open.
bool UnloadAllowed(Form1Core &c);

} // namespace orq
