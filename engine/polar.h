// Polar files: the directivity table of a model read from a ".PLR" text file, one block of 73
// levels (0 to 360 degrees in 5-degree steps) per band from 100 Hz, and the band lists that
// choose the band of the level computation and of the polar diagram.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/state.h"

namespace orq {

inline constexpr int kPolarBlockSize = 73;
inline constexpr int kPolarEntries = 1607;
inline constexpr const char *kPolarMarker = "Center Frequency";

struct PolarImport {
  bool read = false;      // the file was there and was read
  int blocks = 0;         // blocks met
  int values = 0;         // entries of the table written
  bool truncated = false; // the file held more values than the table takes
  std::string problem;    // why the file was refused (a level no Single holds); the table is then unchanged
};

// Writes the values of the blocks of a polar file text into polar, from entry 0 on; entries after
// the last value keep theirs, and reading stops at the table's end. A level beyond the range of a
// Single refuses the whole file and leaves polar as it was.
PolarImport ReadPolarBlocks(std::string_view text, std::array<float, kPolarEntries> &polar);

// Reads the polar file of the model (the polar folder and the model's PlrFile) into its table.
// A missing file changes nothing. The file is read with either line end and never rewritten. A
// refused file changes nothing either; the problem names the file for the message.
PolarImport PrepareModelePlr(Modele &rec, const Folders &f);

struct PolarPoint {
  double angleDeg = 0;
  double level = 0;
};

// Block iod of a polar file as the diagram draws it: the band's frequency label and the points
// of the curve at the angles the file writes. Nothing is drawn for a missing file or a band index
// outside 0..22; band 0 has no block and shows its frequency only.
struct PolarFileBlock {
  bool drawn = false;
  double frequency = 0;
  std::vector<PolarPoint> points;
};
PolarFileBlock PolarBlockFromText(std::string_view text, int iod);
PolarFileBlock ContrlPLR(const std::string &file, int iod);

// The 73 levels the diagram draws for a band from the model's table; nothing for band 0 (80 Hz),
// which has no block, or for an index outside 1..22.
std::optional<std::array<float, kPolarBlockSize>> PolarTableBlock(const Modele &m, int band);

// The band lists hold the 23 frequencies from the highest down, each as " 12500 Hz".
std::vector<std::string> BandListEntries();

// The band of list position `position` among `count` entries; nothing when the position selects
// no entry (-1 while a list scrolls or has no selection) or gives no band.
std::optional<int> BandOfListPosition(int count, int position);

// The band choice of the tool bar's list (click and scroll): sets BandeCourante when the position
// gives a band and returns true; otherwise BandeCourante stays as it was. After a click the caller
// recomputes the colour scale and redraws the level strip.
bool SetBandFromList(Project &p, int count, int position);

} // namespace orq
