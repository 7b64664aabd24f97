/*
 * Checks the shared helpers: path splitting that accepts both backslash and slash separators,
 * clamping and lenient number parsing, list items that join a key and value with '|', the numeric
 * key filter, cleaning of fixed-length name fields, and small angle, rounding, decibel and
 * distance functions. Most tests run a table of inputs and expected outputs, with the input
 * printed on failure.
 */
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/module1.h"

namespace fs = std::filesystem;
using namespace orq;

TEST(Paths, BaseNameFolderExtension) {
  struct Row {
    const char *path, *base, *folder, *ext;
  };
  // The folder keeps its final separator, and a dot inside a folder name is not an extension. A
  // name that is only ".LLA" is both base and extension, and a path with a single leading
  // separator gives an empty folder.
  const Row rows[] = {
      {"C:\\a\\hall.LLA", "hall", "C:\\a\\", ".LLA"},
      {"C:\\a\\hall.v2.LLA", "hall.v2", "C:\\a\\", ".LLA"},
      {"C:\\a\\hall", "hall", "C:\\a\\", ""},
      {"C:\\a.b\\hall", "hall", "C:\\a.b\\", ""},
      {"C:\\a\\name.", "name", "C:\\a\\", "."},
      {"C:\\a\\.LLA", ".LLA", "C:\\a\\", ".LLA"},
      {"C:\\a\\", "", "C:\\a\\", ""},
      {"", "", "", ""},
      {"\\a\\b", "b", "\\a\\", ""},
      {"\\b.LLA", "b", "", ".LLA"},
      {"b.LLA", "b", "", ".LLA"},
      {"hall.v2.LLA", "hall.v2", "", ".LLA"},
      {"C:\\a\\b.LLA", "b", "C:\\a\\", ".LLA"},
      {"hall", "hall", "", ""},
      {"/home/a/hall.LLA", "hall", "/home/a/", ".LLA"},
      {"/home/a.b/hall", "hall", "/home/a.b/", ""},
  };
  for (const auto &r : rows) {
    EXPECT_EQ(FileBaseName(r.path), r.base) << r.path;
    EXPECT_EQ(FileFolder(r.path), r.folder) << r.path;
    EXPECT_EQ(FileExtension(r.path), r.ext) << r.path;
  }
}

TEST(Paths, ChangeExtensionAndWithBackslash) {
  EXPECT_EQ(ChangeExtension("C:\\a\\hall.LLA", ".html"), "C:\\a\\hall.html");
  // Surrounding spaces are trimmed before the extension is replaced.
  EXPECT_EQ(ChangeExtension(" hall ", ".LLA"), "hall.LLA");
  EXPECT_EQ(ChangeExtension("C:\\a\\hall.LLA", ""), "C:\\a\\hall");
  EXPECT_EQ(ChangeExtension("C:\\a.b\\hall", ".LLC"), "C:\\a.b\\hall.LLC");
  // The new extension may carry a subfolder and a wildcard; it simply replaces the old one.
  EXPECT_EQ(ChangeExtension("C:\\a\\hall.LLA", ".files\\*.bmp"), "C:\\a\\hall.files\\*.bmp");
  EXPECT_EQ(ChangeExtension("/home/a.b/hall", ".LLC"), "/home/a.b/hall.LLC");

  EXPECT_EQ(WithBackslash("C:\\a"), "C:\\a\\");
  EXPECT_EQ(WithBackslash(" C:\\a\\ "), "C:\\a\\");
  EXPECT_EQ(WithBackslash("/home/a"), "/home/a/");
  EXPECT_EQ(WithBackslash("/home/a/"), "/home/a/");
  // No separator at all: the native one.
  EXPECT_EQ(WithBackslash(""), "/");
  EXPECT_EQ(WithBackslash("   "), "/");
}

