// The room files of the outside acoustic simulation program: its audience areas (".far") and its
// loudspeaker placements (".fld"), read into entry lists, and the two imports into the scene.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"
#include "room3d/core/roomcontext.h"

namespace orq {

// The bytes every area and loudspeaker file begins with, none of them interpreted.
inline constexpr std::size_t kEaseHeaderBytes = 30;

// One audience area: its name and corners 1 to 4 (x, y, z in metres).
struct EaseAreaEntry {
  std::string Name;
  std::array<std::array<float, 3>, 4> Corners{};
};

// One loudspeaker entry. s1 to s6 are positions in metres and angles in degrees. A file cut inside
// its last entry still gives that entry when the cut lies past s6 (HasPose) or past the model name
// (HasModel); the fields after the model name are not kept.
struct EaseLoudspeakerEntry {
  std::string Label;
  std::array<float, 6> s{};
  std::string Model;
  bool HasModel = false;
};

// The debug listing: every value the readers read, one group a line, in the order of the file: the
// header's groups between rules of "_", then each entry after a rule of 45 "_".
using EaseListing = std::vector<std::string>;

// Texts are read as UTF-8 when valid, else as Windows-1252. name names the file in messages. A
// text shorter than the header fails; the entries are read up to the end of the bytes, and an
// entry cut short ends the reading (an area entry cut anywhere is left out). With a listing, the
// lines of every group read whole are appended to it.
Result<std::vector<EaseAreaEntry>> ParseEaseAreaFile(std::string_view bytes, const std::string &name,
                                                     EaseListing *listing = nullptr);
Result<std::vector<EaseLoudspeakerEntry>> ParseEaseLoudspeakerFile(std::string_view bytes, const std::string &name,
                                                                   EaseListing *listing = nullptr);
// The same from a file; a file that cannot be read fails with a message naming it.
Result<std::vector<EaseAreaEntry>> ReadEaseAreaFile(const std::string &path, EaseListing *listing = nullptr);
Result<std::vector<EaseLoudspeakerEntry>> ReadEaseLoudspeakerFile(const std::string &path,
                                                                  EaseListing *listing = nullptr);

// A loudspeaker's pose in the room: Z = s1 x 100, Y = s2 x 100, X = s3 x 100 (cm), Ver = s5,
// Hor = s6; s4 is not used.
void ApplyEasePose(EmeRecord &e, const EaseLoudspeakerEntry &entry);

// Form8.Ease2Tapi: the file's areas replace every area of the scene, area n of the file in slot n
// from 1 to 255 ("e " and its name), present when longer than 10 cm. The file is read first: one
// that cannot be read leaves the scene unchanged and fails. On success the value is a note for the
// user when areas past slot 255 were left out, else empty. With a listing, the debug listing of the
// file is appended to it.
Result<std::string> Ease2Tapi(RoomContext &r, const std::string &ViaFichier, EaseListing *listing = nullptr);

// Form8.Ease2Eme: every array of the scene disappears; entry 1 gives slot 0 its pose, entries 2 to
// 17 make slots 1 to 16 present with their labels and poses (their modules stay) and place them.
// Read first as Ease2Tapi; the note tells how many entries past 17 were left out. The caller
// redraws. The listing as Ease2Tapi.
Result<std::string> Ease2Eme(RoomContext &r, const std::string &ViaFichier, EaseListing *listing = nullptr);

} // namespace orq
