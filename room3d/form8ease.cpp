// The room window's side of the simulation program's room files: "Export areas from EASE" and the
// EASE window's two transfers into the room view. The work runs in the Qt-free cores; the window
// loads itself when needed, shows the outcome and redraws.
#include <QCheckBox>

#include "easelink/transfer.h"
#include "room3d/core/easeimport.h"
#include "room3d/core/painter.h"
#include "room3d/form8.h"
#include "room3d/form8panels.h"
#include "ui/canvaswidget.h"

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
  const bool debug = links_.DebugOn && links_.DebugOn();
  EaseListing listing;
  const bool changed = orq::Command27_Click(r, core_.dlg, app_.folders, easePaths_, debug ? &listing : nullptr);
  if (debug && !listing.empty())
    ShowEaseListing(listing);
  if (changed)
    DessinTotale();
}

void Form8::ShowEaseListing(const EaseListing &lines) {
  // The slim picture box grows over the scene's picture while it holds the listing; a click on it
  // puts it away.
  auto *pic = ctl<CanvasWidget>("Picture3");
  pic->setGeometry(picture1().geometry());
  pic->show();
  pic->raise();
  pic->installEventFilter(this);
  Canvas &c = pic->canvas();
  c.Cls();
  for (const std::string &line : lines)
    c.Print(line);
  pic->update();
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
  const bool debug = links_.DebugOn && links_.DebugOn();
  EaseListing listing;
  const Result<std::string> done = ToLLC(r, core_, rel, Text8, SlotPaths, debug ? &listing : nullptr);
  tell(core_.dlg, done ? *done : done.message(), done ? MsgIcon::Information : MsgIcon::Exclamation);
  if (debug && !listing.empty())
    ShowEaseListing(listing);
  DessinTotale();
}

void Form8::EaseImportToLLC(const std::array<std::string, kSetRows> &SlotPaths, int ArrayCount,
                            const std::string &activeSetName) {
  ensureLoadedForEase();
  setWindowTitle(qtext(ImportCaption(core_.f.ViaFichierLLA, activeSetName)));
  // "add" works on the room window's own panel: its selection, markers and loudspeaker panel.
  Status st;
  panels_->run([&](PanelContext &pc) { st = ImportRows(pc, core_, SlotPaths, ArrayCount); }, false);
  tell(core_.dlg, st.message(), MsgIcon::Exclamation);
  DessinTotale();
}

} // namespace orq