TEST(Paths, FileExistsOnFilesOnly) {
  // A temporary folder by process id rather than ScratchDir; permissions are restored before
  // remove_all at the end.
  const fs::path dir = fs::temp_directory_path() / ("orq-m1-" + std::to_string(::getpid()));
  fs::create_directories(dir / "sub");
  const std::string file = (dir / "f.txt").string();
  std::ofstream(file) << "x";
  ::chmod(file.c_str(), 0444);
  EXPECT_TRUE(FileExists(file));
  const std::string hidden = (dir / ".hidden").string();
  std::ofstream(hidden) << "x";
  EXPECT_TRUE(FileExists(hidden));
  fs::create_directories(dir / ".hiddendir");
  EXPECT_FALSE(FileExists((dir / ".hiddendir").string()));
  EXPECT_FALSE(FileExists((dir / "sub").string()));
  ::chmod((dir / "sub").c_str(), 0555);
  EXPECT_FALSE(FileExists((dir / "sub").string()));
  EXPECT_FALSE(FileExists((dir / "missing").string()));
  EXPECT_FALSE(FileExists(""));
  ::chmod((dir / "sub").c_str(), 0755);
  fs::remove_all(dir);
}

TEST(Numbers, ClampValue) {
  struct Row {
    double lo, v, hi, expect;
  };
  // Values above both bounds take hi and values below both take lo, whichever bound is larger, and
  // values in between are kept. For example, (16, -1, 0) gives 16 and (16, 17, 0) gives 0.
  const Row rows[] = {{0, 5, 16, 5},     {0, -3, 16, 0},   {0, 20, 16, 16}, {16, 17, 0, 0},
                      {16, -1, 0, 16},   {16, 18, 0, 0},   {16, 7, 0, 7},   {5, 9, 5, 5},
                      {0, 3.7, 16, 3.7}, {255, 256, 0, 0}, {16, -1, 0, 16}};
  for (const auto &r : rows)
    EXPECT_EQ(ClampValue(r.lo, r.v, r.hi), r.expect) << r.lo << " " << r.v << " " << r.hi;
}

TEST(Numbers, ParseNumber) {
  struct Row {
    const char *text;
    double v;
  };
  // A comma serves as the decimal point, spaces and tabs inside the number are skipped ("1 5" →
  // 15), and reading stops at the first other character. So "1,234.5" → 1.234; D works as an
  // exponent mark ("2D1" → 20), and a bare trailing E is ignored.
  const Row rows[] = {{"1,5", 1.5}, {" 2.50 m", 2.5}, {"1,234.5", 1.234}, {"-,5", -0.5}, {"1 5", 15}, {"1E2", 100},
                      {"abc", 0},   {"", 0},          {"2D1", 20},        {"1E", 1},     {"-", 0},    {".", 0},
                      {"+3", 3},    {"7km", 7},       {"1\t2", 12}};
  for (const auto &r : rows)
    EXPECT_DOUBLE_EQ(ParseNumber(r.text), r.v) << r.text;
}

TEST(Items, KeyValueAndPadding) {
  // '|' splits before '=' does; the key is trimmed on the right, but the value after '|' keeps its
  // leading space. Text with no separator is all key.
  EXPECT_EQ(ItemKey("Elements           |6"), "Elements");
  EXPECT_EQ(ItemValue("Elements           |6"), "6");
  EXPECT_EQ(ItemKey("a=b|c"), "a=b");
  EXPECT_EQ(ItemValue("a=b|c"), "c");
  EXPECT_EQ(ItemKey("x=1 "), "x");
  EXPECT_EQ(ItemValue("x=1 "), "1");
  EXPECT_EQ(ItemKey("| v"), "");
  EXPECT_EQ(ItemValue("| v"), " v");
  EXPECT_EQ(ItemKey("plain"), "plain");
  EXPECT_EQ(ItemValue("plain"), "");

  // The key is padded so the whole item is 121 characters: 5 + 107 spaces + '|' + 8 = 121. A key
  // and value of 60 characters each fit, and 61 characters of value is refused.
  const auto item = PadListItem("Set 1", "C:\\p.frd");
  ASSERT_TRUE(item.ok());
  EXPECT_EQ(*item, "Set 1" + std::string(107, ' ') + "|C:\\p.frd");
  EXPECT_EQ(item->size(), 121u);
  EXPECT_EQ(ItemKey(*item), "Set 1");
  EXPECT_EQ(ItemValue(*item), "C:\\p.frd");
  EXPECT_EQ(*PadListItem("", ""), std::string(120, ' ') + "|");
  EXPECT_EQ(PadListItem(std::string(60, 'k'), std::string(60, 'v'))->size(), 121u);
  EXPECT_FALSE(PadListItem(std::string(60, 'k'), std::string(61, 'v')).ok());
}

