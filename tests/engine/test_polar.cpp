#include <filesystem>

#include <gtest/gtest.h>

#include "engine/modelfile.h"
#include "engine/polar.h"
#include "test_model_support.h"

using namespace orq;
using orq::testing::ScratchDir;

namespace {

// A polar file of `blocks` blocks; value j of block k is the level -(k + j / 100).
std::string polarText(int blocks, const std::string &eol = "\r\n", const std::string &header = "") {
  std::string s = header;
  for (int k = 1; k <= blocks; ++k) {
    s += "Center Frequency: " + std::to_string(k) + eol;
    for (int j = 0; j < kPolarBlockSize; ++j)
      s += std::to_string(j * 5) + "\t-" + std::to_string(k) + "." + (j < 10 ? "0" : "") + std::to_string(j) + eol;
  }
  return s;
}

float level(int k, int j) { return -(static_cast<float>(k) + static_cast<float>(j) / 100.0f); }

} // namespace

TEST(PolarRead, BlocksFillTheTableInOrder) {
  std::array<float, kPolarEntries> polar;
  polar.fill(7);
  const PolarImport r = ReadPolarBlocks(polarText(22), polar);
  EXPECT_EQ(r.blocks, 22);
  EXPECT_EQ(r.values, 1606);
  EXPECT_FALSE(r.truncated);
  EXPECT_FLOAT_EQ(polar[0], level(1, 0));
  EXPECT_FLOAT_EQ(polar[72], level(1, 72));
  EXPECT_FLOAT_EQ(polar[73], level(2, 0));
  EXPECT_FLOAT_EQ(polar[1605], level(22, 72));
  EXPECT_EQ(polar[1606], 7); // entry 1606 keeps its value
}

TEST(PolarRead, HeadersLineEndsMarkersAndOddItems) {
  std::array<float, kPolarEntries> a{}, b{};
  ReadPolarBlocks(polarText(3), a);
  ReadPolarBlocks(polarText(3, "\n", "Polar data\r\nmeasured 2019\r\n"), b);
  EXPECT_EQ(a, b); // LF alone and header lines read the same
  std::array<float, kPolarEntries> mac{};
  EXPECT_EQ(ReadPolarBlocks(polarText(3, "\r"), mac).values, 219);
  EXPECT_EQ(a, mac); // and CR alone, as an old Mac file ends its lines

  std::array<float, kPolarEntries> lower{};
  lower.fill(1);
  EXPECT_EQ(ReadPolarBlocks("center frequency 100\r\n0\t-5\r\n", lower).values, 0);
  EXPECT_EQ(lower[0], 1);

  std::array<float, kPolarEntries> odd{};
  ReadPolarBlocks("x Center Frequency\r\n7.5\r\nabc\r\n  \"10\t-2.5\"\r\n0\t-1,0\t-3\r\n", odd);
  EXPECT_EQ(odd[0], 7.5f);  // no TAB: the number at the start
  EXPECT_EQ(odd[1], 0.0f);  // no number
  EXPECT_EQ(odd[2], -2.5f); // quoted item
  EXPECT_EQ(odd[3], -1.0f); // two items on one line
  EXPECT_EQ(odd[4], -3.0f);
}

TEST(PolarRead, ShortBlocksAndTooManyBlocks) {
  std::array<float, kPolarEntries> polar;
  polar.fill(9);
  const std::string cut = polarText(2).substr(0, polarText(2).size() - 20 * 9);
  const PolarImport r = ReadPolarBlocks(cut, polar);
  EXPECT_LT(r.values, 146);
  EXPECT_EQ(polar[145], 9);

  std::array<float, kPolarEntries> full{};
  const PolarImport big = ReadPolarBlocks(polarText(30), full);
  EXPECT_TRUE(big.truncated);
  EXPECT_EQ(big.values, kPolarEntries);
  EXPECT_FLOAT_EQ(full[1606], level(23, 0)); // the 23rd block gives one value, then the table is full
}

