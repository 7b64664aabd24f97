// The inside of Kestrune: what one data file holds, how it is read, where the elements of an
// array part sit in the room, and the point-source sum that gives the response at a seat.
// Nothing here keeps global state; the exports own the one state of the loaded library.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

inline constexpr int kBands = 21;       // bands 1 to 21 of the interface, 100 Hz to 10 kHz
inline constexpr int kMaxElements = 25; // elements of one part
inline constexpr int kSlots = 15;       // data-file slots, instance IDs 1 to 15
inline constexpr int kPlrValues = 74;   // 73 levels from 0 to 360 degrees, then the row's closing 999
inline constexpr std::size_t kLogTextLimit = 255;

// Third-octave centre frequencies; band h of the interface is entry h - 1.
inline constexpr std::array<float, 22> kBandFrequencies = {100,  125,  160,  200,  250,   315,  400,  500,
                                                           630,  800,  1000, 1250, 1600,  2000, 2500, 3150,
                                                           4000, 5000, 6300, 8000, 10000, 12500};

// The value that marks a hinge past the last element in the Ang section.
inline constexpr float kNoHinge = 999.0f;

// Outside these the Dim and Lev values describe no loudspeaker and the file is refused: a
// taller piston asks for ever more sample points, and a level this far from 96 dB underflows
// or overflows the pressure the tail's level is divided by.
inline constexpr double kMaxHeight = 10.0;          // metres
inline constexpr double kMaxLevelMagnitude = 300.0; // dB, for the Lev and Eqv values

// Single-precision pi / 180: every conversion from degrees multiplies by it.
inline constexpr float kRad = 3.1415927f / 180.0f;

struct Vec3f {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const Vec3f &) const = default;
};

// The loudspeaker's place and direction: the element geometry depends on nothing else.
struct Pose {
  Vec3f position;
  float azimuth = 0;
  float inclination = 0;
  // Bit-wise, so a pose holding NaN compares equal to itself and is not rebuilt on every call.
  bool sameAs(const Pose &other) const;
};

// One data file (a base or a tail part), as read.
struct PartData {
  std::string source;    // the first token, cut to 255 characters
  std::string pairKey;   // the key of the save that wrote the file; empty from writers without one
  int elemCount = 1;     // held to 1..25
  int elemCountRead = 0; // as the file gives it (0 when the Dim section is missing)
  float elemHeight = 0;
  float pistonHeight = 0;
  std::array<float, 26> ea{}; // entry j: splay between element j and j + 1 (1-based); 0 and 25 stay 0
  std::array<bool, 26> elemOn{};
  float levelA = 0;
  float levelB = 0;
  float pressA = 0;
  float pressB = 0;
  float octaveDiv = 0;
  std::array<float, 22> eqv{};
  std::array<std::array<float, kPlrValues>, 22> plr{};
};

// Placement of a part's elements in the room for one pose.
struct PartGeometry {
  bool built = false;
  Pose pose;
  std::array<float, 26> sinIncE{};
  std::array<float, 26> cosIncE{};
  std::array<Vec3f, 26> start{};
  std::array<Vec3f, 26> end{};
  float sinDir = 0;
  float cosDir = 1;
  float anag = 0; // splay accumulated over the part, radians
  Vec3f endPoint; // the final hinge, where a tail part starts
};

// Log text with the log's own placeholders: %i an integer, %f six decimals, %g the shortest
// form, %s a text. Numbers never depend on the host's locale.
class LogText {
public:
  struct Arg {
    enum class Kind { Int, Real, Text } kind;
    long long i = 0;
    double d = 0;
    std::string_view s;
    Arg(int v) : kind(Kind::Int), i(v) {}
    Arg(long long v) : kind(Kind::Int), i(v) {}
    Arg(double v) : kind(Kind::Real), d(v) {}
    Arg(float v) : kind(Kind::Real), d(v) {}
    Arg(std::string_view v) : kind(Kind::Text), s(v) {}
    Arg(const char *v) : kind(Kind::Text), s(v) {}
    Arg(const std::string &v) : kind(Kind::Text), s(v) {}
  };
  void put(std::string_view pattern, std::initializer_list<Arg> args = {});
  const std::string &text() const { return text_; }
  // The text with CR LF line ends, as it goes to the file.
  std::string fileText() const;

private:
  std::string text_;
};

// Texts from a file go into the log cut to this many characters.
std::string_view logCut(std::string_view text);

