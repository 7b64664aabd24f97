/*
 * Reads the loudspeaker file beside an EASE project and numbers, from 1, the entries whose model
 * is kArrayModelName, keeping their labels in FldNames. With a placement, each such entry also
 * poses the matching row's array in the room scene and loads that row's project into it. Loader
 * failures with a message are joined, one per line, into the returned status.
 */
#include "easelink/relation.h"

#include <algorithm>

#include "engine/module1.h"
#include "room3d/core/easefiles.h"
#include "room3d/core/placement.h"

namespace orq {

namespace {

// Only the first 17 entries are examined, however long the file is.
constexpr std::size_t kEntriesLookedAt = 17;
// At most 15 entries are kept, so n runs from 1 to 15 and stays within FldNames and SlotPaths.
constexpr int kRows = 15;

} // namespace

Status ReadEaseLoudspeakers(const std::string &Path, EaseRelation &rel, const RelationPlacement *place) {
  // The reset comes before the existence check, so a missing file leaves no names or arrays from
  // an earlier read.
  rel.FldNames.fill({});
  if (place != nullptr)
    for (int n = 0; n <= 15; ++n)
      place->r.s.EmePresent[n] = 0;
  rel.FldCount = -1;
  if (!FileExists(Path))
    return Status::success();
  // The file exists, so FldCount is 0 even if it then cannot be read.
  rel.FldCount = 0;
  const auto entries = ReadEaseLoudspeakerFile(Path);
  if (!entries)
    return entries.status();
  std::string failures;
  const std::size_t looked = std::min(entries->size(), kEntriesLookedAt);
  for (std::size_t i = 0; i < looked && rel.FldCount < kRows; ++i) {
    const EaseLoudspeakerEntry &e = (*entries)[i];
    if (!e.HasModel || e.Model != kArrayModelName)
      continue;
    // Pre-increment makes the first match n = 1, so slot 0 is never filled here; matches at
    // entries 2 and 5 give n = 1 and n = 2.
    const int n = ++rel.FldCount;
    rel.FldNames[static_cast<std::size_t>(n)] = e.Label;
    if (place == nullptr)
      continue;
    EmeRecord &eme = place->r.s.Eme[n];
    ApplyEasePose(eme, e);
    SetSceneText(eme.Name, e.Label);
    place->r.s.EmePresent[n] = -1;
    const Status st = LLA2Eme(place->c, place->r.s, n, place->SlotPaths[static_cast<std::size_t>(n)]);
    // A failure with an empty message adds nothing to the report.
    if (!st && !st.message().empty())
      failures += (failures.empty() ? "" : "\r\n") + st.message();
    Sapr3dEme(eme);
    EmeDansLespace(place->r, n);
  }
  return failures.empty() ? Status::success() : Status::failure(failures);
}

} // namespace orq