TEST(PolarRead, LevelBeyondASingleRefusesTheFileAndKeepsTheTable) {
  ScratchDir dir;
  Folders f;
  f.ViaPLR = dir.folder();
  Modele m;
  m.Polar.fill(4);
  SetFixedText(m.PlrFile, "Huge.PLR");
  dir.write("Huge.PLR", "Center Frequency\r\n0\t-1\r\n5\t1e40\r\n");
  const PolarImport r = PrepareModelePlr(m, f);
  EXPECT_NE(r.problem.find(dir.file("Huge.PLR")), std::string::npos) << r.problem;
  EXPECT_EQ(r.values, 0);
  EXPECT_EQ(m.Polar[0], 4); // nothing of the file is taken
  EXPECT_EQ(m.Polar[1], 4);
  EXPECT_TRUE(ModeleProblems(m).empty()); // the model can still be saved and loaded again
}

TEST(PolarRead, PrepareModelePlrReadsTheModelsFileOnly) {
  ScratchDir dir;
  Folders f;
  f.ViaPLR = dir.folder();
  Modele m;
  m.Polar.fill(4);
  SetFixedText(m.PlrFile, "QA1.PLR");
  EXPECT_FALSE(PrepareModelePlr(m, f).read); // missing file: nothing changes
  EXPECT_EQ(m.Polar[0], 4);

  dir.write("QA1.PLR", polarText(1, "\n"));
  std::filesystem::permissions(dir.file("QA1.PLR"), std::filesystem::perms::owner_read);
  const PolarImport r = PrepareModelePlr(m, f);
  EXPECT_TRUE(r.read);
  EXPECT_FLOAT_EQ(m.Polar[72], level(1, 72));
  EXPECT_EQ(m.Polar[73], 4);
  EXPECT_EQ(dir.read("QA1.PLR"), polarText(1, "\n")); // a read never rewrites the file

  dir.write("Empty.PLR", "");
  SetFixedText(m.PlrFile, "Empty.PLR");
  EXPECT_EQ(PrepareModelePlr(m, f).values, 0);
  EXPECT_EQ(m.Polar[0], level(1, 0));
}

TEST(PolarDiagram, FileBlocksAndTableBlocks) {
  const std::string text = "Center Frequency\r\n0\t-1\r\n90\t-2\r\nCenter Frequency\r\n45\t-60\r\n5\r\n";
  const PolarFileBlock b1 = PolarBlockFromText(text, 1);
  EXPECT_TRUE(b1.drawn);
  EXPECT_EQ(b1.frequency, 100);
  ASSERT_EQ(b1.points.size(), 5u); // a block takes the next 73 items, the next marker line among them
  EXPECT_EQ(b1.points[1].angleDeg, 90);
  EXPECT_EQ(b1.points[1].level, -2);

  const PolarFileBlock b0 = PolarBlockFromText(text, 0);
  EXPECT_TRUE(b0.drawn);
  EXPECT_EQ(b0.frequency, 80);
  EXPECT_TRUE(b0.points.empty());
  EXPECT_FALSE(PolarBlockFromText(text, -1).drawn);
  EXPECT_FALSE(PolarBlockFromText(text, 23).drawn);
  EXPECT_FALSE(ContrlPLR("/nonexistent/x.PLR", 1).drawn);

  Modele m;
  m.Polar[73] = -60;
  EXPECT_FALSE(PolarTableBlock(m, 0));
  EXPECT_FALSE(PolarTableBlock(m, 23));
  ASSERT_TRUE(PolarTableBlock(m, 2));
  EXPECT_EQ((*PolarTableBlock(m, 2))[0], -60);
}

TEST(BandLists, PositionsMapToBandsAndNoSelectionKeepsTheBand) {
  const auto entries = BandListEntries();
  ASSERT_EQ(entries.size(), 23u);
  EXPECT_EQ(entries[0], " 12500 Hz");
  EXPECT_EQ(entries[11], " 1000 Hz");
  EXPECT_EQ(entries[22], " 80 Hz");

  Project p;
  p.BandeCourante = 5;
  EXPECT_TRUE(SetBandFromList(p, 23, 11));
  EXPECT_EQ(p.BandeCourante, 11);
  for (const int pos : {-1, 23, 100}) {
    EXPECT_FALSE(SetBandFromList(p, 23, pos));
    EXPECT_EQ(p.BandeCourante, 11);
  }
  EXPECT_FALSE(SetBandFromList(p, 30, 0)); // a longer list's first entry is no band
  EXPECT_EQ(BandOfListPosition(23, 22), 0);
}
