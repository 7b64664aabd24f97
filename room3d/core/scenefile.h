// The scene file (.LLC): a 150-byte header and tagged record images ("T" area, "E" array, "P"
// settings, "N" panel stack), its writer OutFile3d and its reader InFile3d.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"
#include "room3d/core/roomcontext.h"
#include "room3d/core/scene.h"

namespace orq {

inline constexpr std::size_t kSceneHeaderSize = 150;
inline constexpr std::size_t kTapiImageSize = 825;
inline constexpr std::size_t kEmeImageSize = 29868;
inline constexpr std::size_t kParImageSize = 850;
inline constexpr std::size_t kNidsImageSize = 44208;

// Record images, written and read from one field table each.
std::string EncodeTapi(const TapiRecord &r);
std::string EncodeEme(const EmeRecord &r);
std::string EncodePar(const ParRecord &r);
std::string EncodeNids(const NidsRecord &r);
// Decoding takes exactly one image's bytes.
TapiRecord DecodeTapi(std::string_view bytes);
EmeRecord DecodeEme(std::string_view bytes);
ParRecord DecodePar(std::string_view bytes);
NidsRecord DecodeNids(std::string_view bytes);

// What a record may not hold: a non-finite number outside its spare and reserve bytes, an array's
// ModuleCount outside 0..26, a model image with impossible values. Empty when sound.
std::string TapiProblem(const TapiRecord &r);
std::string EmeProblem(const EmeRecord &r);
std::string ParProblem(const ParRecord &r);
std::string NidsProblem(const NidsRecord &r);
// Holds the settings and the stack to what the windows can show and the maps can walk.
void HoldPar(ParRecord &r);
void HoldNids(NidsRecord &r);

// The 150 header bytes; date is mm-dd-yyyy.
std::string SceneHeader(std::string_view date);
// Today's date as mm-dd-yyyy.
std::string SceneDate();

// The whole file: header, the present areas, the present arrays, the settings (whose Path becomes
// path) and the stack. date empty takes today.
std::string SceneBytes(Scene &s, const std::string &path, std::string_view date = {});
// Writes the scene to path whole beside it and renames it over it; a failure leaves the old file
// and says which file and why.
Status OutFile3d(Scene &s, const std::string &path, std::string_view date = {});

enum class SceneRead {
  Read,     // every record was read and the geometry rebuilt
  NotScene, // the file does not begin with FF FE: the presence flags are cleared, nothing else
  Poor,     // a bad record or an unknown tag: the records before it stay, nothing is rebuilt
  Missing   // the file could not be read: nothing changed
};

struct SceneReadResult {
  SceneRead outcome = SceneRead::Read;
  std::string message; // for the command to show; empty when there is nothing to say
  int arrays = 0;      // array slots filled (0..arrays-1)
  int areas = 0;       // area slots used
};

// A scene file's records, decoded and checked but not yet put into a scene. Records past the
// tables' ends are counted, not kept; a record cut short by the end of the file is ignored.
struct ParsedScene {
  SceneRead outcome = SceneRead::Read; // Read, NotScene or Poor (the records before the fault kept)
  std::vector<TapiRecord> areas;
  std::vector<EmeRecord> arrays;
  std::optional<ParRecord> par;
  std::optional<NidsRecord> nids;
  int leftOut = 0;          // records past 17 arrays or 256 areas
  std::size_t cutShort = 0; // bytes of a last record the file ends inside
  // True when every byte of the file went into what a scene shows: writing the scene back loses nothing.
  bool whole() const;
};

ParsedScene ParseScene(std::string_view bytes);
// What the reading has to tell the user; path names the file.
std::string ReadMessage(const ParsedScene &p, const std::string &path);
// Puts parsed records into the scene as the reader does: the presence flags cleared, areas and
// arrays renumbered from 0; unless the file was poor or no scene, the geometry is rebuilt.
SceneReadResult ApplyScene(RoomContext &r, const ParsedScene &p, const std::string &path);

// Reads scene bytes into the scene and rebuilds its geometry. path names the file in messages.
SceneReadResult ReadSceneBytes(RoomContext &r, std::string_view bytes, const std::string &path);
// Reads the scene file; on success ViaFichierLLC names it.
SceneReadResult InFile3d(RoomContext &r, const std::string &ViaFichier);

} // namespace orq
