// The 55 exports and the one state of the loaded library behind them. EASE loads the library
// into its own process, so no export lets an exception out, and each one answers -1 (or -1.0)
// where it cannot answer rather than touch memory it was not given.
#include <cmath>
#include <cstring>

#include "plugin/core.h"
#include "plugin/kestrune.h"

namespace {

using namespace kestrune;
namespace fs = std::filesystem;

// State kept for one instance ID between calls. The CI_ setters fill the loudspeaker and seat
// fields, IP_SetFilter fills the filter arrays, CI_MakeCurrent sets dataFileIndex, and
// componentResponse and the CI_ getters read them.
struct ComponentInstance {
  std::int32_t inUse = 0;
  float lspkPosition[3] = {};
  float lspkAngles[3] = {}; // azimuth, inclination, and a third angle nothing uses
  float seatPosition[3] = {};
  float seatAngles[3] = {};
  float lspkSeatDistance = 0;
  // A copy of the loudspeaker's position and angles, taken again whenever either is set, so the
  // single component always sits where the loudspeaker does.
  float compPosition[3] = {};
  float compAngles[3] = {};
  float filterLevel[kBands] = {};
  float filterPhase[kBands] = {};
  // Set to the ID minus one by CI_MakeCurrent; componentResponse turns away any value outside
  // 0..14.
  std::int32_t dataFileIndex = 0;
};

// One array part of a data-file slot. Its file is read once; its geometry follows the pose.
struct PartSlot {
  bool loaded = false;
  // Stays true for a base part; a tail whose Dim section gives fewer than one element is loaded
  // but marked absent, so it is not read again.
  bool present = true;       // a tail part whose file names no element is no tail
  bool failureNoted = false; // a file that cannot be read is noted in the log once
  PartData data;
  // Built at the pose of the read only so the tail's log can show it placed after the base; the
  // sums use the instance's own geometry in InstanceGeometry instead.
  PartGeometry geometry;   // for the pose the part was read at, written to its log
  PartSamples samples;     // what the sum needs of the data alone
  // Compared with InstanceGeometry's saved generations, so a reread file forces every instance of
  // the slot to place its parts again.
  unsigned generation = 0; // counts the reads, so an instance sees when its data changed
};

// An instance's own placement of its slot's parts, kept while its pose and the slot's data stay:
// two instances of one slot at different poses each keep theirs.
struct InstanceGeometry {
  bool built = false;
  int slot = -1;
  Pose pose;
  // The part generations this placement was built from; a mismatch with PartSlot::generation means
  // the data changed underneath it.
  unsigned baseGeneration = 0;
  unsigned tailGeneration = 0;
  bool withTail = false;
  PartGeometry base;
  PartGeometry tail;
};

struct PluginState {
  // Indexed directly by ID; entry 0 is never handed out, because current == 0 means no instance,
  // so the usable IDs are 1 to 127.
  std::array<ComponentInstance, 128> instances{};
  // Parallel to instances: entry n is the placement owned by instance ID n.
  std::array<InstanceGeometry, 128> placed{};
  int current = 0; // 0: no instance is current
  // Indexed [slot][w], where w 0 is the base part and w 1 is the tail part of that slot's array.
  std::array<std::array<PartSlot, 2>, kSlots> parts;
  float speedOfSound = 343;
  float humidity = 60;
  std::uint32_t dllFlags = 0;
};

// The single mutable state behind every export; each export reads or changes it directly, with no
// locking.
PluginState g;

constexpr char kName[] = "Zaza Zivo Source";
constexpr char kManufacturer[] = "HXQ Inc.";
constexpr char kOutlineName[] = "HXQ-S0.Datt";
constexpr char kOutlineLog[] = "HXQ-S0.log";

constexpr float kFilterLevelMax = 110;
constexpr float kFilterPhaseLimit = 180;

struct RoomParameter {
  const char *label;
  float defaultValue;
  float minimum;
  float maximum;
};
// Entry 0 answers room parameter ID 1 and entry 1 answers ID 2; RP_SetValue holds values to each
// entry's minimum and maximum.
constexpr RoomParameter kRoomParameters[2] = {{"Speed Of Sound", 343, 1, 1000000}, {"Humidity", 60, 20, 100}};

ComponentInstance *currentInstance() { return g.current != 0 ? &g.instances[g.current] : nullptr; }

// Writes exactly kBands values, so every caller's array must hold 21 floats.
void fill(float *out, float value) {
  for (int b = 0; b < kBands; ++b)
    out[b] = value;
}

// Above the maximum becomes the maximum, then below the minimum the minimum; NaN the maximum.
float clampToLimits(float v, float minimum, float maximum) {
  // NaN is tested first because it fails both comparisons below. A NaN filter level therefore
  // becomes 110, and a phase of 200 becomes 180.
  if (std::isnan(v))
    return maximum;
  if (v > maximum)
    v = maximum;
  if (v < minimum)
    v = minimum;
  return v;
}

float pointDistance(const float *a, const float *b) {
  // The differences are taken in double, so float rounding does not enter the squares before the
  // root.
  const double dx = static_cast<double>(a[0]) - b[0];
  const double dy = static_cast<double>(a[1]) - b[1];
  const double dz = static_cast<double>(a[2]) - b[2];
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// Only azimuth and inclination reach the pose; the third angle is dropped, so changing it never
// causes a rebuild.
Pose poseOf(const ComponentInstance &ci) {
  Pose pose;
  pose.position = {ci.lspkPosition[0], ci.lspkPosition[1], ci.lspkPosition[2]};
  pose.azimuth = ci.lspkAngles[0];
  pose.inclination = ci.lspkAngles[1];
  return pose;
}

// Adds one line to a log without disturbing what it holds.
void noteInLog(const fs::path &logPath, std::string_view note) {
  // If the old log cannot be read, within a limit four times the data-file limit, the note starts
  // a new log instead of failing.
  std::string old;
  if (!readWholeFile(logPath, old, kMaxDataFileBytes * 4))
    old.clear();
  LogText line;
  line.put(note);
  writeWholeFile(logPath, old + line.fileText());
}

// Reads a slot's part, builds its geometry for the pose and writes its log. False when the file
// cannot be read or describes no array part: the part then stays unread and is tried again later.
bool loadPart(int slot, int w, const Pose &pose) {
  // w selects the part: 0 is the base file and 1 is the tail file, which the caller reads only
  // after the base.
  PartSlot &part = g.parts[slot][w];
  const fs::path folder = exchangeFolder();
  const std::string dataName = slotFileName(slot, w, false);
  const fs::path logPath = folder / slotFileName(slot, w, true);
  const std::optional<fs::path> found = findFile(folder, dataName);
  std::string bytes;
  if (!found || !readWholeFile(*found, bytes, kMaxDataFileBytes)) {
    // The failure is written once, until a successful read at the end of this function clears the
    // flag. With no exchange folder nothing is written.
    if (!part.failureNoted && !folder.empty()) {
      part.failureNoted = true;
      noteInLog(logPath, "\n ||" + (folder / dataName).string() + "< - Cannot be read!\n");
    }
    return false;
  }

  LogText log;
  log.put(" N= %i  w= %i \n FileIn= %s \n FileLog = %s \n ", {slot, w, found->string(), logPath.string()});
  // The logged number is 200 plus the slot for a base and 300 plus the slot for a tail; slot 2's
  // tail logs 302.
  log.put("Sin_Dir= %f \n", {static_cast<float>((w == 0 ? 200 : 300) + slot)});
  log.put("    x=   %f \n", {pose.position.x});
  log.put("    y=   %f \n", {pose.position.y});
  log.put("    z=   %f \n", {pose.position.z});
  log.put(" \n  =Les donnees d'entree============================================ ");
  PartData data;
  std::string error;
  const bool ok = readPartText(bytes, data, log, error);
  log.put(" \n  ==Fin des donnees d'entree===========================  \n\n ");
  if (!ok) {
    // A refused file still leaves its log with everything read up to the refusal.
    writeWholeFile(logPath, log.fileText());
    return false;
  }
  if (w == 1 && !pairMatches(g.parts[slot][0].data, data)) {
    // The tail of another save than the base's: neither part is used, and both are read again on
    // the next call, when the main program may have written the pair whole.
    log.put("\n ||%s< - Does not belong to its base file!\n", {found->string()});
    writeWholeFile(logPath, log.fileText());
    g.parts[slot][0].loaded = false;
    return false;
  }

  part.data = std::move(data);
  // The sample positions depend on the data alone, so they are built once per read rather than
  // once per call.
  part.samples = buildSamples(part.data);
  ++part.generation;
  part.loaded = true;
  part.failureNoted = false;
  // Checked against elemCountRead, the raw count, because elemCount is always held to at least 1.
  part.present = w == 0 || part.data.elemCountRead >= 1;
  if (w == 0) {
    buildGeometry(part.data, pose, nullptr, nullptr, part.geometry, &log, slot, 0);
  } else if (part.present) {
    const PartSlot &base = g.parts[slot][0];
    // The tail hangs off the base's slot geometry here, which componentResponse has moved to the
    // current pose just before.
    buildGeometry(part.data, pose, &base.data, &base.geometry, part.geometry, &log, slot, 1);
  } else {
    log.put("\n Pas de queue: %i elements \n", {part.data.elemCountRead});
  }
  writeWholeFile(logPath, log.fileText());
  return true;
}

// Only component 1 exists; any other number, or any null output, answers -1 before state is
// touched.
int componentResponse(int component, float *levels, float *phases, float *delay) {
  ComponentInstance *ci = currentInstance();
  if (component != 1 || ci == nullptr || levels == nullptr || phases == nullptr || delay == nullptr)
    return -1;
  const int slot = ci->dataFileIndex;
  if (slot < 0 || slot >= kSlots)
    return -1;
  const Pose pose = poseOf(*ci);
  PartSlot &base = g.parts[slot][0];
  PartSlot &tail = g.parts[slot][1];

  // The base is read once and then kept. A failed read leaves loaded false, so the next call tries
  // the file again.
  if (!base.loaded && !loadPart(slot, 0, pose))
    return -1;
  bool withTail = false;
  if (announcesTail(base.data)) {
    if (!tail.loaded) {
      // The tail's log shows it placed after the base at this pose.
      if (!base.geometry.pose.sameAs(pose))
        buildGeometry(base.data, pose, nullptr, nullptr, base.geometry, nullptr, slot, 0);
      if (!loadPart(slot, 1, pose))
        return -1;
    }
    // A tail that is loaded but absent makes the response a base-only response.
    withTail = tail.present;
  }

  // g.current is nonzero here, since ci was non-null, so entry 0 is never written.
  InstanceGeometry &placed = g.placed[g.current];
  // The placement is rebuilt when any input differs from the saved one. The tail generation counts
  // only when a tail is used, so a changed tail file does not disturb a base-only placement.
  if (!placed.built || placed.slot != slot || !placed.pose.sameAs(pose) || placed.baseGeneration != base.generation ||
      placed.withTail != withTail || (withTail && placed.tailGeneration != tail.generation)) {
    buildGeometry(base.data, pose, nullptr, nullptr, placed.base, nullptr, slot, 0);
    if (withTail)
      buildGeometry(tail.data, pose, &base.data, &placed.base, placed.tail, nullptr, slot, 1);
    placed.slot = slot;
    placed.pose = pose;
    placed.baseGeneration = base.generation;
    placed.tailGeneration = tail.generation;
    placed.withTail = withTail;
    placed.built = true;
  }

  const Vec3f seat{ci->seatPosition[0], ci->seatPosition[1], ci->seatPosition[2]};
  // A base part passes itself as its own base, with isTail false.
  const PartSums baseSums = sumPartFast(base.data, placed.base, base.samples, base.data, false, seat);
  Response response;
  if (withTail) {
    const PartSums tailSums = sumPartFast(tail.data, placed.tail, tail.samples, base.data, true, seat);
    response = combine(base.data, baseSums, &tail.data, &tailSums, g.speedOfSound);
  } else {
    response = combine(base.data, baseSums, nullptr, nullptr, g.speedOfSound);
  }
  // The caller's arrays receive kBands floats each.
  std::memcpy(levels, response.level.data(), sizeof(float) * kBands);
  std::memcpy(phases, response.phase.data(), sizeof(float) * kBands);
  *delay = response.delay;
  return 0;
}

int vertexArray(CabinetVertex *vertices) {
  if (vertices == nullptr)
    return -1;
  const fs::path folder = exchangeFolder();
  const std::optional<fs::path> found = findFile(folder, kOutlineName);
  std::string bytes;
  if (!found || !readWholeFile(*found, bytes, kMaxDataFileBytes))
    return -1;
  LogText log;
  Outline outline;
  const bool ok = readOutlineText(bytes, outline, log);
  // The outline's log is written whether or not the read succeeded.
  writeWholeFile(folder / kOutlineLog, log.fileText());
  if (!ok)
    return -1;
  // The first value is the front width, halved here. Vertex i takes y and z from values 1 + 2i and
  // 2 + 2i, so vertex 0 gets y1, z1 and vertex 3 gets y4, z4; ks, the tenth value, is not read.
  const float x = outline.values[0] / 2;
  for (int i = 0; i < 4; ++i) {
    vertices[i].flag = 1;
    vertices[i].x = x;
    vertices[i].y = outline.values[1 + 2 * i];
    vertices[i].z = outline.values[2 + 2 * i];
  }
  return 0;
}

int copyVector(const float *from, float *to) {
  if (to == nullptr)
    return -1;
  // `from` is always one of the instance's three-float arrays; only the caller's pointer is
  // checked.
  std::memcpy(to, from, 3 * sizeof(float));
  return 0;
}

// Only IDs 1 and 2 resolve, to entries 0 and 1 of kRoomParameters.
const RoomParameter *roomParameter(int id) { return id == 1 || id == 2 ? &kRoomParameters[id - 1] : nullptr; }

// The member pointer picks which field of the parameter is reported, so the three RP getters share
// one check.
int roomValue(int id, float *value, float RoomParameter::*field) {
  const RoomParameter *p = roomParameter(id);
  if (p == nullptr || value == nullptr)
    return -1;
  *value = p->*field;
  return 0;
}

int filterTable(float *levels, float *phases, float level, float phase) {
  if (levels == nullptr || phases == nullptr)
    return -1;
  fill(levels, level);
  fill(phases, phase);
  return 0;
}

} // namespace

extern "C" {

int KESTRUNE_CALL DLLVersion() { return 1000000; }
int KESTRUNE_CALL DLLGetCaps(int capability) {
  // Capabilities 1 and 2 answer -1, capability 3 answers 1, and every other capability answers 0.
  if (capability == 1 || capability == 2)
    return -1;
  return capability == 3 ? 1 : 0;
}
int KESTRUNE_CALL DLLClass() { return 1; }
int KESTRUNE_CALL DLLGetComponents() { return 1; }
int KESTRUNE_CALL DLLGetName(const char **name) {
  if (name == nullptr)
    return -1;
  *name = kName;
  return 0;
}
int KESTRUNE_CALL DLLGetManufacturer(const char **name) {
  if (name == nullptr)
    return -1;
  *name = kManufacturer;
  return 0;
}
int KESTRUNE_CALL DLLGetSymmetry(int *symmetry) {
  if (symmetry == nullptr)
    return -1;
  *symmetry = -1;
  return 0;
}
int KESTRUNE_CALL DLLGetValidBands(int *flags) {
  if (flags == nullptr)
    return -1;
  for (int b = 0; b < kBands; ++b)
    flags[b] = -1;
  return 0;
}
// The comma expression fills the 21 bands, then yields 0; a null pointer yields -1.
int KESTRUNE_CALL DLLGetDirectivity(float *bands) { return bands ? (fill(bands, 0), 0) : -1; }
int KESTRUNE_CALL DLLGetSensitivity(float *bands) { return bands ? (fill(bands, 90), 0) : -1; }
int KESTRUNE_CALL DLLGetMaxPower(float *bands) { return bands ? (fill(bands, 100), 0) : -1; }
int KESTRUNE_CALL DLLGetImpedance(float *bands) { return bands ? (fill(bands, 8), 0) : -1; }
int KESTRUNE_CALL DLLGetFlag(int flag, int *value) {
  if (value == nullptr)
    return -1;
  *value = 0;
  // Flag 1 lives in bit 0 of dllFlags and reads back as -1 when set; every other flag reads 0.
  if (flag == 1 && (g.dllFlags & 1u) != 0)
    *value = -1;
  return 0;
}
int KESTRUNE_CALL DLLSetFlag(int flag, int *value) {
  // Only flag 1 is stored. Other flags are accepted with 0 and never dereference `value`.
  if (flag == 1) {
    if (value == nullptr)
      return -1;
    g.dllFlags &= ~1u;
    if (*value != 0)
      g.dllFlags |= 1u;
  }
  return 0;
}

int KESTRUNE_CALL CI_GetFreeID() {
  // Claims the lowest free ID at once, so two calls never return the same ID until CI_Release
  // frees it.
  for (int id = 1; id <= 127; ++id)
    if (g.instances[id].inUse == 0) {
      g.instances[id].inUse = 1;
      return id;
    }
  return -1;
}
int KESTRUNE_CALL CI_MakeCurrent(int id) {
  if (id < 1 || id > 127 || g.instances[id].inUse == 0)
    return -1;
  g.current = id;
  // ID 1 uses slot 0, up to ID 15 for slot 14. Higher IDs map outside kSlots and get -1 from
  // CI_GetCompFR.
  g.instances[id].dataFileIndex = id - 1;
  return 0;
}
int KESTRUNE_CALL CI_Release() {
  ComponentInstance *ci = currentInstance();
  if (ci == nullptr)
    return -1;
  ci->inUse = 0;
  // Dropping the placement makes a later holder of this ID build its geometry anew.
  g.placed[g.current] = InstanceGeometry{};
  // The filter, the component copy and dataFileIndex survive the release; CI_MakeCurrent sets the
  // index again.
  std::memset(ci->lspkPosition, 0, sizeof ci->lspkPosition);
  std::memset(ci->lspkAngles, 0, sizeof ci->lspkAngles);
  std::memset(ci->seatPosition, 0, sizeof ci->seatPosition);
  std::memset(ci->seatAngles, 0, sizeof ci->seatAngles);
  ci->lspkSeatDistance = 0;
  // After a release no instance is current, so every CI_ call answers -1 until CI_MakeCurrent.
  g.current = 0;
  return 0;
}
int KESTRUNE_CALL CI_SetLspkPosition3fv(const float *position) {
  ComponentInstance *ci = currentInstance();
  if (ci == nullptr || position == nullptr)
    return -1;
  std::memcpy(ci->lspkPosition, position, sizeof ci->lspkPosition);
  std::memcpy(ci->compPosition, ci->lspkPosition, sizeof ci->compPosition);
  std::memcpy(ci->compAngles, ci->lspkAngles, sizeof ci->compAngles);
  return 0;
}
int KESTRUNE_CALL CI_SetLspkAngles3fv(const float *angles) {
  ComponentInstance *ci = currentInstance();
  if (ci == nullptr || angles == nullptr)
    return -1;
  std::memcpy(ci->lspkAngles, angles, sizeof ci->lspkAngles);
  std::memcpy(ci->compPosition, ci->lspkPosition, sizeof ci->compPosition);
  std::memcpy(ci->compAngles, ci->lspkAngles, sizeof ci->compAngles);
  return 0;
}
int KESTRUNE_CALL CI_SetSeatPosition3fv(const float *position) {
  ComponentInstance *ci = currentInstance();
  if (ci == nullptr || position == nullptr)
    return -1;
  std::memcpy(ci->seatPosition, position, sizeof ci->seatPosition);
  return 0;
}
int KESTRUNE_CALL CI_SetSeatAngles3fv(const float *angles) {
  ComponentInstance *ci = currentInstance();
  if (ci == nullptr || angles == nullptr)
    return -1;
  std::memcpy(ci->seatAngles, angles, sizeof ci->seatAngles);
  return 0;
}
float KESTRUNE_CALL CI_GetDistance() {
  ComponentInstance *ci = currentInstance();
  if (ci == nullptr)
    return -1.0f;
  // The distance is stored on the instance as well as returned.
  ci->lspkSeatDistance = pointDistance(ci->lspkPosition, ci->seatPosition);
  return ci->lspkSeatDistance;
}
float KESTRUNE_CALL CI_GetCompDistance(int component) {
  const ComponentInstance *ci = currentInstance();
  if (ci == nullptr || component != 1)
    return -1.0f;
  return pointDistance(ci->compPosition, ci->seatPosition);
}
int KESTRUNE_CALL CI_GetCompPosition3fv(int component, float *position) {
  const ComponentInstance *ci = currentInstance();
  if (ci == nullptr || component != 1)
    return -1;
  return copyVector(ci->compPosition, position);
}
int KESTRUNE_CALL CI_GetCompAngles3fv(int component, float *angles) {
  const ComponentInstance *ci = currentInstance();
  if (ci == nullptr || component != 1)
    return -1;
  return copyVector(ci->compAngles, angles);
}
int KESTRUNE_CALL CI_GetCompSPL1m(int component, int band, float *level) {
  const ComponentInstance *ci = currentInstance();
  if (ci == nullptr || component != 1 || band < 1 || band > kBands || level == nullptr)
    return -1;
  *level = ci->filterLevel[band - 1];
  return 0;
}
int KESTRUNE_CALL CI_GetCompDirectivity(int component, int band, float *value) {
  if (component != 1 || band < 1 || band > kBands || value == nullptr)
    return -1;
  *value = 0;
  return 0;
}
int KESTRUNE_CALL CI_GetPulse(std::intptr_t, std::intptr_t, std::intptr_t) { return 0; }
int KESTRUNE_CALL CI_GetPulses(std::intptr_t, std::intptr_t) { return 0; }
int KESTRUNE_CALL CI_GetCompFR(int component, float *levels, float *phases, float *delay) {
  // The catch keeps any exception from the file reads or the sums inside the library; EASE sees
  // -1.
  try {
    return componentResponse(component, levels, phases, delay);
  } catch (...) {
    return -1;
  }
}

int KESTRUNE_CALL CS_GetSymmetry(int *first, int *second) {
  if (first == nullptr || second == nullptr)
    return -1;
  *first = -1;
  *second = 0;
  return 0;
}
int KESTRUNE_CALL CS_GetVertexNumber(int *count) {
  if (count == nullptr)
    return -1;
  *count = 7;
  return 0;
}
int KESTRUNE_CALL CS_GetVertexArray(CabinetVertex *vertices) {
  try {
    return vertexArray(vertices);
  } catch (...) {
    return -1;
  }
}
int KESTRUNE_CALL CS_GetEdgeNumber(int *count) {
  if (count == nullptr)
    return -1;
  *count = 12;
  return 0;
}
int KESTRUNE_CALL CS_GetEdgeArray(CabinetEdge *edges) {
  static constexpr std::int32_t kEdges[12][3] = {{1, 1, 2},  {1, 2, 3},  {1, 3, 4},  {1, 4, 1},  {0, 1, -1}, {0, 2, -2},
                                                 {0, 3, -3}, {0, 4, -4}, {0, 6, -6}, {0, 7, -7}, {1, 5, 6},  {1, 5, 7}};
  if (edges == nullptr)
    return -1;
  // Each row of the table gives one edge's kind and its two vertex numbers, copied field by field.
  for (int e = 0; e < 12; ++e) {
    edges[e].kind = kEdges[e][0];
    edges[e].first = kEdges[e][1];
    edges[e].second = kEdges[e][2];
  }
  return 0;
}

int KESTRUNE_CALL IP_GetNumber() { return 0; }
int KESTRUNE_CALL IP_GetID(int) { return -1; }
int KESTRUNE_CALL IP_GetType(int) { return -1; }
int KESTRUNE_CALL IP_GetLabel(int, char *) { return -1; }
int KESTRUNE_CALL IP_GetDefault(int, float *) { return -1; }
int KESTRUNE_CALL IP_GetMinimum(int, float *) { return -1; }
int KESTRUNE_CALL IP_GetMaximum(int, float *) { return -1; }
int KESTRUNE_CALL IP_SetValue(int, float *) { return -1; }
int KESTRUNE_CALL IP_GetFilterDef(float *levels, float *phases) {
  // Defaults are level 110 and phase 0; the minimum is level 0 and phase -180, the maximum level
  // 110 and phase 180.
  return filterTable(levels, phases, kFilterLevelMax, 0);
}
int KESTRUNE_CALL IP_GetFilterMin(float *levels, float *phases) {
  return filterTable(levels, phases, 0, -kFilterPhaseLimit);
}
int KESTRUNE_CALL IP_GetFilterMax(float *levels, float *phases) {
  return filterTable(levels, phases, kFilterLevelMax, kFilterPhaseLimit);
}
int KESTRUNE_CALL IP_SetFilter(float *levels, float *phases) {
  ComponentInstance *ci = currentInstance();
  if (ci == nullptr || levels == nullptr || phases == nullptr)
    return -1;
  // The clamped values are written back into the caller's arrays as well as kept on the instance.
  for (int b = 0; b < kBands; ++b) {
    levels[b] = clampToLimits(levels[b], 0, kFilterLevelMax);
    phases[b] = clampToLimits(phases[b], -kFilterPhaseLimit, kFilterPhaseLimit);
    ci->filterLevel[b] = levels[b];
    ci->filterPhase[b] = phases[b];
  }
  return 0;
}

int KESTRUNE_CALL RP_GetNumber() { return 2; }
int KESTRUNE_CALL RP_GetID(int index) { return index == 1 || index == 2 ? index : -1; }
int KESTRUNE_CALL RP_GetType(int parameter) { return roomParameter(parameter) ? 8 : -1; }
int KESTRUNE_CALL RP_GetLabel(int parameter, char *label) {
  const RoomParameter *p = roomParameter(parameter);
  if (p == nullptr || label == nullptr)
    return -1;
  // The copy includes the terminator; "Speed Of Sound" needs 15 bytes of the caller's buffer.
  std::memcpy(label, p->label, std::strlen(p->label) + 1);
  return 0;
}
int KESTRUNE_CALL RP_GetDefault(int parameter, float *value) {
  return roomValue(parameter, value, &RoomParameter::defaultValue);
}
int KESTRUNE_CALL RP_GetMinimum(int parameter, float *value) {
  return roomValue(parameter, value, &RoomParameter::minimum);
}
int KESTRUNE_CALL RP_GetMaximum(int parameter, float *value) {
  return roomValue(parameter, value, &RoomParameter::maximum);
}
int KESTRUNE_CALL RP_SetValue(int parameter, float *value) {
  const RoomParameter *p = roomParameter(parameter);
  if (p == nullptr || value == nullptr)
    return -1;
  *value = clampToLimits(*value, p->minimum, p->maximum);
  (parameter == 1 ? g.speedOfSound : g.humidity) = *value;
  return 0;
}
}
