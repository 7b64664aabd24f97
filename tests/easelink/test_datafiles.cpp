/*
 * Tests for the EASE data files the engine writes for the plug-in: the base and tail part files,
 * the outline file, the source line and the slot files that FasEase puts on disk. Each test builds
 * a project with MakeProject, renders its text with BaseFileText, TailFileText or OutlineFileText,
 * and cuts the text into sections with Section. It then checks both the written lines and what the
 * plug-in's own reader, PluginRead, makes of them. The FasEase tests write into a ScratchDir and
 * compare the files on disk with the texts the same functions return.
 */
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <set>

#include "easelink/datafiles.h"
#include "easelink/exchange.h"
#include "easelink_fixture.h"
#include "engine/fronts.h"
#include "engine/module1.h"

namespace orq::testing {
namespace {

// Ang lines of a part: position j holds the splay of element first + j - 1 for j <= n, else 999.
std::vector<std::string> Splays(const Project &p, int first, int n) {
  // Always 24 positions, the length of an Ang section. With MakeProject(8, 3), Splays(p, 2, 10)
  // gives element 2's splay at position 1, element 9's 9/4 = 2.25 at position 8, and "999" from
  // position 11 on.
  std::vector<std::string> out;
  for (int j = 1; j <= 24; ++j)
    out.push_back(j <= n ? LineNumber(p.Batterie[static_cast<std::size_t>(first + j - 1)].Splay) : "999");
  return out;
}

// What one part file should say; count is compared as text with the Dim section's first line.
struct PartExpect {
  std::string count;
  std::vector<std::string> ang;
  int elements = 0;       // the part's element count
  std::set<int> off;      // positions within that count that are switched off
  // Lets Off positions past the part be matched to the project elements that follow it.
  long long firstElement; // project element of position 1
};

void CheckPart(const std::string &text, const Project &p, const PartExpect &x, const std::string &what) {
  SCOPED_TRACE(what);
  const std::vector<std::string> lines = FileLines(text);
  const std::vector<std::string> dim = Section(lines, "Dim");
  // Dim must hold exactly three lines: the count, then two dimensions.
  ASSERT_EQ(dim.size(), 3u);
  EXPECT_EQ(dim[0], x.count);
  EXPECT_EQ(Section(lines, "Ang"), x.ang);
  const std::vector<std::string> off = Section(lines, "Off");
  ASSERT_EQ(off.size(), 1u);
  // 25 positions of three characters each, " 1 " or " 0 ".
  ASSERT_EQ(off[0].size(), 75u);

  const kestrune::PartData read = PluginRead(text);
  EXPECT_EQ(std::to_string(read.elemCountRead), x.count);
  for (int j = 1; j <= 24; ++j) {
    double v = 0;
    ASSERT_TRUE(ParseDecimal(x.ang[static_cast<std::size_t>(j - 1)], v));
    // The reader's ea array is indexed from 1, so Ang position j is compared with ea[j].
    EXPECT_EQ(read.ea[static_cast<std::size_t>(j)], static_cast<float>(v)) << "Ang position " << j;
  }
  for (int i = 1; i <= 25; ++i) {
    // Within the part: the switches of its elements; past it the line still follows the project's
    // list for the element numbers that follow.
    const bool on =
        i <= x.elements ? x.off.count(i) == 0 : ElementNotListed(p, static_cast<int>(x.firstElement + i - 1));
    EXPECT_EQ(off[0].substr(static_cast<std::size_t>(3 * (i - 1)), 3), on ? " 1 " : " 0 ") << "Off position " << i;
    // elemOn is indexed from 0, unlike ea.
    EXPECT_EQ(read.elemOn[static_cast<std::size_t>(i - 1)], on) << "Off position " << i << " as read";
  }
}

TEST(EaseDataFiles, AngAndOffSectionsOfBaseAndTail) {
  struct Case {
    const char *what;
    int main, tail;
    bool curved;
  };
  for (const Case &c : {Case{"8 main, no tail", 8, 0, false}, Case{"8 main, 3 tail", 8, 3, false},
                        Case{"25 main", 25, 0, false}, Case{"curved", 3, 0, true}}) {
    Project p = MakeProject(c.main, c.tail);
    // Element 3 and the last element are off, so the last one lands in the base or the tail
    // depending on the case.
    p.ElementsOff = " 3 -1 "; // element 3 and the last element
    const int total = c.main + c.tail;
    // The base's Ang carries splays from element 2 through the whole array, tail included: with 8
    // main and 3 tail that is 10 angles.
    PartExpect base{std::to_string(c.main), Splays(p, 2, total - 1), c.main, {3}, 1};
    // Without a tail the last element belongs to the base, at Off position total; for "25 main"
    // the base's off set becomes {3, 25}.
    if (total <= c.main)
      base.off.insert(total);
    // The tail starts at element main + 1, and its angles begin with element main + 2.
    PartExpect tail{std::to_string(c.tail), Splays(p, c.main + 2, c.tail - 1), c.tail, {}, c.main + 1};
    if (c.tail > 0)
      tail.off.insert(c.tail);

    if (c.curved) {
      p.ModelePrincipal.Type = 7; // arc
      p.ModelePrincipal.Sagitta = 1.5f;
      Project copy = p;
      float chord = 0;
      std::array<float, 25> angles{};
      // Fitted on a copy, so the project given to BaseFileText is still the unsplit arc.
      ASSERT_TRUE(FitFrontSegments(copy, chord, angles));
      // What the split array holds: 25 elements, the spacer (element 1) off, then the 24 chords.
      base.count = "25";
      base.elements = 25;
      base.off = {1};
      base.ang.clear();
      for (int j = 1; j <= 24; ++j)
        base.ang.push_back(LineNumber(angles[static_cast<std::size_t>(j)]));
      const std::string text = BaseFileText(p, EaseRow{}, "src");
      // After BaseFileText the project holds the split array's switches, and the tail check below
      // runs against those.
      EXPECT_EQ(p.ElementsOff, " 1 ");
      const std::vector<std::string> dim = Section(FileLines(text), "Dim");
      ASSERT_EQ(dim.size(), 3u);
      // Both dimension lines carry the fitted chord scaled by 1/100, the same scaling the other
      // heights get.
      EXPECT_EQ(dim[1], LineNumber(chord / 100));
      EXPECT_EQ(dim[2], dim[1]);
      CheckPart(text, p, base, std::string(c.what) + " base");
      CheckPart(TailFileText(p, EaseRow{}, "src"), p, tail, std::string(c.what) + " tail");
      continue;
    }
    CheckPart(BaseFileText(p, EaseRow{}, "src"), p, base, std::string(c.what) + " base");
    CheckPart(TailFileText(p, EaseRow{}, "src"), p, tail, std::string(c.what) + " tail");
  }

  // The turning angle to the tail and the splays inside it, by value.
  Project p = MakeProject(8, 3);
  const std::vector<std::string> base = Section(FileLines(BaseFileText(p, EaseRow{}, "src")), "Ang");
  const std::vector<std::string> tail = Section(FileLines(TailFileText(p, EaseRow{}, "src")), "Ang");
  // Worked case for 8 main and 3 tail: positions 8 to 10 hold elements 9, 10 and 11, that is 2.25,
  // 2.5 and 2.75, and position 11 is past n = 10.
  EXPECT_EQ(base[7], "2.25");
  EXPECT_EQ(base[8], "2.5");
  EXPECT_EQ(base[9], "2.75");
  EXPECT_EQ(base[10], "999");
  // The tail's list starts at element 10; element 9's 2.25 appears only in the base.
  EXPECT_EQ(tail[0], "2.5");
  EXPECT_EQ(tail[1], "2.75");
  EXPECT_EQ(tail[2], "999");
}

TEST(EaseDataFiles, SourceLineWritesBlanksAsNoBreakSpacesAndReadsBack) {
  struct Case {
    std::string tag, programFolder, line, path;
  };
  // A non-empty tag is written as the line itself; an empty tag gives programFolder joined to
  // "Default.LLA" with the folder's own separator, whether or not the folder ends in one.
  const Case cases[] = {
      {"/home/jé à/Line Arrays/Hall à 2.LLA", "/opt/orq/",
       "/home/jé\xC2\xA0\xC3\xA0/Line\xC2\xA0"
       "Arrays/Hall\xC2\xA0\xC3\xA0\xC2\xA0"
       "2.LLA",
       "/home/jé à/Line Arrays/Hall à 2.LLA"},
      {"", "/opt/my orq", "/opt/my\xC2\xA0orq/Default.LLA", "/opt/my orq/Default.LLA"},
      {"", "C:\\Program Files\\ORQ",
       "C:\\Program\xC2\xA0"
       "Files\\ORQ\\Default.LLA",
       "C:\\Program Files\\ORQ\\Default.LLA"},
  };
  for (const Case &c : cases) {
    const std::string line = SourceLine(c.tag, c.programFolder);
    EXPECT_EQ(line, c.line);
    // Every blank becomes the UTF-8 no-break space C2 A0, so the line has no ASCII space.
    EXPECT_EQ(line.find(' '), std::string::npos);
    EXPECT_EQ(PathFromSourceLine(line), c.path);
    // The plug-in takes the whole line as its one source token.
    Project q = MakeProject(2, 0);
    EXPECT_EQ(PluginRead(BaseFileText(q, EaseRow{}, line)).source, line);
  }
  // A line written on Windows: the byte A0 alone is the blank, E9 the letter é.
  EXPECT_EQ(PathFromSourceLine("C:\\Line\xA0"
                               "Arrays\\Caf\xE9.LLA"),
            "C:\\Line Arrays\\Café.LLA");

  ScratchDir dir;
  Project p = MakeProject(4, 0);
  EngineState e = Solved(p);
  // Slot 1 writes a base and a tail file, and both must give back the first case's path.
  ASSERT_TRUE(FasEase(p, e, cases[0].tag, "/opt/orq/", 1, EaseRow{}, dir.folder()).ok());
  for (const char *name : {"HXQ-S1.Datt", "HXQ=S1.Datt"}) {
    const Result<std::string> path = ReadSourceLine(dir.file(name));
    ASSERT_TRUE(path.ok()) << path.message();
    EXPECT_EQ(*path, cases[0].path) << name;
  }
  // Slot 2 was never written, so its file is absent and the read fails.
  EXPECT_FALSE(ReadSourceLine(dir.file("HXQ-S2.Datt")).ok());
}

TEST(EaseDataFiles, EqvCarriesTheEqualiserAndTheBaseHighPass) {
  // First-order high-pass in dB at band j for a cut-off at band m: 20·log10(1/√(1+(F[j]/F[m])²)).
  // At j = m it is -3.0103.
  auto rolloff = [](int m, int j) {
    return 20 * std::log10(1 / std::sqrt(1 + std::pow(Frequences[static_cast<std::size_t>(j)] /
                                                          Frequences[static_cast<std::size_t>(m)],
                                                      2)));
  };
  auto eqv = [](const std::string &text) {
    const std::vector<std::string> s = Section(FileLines(text), "Eqv");
    std::vector<double> values;
    if (s.size() != 1)
      return values;
    const kestrune::PartData read = PluginRead(text);
    std::string rest = s[0];
    for (std::size_t i = 0; i < 22; ++i) {
      // Items end in a blank and may start with one (" 0 ", "-12.5 "), so the search for the next
      // blank starts after the first character.
      const std::string item = rest.substr(0, rest.find(' ', 1) + 1);
      double v = 0;
      EXPECT_TRUE(ParseDecimal(TrimBlanks(item), v)) << item;
      EXPECT_EQ(read.eqv[i], static_cast<float>(v)) << "Eqv position " << i + 1 << " as read";
      values.push_back(v);
      rest.erase(0, item.size());
    }
    // Exactly 22 items, for bands 1 to 22; band 0 has no position.
    EXPECT_TRUE(rest.empty()) << "22 items and nothing else: " << rest;
    return values;
  };

  Project p = MakeProject(8, 2);
  p.NiveauRef = 100;
  p.Egaliseur[0] = 99; // band 0 (80 Hz) has no position in the files
  for (int i = 1; i < kBandCount; ++i)
    p.Egaliseur[static_cast<std::size_t>(i)] = static_cast<float>(i) * 0.5f;
  // J is a 0-based band, while cutOff counts from 1, so cutOff J + 1 selects band J and 0 means no
  // cut-off.
  const int J = 11; // 1000 Hz

  struct Case {
    const char *what;
    bool highPass;
    int cutOff;
    bool withRolloff;
  };
  for (const Case &c : {Case{"high-pass off", false, J + 1, false}, Case{"cut-off None", true, 0, false},
                        Case{"cut-off 1000 Hz", true, J + 1, true}}) {
    SCOPED_TRACE(c.what);
    const EaseRow row{"0", true, c.highPass, c.cutOff};
    const std::vector<double> base = eqv(BaseFileText(p, row, "src"));
    const std::vector<double> tail = eqv(TailFileText(p, row, "src"));
    ASSERT_EQ(base.size(), 22u);
    ASSERT_EQ(tail.size(), 22u);
    for (int m = 1; m <= 22; ++m) {
      const double eq = p.Egaliseur[static_cast<std::size_t>(m)];
      // Only the base gets the high-pass roll-off; the tail carries the bare equaliser.
      EXPECT_NEAR(base[static_cast<std::size_t>(m - 1)], eq + (c.withRolloff ? rolloff(m, J) : 0), 1e-5) << m;
      EXPECT_EQ(tail[static_cast<std::size_t>(m - 1)], eq) << m;
    }
    // Band J itself lies exactly 3.0103 dB below its equaliser value.
    if (c.withRolloff)
      EXPECT_NEAR(base[J - 1], p.Egaliseur[J] - 3.0103, 1e-4);
  }

  // Without a reference level the equaliser holds another project's values: the files carry
  // none of them, the base still its high-pass.
  p.NiveauRef.reset();
  const std::string baseText = BaseFileText(p, EaseRow{"0", true, true, J + 1}, "src");
  const std::vector<double> base = eqv(baseText);
  const std::vector<double> tail = eqv(TailFileText(p, EaseRow{"0", true, true, J + 1}, "src"));
  ASSERT_EQ(base.size(), 22u);
  ASSERT_EQ(tail.size(), 22u);
  for (int m = 1; m <= 22; ++m) {
    // With NiveauRef reset, the base carries only the roll-off and the tail carries zeros.
    EXPECT_NEAR(base[static_cast<std::size_t>(m - 1)], rolloff(m, J), 1e-5) << m;
    EXPECT_EQ(tail[static_cast<std::size_t>(m - 1)], 0) << m;
  }
  EXPECT_NE(Section(FileLines(baseText), "Eqv")[0].find("-3.0103 "), std::string::npos);

  // The equaliser switch off: no Eqv section at all.
  for (const std::string &text : {BaseFileText(p, EaseRow{"0", false, true, J + 1}, "src"),
                                  TailFileText(p, EaseRow{"0", false, true, J + 1}, "src")})
    EXPECT_EQ(text.find(std::string(17, '_') + "Eqv"), std::string::npos);
}

TEST(EaseDataFiles, GainTextLowersBothLevelsOfEachPart) {
  struct Case {
    const char *text;
    double gain;
  };
  // GainValue reads a leading number: "-3,5" stops at the comma (-3), "-2e" keeps -2, leading
  // blanks are skipped, and text that is not a number, or overflows as "1e999" does, gives 0.
  for (const Case &c : {Case{"-3.5", -3.5}, Case{"", 0}, Case{"abc", 0}, Case{"-3,5", -3}, Case{"  -12", -12},
                        Case{"-.5", -0.5}, Case{"-", 0}, Case{"-2e1", -20}, Case{"-2e", -2}, Case{"1e999", 0}})
    EXPECT_EQ(GainValue(c.text), c.gain) << '"' << c.text << '"';

  Project p = MakeProject(8, 3);
  p.GainQueue = -6;
  const EaseRow row{"-3.5", false, false, 0};
  const std::vector<std::string> base = Section(FileLines(BaseFileText(p, row, "src")), "Lev");
  const std::vector<std::string> tail = Section(FileLines(TailFileText(p, row, "src")), "Lev");
  const Modele &m = p.ModelePrincipal;
  const Modele &q = p.ModeleQueue;
  // The split band is the first band not below the crossover: 1600 Hz (13) for QA100's 1500 Hz
  // and for QA600's 1300 Hz, whose stamped band (12, the nearest) stays in the model.
  ASSERT_EQ(q.BandDiv, 12);
  // The Lev section holds the LF level, the HF level and the split band, both levels lowered by
  // the row's gain.
  EXPECT_EQ(base, (std::vector<std::string>{LineNumber(m.SplLF - 3.5), LineNumber(m.SplHF - 3.5), "13"}));
  // A tail gain is the tail's level relative to the main elements': the main model's levels with
  // the gain added; without one the tail model's own levels and split.
  EXPECT_EQ(tail, (std::vector<std::string>{LineNumber(m.SplLF - 6 - 3.5), LineNumber(m.SplHF - 6 - 3.5), "13"}));
  // 114 − 3.5 = 110.5.
  EXPECT_EQ(base[0], "110.5"); // QA100: 114 dB below the crossover
  p.GainQueue = 0;
  EXPECT_EQ(Section(FileLines(TailFileText(p, row, "src")), "Lev"),
            (std::vector<std::string>{LineNumber(q.SplLF - 3.5), LineNumber(q.SplHF - 3.5), "13"}));
}

TEST(EaseDataFiles, NumberForms) {
  struct Case {
    double v;
    const char *line;
    const char *item;
  };
  // LineNumber drops the leading zero and prints -0 as "0". RowItem adds a leading blank unless
  // the value is negative, and always a trailing one.
  for (const Case &c : {Case{999, "999", " 999 "}, Case{0, "0", " 0 "}, Case{-0.0, "0", " 0 "},
                        Case{0.25, ".25", " .25 "}, Case{-12.5, "-12.5", "-12.5 "}, Case{1e20, "1E+20", " 1E+20 "}}) {
    EXPECT_EQ(LineNumber(c.v), c.line);
    EXPECT_EQ(RowItem(c.v), c.item);
  }
  EXPECT_EQ(LineNumber(0.1f), ".1");
  // A float third is written with seven significant digits.
  EXPECT_EQ(RowItem(-1.0f / 3), "-.3333333 ");
}

// Under a locale whose decimal separator is a comma the files still use ".".
TEST(EaseDataFiles, NumbersUseThePointUnderACommaLocale) {
  // Copied because the pointer setlocale returns can be overwritten by the next setlocale call.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char *name = "de_DE.UTF-8";
  if (std::setlocale(LC_ALL, name) == nullptr) {
    ::setenv("LOCPATH", ORQ_TEST_LOCALES, 1);
    if (std::setlocale(LC_ALL, name) == nullptr) {
      ::unsetenv("LOCPATH");
      GTEST_SKIP() << "no locale with a decimal comma: de_DE.UTF-8 is neither installed nor made by the build in "
                   << ORQ_TEST_LOCALES;
    }
  }
  std::locale::global(std::locale(name));
  // Guards against a locale that loaded but does not use a comma, which would make the test prove
  // nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");

  Project p = MakeProject(5, 2);
  EngineState e = Solved(p);
  for (std::size_t i = 0; i < p.ModelePrincipal.Polar.size(); ++i)
    p.ModelePrincipal.Polar[i] = i % 3 == 0 ? 0.0f : -static_cast<float>(i % 73) / 8;
  p.NiveauRef = 90;
  p.Egaliseur.fill(1.25f);
  const std::string base = BaseFileText(p, EaseRow{"-2.5", true, true, 12}, "src");
  const std::string tail = TailFileText(p, EaseRow{"-2.5", true, true, 12}, "src");
  const std::string outline = OutlineFileText(p, e, "src");

  // The C++ and C locales are restored before the checks, so the parsing below runs in the
  // previous locale.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, previous.c_str());
  ::unsetenv("LOCPATH");

  for (const std::string *text : {&base, &tail, &outline})
    EXPECT_EQ(text->find(','), std::string::npos) << *text;
  const kestrune::PartData read = PluginRead(base);
  EXPECT_EQ(read.elemHeight, static_cast<float>(p.ModelePrincipal.HFront / 100));
  EXPECT_EQ(read.levelA, static_cast<float>(p.ModelePrincipal.SplLF - 2.5));

  // Every Spl row: 73 values and "999"; zero as " 0 "; read back as written.
  const std::vector<std::string> spl = Section(FileLines(base), "Spl");
  ASSERT_EQ(spl.size(), 22u);
  for (std::size_t r = 0; r < 22; ++r) {
    // Each Spl row starts with the zero of its first value and ends with the 999 terminator at
    // index 73.
    EXPECT_EQ(spl[r].substr(0, 3), " 0 ");
    EXPECT_EQ(spl[r].substr(spl[r].size() - 4), " 999");
    for (std::size_t m = 0; m < 73; ++m)
      EXPECT_EQ(read.plr[r][m], p.ModelePrincipal.Polar[r * 73 + m]) << r << ", " << m;
    EXPECT_EQ(read.plr[r][73], 999.0f);
  }
}

TEST(EaseDataFiles, OutlineOfAStraightArrayWithTheTopAngleKept) {
  Project p = MakeProject(6, 0);
  for (Element &el : p.Batterie)
    el.Splay = 0;
  p.ModelePrincipal.HBack = p.ModelePrincipal.HFront;
  // A non-zero top angle that the outline must ignore and yet leave on the project.
  p.AngleDepart = 12.5;
  EngineState e = Solved(p);
  const auto solved = p.Batterie;
  const Modele &m = p.ModelePrincipal;

  const std::vector<std::string> lines = FileLines(OutlineFileText(p, e, "src"));
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "src");
  auto value = [&](int i) {
    double v = 0;
    EXPECT_TRUE(ParseDecimal(lines[static_cast<std::size_t>(i)], v)) << lines[static_cast<std::size_t>(i)];
    return v;
  };
  EXPECT_EQ(lines[1], LineNumber(m.Width / 100));
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(lines[3], "0");
  EXPECT_EQ(lines[4], LineNumber(m.Depth / 100));
  EXPECT_EQ(lines[5], "0");
  EXPECT_EQ(static_cast<float>(value(6)), static_cast<float>(value(4)));
  // Six flat elements reach 6·HFront below the top, scaled by 1/100.
  EXPECT_NEAR(value(7), -6 * m.HFront / 100, 1e-5);
  EXPECT_EQ(lines[8], "0"); // the outline is taken with the top element vertical
  EXPECT_NEAR(value(9), -6 * m.HFront / 100, 1e-6);
  EXPECT_EQ(lines[10], "999");
  std::string zeros;
  for (int k = 0; k < 73; ++k)
    zeros += " 0  ";
  // Outline items are written as " 0  ", with two trailing blanks, 73 of them before 999.
  EXPECT_EQ(lines[11], zeros + "999");
  EXPECT_EQ(p.AngleDepart, 12.5);
  EXPECT_EQ(p.Batterie, solved);