TEST(Items, KeyFilterAndCleanFixedString) {
  struct Row {
    int in, out;
  };
  // Digits, '.', '-', backspace (8) and carriage return (13) pass, a comma becomes '.', and any
  // other key becomes 0.
  const Row rows[] = {{',', '.'}, {'7', '7'}, {'.', '.'}, {'-', '-'}, {8, 8}, {13, 13},
                      {'a', 0},   {'e', 0},   {'+', 0},   {' ', 0},   {27, 0}};
  for (const auto &r : rows) {
    int k = r.in;
    NumericKeyFilter(k);
    EXPECT_EQ(k, r.out) << r.in;
  }
  // Trailing NULs are dropped, an inner NUL becomes a space, and the result is trimmed.
  EXPECT_EQ(CleanFixedString(std::string("QA100") + std::string(11, '\0')), "QA100");
  EXPECT_EQ(CleanFixedString(std::string("  A\0B ", 6)), "A B");
}

TEST(Numeric, AngleDegAndRound) {
  // Angles run clockwise from +y, as 90 for (1, 0) and 270 for (-1, 0) show; the very short vector
  // (1e-5, 1e-5) gives 0 rather than 45.
  EXPECT_DOUBLE_EQ(AngleDeg(0, 1), 0);
  EXPECT_DOUBLE_EQ(AngleDeg(1, 0), 90);
  EXPECT_DOUBLE_EQ(AngleDeg(0, -1), 180);
  EXPECT_DOUBLE_EQ(AngleDeg(-1, 0), 270);
  EXPECT_DOUBLE_EQ(AngleDeg(1e-5, 1e-5), 0);
  EXPECT_NEAR(AngleDeg(1, 1), 45, 1e-12);
  EXPECT_NEAR(AngleDeg(-1, 1), 315, 1e-12);
  // In these cases halves round toward zero: 2.125 → 2.12, -1.25 → -1.2, 3.5 → 3.
  EXPECT_DOUBLE_EQ(Round(2.125, 2), 2.12);
  EXPECT_DOUBLE_EQ(Round(-1.25, 1), -1.2);
  EXPECT_DOUBLE_EQ(Round(3.5, 0), 3);
  // Equal arguments give 10·log10(0.5) ≈ -3.0103; out-of-range arguments give 0. IntensityToSpl
  // has no value at 0 and adds 10 for each tenfold rise (1 → 93.98, 10 → 103.98).
  EXPECT_NEAR(RolloffDb(5, 5), -3.0103, 1e-4);
  EXPECT_EQ(RolloffDb(-1, 3), 0);
  EXPECT_EQ(RolloffDb(3, 23), 0);
  EXPECT_FALSE(IntensityToSpl(0).has_value());
  EXPECT_NEAR(*IntensityToSpl(1), 93.98, 1e-12);
  EXPECT_NEAR(*IntensityToSpl(10), 103.98, 1e-9);
  EXPECT_FLOAT_EQ(Distance3D({0, 0, 0}, {2, 3, 6}), 7);
  // Distance2D ignores the third coordinate: (3, 4) gives 5.
  EXPECT_FLOAT_EQ(Distance2D({0, 0, 9}, {3, 4, 0}), 5);
  EXPECT_FLOAT_EQ(BearingDeg({0, 0, 0}, {1, 0, 0}), 90);
  EXPECT_FLOAT_EQ(Log10(1000), 3);
}
