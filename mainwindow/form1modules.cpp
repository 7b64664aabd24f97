// The Modules tab's commands: the polar file, saving the model, the front shape, the scheme and
// the splitting. The logic runs over the state in the engine; here the window shows the result.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "engine/modelfile.h"
#include "engine/modellists.h"
#include "engine/module1.h"
#include "engine/modulecommands.h"
#include "engine/settings.h"
#include "mainwindow/form1.h"
#include "mainwindow/polardiagram.h"
#include "ui/canvaswidget.h"

namespace orq {

// Index selects the command: 0 clears Picture7 and exports the polar file, 1 saves the model, 3
// opens the polar panel, 4 saves it under a new name and 5 cancels the edits. Any other index
// returns before the shared tail, and only 1 and 4 can set saved.
void Form1::Command15_Click(int Index) {
  bool saved = false;
  switch (Index) {
  case 0:
    ctl<CanvasWidget>("Picture7")->canvas().Cls();
    ctl<CanvasWidget>("Picture7")->update();
    // The settings are written only when the export reports success and a settings store exists.
    if (ExportPolarFile(core_) && app_.settings != nullptr) {
      SaveSettings(*app_.settings, app_.folders,
                   UserSettings{app_.LangueRusse, app_.units.UniteTaille, app_.units.UniteEspace});
    }
    break;
  case 1:
    saved = SaveModule(core_, app_.engine);
    break;
  case 3: {
    // The tooltip names the main model's polar file under ViaPLR, which is the file List4_Click
    // reads while Check4 is checked.
    const std::string file = app_.folders.ViaPLR + ModelePlrFile(app_.project.ModelePrincipal);
    ctl<QCheckBox>("Check4")->setToolTip(QString::fromStdString("The information from a file " + file));
    ctl<QGroupBox>("Frame11")->show();
    ctl<QGroupBox>("Frame11")->raise();
    auto *bands = ctl<QListWidget>("List4");
    {
      // The blocker stops setCurrentRow from firing the list's handler, so the explicit call below
      // draws the diagram whether or not the row changed.
      const QSignalBlocker block(bands);
      bands->setCurrentRow(0);
    }
    // Drawn each time: selecting the row already selected sends no signal.
    List4_Click();
    bands->setFocus();
    break;
  }
  case 4:
    saved = SaveModuleAs(core_, app_.engine);
    break;
  case 5:
    (void)CancelModuleEdits(core_, lists_);
    break;
  default:
    return;
  }
  if (saved) {
    // The saved model is loaded back with its tail, and the lists name it.
    LoadModelFile(TrimBlanks(ModeleName(app_.project.ModelePrincipal)));
    auto *files = ctl<QListWidget>("File1");
    files->clear();
    // File1 is refilled from the model files in ViaExe, so a name just written by "Save As"
    // appears in the list.
    for (const std::string &name : ListModelFiles(app_.folders.ViaExe)) {
      files->addItem(QString::fromStdString(name));
    }
    lists_.RemplirModeles();
  }
  // The polar panel (Index 3) keeps the current picture; every other handled command clears it
  // with Clair before the table is shown again.
  if (Index != 3) {
    Clair();
  }
  ShowTable();
}

void Form1::List4_Click() {
  auto *bands = ctl<QListWidget>("List4");
  auto *diagram = ctl<CanvasWidget>("Picture7");
  Canvas &pic = diagram->canvas();
  DrawPolarGrid(pic);
  // The list runs from the highest band down: with 10 rows, row 0 gives band 9 and row 9 gives
  // band 0.
  const int band = bands->count() - bands->currentRow() - 1;
  const Modele &m = app_.project.ModelePrincipal;
  // Check4 chooses the source: checked reads the band from the model's polar file through
  // ContrlPLR, and unchecked draws it from the model held in memory.
  if (ctl<QCheckBox>("Check4")->isChecked()) {
    DrawPolarFromFile(pic, ContrlPLR(app_.folders.ViaPLR + ModelePlrFile(m), band));
  } else {
    DrawPolarFromTable(pic, m, band);
  }
  diagram->update();
}

void Form1::Combo4_Click() {
  const int position = ctl<QComboBox>("Combo4")->currentIndex();
  // An empty selection (index -1) changes nothing.
  if (position < 0) {
    return;
  }
  // The position becomes the model's Type, narrowed to one byte, and is also stored in
  // table.Combo4 and as text in VarMod row 20.
  app_.project.ModelePrincipal.Type = static_cast<std::uint8_t>(position);
  app_.table.Combo4 = position;
  app_.table.VarMod[20].Text = std::to_string(position);
  Clair();
  RenouvelerVariablesMod(core_);
  if (core_.hooks.DessinModele) {
    core_.hooks.DessinModele(22);
  }
  ShowTable();
}

void Form1::Combo4_Scroll(int position) {
  // Only positions 0 to 24 are taken. Unlike Combo4_Click, table.Combo4 is left as it was, the
  // model variables are not renewed and no scheme hook is called.
  if (position < 0 || position > 24) {
    return;
  }
  app_.project.ModelePrincipal.Type = static_cast<std::uint8_t>(position);
  app_.table.VarMod[20].Text = std::to_string(position);
  Clair();
  ShowTable();
}

void Form1::Combo4ListClosed() {
  const int position = ctl<QComboBox>("Combo4")->currentIndex();
  // The choice is applied only when it differs from the model's Type, so closing the list without
  // a change does nothing.
  if (position >= 0 && app_.project.ModelePrincipal.Type != position) {
    Combo4_Scroll(position);
  }
}

void Form1::Command1_Click() {
  // The margin returns to 0.2 on each press, whether the scheme is being shown or hidden.
  MargeSchema = 0.2F;
  auto *scheme = ctl<QWidget>("Picture9");
  // setVisible(isHidden()) flips the scheme: hidden becomes shown, and shown becomes hidden.
  scheme->setVisible(scheme->isHidden());
  if (!scheme->isHidden()) {
    scheme->raise();
  }
  if (core_.hooks.DessinModele) {
    core_.hooks.DessinModele(-1);
  }
}

void Form1::Command13_Click(int Index) {
  // The engine derives the new margin from the old one and the button pressed; the scheme is then
  // redrawn with -1.
  MargeSchema = orq::Command13_Click(MargeSchema, Index);
  if (core_.hooks.DessinModele) {
    core_.hooks.DessinModele(-1);
  }
}

void Form1::Combo1_KeyPress(int KeyAscii) {
  const Status dumped = orq::Combo1_KeyPress(app_.folders.ViaExe, ctl<QComboBox>("Combo1")->currentText().toStdString(),
                                             lists_.names(), KeyAscii);
  // A failed status is reported in an OK box with the exclamation icon; success shows nothing.
  if (!dumped) {
    core_.dlg.MsgBox(dumped.message(), MsgButtons::OK, MsgIcon::Exclamation);
  }
}

void Form1::MenuLaboratoire_Click() { Command23_Click(); }

void Form1::Command23_Click() {
  // Also without a split: a save asked for before it has renamed the project.
  orq::Command23_Click(core_, app_.engine);
  ShowTable();
}

void Form1::ShowSaveCommands() {
  // A single engine flag governs the three save menus, Command5 buttons 2 and 10, and Command23
  // together.
  const bool allowed = !app_.engine.ProjectSaveDisabled;
  for (const char *name : {"MenuGarder", "MenuGarderA", "MenuDefault"}) {
    ctl<QAction>(name)->setEnabled(allowed);
  }
  // "Export Array" writes the project too, and makes the bunch the current project.
  for (const int k : {2, 10}) {
    ctl<QPushButton>("Command5", k)->setEnabled(allowed);
  }
  ctl<QPushButton>("Command23")->setEnabled(allowed);
}

} // namespace orq
