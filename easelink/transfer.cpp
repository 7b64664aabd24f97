/*
 * Moves EASE data into the room scene. ToLLC reads the area file and the loudspeaker file of the
 * project named by Text8, which has no extension; it reads both even if the first fails and joins
 * their messages. The import runs in order: ImportOutline loads and solves row 0's project, then,
 * once the room view is loaded, ImportRows fills slots 1 onward from the rows' project files.
 * ImportCaption gives the room window's title. Failures come back as text joined with CRLF, with
 * missing rows and unreadable rows each listed under their own heading.
 */
#include "easelink/transfer.h"

#include <algorithm>

#include "engine/geometry.h"
#include "engine/module1.h"
#include "engine/projectfile.h"
#include "room3d/core/areas.h"
#include "room3d/core/easefiles.h"
#include "room3d/core/loudspeakerpanel.h"
#include "room3d/core/placement.h"

namespace orq {

namespace {

// Joins lines with CRLF and skips empty ones, so a failure without a message adds no blank line.
void addLine(std::string &text, const std::string &line) {
  if (!line.empty())
    text += (text.empty() ? "" : "\r\n") + line;
}

} // namespace

Result<std::string> ToLLC(RoomContext &r, Form1Core &c, EaseRelation &rel, const std::string &Text8,
                          const std::array<std::string, kSetRows> &SlotPaths, EaseListing *listing) {
  std::string failures;
  std::string note;
  // A failure on the areas is only recorded; the loudspeakers below are still read.
  const Result<std::string> areas = Ease2Tapi(r, Text8 + ".FaR", listing);
  if (areas)
    note = *areas;
  else
    addLine(failures, areas.message());
  // The placement holds references to the caller's objects and lives only for this call; passing
  // it makes ReadEaseLoudspeakers pose the rows' arrays.
  const RelationPlacement place{r, c, SlotPaths};
  const Status speakers = ReadEaseLoudspeakers(Text8 + ".FlD", rel, &place);
  if (!speakers)
    addLine(failures, speakers.message());
  // Any failure replaces the areas note, so the note is lost when either file fails.
  if (!failures.empty())
    return Status::failure(failures);
  return note;
}

bool ImportOutline(Form1Core &c, EngineState &e, const std::string &path) {
  if (!InFile(c, path))
    return false;
  // The project is solved only after a successful read; on failure nothing further runs.
  SAPR(c.p, e);
  return true;
}

std::string ImportCaption(const std::string &ViaFichierLLA, const std::string &activeSetName) {
  return "ORQ Converted from [" + ViaFichierLLA + "] (3d) in EASE SET " + activeSetName;
}

Status ImportRows(PanelContext &pc, Form1Core &c, const std::array<std::string, kSetRows> &SlotPaths, int ArrayCount) {
  RoomContext &r = pc.r;
  Tribune2Tapi(r.s, c.p, r.painter);
  std::string failures;
  if (const Status st = Canon2Eme(r, c); !st)
    addLine(failures, st.message());
  // x is forced to 0; y and z come from the project's reference point.
  r.s.Par.RefPoint = {0, c.p.PointRef.Y, c.p.PointRef.Z};
  r.sel.CurrentEme = -1;
  // Rows are capped at kSetRows - 1; an ArrayCount of 0 or less processes no rows.
  const int rows = std::min(ArrayCount, kSetRows - 1);
  std::string missing;
  std::string unread;
  for (int a = 1; a <= rows; ++a) {
    // The add runs before the file check, so slot a is created even for a missing file, and the
    // branch below then empties it again.
    Command15_Click(pc);
    const std::string &path = SlotPaths[static_cast<std::size_t>(a)];
    // The loader would keep the current project for a missing file: the slot stays empty instead.
    if (!FileExists(path)) {
      r.s.EmePresent[a] = 0;
      pc.ui.speaker.option3Visible[static_cast<std::size_t>(a)] = false;
      addLine(missing, "  " + std::to_string(a) + ": " + path);
      continue;
    }
    // A loader failure that has a message goes to the report, and the slot is left as the loader
    // left it. A failure without a message is treated as a refused file.
    if (const Status st = SetEme(r, c, a, SlotPaths[static_cast<std::size_t>(a)]); !st) {
      if (!st.message().empty()) {
        addLine(failures, st.message());
        continue;
      }
      // A file the loader refused: its slot stays empty, as for a missing one.
      r.s.EmePresent[a] = 0;
      pc.ui.speaker.option3Visible[static_cast<std::size_t>(a)] = false;
      addLine(unread, "  " + std::to_string(a) + ": " + path);
    }
  }
  // The row lists come after any loader messages in the report.
  if (!missing.empty())
    addLine(failures, "These arrays were not found and are left out of the room:\r\n" + missing);
  if (!unread.empty())
    addLine(failures, "These arrays could not be read and are left out of the room:\r\n" + unread);
  return failures.empty() ? Status::success() : Status::failure(failures);
}

} // namespace orq
