/*
 * Tests of the compatibility helpers: rounding and conversion to integers, the text form of
 * numbers, text encodings and line ends, and whole-file reads and writes. Halves round to even,
 * and a conversion that overflows stops at the type's limit. Numbers are written with a sign
 * space, without a leading zero, and in exponent form beyond a set number of digits, whatever the
 * C locale. A file write is expected to replace the whole content, refuse a read-only file and
 * leave no temporary file behind.
 */
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/version.h"

namespace fs = std::filesystem;
using namespace orq;

TEST(Rounding, HalvesToEvenFixIntAndDivision) {
  EXPECT_EQ(RoundEven(2.5), 2);
  EXPECT_EQ(RoundEven(3.5), 4);
  EXPECT_EQ(RoundEven(-2.5), -2);
  // CLng rounds halves to even as well, and on overflow it stops at the long long maximum.
  EXPECT_EQ(CLng(0.5), 0);
  EXPECT_EQ(CLng(1.5), 2);
  EXPECT_EQ(CLng(1e300), std::numeric_limits<long long>::max());
  // Truncation toward zero turns -2.7 into -2, while Int takes the floor, turning -2.2 into -3.
  EXPECT_EQ(Fix(-2.7), -2);
  EXPECT_EQ(Int(-2.2), -3);
  // IntDiv rounds both operands half to even before dividing; a divisor that rounds to 0 gives 0
  // rather than a failure.
  EXPECT_EQ(IntDiv(7.5, 2.5), 4); // 8 \ 2
  EXPECT_EQ(IntDiv(6.5, 1.5), 3); // 6 \ 2
  EXPECT_EQ(IntDiv(5, 0.4), 0);   // divisor rounds to 0
}

TEST(PlainNumberText, Table) {
  struct Row {
    double v;
    const char *text;
  };
  // Non-negative values get a leading space and negative ones a minus; the zero before the point
  // is dropped and -0 is written as 0. Doubles keep 15 significant digits, so 0.1 + 0.2 prints as
  // .3. Values from 1e15 up, or below 1e-4, switch to E form with a signed two-digit exponent.
  const Row rows[] = {{0, " 0"},
                      {-0.0, " 0"},
                      {1, " 1"},
                      {-1, "-1"},
                      {0.5, " .5"},
                      {-0.25, "-.25"},
                      {12.5, " 12.5"},
                      {1e-4, " .0001"},
                      {1e-5, " 1E-05"},
                      {-1.5e-7, "-1.5E-07"},
                      {123456789012345.0, " 123456789012345"},
                      {1e15, " 1E+15"},
                      {2.0 / 3.0, " .666666666666667"},
                      {0.1 + 0.2, " .3"},
                      {-1e-20, "-1E-20"}};
  for (const auto &r : rows)
    EXPECT_EQ(PlainNumber(r.v), r.text) << r.v;
  // Floats keep 7 significant digits, so 0.1f prints as .1 and 12345678 needs the E form.
  EXPECT_EQ(PlainNumber(0.1f), " .1");
  EXPECT_EQ(PlainNumber(2.0f / 3.0f), " .6666667");
  EXPECT_EQ(PlainNumber(1234567.0f), " 1234567");
  EXPECT_EQ(PlainNumber(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(PlainNumber(-0.0f), " 0");
}

TEST(PlainNumberText, IgnoresTheLocale) {
  const char *old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  // This runs only when a German or French locale is installed, as both use a comma as decimal
  // separator; the saved locale is restored either way.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
    EXPECT_EQ(PlainNumber(1.5), " 1.5");
    double v = 0;
    EXPECT_TRUE(ParseDecimal("2.25", v));
    EXPECT_EQ(v, 2.25);
  }
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(Text, Utf8AndWindows1252) {
  // IsValidUtf8 rejects a lone lead byte and a byte that starts no valid sequence. DecodeFileText
  // reads text that is not valid UTF-8 as Windows-1252 and strips a leading byte-order mark.
  EXPECT_TRUE(IsValidUtf8("abc \xC3\xA0"));
  EXPECT_FALSE(IsValidUtf8("caf\xE9"));
  EXPECT_FALSE(IsValidUtf8("\xC3"));
  EXPECT_EQ(DecodeFileText("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(DecodeFileText("\xEF\xBB\xBFok"), "ok");
  EXPECT_EQ(Utf8ToCp1252("caf\xC3\xA9 \xE2\x82\xAC \xC2\xA0"), "caf\xE9 \x80 \xA0");
  // A character that has no Windows-1252 byte becomes "?".
  EXPECT_EQ(Utf8ToCp1252("\xD0\x96"), "?");
  EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252("\xC3\xA0\xC3\xBF")), "\xC3\xA0\xC3\xBF");
}

TEST(Text, LinesWithCrLfLfOrCr) {
  // CR LF, LF and a lone CR each end a line, and a final line end adds no empty line. LF followed
  // by CR counts as two ends, so "a\n\rb" has an empty line in the middle.
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
  EXPECT_EQ(SplitLines("a\rb\r\rc\r"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(SplitLines("a\n\rb"), (std::vector<std::string>{"a", "", "b"}));
  // Each line end, including a lone CR, is rewritten as CR LF.
  EXPECT_EQ(WithCrLfLineEnds("a\rb\nc\r\n\r"), "a\r\nb\r\nc\r\n\r\n");
  EXPECT_EQ(JoinLinesCrLf({"a", ""}), "a\r\n\r\n");
}

class Files : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes that run side by side apart.
    dir = fs::temp_directory_path() / ("orq-compat-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(Files, WholeFileWritesReplaceAndRefuseReadOnly) {
  const std::string path = (dir / "a.txt").string();
  ASSERT_TRUE(WriteTextLines(path, {"one", "two"}).ok());
  EXPECT_EQ(*ReadFileBytes(path), "one\r\ntwo\r\n");
  ASSERT_TRUE(WriteFileAtomic(path, "x").ok());
  EXPECT_EQ(*ReadFileBytes(path), "x"); // shorter content replaces, never leaves a tail
  ::chmod(path.c_str(), 0444);
  EXPECT_TRUE(IsReadOnlyFile(path));
  const Status s = WriteFileAtomic(path, "new");
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("write-protected"), std::string::npos);
  EXPECT_EQ(*ReadFileBytes(path), "x");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1); // no temporary left
}

TEST_F(Files, FailedWriteKeepsOldFileAndReports) {
  const std::string missing = (dir / "no" / "a.txt").string();
  // Writing into a folder that does not exist fails, and so does reading a missing path or a
  // folder.
  EXPECT_FALSE(WriteFileAtomic(missing, "x").ok());
  EXPECT_FALSE(ReadFileBytes(missing).ok());
  EXPECT_FALSE(ReadFileBytes(dir.string()).ok());
  const std::string lf = (dir / "lf.txt").string();
  ASSERT_TRUE(WriteFileAtomic(lf, "a\nb\n").ok());
  // ReadTextLines accepts LF-only text, and its final LF adds no empty line.
  EXPECT_EQ(*ReadTextLines(lf), (std::vector<std::string>{"a", "b"}));
}

TEST(Version, Record) {
  EXPECT_STREQ(version::ProductName, "ORQ");
  EXPECT_STREQ(version::CompanyName, "HXQ Inc.");
  EXPECT_EQ(version::Major * 10000 + version::Minor * 100 + version::Revision, 150616);
}