// Reads one data file's text into `out`. The log gets the source and every section as read.
// Returns false, with the reason in `error`, for a file that describes no array part: a section
// cut short or holding something that is not a number, or Dim, Lev or Eqv values that are not
// finite or lie outside their limits. `out` is only complete when the result is true.
bool readPartText(std::string_view text, PartData &out, LogText &log, std::string &error);

// The ten numbers of the outline file: front width, then y1, z1 to y4, z4, then ks.
struct Outline {
  std::string source;
  std::array<float, 10> values{};
};
// Reads the outline file's text; false when it holds fewer than ten finite numbers after its
// source token. The log gets what was read.
bool readOutlineText(std::string_view text, Outline &out, LogText &log);

// Builds a part's element geometry for a pose. A tail part starts at its base part's end point
// and turns away from it by the base's accumulated splay and its last hinge angle; pass the base
// and its geometry for it, nullptr for a base part. With a log the steps are written to it.
void buildGeometry(const PartData &part, const Pose &pose, const PartData *base, const PartGeometry *baseGeometry,
                   PartGeometry &out, LogText *log, int slot, int part_index);

// Point count along a piston of height hP at frequency f: 30 points a wavelength at 340 m/s,
// at least 3.
int pointsPerPiston(float pistonHeight, float frequency);
// The sample positions 0 <= t <= 1 along a piston for n points, stepped as the model steps them.
std::vector<float> samplePositions(int n);

// One part's sums at a seat, per band.
struct PartSums {
  std::array<double, kBands> s{};
  std::array<double, kBands> c{};
  std::array<double, kBands> distance{};
  std::array<int, kBands> counted{};
  // The sum of the pistons' magnitudes: over |(s, c)| it tells how deep the pistons cancel.
  std::array<double, kBands> magnitude{};
};
// `base` is the base part of the array (for the tail's level ratio); pass the part itself for a base part.
// Every point one at a time in double: the reference the vector form is held to.
PartSums sumPart(const PartData &part, const PartGeometry &geometry, const PartData &base, bool isTail,
                 const Vec3f &seat);

// What the sum needs of a part's data alone, kept while the data stays: each band's sample
// positions along a piston, padded with NaN to whole blocks of the vector loop.
struct PartSamples {
  std::array<std::vector<float>, kBands> t;
};
PartSamples buildSamples(const PartData &part);
// The same sums as sumPart with the points taken in vectors: within 0.01 dB and 0.01 rad of it
// (more only in a deep interference null, where the terms cancel).
PartSums sumPartFast(const PartData &part, const PartGeometry &geometry, const PartSamples &samples,
                     const PartData &base, bool isTail, const Vec3f &seat);

struct Response {
  std::array<float, kBands> level{};
  std::array<float, kBands> phase{};
  float delay = 0;
};
// The levels, phases and delay of an array from its base part and, when it has one, its tail part.
Response combine(const PartData &base, const PartSums &baseSums, const PartData *tail, const PartSums *tailSums,
                 float speedOfSound);

// Whether the base part says a tail part follows: its hinge after the last element is not 999.
bool announcesTail(const PartData &base);

// Whether a tail file belongs with its base file: the base carries no key (its writer kept none)
// or both carry the same one. A base replaced by a save that died before it replaced the tail
// fails this.
bool pairMatches(const PartData &base, const PartData &tail);

// The exchange folder: EASE_HXQ_DIR when set (under wine a value starting with "/" is read through
// drive Z:), else "C:\ease-hxq\" on Windows. Elsewhere the same folder of the wine prefix when
// there is one (WINEPREFIX when set, else ~/.wine when it exists), <prefix>/drive_c/ease-hxq, and
// otherwise ease-hxq in the home folder. Empty when none can be named.
std::filesystem::path exchangeFolder();
// The file of that name in the folder, matched without regard to case; the exact name wins, then
// the first of the others in byte order.
std::optional<std::filesystem::path> findFile(const std::filesystem::path &folder, std::string_view name);
// Reads a whole file of at most `limit` bytes; false when it cannot be opened, read or is longer.
bool readWholeFile(const std::filesystem::path &path, std::string &out, std::size_t limit);
// Writes the file whole beside the target and renames it over; refuses a read-only target. A
// symbolic link is written through (its target gets the bytes, the link stays a link).
bool writeWholeFile(const std::filesystem::path &path, std::string_view bytes);

// Name of a slot's data file or log: "HXQ-S1.Datt" / "HXQ=S1.log" for slot index 0, part 0 / 1.
std::string slotFileName(int slot, int part, bool log);

// Data files larger than this are refused (a real one is about 20 KB).
inline constexpr std::size_t kMaxDataFileBytes = 16u << 20;

} // namespace kestrune
