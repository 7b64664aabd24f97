/*
 * Reads polar text files into a model's directivity table or into one drawable block, and maps
 * band-list positions to bands. ListInput walks the decoded lines with a line and column cursor.
 * Each line holding the marker starts a block, and the items after it, however they are split over
 * lines, are its values. ReadPolarBlocks fills the table through a working copy, and
 * PolarBlockFromText keeps only the chosen block's angle and level pairs.
 */
#include "engine/polar.h"

#include <cmath>
#include <limits>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"

namespace orq {

namespace {

// Reads a text as the program's sequential input does: whole lines, or items separated by commas
// and line ends, blanks before an item skipped, an item in double quotes taken without them.
class ListInput {
public:
  explicit ListInput(std::string_view text) : lines_(SplitLines(DecodeFileText(text))) {}

  bool atEnd() const { return line_ >= lines_.size(); }

  std::optional<std::string> nextLine() {
    if (atEnd())
      return std::nullopt;
    // Returns the rest of the line from the cursor, so a line partly used up by items yields only
    // what is left.
    std::string rest = lines_[line_].substr(pos_);
    ++line_;
    pos_ = 0;
    return rest;
  }

  std::optional<std::string> nextItem() {
    if (atEnd())
      return std::nullopt;
    const std::string &line = lines_[line_];
    std::size_t i = pos_;
    while (i < line.size() && line[i] == ' ')
      ++i;
    std::string item;
    std::size_t end;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      // A quoted item runs to the closing quote, or to the line's end without one. Anything
      // between that quote and the next comma is dropped.
      item = line.substr(i + 1, (close == std::string::npos ? line.size() : close) - i - 1);
      end = close == std::string::npos ? line.size() : line.find(',', close + 1);
    } else {
      end = line.find(',', i);
      item = line.substr(i, (end == std::string::npos ? line.size() : end) - i);
      while (!item.empty() && item.back() == ' ')
        item.pop_back();
    }
    // With no comma left the line is used up, and the next item starts on the next line: " 5, 10"
    // yields "5", then "10".
    if (end == std::string::npos || end >= line.size()) {
      ++line_;
      pos_ = 0;
    } else {
      pos_ = end + 1;
    }
    return item;
  }

private:
  std::vector<std::string> lines_;
  std::size_t line_ = 0;
  std::size_t pos_ = 0;
};

// The level of a value item: the number after its first TAB, or at its start without a TAB.
double itemLevel(const std::string &item) {
  const std::size_t tab = item.find('\t');
  // Example: "45\t-6.5" gives -6.5 and "12" gives 12.
  return ParseNumber(tab == std::string::npos ? item : item.substr(tab + 1));
}

} // namespace

PolarImport ReadPolarBlocks(std::string_view text, std::array<float, kPolarEntries> &polar) {
  PolarImport r;
  r.read = true;
  // Read into a copy so that a refused file leaves the table as it was.
  std::array<float, kPolarEntries> work = polar;
  ListInput in(text);
  std::size_t i = 0;
  while (!in.atEnd()) {
    const std::string line = *in.nextLine();
    if (line.find(kPolarMarker) == std::string::npos)
      continue;
    ++r.blocks;
    // The 73 values are taken item by item, whatever line they are on, so a short block takes
    // items from the lines that follow it. The entry index i runs on across blocks.
    for (int j = 0; j < kPolarBlockSize; ++j) {
      auto item = in.nextItem();
      if (!item)
        break;
      if (i >= work.size()) {
        // Keeps the values written so far; the values beyond them are not read.
        r.truncated = true;
        polar = work;
        return r;
      }
      const double v = itemLevel(*item);
      // A saved model with an infinite level could never be loaded again.
      if (!(std::fabs(v) <= std::numeric_limits<float>::max())) {
        r.problem = "value " + std::to_string(j + 1) + " of block " + std::to_string(r.blocks) +
                    " is a level no table can hold";
        r.values = 0;
        return r;
      }
      work[i++] = static_cast<float>(v);
      ++r.values;
    }
  }
  polar = work;
  return r;
}

PolarImport PrepareModelePlr(Modele &rec, const Folders &f) {
  const std::string path = f.ViaPLR + ModelePlrFile(rec);
  if (!FileExists(path))
    return {};
  auto bytes = ReadFileBytes(path);
  if (!bytes) {
    PolarImport failed;
    // An unreadable file reports the reader's message with read left false.
    failed.problem = bytes.message();
    return failed;
  }
  PolarImport r = ReadPolarBlocks(*bytes, rec.Polar);
  if (!r.problem.empty())
    r.problem = "The polar file " + path + " is not read: " + r.problem + ".";
  return r;
}

PolarFileBlock PolarBlockFromText(std::string_view text, int iod) {
  PolarFileBlock out;
  if (iod < 0 || iod >= kBandCount)
    return out;
  out.drawn = true;
  // The label is set before the search, so band 0, which no block number matches, still shows its
  // frequency.
  out.frequency = Frequences[static_cast<std::size_t>(iod)];
  ListInput in(text);
  int block = 0;
  while (!in.atEnd()) {
    const std::string line = *in.nextLine();
    if (line.find(kPolarMarker) == std::string::npos)
      continue;
    ++block;
    for (int j = 0; j < kPolarBlockSize; ++j) {
      auto item = in.nextItem();
      if (!item)
        break;
      // Items of other blocks are still read, to move the cursor past them.
      if (block != iod)
        continue;
      const std::size_t tab = item->find('\t');
      PolarPoint pt;
      pt.angleDeg = ParseNumber(item->substr(0, tab));
      // An item without a TAB is all angle, with level 0.
      pt.level = tab == std::string::npos ? 0 : ParseNumber(item->substr(tab + 1));
      out.points.push_back(pt);
    }
    if (block == iod)
      break;
  }
  return out;
}

PolarFileBlock ContrlPLR(const std::string &file, int iod) {
  if (!FileExists(file))
    return {};
  auto bytes = ReadFileBytes(file);
  if (!bytes)
    return {};
  return PolarBlockFromText(*bytes, iod);
}

std::optional<std::array<float, kPolarBlockSize>> PolarTableBlock(const Modele &m, int band) {
  if (band < 1 || band >= kBandCount)
    return std::nullopt;
  std::array<float, kPolarBlockSize> out{};
  // Band b starts at entry 73 × (b − 1): band 1 takes entries 0 to 72, band 2 entries 73 to 145.
  const auto base = std::size_t{kPolarBlockSize} * static_cast<std::size_t>(band - 1);
  for (std::size_t j = 0; j < out.size(); ++j)
    out[j] = m.Polar[base + j];
  return out;
}

std::vector<std::string> BandListEntries() {
  std::vector<std::string> out;
  for (int b = kBandCount - 1; b >= 0; --b)
    out.push_back(PlainNumber(Frequences[static_cast<std::size_t>(b)]) + " Hz");
  return out;
}

std::optional<int> BandOfListPosition(int count, int position) {
  if (position < 0 || position >= count)
    return std::nullopt;
  // The list runs from the highest band down: with 23 entries, position 0 gives band 22 and
  // position 22 gives band 0.
  const int band = count - position - 1;
  if (band < 0 || band >= kBandCount)
    return std::nullopt;
  return band;
}

bool SetBandFromList(Project &p, int count, int position) {
  const auto band = BandOfListPosition(count, position);
  if (!band)
    return false;
  p.BandeCourante = *band;
  return true;
}

} // namespace orq
