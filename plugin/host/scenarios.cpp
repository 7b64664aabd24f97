// The scenarios the host replays, each in a process of its own: the library's state lives as
// long as it stays loaded.
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>

#include "plugin/host/host.h"

namespace kestrune::host {

namespace {

// Pi to eight digits, used for wave numbers and degree-to-radian conversions in the expected
// values.
constexpr double kPi = 3.1415927;
// Centre frequencies of the 21 bands: index 0 is band 1 at 100 Hz and index 20 is band 21 at 10
// kHz; index 10, band 11, is the 1000 Hz band named in the split file's log.
constexpr std::array<double, 21> kFreq = {100,  125,  160,  200,  250,  315,  400,  500,  630,  800,  1000,
                                          1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};

// Check labels count bands from 1, as the plug-in does, so band(0) gives " band 1".
std::string band(int b) { return " band " + std::to_string(b + 1); }

// Level of one point source (or of coincident ones) at distance r with directivity level L.
double pointLevel(double bandLevel, double r, double amplitude = 1, double directivity = 0) {
  // The expected level adds 20·log10 of amplitude over distance, with directivity in dB turned
  // into a pressure factor by exp(directivity × 0.11515), plus a fixed 0.206. Example: bandLevel
  // 100, r 2, amplitude 1, directivity 0 gives 100 − 6.0206 + 0.206 = 94.1854. Coincident sources
  // add as amplitudes: base plus a tail doubled by 6.02 dB gives amplitude 3.
  return bandLevel + 20 * std::log10(amplitude * std::exp(directivity * 0.11515) / r) + 0.206;
}

// Angle difference folded into -pi..pi.
double angleGap(double a, double b) { return std::remainder(a - b, 2 * 3.14159265358979); }

// Checks the exports whose answers do not depend on an instance: fixed values, fixed texts, band
// tables and refusals. Output buffers start as sentinels, so a write past the expected entries, or
// a write on refusal, shows up.
void fixedAnswers(Host &h) {
  const Api &a = h.api;
  struct Row {
    const char *what;
    int got;
    int want;
  };
  // Every call in the table runs while the array is built, in initializer order and before any
  // check. A mismatch reports the value it got.
  const Row rows[] = {
      {"DLLVersion", a.DLLVersion(), 1000000},
      {"DLLGetCaps(0)", a.DLLGetCaps(0), 0},
      {"DLLGetCaps(1)", a.DLLGetCaps(1), -1},
      {"DLLGetCaps(2)", a.DLLGetCaps(2), -1},
      {"DLLGetCaps(3)", a.DLLGetCaps(3), 1},
      {"DLLGetCaps(4)", a.DLLGetCaps(4), 0},
      {"DLLGetCaps(-7)", a.DLLGetCaps(-7), 0},
      {"DLLClass", a.DLLClass(), 1},
      {"DLLGetComponents", a.DLLGetComponents(), 1},
      {"IP_GetNumber", a.IP_GetNumber(), 0},
      {"IP_GetID(1)", a.IP_GetID(1), -1},
      {"IP_GetType(1)", a.IP_GetType(1), -1},
      {"RP_GetNumber", a.RP_GetNumber(), 2},
      {"RP_GetID(1)", a.RP_GetID(1), 1},
      {"RP_GetID(2)", a.RP_GetID(2), 2},
      {"RP_GetID(3)", a.RP_GetID(3), -1},
      {"RP_GetID(0)", a.RP_GetID(0), -1},
      {"RP_GetType(1)", a.RP_GetType(1), 8},
      {"RP_GetType(2)", a.RP_GetType(2), 8},
      {"RP_GetType(3)", a.RP_GetType(3), -1},
      {"CI_GetPulse", a.CI_GetPulse(1, 2, 3), 0},
      {"CI_GetPulses", a.CI_GetPulses(1, 2), 0},
  };
  for (const Row &r : rows)
    h.check(r.got == r.want, std::string(r.what) + " = " + std::to_string(r.got));

  const char *name = nullptr;
  const char *again = nullptr;
  // DLLGetName is called twice and the two pointers are compared, so the text has to be one
  // constant string rather than a buffer made for each call.
  h.check(a.DLLGetName(&name) == 0 && a.DLLGetName(&again) == 0 && name == again &&
              std::strcmp(name, "Zaza Zivo Source") == 0,
          "DLLGetName hands out one constant text");
  h.check(a.DLLGetManufacturer(&name) == 0 && std::strcmp(name, "HXQ Inc.") == 0, "DLLGetManufacturer");
  // The sentinel start shows whether DLLGetSymmetry writes at all, since -1 has to replace it.
  int value = kIntSentinel;
  h.check(a.DLLGetSymmetry(&value) == 0 && value == -1, "DLLGetSymmetry stores -1");

  // There are 22 entries for 21 bands, so entry 21 has to keep its sentinel; that shows the export
  // writes exactly 21. Of the written entries, only the first and the last are compared.
  std::array<int, 22> flags;
  flags.fill(kIntSentinel);
  h.check(a.DLLGetValidBands(flags.data()) == 0 && flags[0] == -1 && flags[20] == -1 && flags[21] == kIntSentinel,
          "DLLGetValidBands fills 21 entries with -1");
  struct Table {
    const char *what;
    int (*get)(float *);
    float want;
  };
  const Table tables[] = {{"DLLGetDirectivity", a.DLLGetDirectivity, 0},
                          {"DLLGetSensitivity", a.DLLGetSensitivity, 90},
                          {"DLLGetMaxPower", a.DLLGetMaxPower, 100},
                          {"DLLGetImpedance", a.DLLGetImpedance, 8}};
  for (const Table &t : tables) {
    std::array<float, 22> bands;
    bands.fill(kSentinel);
    // The call has to return 0 and leave the 22nd entry at the sentinel; then each of entries 0 to
    // 20 has to equal the table's constant.
    bool ok = t.get(bands.data()) == 0 && bands[21] == kSentinel;
    for (int b = 0; b < 21; ++b)
      ok = ok && bands[b] == t.want;
    h.check(ok, std::string(t.what) + " fills 21 bands");
  }

  // Flag 1 is bit 0 of the flag word; other flag numbers read 0 and change nothing.
  struct FlagStep {
    int setFlag;
    int setValue;
    int getFlag;
    int want;
  };
  // Traced: with no set call, flag 1 reads 0. After setting flag 1 to 5 it reads -1, so any
  // nonzero value reads back as -1. Setting flag 2 to 0 leaves flag 1 at -1. Flag 2 reads 0 while
  // flag 1 is set. Setting flag 1 to 0 makes it read 0 again.
  const FlagStep steps[] = {{0, 0, 1, 0}, {1, 5, 1, -1}, {2, 0, 1, -1}, {1, 5, 2, 0}, {1, 0, 1, 0}};
  for (const FlagStep &s : steps) {
    int v = s.setValue;
    // setFlag 0 means no set call, so the first step reads the initial flag word.
    if (s.setFlag != 0)
      h.check(a.DLLSetFlag(s.setFlag, &v) == 0, "DLLSetFlag returns 0");
    int got = kIntSentinel;
    h.check(a.DLLGetFlag(s.getFlag, &got) == 0 && got == s.want,
            "DLLGetFlag(" + std::to_string(s.getFlag) + ") after DLLSetFlag(" + std::to_string(s.setFlag) + ", " +
                std::to_string(s.setValue) + ") = " + std::to_string(got));
  }

  int first = kIntSentinel, second = kIntSentinel, count = kIntSentinel;
  h.check(a.CS_GetSymmetry(&first, &second) == 0 && first == -1 && second == 0, "CS_GetSymmetry");
  h.check(a.CS_GetVertexNumber(&count) == 0 && count == 7, "CS_GetVertexNumber");
  h.check(a.CS_GetEdgeNumber(&count) == 0 && count == 12, "CS_GetEdgeNumber");
  CabinetEdge edges[12];
  for (CabinetEdge &e : edges)
    e = {kIntSentinel, kIntSentinel, kIntSentinel, 0xA5A5A5A5u};
  // The expected edges, one row per edge as kind, first and second.
  const int want[12][3] = {{1, 1, 2},  {1, 2, 3},  {1, 3, 4},  {1, 4, 1},  {0, 1, -1}, {0, 2, -2},
                           {0, 3, -3}, {0, 4, -4}, {0, 6, -6}, {0, 7, -7}, {1, 5, 6},  {1, 5, 7}};
  h.check(a.CS_GetEdgeArray(edges) == 0, "CS_GetEdgeArray returns 0");
  for (int e = 0; e < 12; ++e)
    h.check(edges[e].kind == want[e][0] && edges[e].first == want[e][1] && edges[e].second == want[e][2] &&
                edges[e].reserved == 0xA5A5A5A5u,
            "edge " + std::to_string(e + 1));

  char label[32];
  // The label is filled with 'Z' so that any write to it shows up.
  std::memset(label, 'Z', sizeof label);
  float f = kSentinel;
  h.check(a.IP_GetLabel(1, label) == -1 && label[0] == 'Z', "IP_GetLabel refuses and writes nothing");
  // One f serves four refused calls and still has to hold the sentinel after them all, so none of
  // the four may write.
  h.check(a.IP_GetDefault(1, &f) == -1 && a.IP_GetMinimum(1, &f) == -1 && a.IP_GetMaximum(1, &f) == -1 &&
              a.IP_SetValue(1, &f) == -1 && f == kSentinel,
          "IP_ value functions refuse and write nothing");
  struct Filter {
    const char *what;
    int (*get)(float *, float *);
    float level;
    float phase;
  };
  // The filter limits: default 110 dB at 0 degrees, minimum 0 dB at -180, maximum 110 dB at 180.
  // The parameters scenario expects IP_SetFilter to clamp to these same bounds.
  const Filter filters[] = {{"IP_GetFilterDef", a.IP_GetFilterDef, 110, 0},
                            {"IP_GetFilterMin", a.IP_GetFilterMin, 0, -180},
                            {"IP_GetFilterMax", a.IP_GetFilterMax, 110, 180}};
  for (const Filter &t : filters) {
    std::array<float, 22> levels, phases;
    levels.fill(kSentinel);
    phases.fill(kSentinel);
    bool ok = t.get(levels.data(), phases.data()) == 0 && levels[21] == kSentinel && phases[21] == kSentinel;
    for (int b = 0; b < 21; ++b)
      ok = ok && levels[b] == t.level && phases[b] == t.phase;
    h.check(ok, t.what);
  }

  struct Room {
    int id;
    const char *label;
    float def, min, max;
  };
  // Room parameter 1 ranges from 1 to 1e6 with default 343, and parameter 2 from 20 to 100 with
  // default 60; the parameters scenario expects RP_SetValue to clamp to these limits.
  for (const Room &r : {Room{1, "Speed Of Sound", 343, 1, 1000000}, Room{2, "Humidity", 60, 20, 100}}) {
    std::memset(label, 'Z', sizeof label);
    // n counts the zero byte, and label[n] still reading 'Z' shows the copy stops right after the
    // terminator.
    const std::size_t n = std::strlen(r.label) + 1;
    h.check(a.RP_GetLabel(r.id, label) == 0 && std::memcmp(label, r.label, n) == 0 && label[n] == 'Z',
            std::string("RP_GetLabel copies \"") + r.label + "\" and its zero byte");
    float d = 0, lo = 0, hi = 0;
    h.check(a.RP_GetDefault(r.id, &d) == 0 && a.RP_GetMinimum(r.id, &lo) == 0 && a.RP_GetMaximum(r.id, &hi) == 0 &&
                d == r.def && lo == r.min && hi == r.max,
            std::string("limits of ") + r.label);
  }
  std::memset(label, 'Z', sizeof label);
  f = kSentinel;
  h.check(a.RP_GetLabel(0, label) == -1 && label[0] == 'Z', "RP_GetLabel(0) refuses and writes nothing");
  // IDs 0 and 3 lie outside the room parameters 1 and 2, so each call has to be refused and f has
  // to stay the sentinel.
  h.check(a.RP_GetDefault(3, &f) == -1 && a.RP_GetMinimum(0, &f) == -1 && a.RP_GetMaximum(3, &f) == -1 &&
              a.RP_SetValue(3, &f) == -1 && f == kSentinel,
          "RP_ functions refuse other IDs and write nothing");
}

// Walks the instance table. It checks the refusals when no instance is current, hands out IDs 1 to
// 127, switches the current instance, then releases and re-issues an ID. A re-issued ID is
// expected to keep the filter and component position it had before its release.
void instances(Host &h) {
  const Api &a = h.api;
  // No current instance: every export that reads it refuses before writing anything.
  float v3[3] = {kSentinel, kSentinel, kSentinel};
  float f = kSentinel;
  const float zero[3] = {0, 0, 0};
  // The distance exports report refusal as -1.0f, so the float is compared exactly.
  h.check(a.CI_GetDistance() == -1.0f && a.CI_GetCompDistance(1) == -1.0f, "distances without a current instance");
  h.check(a.CI_GetCompPosition3fv(1, v3) == -1 && a.CI_GetCompAngles3fv(1, v3) == -1 &&
              a.CI_GetCompSPL1m(1, 1, &f) == -1 && v3[0] == kSentinel && f == kSentinel,
          "component calls without a current instance");
  h.check(a.CI_Release() == -1 && a.CI_SetLspkPosition3fv(zero) == -1 && a.CI_SetLspkAngles3fv(zero) == -1 &&
              a.CI_SetSeatPosition3fv(zero) == -1 && a.CI_SetSeatAngles3fv(zero) == -1,
          "setters and release without a current instance");
  // Level 120 and phase -200 lie outside the filter limits, and a call that went ahead would clamp
  // them in place to 110 and -180. Unchanged arrays therefore show that the refusal came before
  // any write.
  std::array<float, 21> levels, phases;
  levels.fill(120);
  phases.fill(-200);
  h.check(a.IP_SetFilter(levels.data(), phases.data()) == -1 && levels[0] == 120 && phases[0] == -200,
          "IP_SetFilter without a current instance leaves the host's arrays");
  h.check(h.response().untouched(), "CI_GetCompFR without a current instance writes nothing");

  // Each call reserves the ID it returns, so a process that has handed out none yet sees 1, 2, …
  // 127 in order, and the 128th call finds none left.
  for (int id = 1; id <= 127; ++id)
    h.check(a.CI_GetFreeID() == id, "free ID " + std::to_string(id));
  h.check(a.CI_GetFreeID() == -1, "the 128th free ID is -1");

  h.check(a.CI_MakeCurrent(5) == 0, "ID 5 made current");
  const float position[3] = {1, 2, 3};
  const float angles[3] = {10, 20, 30};
  h.check(a.CI_SetLspkPosition3fv(position) == 0 && a.CI_SetLspkAngles3fv(angles) == 0, "pose of ID 5");
  // Component 1 takes the loudspeaker's angles unchanged.
  h.check(a.CI_GetCompAngles3fv(1, v3) == 0 && v3[0] == 10 && v3[1] == 20 && v3[2] == 30,
          "component angles follow the loudspeaker angles");
  v3[0] = kSentinel;
  // Only component 1 exists. v3 is reset first, so a write on refusal would show.
  h.check(a.CI_GetCompAngles3fv(2, v3) == -1 && a.CI_GetCompPosition3fv(2, v3) == -1 && v3[0] == kSentinel,
          "component 2 refused");

  // ID 3 released: free again, refused by make-current, handed out first.
  h.check(a.CI_MakeCurrent(3) == 0 && a.CI_SetLspkPosition3fv(position) == 0, "ID 3 current");
  levels.fill(50);
  phases.fill(45);
  h.check(a.IP_SetFilter(levels.data(), phases.data()) == 0, "filter of ID 3");
  // The first release frees ID 3. The second finds ID 3 already freed and has to return -1.
  h.check(a.CI_Release() == 0 && a.CI_Release() == -1, "release twice: the second refused");
  h.check(a.CI_MakeCurrent(5) == 0, "ID 5 current again");
  // 0 and 128 lie outside 1 to 127, 3 is free and -1 is negative, so each has to be refused while
  // ID 5 stays current.
  for (int id : {0, 128, 3, -1})
    h.check(a.CI_MakeCurrent(id) == -1, "CI_MakeCurrent(" + std::to_string(id) + ") refused");
  h.check(a.CI_GetCompPosition3fv(1, v3) == 0 && v3[0] == 1 && v3[1] == 2 && v3[2] == 3,
          "a refused make-current keeps the current instance");
  // ID 3 is the lowest free ID, so it is the first one handed out again.
  h.check(a.CI_GetFreeID() == 3 && a.CI_MakeCurrent(3) == 0, "ID 3 handed out again");
  // Band 1's SPL1m returns the filter level 50 that ID 3 was given before its release.
  h.check(a.CI_GetCompSPL1m(1, 1, &f) == 0 && f == 50, "a re-issued ID keeps its filter");
  h.check(a.CI_GetCompPosition3fv(1, v3) == 0 && v3[0] == 1 && v3[2] == 3, "a re-issued ID keeps its component");
  f = kSentinel;
  // Bands 0 and 22 lie outside 1 to 21, and component 2 does not exist. f was reset to the
  // sentinel, so none of these calls may write.
  h.check(a.CI_GetCompSPL1m(1, 0, &f) == -1 && a.CI_GetCompSPL1m(1, 22, &f) == -1 &&
              a.CI_GetCompSPL1m(2, 1, &f) == -1 && f == kSentinel,
          "CI_GetCompSPL1m refuses bands outside 1..21 and component 2");
  h.check(a.CI_GetCompDirectivity(1, 0, &f) == -1 && a.CI_GetCompDirectivity(1, 22, &f) == -1 &&
              a.CI_GetCompDirectivity(2, 1, &f) == -1 && f == kSentinel,
          "CI_GetCompDirectivity refuses bands outside 1..21 and writes nothing");
  // Component 1's directivity is 0 in every band; band 21 stands for them all here.
  h.check(a.CI_GetCompDirectivity(1, 21, &f) == 0 && f == 0, "CI_GetCompDirectivity stores 0");

  const float origin[3] = {0, 0, 0};
  const float seat[3] = {3, 4, 0};
  // With the loudspeaker at the origin and the seat at (3, 4, 0), the distance is sqrt(9 + 16) =
  // 5, exact in float, so equality is checked.
  h.check(a.CI_SetLspkPosition3fv(origin) == 0 && a.CI_SetSeatPosition3fv(seat) == 0, "3-4-5 placement");
  h.check(a.CI_GetDistance() == 5.0f && a.CI_GetCompDistance(1) == 5.0f && a.CI_GetCompDistance(2) == -1.0f,
          "distance 5, component 2 refused");

  // IDs above 15 have no data files.
  h.check(a.CI_MakeCurrent(16) == 0 && h.response().rc == -1 && h.response().untouched(),
          "ID 16 answers -1 and writes nothing");
}

void pointSource(Host &h) {
  // The default DataFile has one element, element and piston heights 0, levels 100 and a flat
  // directivity of 0, so slot 1 is a single point source at the loudspeaker position.
  h.write("HXQ-S1.Datt", DataFile().text());
  h.newInstance();
  // The seat is 2 m along -Y, the direction of the row's angle 0 at azimuth 0 (see direction), so
  // the directivity there is 0.
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  Answer r = h.response();
  h.check(r.rc == 0 && r.finite(), "point source answers");
  for (int b = 0; b < 21; ++b) {
    // Every band expects 100 + 20·log10(1/2) + 0.206 = 94.1854.
    h.near(r.level[b], 100 - 6.0206 + 0.206, 1e-3, "level" + band(b));
    // The expected phase is the wave number at 340 m/s times the 2 m path, folded by atan2;
    // angleGap folds the difference again, so a 2π wrap counts as 0. Example for band 1: k =
    // 2π·100/340 ≈ 1.848, 2k ≈ 3.696 rad, which folds to ≈ -2.587.
    const double k = 2 * kPi * kFreq[b] / 340;
    h.near(angleGap(r.phase[b], std::atan2(std::sin(2 * k), std::cos(2 * k))), 0, 1e-4, "phase" + band(b));
  }
  // At the default speed of sound, 343 m/s, the delay is 2 / 343 ≈ 5.831 ms.
  h.near(r.delay, 2.0 / 343, 1e-8, "delay at 343 m/s");

  float c = 340;
  // RP_SetValue writes back the value it keeps; 340 lies inside 1 to 1e6 and comes back unchanged.
  h.check(h.api.RP_SetValue(1, &c) == 0 && c == 340, "speed of sound 340");
  h.near(h.response().delay, 2.0 / 340, 1e-8, "delay at 340 m/s");
  float humidity = 10;
  // Humidity 10 is below the range 20 to 100 and comes back as 20.
  h.check(h.api.RP_SetValue(2, &humidity) == 0 && humidity == 20, "humidity held to 20");
  Answer again = h.response();
  // The std::array comparison requires every band to match exactly, so humidity must not touch any
  // level or phase.
  h.check(again.level == r.level && again.phase == r.phase, "humidity changes no response");

  // A seat within 0.1 m of every point: nothing is summed.
  h.place({0, 0, 0}, {0, 0, 0}, {0, -0.05f, 0});
  // At 0.05 m the answer is expected to be exactly band level 100 minus 60, that is 40, with phase
  // 0 and delay 0 in every band.
  r = h.response();
  h.check(r.rc == 0 && r.finite(), "seat on the source answers");
  for (int b = 0; b < 21; ++b)
    h.check(r.level[b] == 40 && r.phase[b] == 0, "seat on the source: level - 60, phase 0" + band(b));
  h.check(r.delay == 0, "seat on the source: delay 0");
}

void direction(Host &h) {
  DataFile file;
  // Every row falls by 0.5 dB per index m, so the level at the seat shows which index the plug-in
  // picked.
  file.plr = [](int, int m) { return -0.5 * m; };
  h.write("HXQ-S1.Datt", file.text());
  h.newInstance();
  struct Row {
    float azimuth;
    V3 seat;
    double distance;
    double directivity;
    float inclination = 0;
  };
  // A row of -i / 2 dB at index i. At azimuth 0 the row's angle 0 looks towards -Y, at azimuth 90
  // towards +X; the vertical offset does not change the index. Between two angles the level is
  // interpolated (7.5 degrees off axis is index 1.5); an inclination shortens the axial part of the
  // seat's direction and so turns it further off axis.
  const float off = 7.5f * 3.1415927f / 180;
  // Traced at 5 degrees per index: seat (2, 0, 0) is 90 degrees from -Y, index 18, -9 dB; (0, 2,
  // 0) is 180 degrees, index 36, -18 dB. At azimuth 90 the axis faces +X, so (0, 2, 0) is 90
  // degrees off and gives -9. The last row expects (180 − 116.57) / 5 ≈ 12.69, that is -6.34 dB,
  // beyond the 45 degrees the seat has without inclination.
  const Row rows[] = {
      {0, {0, -2, 0}, 2, 0},
      {0, {2, 0, 0}, 2, -9},
      {0, {0, 2, 0}, 2, -18},
      {0, {-2, 0, 0}, 2, -27},
      {0, {0, -2, 1.5f}, 2.5, 0},
      {90, {0, 2, 0}, 2, -9},
      {90, {-2, 0, 0}, 2, -18},
      {0, {0, 2, 0}, 2, -18},
      {0, {2 * std::sin(off), -2 * std::cos(off), 0}, 2, -0.75},
      {0, {2, -2, 0}, std::sqrt(8.0), -0.5 * (180 - std::atan2(2.0, -1.0) * 180 / kPi) / 5, 60},
  };
  for (const Row &row : rows) {
    // The loudspeaker is always at the origin, so the seat alone sets the distance and the
    // direction.
    h.place({0, 0, 0}, {row.azimuth, row.inclination, 0}, row.seat);
    const Answer r = h.response();
    const std::string what = "azimuth " + numberText(row.azimuth) + " inclination " + numberText(row.inclination) +
                             " seat (" + numberText(row.seat.x) + ", " + numberText(row.seat.y) + ", " +
                             numberText(row.seat.z) + ")";
    h.check(r.rc == 0 && r.finite(), what + " answers");
    // The directivity does not depend on the row, so bands 1, 11 and 21 stand for all of them.
    for (int b : {0, 10, 20})
      h.near(r.level[b], pointLevel(100, row.distance, 1, row.directivity), 2e-3, what + band(b));
  }
}

void splitBand(Host &h) {
  DataFile file;
  file.levelA = 90;
  file.levelB = 100;
  // Split band 11, so bands 1 to 10 take levelA (90) and bands 11 to 21 take levelB (100).
  file.octaveDiv = 11;
  std::array<double, 22> eqv;
  // The correction rises by 0.5 dB per entry, so band index b expects an extra 0.5·b dB.
  for (int m = 0; m < 22; ++m)
    eqv[m] = 0.5 * m;
  file.eqv = eqv;
  h.write("HXQ-S1.Datt", file.text());
  h.newInstance();
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  const Answer r = h.response();
  h.check(r.rc == 0 && r.finite(), "split file answers");
  for (int b = 0; b < 21; ++b)
    h.near(r.level[b], pointLevel(b + 1 < 11 ? 90 : 100, 2) + 0.5 * b, 1e-3, "level" + band(b));
  // Each data file gets a log of the same name, with "log" in place of "Datt".
  const std::string log = h.read("HXQ-S1.log");
  h.check(log.find("Octave div = 11.000000, ( f = 1000.000000 Hz )") != std::string::npos,
          "the log names the split band's own frequency");
  h.check(log.find("\r\n") != std::string::npos && log.find("Les donnees d'entree") != std::string::npos,
          "the log is CR LF text");
}

void readOnce(Host &h) {
  h.write("HXQ-S1.Datt", DataFile().text());
  // The slot is the digit in the file name. The base file has '-' after the prefix, and its tail
  // file has '=' in its place.
  h.copyFixture("array8+3-base.Datt", "HXQ-S2.Datt");
  h.copyFixture("array8+3-tail.Datt", "HXQ=S2.Datt");
  const int first = h.newInstance();
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  const Answer one = h.response();
  const int second = h.newInstance();
  h.place({1, 2, 8}, {0, -3, 0}, {1, -20, 1.2f});
  const Answer two = h.response();
  h.check(one.rc == 0 && two.rc == 0 && one.finite() && two.finite(), "slots 1 and 2 answer");
  for (const char *log : {"HXQ-S1.log", "HXQ-S2.log", "HXQ=S2.log"})
    h.check(h.exists(log), std::string(log) + " written");
  // Slot 1's default base announces no tail, so its tail file is never opened and no tail log
  // appears.
  h.check(!h.exists("HXQ=S1.log"), "slot 1 has no tail: its tail file is never opened");

  // With every data file and log removed, later answers can only come from what each instance has
  // already read.
  for (const char *name : {"HXQ-S1.Datt", "HXQ-S2.Datt", "HXQ=S2.Datt", "HXQ-S1.log", "HXQ-S2.log", "HXQ=S2.log"})
    h.remove(name);
  // sameAs compares bit for bit, so the answer from cached data has to equal the first one
  // exactly.
  h.check(h.api.CI_MakeCurrent(first) == 0 && h.response().sameAs(one), "slot 1 answers the same from what it read");
  h.check(h.api.CI_MakeCurrent(second) == 0 && h.response().sameAs(two), "slot 2 answers the same from what it read");
  // A released and re-issued ID uses the same cached part.
  h.check(h.api.CI_MakeCurrent(first) == 0 && h.api.CI_Release() == 0 && h.api.CI_GetFreeID() == first &&
              h.api.CI_MakeCurrent(first) == 0,
          "ID re-issued");
  // The re-issued ID is placed at the first pose again so that its answer can be compared with the
  // first one.
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  h.check(h.response().sameAs(one), "a re-issued ID answers from the cache");
  // No log is rewritten, so the answer came from cached data and no file was opened.
  for (const char *log : {"HXQ-S1.log", "HXQ-S2.log", "HXQ=S2.log"})
    h.check(!h.exists(log), std::string(log) + " not written again");
}

// Base: one element 1 m high with a point piston; tail: a point source 20 degrees further on.
void writeTwoPartArray(Host &h, const std::string &digit, double tailEqv = 0) {
  DataFile base;
  // The element is 1 m high with a piston height of 0. ang[0] = 20 is one splay after the single
  // element, which announces the tail.
  base.elemHeight = 1;
  base.ang[0] = 20;
  h.write("HXQ-S" + digit + ".Datt", base.text());
  DataFile tail;
  // The tail's correction is tailEqv in all 22 entries; with the default 0 the tail is as loud as
  // the base.
  tail.eqv = std::array<double, 22>{};
  tail.eqv->fill(tailEqv);
  h.write("HXQ=S" + digit + ".Datt", tail.text());
}

void movedPose(Host &h) {
  h.write("HXQ-S1.Datt", DataFile().text());
  writeTwoPartArray(h, "2");
  h.newInstance();
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  h.check(h.response().rc == 0, "slot 1 answers");
  h.newInstance();
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  h.check(h.response().rc == 0, "slot 2 answers");
  // The logs are kept for the final comparison. The data files go, so the moved answers can only
  // rest on cached data.
  const std::string logBase = h.read("HXQ-S2.log");
  const std::string logTail = h.read("HXQ=S2.log");
  h.remove("HXQ-S1.Datt");
  h.remove("HXQ-S2.Datt");
  h.remove("HXQ=S2.Datt");

  // Slot 1 moved 2 m away from the seat: level and delay follow, as the distance does.
  h.check(h.api.CI_MakeCurrent(1) == 0, "slot 1 current");
  // Loudspeaker at (0, 2, 0) and seat at (0, -2, 0) give distance 4, a level of 100 − 12.041 +
  // 0.206 ≈ 88.165 and a delay of 4 / 343.
  h.place({0, 2, 0}, {0, 0, 0}, {0, -2, 0});
  Answer r = h.response();
  h.check(r.rc == 0, "moved slot 1 answers");
  h.near(h.api.CI_GetDistance(), 4, 1e-6, "distance after the move");
  h.near(r.level[5], pointLevel(100, 4), 1e-3, "level after the move");
  h.near(r.delay, 4.0 / 343, 1e-8, "delay after the move");

  // Slot 2 lifted by 1 m: both parts move, the tail from the base's new end point.
  h.check(h.api.CI_MakeCurrent(2) == 0, "slot 2 current");
  h.place({0, 0, 1}, {0, 0, 0}, {0, -2, 0});
  r = h.response();
  h.check(r.rc == 0 && r.finite(), "moved slot 2 answers");
  // The expected delay is the mean of the two parts' distances over 343 m/s: (sqrt(4.25) + 2) / 2
  // ≈ 2.0308 m.
  h.near(r.delay, (std::sqrt(4 + 0.25) + 2) / 2 / 343, 1e-7, "delay of both parts after the lift");
  // Turned by 90 degrees in azimuth: the tail turns with it.
  h.place({0, 0, 0}, {90, 0, 0}, {2, 0, 0});
  r = h.response();
  // After the turn the distances are sqrt(4.25) and sqrt(5), a mean of about 2.1489 m, so the tail
  // has to move with the base's azimuth.
  h.near(r.delay, (std::sqrt(4 + 0.25) + std::sqrt(5.0)) / 2 / 343, 1e-7, "delay after the turn");
  // The logs are compared byte for byte with the copies taken before any move.
  h.check(h.read("HXQ-S2.log") == logBase && h.read("HXQ=S2.log") == logTail, "moving rewrites no log");
}

void tail(Host &h) {
  // Slot 1: coincident point sources, the tail's correction +6.02 dB (pressure x 2) only on the tail.
  DataFile base;
  // One element and one splay: the splay announces a tail file.
  base.ang[0] = 20;
  h.write("HXQ-S1.Datt", base.text());
  DataFile tailFile;
  tailFile.eqv = std::array<double, 22>{};
  // 6.0206 dB doubles the tail's pressure, so base and tail sum to amplitude 1 + 2 = 3.
  tailFile.eqv->fill(6.0206);
  h.write("HXQ=S1.Datt", tailFile.text());
  // Slot 2: the tail 6 dB quieter below its split band 11.
  h.write("HXQ-S2.Datt", base.text());
  DataFile quieter;
  quieter.levelA = 94;
  // Only levelA changes, so the tail is 94 below the split band 11 and 100 from it on. The
  // expected amplitude is 1 + exp(-6 × 0.11515) below the split and 2 above.
  h.write("HXQ=S2.Datt", quieter.text());
  // Slot 3: the tail one metre below the base's piston, for the delay.
  writeTwoPartArray(h, "3");
  // Slot 4: 25 main elements; the tail file names no element.
  DataFile full;
  // 25 elements with every splay 0. The expected amplitude of 25 holds only if a tail naming no
  // element adds nothing, despite its 40 dB correction.
  full.count = 25;
  full.ang.fill(0);
  h.write("HXQ-S4.Datt", full.text());
  DataFile none;
  none.count = 0;
  none.eqv = std::array<double, 22>{};
  none.eqv->fill(40);
  h.write("HXQ=S4.Datt", none.text());

  struct Row {
    const char *what;
    std::function<double(int)> level;
    double delay;
  };
  // The same distances as in movedPose's turn: the base's element at sqrt(4.25) and the tail at
  // sqrt(5) from the seat.
  const double r1 = std::sqrt(4.25), r2 = std::sqrt(5.0);
  // Row i is checked against slot i + 1. A null level skips the band checks, so that row compares
  // only the delay.
  const Row rows[] = {
      {"tail with its own correction", [](int) { return pointLevel(100, 2, 1 + 2); }, 2.0 / 343},
      {"tail level ratio below and above its split",
       [](int b) { return pointLevel(100, 2, b + 1 < 11 ? 1 + std::exp(-6 * 0.11515) : 2); }, 2.0 / 343},
      {"delay over the elements of both parts", nullptr, (r1 + r2) / 2 / 343},
      {"no phantom tail after 25 elements", [](int) { return pointLevel(100, 2, 25); }, 2.0 / 343},
  };
  // A fresh process hands out IDs 1 to 4 in order, matching the slots written above.
  for (int slot = 1; slot <= 4; ++slot) {
    const Row &row = rows[slot - 1];
    h.newInstance();
    h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
    const Answer r = h.response();
    h.check(r.rc == 0 && r.finite(), std::string(row.what) + ": answers");
    if (row.level)
      for (int b = 0; b < 21; ++b)
        h.near(r.level[b], row.level(b), 2e-3, std::string(row.what) + band(b));
    h.near(r.delay, row.delay, 1e-7, std::string(row.what) + ": delay");
  }
  // The tail log exists only if the tail file was read.
  h.check(h.exists("HXQ=S4.log"), "the 25-element array's tail file was read");

  // Slot 5: a tail announced but missing answers -1 until it appears; the base is read once.
  h.write("HXQ-S5.Datt", base.text());
  h.newInstance();
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  // response is called twice, yet the log below has to name the missing tail only once.
  h.check(h.response().untouched() && h.response().rc == -1, "missing tail: -1, nothing written");
  const std::string note = h.read("HXQ=S5.log");
  h.check(note.find("Cannot be read!") != std::string::npos &&
              note.find("Cannot be read!") == note.rfind("Cannot be read!"),
          "the missing tail is logged once");
  // The base file is removed before the tail appears, so the tail has to be placed from the base
  // read earlier; amplitude 3 matches slot 1.
  h.remove("HXQ-S5.Datt");
  h.write("HXQ=S5.Datt", tailFile.text());
  const Answer r = h.response();
  h.check(r.rc == 0, "the tail read on a later call");
  h.near(r.level[3], pointLevel(100, 2, 3), 2e-3, "late tail placed from the cached base");

  // Slot 6: the tail of another save than the base's (a save that died between its two renames)
  // is refused until the pair is whole again; then both files are read anew.
  DataFile keyedBase = base;
  keyedBase.pair = "A1";
  DataFile keyedTail = tailFile;
  keyedTail.pair = "B2";
  h.write("HXQ-S6.Datt", keyedBase.text());
  // The base has key A1 and the tail B2, so the tail does not belong to this base.
  h.write("HXQ=S6.Datt", keyedTail.text());
  h.newInstance();
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  h.check(h.response().untouched() && h.response().rc == -1, "mismatched pair: -1, nothing written");
  h.check(h.read("HXQ=S6.log").find("Does not belong to its base file!") != std::string::npos,
          "the mismatch is named in the tail's log");
  // Both files are rewritten with one key, C3. The next call reads both anew and sums them with
  // amplitude 3, as in slot 1.
  keyedBase.pair = keyedTail.pair = "C3";
  h.write("HXQ-S6.Datt", keyedBase.text());
  h.write("HXQ=S6.Datt", keyedTail.text());
  const Answer whole = h.response();
  h.check(whole.rc == 0, "the pair written whole answers");
  h.near(whole.level[3], pointLevel(100, 2, 3), 2e-3, "the whole pair sums both parts");
  // Slot 7: a base without a key, from a writer that kept none, takes any tail.
  h.write("HXQ-S7.Datt", base.text());
  // keyedTail still has key C3, and the base carries no Pair section at all.
  h.write("HXQ=S7.Datt", keyedTail.text());
  h.newInstance();
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  h.check(h.response().rc == 0, "a base without a key answers with its tail");
}

void outline(Host &h) {
  const Api &a = h.api;
  CabinetVertex vertices[7];
  // Every field a vertex can take gets a sentinel, and the reserved word gets a pattern that no
  // write may change.
  auto reset = [&] {
    for (CabinetVertex &v : vertices)
      v = {kIntSentinel, kSentinel, kSentinel, kSentinel, 0xA5A5A5A5u};
  };
  // Records from index from onwards have to keep their flag, x and z sentinels, and every record
  // has to keep its reserved word.
  auto untouched = [&](int from) {
    bool ok = true;
    for (int i = from; i < 7; ++i)
      ok = ok && vertices[i].flag == kIntSentinel && vertices[i].x == kSentinel && vertices[i].z == kSentinel;
    for (const CabinetVertex &v : vertices)
      ok = ok && v.reserved == 0xA5A5A5A5u;
    return ok;
  };
  // Written with ".datt": names match without regard to case.
  h.write("HXQ-S0.datt",
          "C:\\Demo.LLA\r\n0.6\r\n0\r\n0\r\n0.5\r\n-0.1\r\n0.9\r\n-3.2\r\n0.2\r\n-3.3\r\n999\r\n 0  999\r\n");
  reset();
  h.check(a.CS_GetVertexArray(vertices) == 0, "outline read");
  const float want[4][2] = {{0, 0}, {0.5f, -0.1f}, {0.9f, -3.2f}, {0.2f, -3.3f}};
  for (int i = 0; i < 4; ++i)
    h.check(vertices[i].flag == 1 && vertices[i].x == 0.3f && vertices[i].y == want[i][0] &&
                vertices[i].z == want[i][1],
            "vertex " + std::to_string(i + 1));
  h.check(untouched(4), "vertices 5 to 7 and the last word of each record stay as the host wrote them");

  // The same layout with 0.8, so x becomes 0.4. The check that 0.600000 is gone shows the log is
  // rewritten, not appended to.
  h.write("HXQ-S0.datt", "C:\\Demo.LLA\r\n0.8\r\n0\r\n0\r\n0.5\r\n-0.1\r\n0.9\r\n-4.2\r\n0.2\r\n-4.3\r\n999\r\n");
  reset();
  h.check(a.CS_GetVertexArray(vertices) == 0 && vertices[0].x == 0.4f && vertices[3].z == -4.3f,
          "the rewritten outline is read again");
  const std::string log = h.read("HXQ-S0.log");
  h.check(log.find(" x= 0.800000 ") != std::string::npos && log.find("0.600000") == std::string::npos &&
              log.find("*** File    C:\\Demo.LLA ***") != std::string::npos,
          "the log holds only the second call");

  // The exact name wins over one that differs in case; a long source token is one token.
  h.write("HXQ-S0.Datt",
          std::string(300, 'S') + "_________________Dim\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
  reset();
  h.check(a.CS_GetVertexArray(vertices) == 0 && vertices[0].x == 0.5f && vertices[0].y == 2 && vertices[3].z == 9,
          "HXQ-S0.Datt read before HXQ-S0.datt, its long source read whole");
  h.check(h.read("HXQ-S0.log").find("*** File    " + std::string(255, 'S') + " ***") != std::string::npos,
          "the log keeps 255 characters of the source");

  struct Bad {
    const char *what;
    const char *text;
  };
  const Bad bad[] = {{"nine numbers", "src 1 2 3 4 5 6 7 8 9"},
                     {"a word among the numbers", "src 1 2 3 4 x 6 7 8 9 10"},
                     {"an infinite number", "src 1 2 3 inf 5 6 7 8 9 10"},
                     {"an empty file", ""}};
  // The lower-case file goes first, so each bad file cannot fall back to it.
  h.remove("HXQ-S0.datt");
  for (const Bad &b : bad) {
    h.write("HXQ-S0.Datt", b.text);
    reset();
    h.check(a.CS_GetVertexArray(vertices) == -1 && untouched(0), std::string(b.what) + ": -1, no vertex written");
  }
  h.remove("HXQ-S0.Datt");
  reset();
  // With neither file present, the answer has to be -1 and nothing may be written.
  h.check(a.CS_GetVertexArray(vertices) == -1 && untouched(0), "missing outline: -1, no vertex written");
}

void parameters(Host &h) {
  const Api &a = h.api;
  h.write("HXQ-S1.Datt", DataFile().text());
  h.newInstance();
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  struct Row {
    int id;
    float in;
    float out;
  };
  // Traced: speed of sound 0.5 becomes 1, 2e6 becomes 1e6, NaN becomes 1e6, -5 becomes 1 and 500
  // stays. Humidity 10 becomes 20, 150 becomes 100, NaN becomes 100 and 55 stays. NaN goes to the
  // upper limit.
  const Row rows[] = {{1, 0.5f, 1},  {1, 2e6f, 1e6f}, {1, NAN, 1e6f}, {1, -5, 1},   {2, 10, 20},
                      {2, 150, 100}, {2, NAN, 100},   {2, 55, 55},    {1, 500, 500}};
  for (const Row &r : rows) {
    float v = r.in;
    h.check(a.RP_SetValue(r.id, &v) == 0 && v == r.out,
            "RP_SetValue(" + std::to_string(r.id) + ", " + numberText(r.in) + ") leaves " + numberText(v));
    // Each speed kept is checked through the delay 2 / c at the 2 m seat, within one part per
    // million plus 1e-9. Example: c = 1 gives 2 s.
    if (r.id == 1)
      h.near(h.response().delay, 2.0 / r.out, 1e-9 + 1e-6 * 2.0 / r.out, "delay at " + numberText(r.out) + " m/s");
  }

  std::array<float, 22> levels, phases;
  levels.fill(60);
  phases.fill(10);
  // Traced: level 120 becomes 110 and phase -200 becomes -180; level -5 becomes 0 and phase 200
  // becomes 180. NaN becomes 110 for the level and 180 for the phase.
  levels[2] = 120, phases[2] = -200;
  levels[3] = -5, phases[3] = 200;
  levels[4] = NAN, phases[4] = NAN;
  levels[21] = kSentinel, phases[21] = kSentinel;
  h.check(a.IP_SetFilter(levels.data(), phases.data()) == 0, "IP_SetFilter");
  const float wantLevel[5] = {60, 60, 110, 0, 110};
  const float wantPhase[5] = {10, 10, -180, 180, 180};
  for (int b = 0; b < 5; ++b) {
    float stored = kSentinel;
    // The clamping is written back into the host's arrays, and SPL1m of band b has to return the
    // clamped level.
    h.check(levels[b] == wantLevel[b] && phases[b] == wantPhase[b] && a.CI_GetCompSPL1m(1, b + 1, &stored) == 0 &&
                stored == wantLevel[b],
            "filter clamped" + band(b));
  }
  h.check(levels[21] == kSentinel && phases[21] == kSentinel, "IP_SetFilter writes 21 bands");
}

// Files that describe no array part: -1, nothing written, and tried again once mended.
void badFiles(Host &h) {
  // Builds the default file with a single change applied.
  auto with = [](auto change) {
    DataFile f;
    change(f);
    return f.text();
  };
  // Only the first occurrence of from is replaced.
  auto replaced = [](std::string text, const std::string &from, const std::string &to) {
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string good = DataFile().text();
  struct Bad {
    const char *what;
    std::string text;
  };
  // Only the truncated entry cuts into the text: it ends 400 bytes into the Spl section, before
  // the 22 rows of 73 values are complete.
  const Bad bad[] = {
      {"a piston of 1000 m", with([](DataFile &f) { f.pistonHeight = 1000; })},
      {"a NaN element height", with([](DataFile &f) { f.elemHeight = NAN; })},
      {"a negative piston", with([](DataFile &f) { f.pistonHeight = -0.5; })},
      {"an underflowing level", with([](DataFile &f) { f.levelA = -1e30; })},
      {"an infinite level", replaced(good, "_________________Lev\r\n100", "_________________Lev\r\ninf")},
      {"a NaN split band", with([](DataFile &f) { f.octaveDiv = NAN; })},
      {"a NaN correction", with([](DataFile &f) {
         f.eqv = std::array<double, 22>{};
         (*f.eqv)[4] = NAN;
       })},
      {"a truncated directivity table", good.substr(0, good.find("_________________Spl") + 400)},
      {"a word in the Ang section", replaced(good, "_________________Ang\r\n999", "_________________Ang\r\n12,5")},
      {"a Dim section at the end", good + "_________________Dim\r\n"},
  };
  int slot = 1;
  for (const Bad &b : bad) {
    // Each bad file goes to the slot of its own digit, relying on newInstance handing out IDs 1,
    // 2, … in step.
    const std::string name = std::string("HXQ-S") + "123456789ABCDEF"[slot - 1] + ".Datt";
    h.write(name, b.text);
    h.newInstance();
    h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
    const Answer r = h.response();
    h.check(r.rc == -1 && r.untouched(), std::string(b.what) + ": -1 and nothing written");
    std::string log = name;
    log.replace(log.size() - 4, 4, "log");
    h.check(h.read(log).find("Bad data file") != std::string::npos, std::string(b.what) + ": logged");
    // Only slot 1 is mended, at the same name, so a file refused once has to be read again on a
    // later call.
    if (slot == 1) {
      h.write(name, good);
      h.check(h.response().rc == 0, "a mended file is read on a later call");
    }
    ++slot;
  }

  // A missing base file: -1, noted in the log once, read when it appears.
  h.newInstance();
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  h.check(h.response().untouched() && h.response().rc == -1, "missing base file: -1, nothing written");
  const std::string note = h.read("HXQ-SB.log");
  h.check(note.find("Cannot be read!") != std::string::npos &&
              note.find("Cannot be read!") == note.rfind("Cannot be read!"),
          "the missing base file is logged once");
  // The base file appears only after two refused calls and has to be read on the next one.
  h.write("HXQ-SB.Datt", good);
  h.check(h.response().rc == 0, "the base file read once it appears");

  // A log that cannot be written does not stop the response and stays as it was.
  h.write("HXQ-SC.Datt", good);
  h.write("HXQ-SC.log", "kept");
  // The log is made read-only before the call, then restored to owner_all afterwards so that it
  // can be written again.
  std::filesystem::permissions(h.folder / "HXQ-SC.log", std::filesystem::perms::owner_read);
  h.newInstance();
  h.place({0, 0, 0}, {0, 0, 0}, {0, -2, 0});
  const Answer r = h.response();
  h.check(r.rc == 0 && r.finite(), "a read-only log: the response still comes");
  h.check(h.read("HXQ-SC.log") == "kept", "the read-only log is left alone");
  std::filesystem::permissions(h.folder / "HXQ-SC.log", std::filesystem::perms::owner_all);
}

// Files and poses that are odd but still describe something: an answer with no NaN in it.
void oddInputs(Host &h) {
  auto with = [](auto change) {
    DataFile f;
    change(f);
    return f.text();
  };
  struct Odd {
    const char *what;
    std::string text;
    V3 position;
    V3 seat;
    std::function<void(Host &, const Answer &, const std::string &log)> extra;
  };
  const V3 origin{0, 0, 0};
  const V3 front{0, -2, 0};
  // The source, then a line of tokens, each shorter than 18 characters, that look like section
  // heads, then the default file from its Dim section on.
  const std::string shortTokens = "src\r\nD _________________ abcdefghijklmnoD xxxxxxxxxxxxxxxxD\r\n" +
                                  DataFile().text().substr(DataFile().text().find("_________________Dim"));
  const Odd odd[] = {
      {"40 elements held to 25", with([](DataFile &f) {
         f.count = 40;
         f.ang.fill(0);
       }),
       origin, front,
       [](Host &h, const Answer &r, const std::string &log) {
         h.near(r.level[0], pointLevel(100, 2, 25), 2e-3, "25 coincident sources");
         h.check(log.find("held to 25") != std::string::npos, "the held count is logged");
       }},
      {"-3 elements held to 1", with([](DataFile &f) { f.count = -3; }), origin, front,
       [](Host &h, const Answer &r, const std::string &) {
         h.near(r.level[0], pointLevel(100, 2), 2e-3, "one source");
       }},
      {"NaN splay angles", with([](DataFile &f) {
         // Three elements whose two splays are NaN, with ang[2] = 999 marking no further splay.
         f.count = 3;
         f.elemHeight = 0.4;
         f.ang.fill(NAN);
         f.ang[2] = 999;
       }),
       origin, front, nullptr},
      {"NaN and huge directivity values", with([](DataFile &f) {
         // Odd rows are NaN, and even rows alternate between 3e38 and -3e38.
         f.plr = [](int r, int m) { return r % 2 ? NAN : m % 2 ? 3e38 : -3e38; };
       }),
       origin, front, nullptr},
      {"a NaN seat", DataFile().text(), origin, {NAN, -2, 0}, nullptr},
      {"a NaN pose", DataFile().text(), {NAN, NAN, NAN}, front, nullptr},
      {"an infinite seat", DataFile().text(), origin, {0, -INFINITY, 0}, nullptr},
      {"a huge seat", DataFile().text(), origin, {3e38f, -3e38f, 3e38f}, nullptr},
      {"a long source ending in a section name",
       std::string(255, 'a') + "_________________Dim\r\n" +
           DataFile().text().substr(DataFile().text().find("_________________Lev")),
       origin, front,
       [](Host &h, const Answer &r, const std::string &log) {
         h.near(r.level[0], pointLevel(100, 2), 2e-3, "the Lev section read, no false Dim");
         h.check(log.find("Source: '" + std::string(255, 'a') + "'") != std::string::npos,
                 "the log keeps 255 characters of the source");
       }},
      {"tokens shorter than 18 characters", shortTokens, origin, front,
       [](Host &h, const Answer &r, const std::string &log) {
         h.near(r.level[0], pointLevel(100, 2), 2e-3, "short tokens open no section");
         h.check(log.find("abcdefghijklmnoD< - Incorrect!") != std::string::npos, "short tokens logged as incorrect");
       }},
  };
  int slot = 1;
  for (const Odd &o : odd) {
    const char digit = "123456789ABCDEF"[slot - 1];
    h.write(std::string("HXQ-S") + digit + ".Datt", o.text);
    // A base of 25 elements has no hinge after its last one: its tail file says whether a tail follows.
    DataFile noTail;
    noTail.count = 0;
    h.write(std::string("HXQ=S") + digit + ".Datt", noTail.text());
    h.newInstance();
    // The angles are always 0, so only the position and the seat vary.
    h.place(o.position, {0, 0, 0}, o.seat);
    const Answer r = h.response();
    h.check(r.rc == 0 && r.finite(), std::string(o.what) + ": a finite answer");
    if (o.extra)
      o.extra(h, r, h.read(std::string("HXQ-S") + digit + ".log"));
    ++slot;
  }
}

// EASE's order of calls against an 8 + 3 array as ORQ writes it, with its outline.
void easeOrder(Host &h) {
  const Api &a = h.api;
  h.copyFixture("array8+3-base.Datt", "HXQ-S1.Datt");
  h.copyFixture("array8+3-tail.Datt", "HXQ=S1.Datt");
  h.copyFixture("outline.Datt", "HXQ-S0.Datt");

  const char *name = nullptr;
  // These buffers are 21 entries long with no sentinel entry; here only the return values count.
  std::array<int, 21> valid{};
  std::array<float, 21> bands{};
  h.check(a.DLLVersion() == 1000000 && a.DLLClass() == 1 && a.DLLGetComponents() == 1 && a.DLLGetName(&name) == 0 &&
              a.DLLGetValidBands(valid.data()) == 0 && a.DLLGetSensitivity(bands.data()) == 0,
          "description calls");
  const int id = a.CI_GetFreeID();
  h.check(id == 1 && a.CI_MakeCurrent(id) == 0, "ID 1 current");
  const float position[3] = {0, 0, 9};
  const float angles[3] = {0, -4, 0};
  const float seatAngles[3] = {0, 0, 0};
  h.check(a.CI_SetLspkPosition3fv(position) == 0 && a.CI_SetLspkAngles3fv(angles) == 0 &&
              a.CI_SetSeatAngles3fv(seatAngles) == 0,
          "loudspeaker placed");
  std::array<float, 21> levels, phases;
  // The default filter is read, then set back unchanged, as the host's order of calls does.
  h.check(a.IP_GetFilterDef(levels.data(), phases.data()) == 0 && a.IP_SetFilter(levels.data(), phases.data()) == 0,
          "default filter set");
  float c = 0;
  // The default speed of sound is read into c and set back.
  h.check(a.RP_GetDefault(1, &c) == 0 && a.RP_SetValue(1, &c) == 0, "room parameters");

  std::cout << "seat distance  level@100Hz  level@1kHz  level@10kHz  delay\n";
  double previousDelay = 0;
  // Seats 10, 20 and 40 m in front at 1.2 m height, with the loudspeaker at 9 m; the delay has to
  // grow strictly from one seat to the next.
  for (float y : {-10.0f, -20.0f, -40.0f}) {
    const float seat[3] = {0, y, 1.2f};
    h.check(a.CI_SetSeatPosition3fv(seat) == 0, "seat placed");
    const float distance = a.CI_GetDistance();
    const Answer r = h.response();
    h.check(r.rc == 0 && r.finite(), "response at " + numberText(y));
    for (int b = 0; b < 21; ++b)
      h.check(r.level[b] > 60 && r.level[b] < 150, "plausible level" + band(b) + " at " + numberText(y));
    h.check(r.delay > previousDelay, "the delay grows with distance");
    previousDelay = r.delay;
    std::cout << "     " << distance << "  " << r.level[0] << "  " << r.level[10] << "  " << r.level[20] << "  "
              << r.delay << "\n";
  }
  h.check(h.exists("HXQ-S1.log") && h.exists("HXQ=S1.log"), "both parts read and logged");

  int count = 0;
  CabinetVertex vertices[7] = {};
  CabinetEdge edges[12] = {};
  h.check(a.CS_GetVertexNumber(&count) == 0 && count == 7 && a.CS_GetVertexArray(vertices) == 0 &&
              a.CS_GetEdgeNumber(&count) == 0 && a.CS_GetEdgeArray(edges) == 0,
          "outline calls");
  // Vertex 1 has to have a positive x, and vertex 4 has to lie more than 2 m below the top.
  h.check(vertices[0].x > 0 && vertices[3].z < -2, "the outline spans the array");
  h.check(a.CI_Release() == 0, "released");
}

// ORQ's own files of one array in slot 1 and the outline, as ORQ wrote them into the exchange
// folder, and beside the fixtures ORQ's levels at a seat: "orq-pair.txt" holds the loudspeaker
// position and angles, the seat, the delay, the 21 levels of bands 1 to 21 and the outline's
// lowest z, as numbers in this order.
void orqPair(Host &h) {
  std::ifstream in(h.fixtures / "orq-pair.txt");
  // 32 numbers: 0–2 position, 3–5 angles, 6–8 seat, 9 delay, 10–30 levels of bands 1 to 21, 31 the
  // outline's lowest z.
  std::array<double, 32> v{};
  for (double &x : v)
    in >> x;
  // The stream fails if fewer than 32 numbers parse, and then nothing further is compared.
  h.check(static_cast<bool>(in), "ORQ's levels read from " + (h.fixtures / "orq-pair.txt").string());
  if (!in)
    return;
  h.check(h.exists("HXQ-S1.Datt") && h.exists("HXQ=S1.Datt") && h.exists("HXQ-S0.Datt"), "ORQ's files in the folder");
  const auto f = [&](std::size_t i) { return static_cast<float>(v[i]); };
  // main does not clear the folder for this scenario, so the files already there feed ID 1.
  h.check(h.newInstance() == 1, "ID 1 reads slot 1");
  h.place({f(0), f(1), f(2)}, {f(3), f(4), f(5)}, {f(6), f(7), f(8)});
  const Answer r = h.response();
  h.check(r.rc == 0 && r.finite(), "ORQ's array answers");
  for (int b = 0; b < 21; ++b)
    h.near(r.level[b], v[10 + static_cast<std::size_t>(b)], 0.01, "ORQ's level" + band(b));
  // The delay is compared to within one part in a thousand of the reference.
  h.near(r.delay, v[9], v[9] * 1e-3, "the delay");
  h.check(h.exists("HXQ-S1.log"), "the plug-in logged what it read");

  CabinetVertex vertices[7] = {};
  h.check(h.api.CS_GetVertexArray(vertices) == 0, "ORQ's outline read");
  h.near(vertices[3].z, v[31], 1e-6, "the outline's lowest corner");
}

} // namespace

// main skips clearing the exchange folder only for the names for which this returns true.
bool readsOrqFiles(const std::string &name) { return name == "orq_pair"; }

bool runScenario(const std::string &name, Host &host) {
  // Built once, on the first call. instance_load is handled before the lookup, outside the map.
  static const std::map<std::string, void (*)(Host &)> scenarios = {
      {"fixed", fixedAnswers},   {"instances", instances},   {"point_source", pointSource}, {"direction", direction},
      {"split_band", splitBand}, {"read_once", readOnce},    {"moved_pose", movedPose},     {"tail", tail},
      {"outline", outline},      {"parameters", parameters}, {"bad_files", badFiles},       {"odd_inputs", oddInputs},
      {"ease_order", easeOrder}, {"orq_pair", orqPair}};
  if (name == "instance_load") {
    instanceLoad(host);
    return true;
  }
  const auto it = scenarios.find(name);
  // false makes main report an unknown scenario and exit with code 2.
  if (it == scenarios.end())
    return false;
  it->second(host);
  return true;
}

} // namespace kestrune::host
