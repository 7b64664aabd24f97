// The room scene: placed line arrays, audience areas, the panel stack and the scene settings, in
// their slot tables with presence flags, and the selection state of the room window.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/state.h"

namespace orq {

inline constexpr int kModuleSlots = 27; // modules 0..26 of an array, wafers 0..26 of the stack
inline constexpr int kMaxModules = 26;  // the most modules an array can hold
inline constexpr int kPointCount = 11;  // points 0..10 of a module
inline constexpr int kMaxSections = 7;  // sections 0..6 of an array

// One placed line array: a snapshot of a project, in its own frame and in the room.
struct EmeRecord {
  Coord3d Pos;
  float Ver = 0;
  float Hor = 0;
  std::uint8_t OffFlag = 0;
  std::int16_t Model1Count = 0;
  std::int16_t ModuleCount = 0;
  std::array<std::array<Coord3d, kPointCount>, kModuleSlots> LocalPoints{}; // [module][point]
  std::array<std::array<Coord3d, kPointCount>, kModuleSlots> RoomPoints{};
  float SinVer = 0, CosVer = 0, SinHor = 0, CosHor = 0;
  std::array<float, kModuleSlots> AxisDir1{};
  std::array<float, kModuleSlots> AxisDir2{};
  std::array<float, kModuleSlots> SplaySin{};
  std::array<float, kModuleSlots> Splay{};
  std::array<float, kModuleSlots> RadLength{};       // module i at index i + 1
  std::array<std::int16_t, kModuleSlots> ModuleOn{}; // module i at index i + 1, -1 on
  Modele Model1;
  Modele Model2;
  std::array<std::uint8_t, 128> Source{};
  std::array<std::uint8_t, 32> Name{};
  std::array<Tribune, kMaxSections> Sections{};
  std::array<std::uint8_t, 177> Reserve{};
};

// One audience area: corners 1..4 (a, b, c, d), derived points 0, 5, 6 and an ear-level copy.
struct TapiRecord {
  std::array<Coord3d, 7> Pt{};
  std::array<std::uint8_t, 50> Spare{};
  float Excentr = 0;
  float Tip = 0;
  std::array<std::int16_t, 10> Options{};
  double Hor = 0;
  double Ver = 0;
  double FrontWidth = 0;
  double BackWidth = 0;
  double Length = 0;
  double FlatLength = 0;
  double EarLevel = 0;
  double Height = 0;
  std::array<Coord3d, 7> PtEar{};
  std::array<std::uint8_t, 30> Name{};
  std::array<std::uint8_t, 317> Reserve{};
};

// The panel stack: up to 26 wafers, each a panel with an optional left and right leaf.
struct NidsRecord {
  Coord3d Base;
  float Ver = 0;
  float Hor = 0;
  std::uint8_t Spare1 = 0;
  std::int16_t LastWafer = 0;
  // [side + 1][wafer][point]; side -1 left leaf, 0 panel, 1 right leaf
  std::array<std::array<std::array<Coord3d, kPointCount>, kModuleSlots>, 3> LocalPoints{};
  std::array<std::array<std::array<Coord3d, kPointCount>, kModuleSlots>, 3> RoomPoints{};
  float Height = 0;
  float Width = 0;
  std::int16_t CellsWidth = 0;
  std::int16_t CellsHeight = 0;
  std::int16_t MarginWidth = 0;
  std::int16_t MarginHeight = 0;
  float SinVer = 0, CosVer = 0, SinHor = 0, CosHor = 0;
  std::array<float, kModuleSlots> AxisDir1{};
  std::array<float, kModuleSlots> AxisDir2{};
  std::array<float, kModuleSlots> SplaySin{};
  std::array<float, kModuleSlots> Splay{};
  std::array<float, kModuleSlots> LeftLeaf{};
  std::array<float, kModuleSlots> RightLeaf{};
  std::array<std::int16_t, kModuleSlots> LeafOn{};
  std::array<std::uint8_t, 54> Spare2{};
  std::array<std::uint8_t, 32> Name{};
  double LMax = 0;
  std::array<std::uint8_t, 577> Reserve{};
};

// The scene and view settings.
struct ParRecord {
  Coord3d RefPoint;
  float PanY = 0;
  float PanX = 0;
  float Zoom = 0;
  float Azimuth = 0;
  float Elevation = 0;
  std::int16_t Band = 0;
  std::int16_t Carefulness = 0;
  std::int16_t EaseColour = 0;
  double EarLevel = 0;
  std::array<std::uint8_t, 128> Path{};
  std::int16_t LongAxes = 0;
  std::int16_t RadiusTogether = 0;
  std::array<std::uint8_t, 11> Options{};
  std::array<std::uint8_t, 649> Reserve{};
};

// A table of records addressed Lo..Hi as the program addresses them; slot -1 is a real slot. The
// records live on the heap (the array tables are large). An index outside the table throws.
template <class T, int Lo, int Hi> class SlotTable {
public:
  SlotTable() : slots_(static_cast<std::size_t>(Hi - Lo + 1)) {}
  T &operator[](int i) { return slots_.at(index(i)); }
  const T &operator[](int i) const { return slots_.at(index(i)); }
  static constexpr int first() { return Lo; }
  static constexpr int last() { return Hi; }
  void fill(const T &v) { std::fill(slots_.begin(), slots_.end(), v); }

private:
  static std::size_t index(int i) {
    if (i < Lo || i > Hi)
      throw std::out_of_range("scene slot out of range");
    return static_cast<std::size_t>(i - Lo);
  }
  std::vector<T> slots_;
};

inline constexpr int kLastEme = 16;
inline constexpr int kLastTapi = 255;

// The whole room scene, owned by the application object.
struct Scene {
  SlotTable<EmeRecord, -1, kLastEme> Eme;
  SlotTable<std::int16_t, -1, kLastEme> EmePresent; // -1 present, 0 free
  SlotTable<TapiRecord, -1, kLastTapi> Tapi;
  SlotTable<std::int16_t, -1, kLastTapi> TapiPresent;
  SlotTable<NidsRecord, -1, 5> Nids; // only slot 0 is used
  ParRecord Par;
  std::string ViaFichierLLC; // the scene file "Save" writes to
};

// The room window's selection and the values the scene operations leave for it.
struct RoomSelection {
  std::int16_t CurrentEme = -1;
  std::int16_t CurrentTapi = -1;
  std::int16_t RefTapi = 0;
  std::int16_t SectionCount = 0;
  std::int16_t CurrentWafer = 0;
  std::optional<double> NiveauRef3d; // level at the reference point of the last map run
};

// Fixed text fields hold the UTF-8 bytes of a text, cut at a character boundary and padded with
// blanks, as the model record's do.
template <std::size_t N> void SetSceneText(std::array<std::uint8_t, N> &field, std::string_view text) {
  SetFixedText(std::span<std::uint8_t>(field), text);
}
template <std::size_t N> std::string SceneText(const std::array<std::uint8_t, N> &field) {
  return CleanFixedText(std::span<const std::uint8_t>(field));
}

} // namespace orq