  // A write that fails leaves the array as solved as well.
  ScratchDir dir;
  // The folder does not exist, so the write fails and the error names the slot-0 file.
  const Status s = FasEase(p, e, "", "/opt/orq", 0, EaseRow{}, dir.file("missing"));
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("HXQ-S0.Datt"), std::string::npos) << s.message();
  EXPECT_EQ(p.Batterie, solved);
  EXPECT_EQ(p.AngleDepart, 12.5);
}

TEST(EaseDataFiles, FasEaseWritesTheSlotsFiles) {
  ScratchDir dir;
  Project p = MakeProject(8, 0);
  EngineState e = Solved(p);
  const EaseRow row{"-1", true, true, 0};
  // Slot 15 is written with the hex digit F in its file names.
  ASSERT_TRUE(FasEase(p, e, "/p/a.LLA", "/opt/orq", 15, row, dir.folder()).ok());
  ASSERT_TRUE(FasEase(p, e, "/p/a.LLA", "/opt/orq", 0, row, dir.folder()).ok());
  // Both files end with one key of the pair, in a section of their own.
  std::string base = BaseFileText(p, row, "/p/a.LLA");
  std::string tail = TailFileText(p, row, "/p/a.LLA");
  const std::size_t baseSize = base.size();
  // SealPair appends the same key to both texts; the part after the unsealed base size is that
  // key.
  SealPair(base, tail);
  EXPECT_EQ(dir.read("HXQ-SF.Datt"), base);
  EXPECT_EQ(dir.read("HXQ=SF.Datt"), tail);
  const std::string key = base.substr(baseSize);
  // The key is the 17 underscores, "Pair" and CR LF, then 16 characters and CR LF.
  EXPECT_EQ(key.size(), 17 + 4 + 2 + 16 + 2u) << key;
  EXPECT_EQ(key.rfind("_________________Pair\r\n", 0), 0u) << key;
  EXPECT_EQ(tail.substr(tail.size() - key.size()), key);
  // Another array, another key.
  Project other = MakeProject(9, 0);
  std::string otherBase = BaseFileText(other, row, "/p/a.LLA");
  std::string otherTail = TailFileText(other, row, "/p/a.LLA");
  const std::size_t otherSize = otherBase.size();
  SealPair(otherBase, otherTail);
  EXPECT_NE(otherBase.substr(otherSize), key);
  // Slot 0 holds the outline, not a part pair.
  EXPECT_EQ(dir.read("HXQ-S0.Datt"), OutlineFileText(p, e, "/p/a.LLA"));
  std::size_t count = 0;
  for (const auto &entry : std::filesystem::directory_iterator(dir.folder()))
    count += entry.is_regular_file() ? 1 : 0;
  // Three files in all: the pair for slot 15 and the outline for slot 0.
  EXPECT_EQ(count, 3u);
  // Slots outside 0 to 15 are refused.
  for (int bad : {-1, 16}) {
    const Status s = FasEase(p, e, "", "/opt/orq", bad, row, dir.folder());
    EXPECT_FALSE(s.ok()) << bad;
  }
  // An empty folder is refused as well.
  EXPECT_FALSE(FasEase(p, e, "", "/opt/orq", 1, row, "").ok());
}

} // namespace
} // namespace orq::testing
