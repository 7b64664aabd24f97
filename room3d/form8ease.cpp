// The room window's side of the simulation program's room files: "Export areas from EASE" and the
// EASE window's two transfers into the room view. The work runs in the Qt-free cores; the window
// loads itself when needed, shows the outcome and redraws.
#include <QCheckBox>

#include "easelink/transfer.h"
#include "room3d/core/easeimport.h"
#include "room3d/core/painter.h"
#include "room3d/form8.h"

namespace orq {

namespace {

QString qtext(const std::string &s) { return QString::fromStdString(s); }

void tell(Dialogs &dlg, const std::string &text, MsgIcon icon) {
  if (!text.empty())
    dlg.MsgBox(text, MsgButtons::OK, icon);
}

} // namespace

void Form8::Command27_Click() {
  NullPainter quiet;
  RoomContext r{app_.scene, sel_, quiet, ctl<QCheckBox>("Check5", 3)->isChecked()};
  if (orq::Command27_Click(r, core_.dlg, app_.folders, easePaths_))
    DessinTotale();
}

void Form8::ensureLoadedForEase() {
  if (!loaded_)
    Form_Load();
  show();
  raise();
}

void Form8::EaseToLLC(const std::string &Text8, const std::array<std::string, kSetRows> &SlotPaths, EaseRelation &rel) {
  ensureLoadedForEase();
  NullPainter quiet;
  RoomContext r{app_.scene, sel_, quiet, ctl<QCheckBox>("Check5", 3)->isChecked()};
  const Result<std::string> done = ToLLC(r, core_, rel, Text8, SlotPaths);
  tell(core_.dlg, done ? *done : done.message(), done ? MsgIcon::Information : MsgIcon::Exclamation);
  DessinTotale();
}

void Form8::EaseImportToLLC(const std::array<std::string, kSetRows> &SlotPaths, int ArrayCount,
                            const std::string &activeSetName) {
  ensureLoadedForEase();
  setWindowTitle(qtext(ImportCaption(core_.f.ViaFichierLLA, activeSetName)));
  NullPainter quiet;
  RoomContext r{app_.scene, sel_, quiet, ctl<QCheckBox>("Check5", 3)->isChecked()};
  RoomPanels panels;
  PanelContext pc{r, panels, app_.units, core_.dlg, app_.folders};
  const Status st = ImportRows(pc, core_, SlotPaths, ArrayCount);
  tell(core_.dlg, st.message(), MsgIcon::Exclamation);
  DessinTotale();
}

} // namespace orq
