/*
 * Runs the two import dialogs one after the other through chooseAndRead. That helper shows an
 * open-file dialog, passes the chosen path to Ease2Tapi or Ease2Eme, and shows either the failure
 * or the left-out note in a message box. Both steps share the ViaEASE folder and the listing, and
 * Command27_Click reports whether either one changed the scene.
 */
#include "room3d/core/easeimport.h"

#include "engine/filedialog.h"
#include "room3d/core/easefiles.h"

namespace orq {

namespace {

// One dialog and, on a choice, one reader; path keeps the choice.
bool chooseAndRead(Dialogs &dlg, Folders &f, std::string &path, const char *filter, const char *ext,
                   Result<std::string> (*read)(RoomContext &, const std::string &, EaseListing *), RoomContext &r,
                   EaseListing *listing) {
  FileDialogArgs args;
  args.Path = path;
  args.Caption = "Open a File";
  args.Filter = filter;
  args.OpenExisting = true;
  args.Folder = f.ViaEASE;
  args.Ext = ext;
  const int chosen = ShowFileDialog(dlg, args);
  // The folder is kept even when the dialog is cancelled.
  f.ViaEASE = args.Folder;
  if (chosen != kFileChosen)
    return false;
  path = args.Path;
  const Result<std::string> note = read(r, path, listing);
  if (!note) {
    dlg.MsgBox(note.message(), MsgButtons::OK, MsgIcon::Exclamation);
    return false;
  }
  if (!note->empty())
    dlg.MsgBox(*note, MsgButtons::OK, MsgIcon::Information);
  return true;
}

} // namespace

bool Command27_Click(RoomContext &r, Dialogs &dlg, Folders &f, EaseFilePaths &paths, EaseListing *listing) {
  const bool areas =
      chooseAndRead(dlg, f, paths.EaseAreaPath, "Audience Areas EASE (*.FAR)", ".far", &Ease2Tapi, r, listing);
  // Kept in its own variable so that the second dialog runs whether or not the first one
  // succeeded.
  const bool speakers =
      chooseAndRead(dlg, f, paths.EaseSpeakerPath, "Loudspeaker EASE (*.FLD)", ".fld", &Ease2Eme, r, listing);
  return areas || speakers;
}

} // namespace orq
