/*
 * Tests for the fixed-size binary model record and the files that hold it. EncodeModele and
 * DecodeModele map a Modele to kModelFileSize bytes at the modeloffset positions and back.
 * StampModelRecord fills the signature, version text, band index and hole positions.
 * ModeleProblems and CheckModelFileName refuse bad values and names. The ModelFiles fixture saves
 * into a scratch folder. LoadModelFile and InModeleM read records back, settle the tail and show
 * problems through ScriptedDialogs, while loadModel returns the same message without showing it.
 */
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "engine/modelfile.h"
#include "test_model_support.h"

using namespace orq;
using orq::testing::ScratchDir;

namespace {

// Reads a value straight from the encoded bytes, so field placement is checked independently of
// DecodeModele.
template <class T> T readLE(const std::string &bytes, std::size_t offset) {
  T v{};
  std::memcpy(&v, bytes.data() + offset, sizeof(T)); // the build machines are little-endian
  return v;
}

// Each field gets a distinct value, mostly halves and quarters that are exact in float and double,
// so a wrong offset or width shows as a mismatch. Polar[i] is i/2, so entry 1606 reads back as
// 803.
Modele sentinelModel() {
  Modele m;
  m.Signature = {0xFF, 0xFE};
  SetFirmName(m, "Brand");
  m.Version.fill(0x56);
  SetFixedText(m.Name, "NAME");
  for (std::size_t i = 0; i < m.Polar.size(); ++i)
    m.Polar[i] = static_cast<float>(i) * 0.5f;
  m.HFront = 1.25;
  m.HBack = 2.25;
  m.Width = 3.5f;
  m.Depth = 4.5f;
  m.Piston = 5.25;
  m.Weight = 6.5f;
  m.YCG = 7.5f;
  m.YoBB = 8.5f;
  m.ZoBB = 9.5f;
  m.StepBB = 10.5f;
  m.StepList[0] = 11.5f;
  m.StepList[50] = 12.5f;
  m.HolePos[0] = 13.5f;
  m.HolePos[50] = 14.5f;
  m.LSkip = 15.5f;
  m.NSkip = -2;
  m.NBB = 60;
  m.StepAS = 16.5f;
  m.MaxAS = 17;
  m.SplLF = 18.25;
  m.SplHF = 19.25;
  m.FDiv = 20.25;
  m.BandDiv = 21;
  m.SplBand[0] = 22.5f;
  m.SplBand[22] = 23.5f;
  SetFixedText(m.PlrFile, "P.PLR");
  SetFixedText(m.TailName, "TAIL");
  m.TailAngle = 24.5f;
  m.Type = 7;
  m.Sagitta = 25.5f;
  m.ZTop = 26.5f;
  m.WeightBB = 27.5f;
  m.YfBB = 28.5f;
  m.Reserve = {1, 2, 3, 4, 5, 6, 7};
  return m;
}

} // namespace

TEST(ModelRecord, EveryFieldSitsAtItsOffset) {
  const Modele m = sentinelModel();
  const std::string b = EncodeModele(m);
  ASSERT_EQ(b.size(), kModelFileSize);
  namespace o = modeloffset;
  EXPECT_EQ(b.substr(o::Signature, 2), "\xFF\xFE");
  // The firm name is stored as two-byte units, so each letter is followed by a zero byte. The
  // bytes after the five units are blanks.
  EXPECT_EQ(b.substr(o::FirmName, 6), std::string("B\0r\0a", 5) + std::string(1, '\0'));
  EXPECT_EQ(b.substr(o::FirmName + 10, 2), "  ");
  EXPECT_EQ(b.substr(o::Version, 18), std::string(18, 'V'));
  EXPECT_EQ(b.substr(o::Name, 16), "NAME            ");
  EXPECT_EQ(readLE<float>(b, o::Polar), 0.0f);
  EXPECT_EQ(readLE<float>(b, o::Polar + 4 * 1606), 803.0f);
  EXPECT_EQ(readLE<double>(b, o::HFront), 1.25);
  EXPECT_EQ(readLE<double>(b, o::HBack), 2.25);
  EXPECT_EQ(readLE<float>(b, o::Width), 3.5f);
  EXPECT_EQ(readLE<float>(b, o::Depth), 4.5f);
  EXPECT_EQ(readLE<double>(b, o::Piston), 5.25);
  EXPECT_EQ(readLE<float>(b, o::Weight), 6.5f);
  EXPECT_EQ(readLE<float>(b, o::YCG), 7.5f);
  EXPECT_EQ(readLE<float>(b, o::YoBB), 8.5f);
  EXPECT_EQ(readLE<float>(b, o::ZoBB), 9.5f);
  EXPECT_EQ(readLE<float>(b, o::StepBB), 10.5f);
  EXPECT_EQ(readLE<float>(b, o::StepList), 11.5f);
  // StepList and HolePos hold floats, so index 50 sits 200 bytes after the start, and SplBand[22]
  // sits 88 bytes in.
  EXPECT_EQ(readLE<float>(b, o::StepList + 200), 12.5f);
  EXPECT_EQ(readLE<float>(b, o::HolePos), 13.5f);
  EXPECT_EQ(readLE<float>(b, o::HolePos + 200), 14.5f);
  EXPECT_EQ(readLE<float>(b, o::LSkip), 15.5f);
  EXPECT_EQ(readLE<std::int16_t>(b, o::NSkip), -2);
  EXPECT_EQ(readLE<std::int16_t>(b, o::NBB), 60);
  EXPECT_EQ(readLE<float>(b, o::StepAS), 16.5f);
  EXPECT_EQ(readLE<std::int16_t>(b, o::MaxAS), 17);
  EXPECT_EQ(readLE<double>(b, o::SplLF), 18.25);
  EXPECT_EQ(readLE<double>(b, o::SplHF), 19.25);
  EXPECT_EQ(readLE<double>(b, o::FDiv), 20.25);
  // BandDiv is stored as a double, although it holds a whole number.
  EXPECT_EQ(readLE<double>(b, o::BandDiv), 21.0);
  EXPECT_EQ(readLE<float>(b, o::SplBand), 22.5f);
  EXPECT_EQ(readLE<float>(b, o::SplBand + 88), 23.5f);
  EXPECT_EQ(b.substr(o::PlrFile, 16), "P.PLR           ");
  EXPECT_EQ(b.substr(o::TailName, 16), "TAIL            ");
  EXPECT_EQ(readLE<float>(b, o::TailAngle), 24.5f);
  EXPECT_EQ(static_cast<unsigned char>(b[o::Type]), 7);
  EXPECT_EQ(readLE<float>(b, o::Sagitta), 25.5f);
  EXPECT_EQ(readLE<float>(b, o::ZTop), 26.5f);
  EXPECT_EQ(readLE<float>(b, o::WeightBB), 27.5f);
  EXPECT_EQ(readLE<float>(b, o::YfBB), 28.5f);
  // The reserve bytes run to the end of the record.
  EXPECT_EQ(b.substr(o::Reserve), std::string("\1\2\3\4\5\6\7"));

  EXPECT_EQ(DecodeModele(b), m);
}

TEST(ModelRecord, AnyBytesDecodeAndEncodeBackIdentically) {
  // Every byte gets the pattern (i*131+7) mod 256, and HFront's top bytes are forced to a NaN.
  // Decoding and re-encoding must reproduce every byte, the NaN included.
  std::string b(kModelFileSize, '\0');
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] = static_cast<char>((i * 131 + 7) & 0xFF);
  b[modeloffset::HFront + 6] = '\xF8'; // make HFront a NaN
  b[modeloffset::HFront + 7] = '\x7F';
  EXPECT_EQ(EncodeModele(DecodeModele(b)), b);
}

TEST(ModelRecord, ShortInputLeavesTheRestZeroAndExtraBytesAreIgnored) {
  const std::string full = EncodeModele(sentinelModel());
  // Cutting the input at TailName keeps the earlier fields and zeroes TailName and everything
  // after it. Bytes past the record size are ignored.
  const Modele shortRec = DecodeModele(full.substr(0, modeloffset::TailName));
  EXPECT_EQ(shortRec.HFront, 1.25);
  EXPECT_EQ(shortRec.TailName, (std::array<std::uint8_t, 16>{}));
  EXPECT_EQ(shortRec.YfBB, 0.0f);
  EXPECT_EQ(DecodeModele(full + "extra"), sentinelModel());
}

TEST(ModelText, FixedFieldsCutAtCharacterBoundariesAndReadOldCodePage) {
  Modele m;
  // "Lautsprecher-Gr" is 15 bytes, so the 16-byte field would cut the two-byte ö. The character is
  // dropped, a blank pads the field, and ModeleName trims that blank.
  SetFixedText(m.Name, "Lautsprecher-Gr\xC3\xB6\xC3\x9F"
                       "e");                        // 17 characters, 19 bytes
  EXPECT_EQ(FixedText(m.Name), "Lautsprecher-Gr "); // the split "ö" is not kept
  EXPECT_EQ(ModeleName(m), "Lautsprecher-Gr");

  std::array<std::uint8_t, 16> cp1252{};
  const char raw[] = "Gr\xF6\xDF"
                     "e";
  std::memcpy(cp1252.data(), raw, 5);
  EXPECT_EQ(CleanFixedText(cp1252), "Gr\xC3\xB6\xC3\x9F"
                                    "e");

  // Ä takes one unit and the last character two, so the name is 11 units followed by blanks. A
  // 45-character name is cut to 40.
  SetFirmName(m, "\xC3\x84"
                 "coustic \xF0\x9F\x94\x8A"); // Ä and a character outside the basic plane
  EXPECT_EQ(m.FirmName[0], 0xC4);
  EXPECT_EQ(m.FirmName[1], 0x00);
  EXPECT_EQ(m.FirmName[22], 0x20); // blank padding after 11 code units
  EXPECT_EQ(FirmNameText(m), "\xC3\x84"
                             "coustic \xF0\x9F\x94\x8A");
  SetFirmName(m, std::string(45, 'x'));
  EXPECT_EQ(FirmNameText(m), std::string(40, 'x'));
}

TEST(ModelStamp, SignatureVersionBandsAndHoles) {
  // With first hole 1 and step 2, index 2 is at 5. The step to index 3 is LSkip 5, giving 10, so
  // index 50 is 1 + 49*2 + 5. With BandDiv 11, bands below it take SplLF and the rest take SplHF.
  Modele m;
  m.FDiv = 1000;
  m.SplLF = 120;
  m.SplHF = 110;
  m.StepBB = 2;
  m.LSkip = 5;
  m.NSkip = 3;
  m.NBB = 60;
  m.HolePos[0] = 1;
  StampModelRecord(m, "05-17-2024");
  EXPECT_EQ(m.Signature, (std::array<std::uint8_t, 2>{0xFF, 0xFE}));
  const char *v = " v. 16 cr";
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(m.Version[2 * i], static_cast<std::uint8_t>(v[i]));
    EXPECT_EQ(m.Version[2 * i + 1], 0);
  }
  EXPECT_EQ(m.BandDiv, 11);
  EXPECT_EQ(m.SplBand[10], 120.0f);
  EXPECT_EQ(m.SplBand[11], 110.0f);
  EXPECT_EQ(m.HolePos[2], 5.0f);
  EXPECT_EQ(m.HolePos[3], 10.0f); // the long step after hole NSkip
  EXPECT_EQ(m.HolePos[50], 1 + 49 * 2 + 5.0f);

  EXPECT_EQ(VersionStampText(7, "05-17-2024"), " v. 7 cr.");
}

TEST(ModelStamp, BandIndexOfTheCrossover) {
  struct Row {
    double fdiv;
    double before;
    double bandDiv;
  };
  // 1000 gives band 11, 1300 and 1400 give 12, 1500 gives 13, and 80 gives 0. Zero, negative and
  // infinite FDiv leave the stored BandDiv.
  const Row rows[] = {{1000, 0, 11}, {1500, 0, 13}, {1400, 0, 12}, {1300, 0, 12},
                      {80, 5, 0},    {0, 7, 7},     {-200, 7, 7},  {std::numeric_limits<double>::infinity(), 7, 7}};
  for (const Row &r : rows) {
    Modele m;
    m.FDiv = r.fdiv;
    m.BandDiv = r.before;
    StampModelRecord(m, "01-01-2024");
    EXPECT_EQ(m.BandDiv, r.bandDiv) << r.fdiv;
  }
}

TEST(ModelStamp, HoleCountsOutsideTheTableStayAsStored) {
  // NBB is never rewritten. A positive count fills index 50 with 50 steps of 1, since NSkip 32767
  // adds no long step. Otherwise the entry stays zero.
  for (const std::int16_t nbb : {std::int16_t{-5}, std::int16_t{0}, std::int16_t{32767}}) {
    Modele m;
    m.NBB = nbb;
    m.NSkip = 32767;
    m.StepBB = 1;
    StampModelRecord(m, "01-01-2024");
    EXPECT_EQ(m.NBB, nbb);
    EXPECT_EQ(m.HolePos[50], nbb > 0 ? 50.0f : 0.0f);
  }
}

TEST(ModelProblems, NamesNonFiniteFieldsAndUnknownShapes) {
  Modele m;
  // Arrays are named with their index and Type with its value, in field order.
  EXPECT_TRUE(ModeleProblems(m).empty());
  m.Polar[12] = std::numeric_limits<float>::quiet_NaN();
  m.HFront = std::numeric_limits<double>::infinity();
  m.Type = 25;
  const auto p = ModeleProblems(m);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0], "Polar(12)");
  EXPECT_EQ(p[1], "HFront");
  EXPECT_EQ(p[2], "Type 25");
}

TEST(ModelFileName, RefusesNamesThatLeaveTheFolder) {
  // Blank names, separators, ".." anywhere and characters reserved in Windows file names are
  // refused. Spaces, single dots and non-ASCII letters pass.
  for (const char *bad :
       {"", "   ", "../evil", "a/b", "a\\b", "..", "x..y", "a:b", "a*b", "a?b", "a\"b", "a|b", "a<b", "tab\there"})
    EXPECT_FALSE(CheckModelFileName(bad).ok()) << bad;
  for (const char *good : {"QA100", "My model 2", "v1.5",
                           "Gr\xC3\xB6\xC3\x9F"
                           "e"})
    EXPECT_TRUE(CheckModelFileName(good).ok()) << good;
}

class ModelFiles : public ::testing::Test {
protected:
  ScratchDir dir;
  Project p;
  Folders f;
  ScriptedDialogs dialogs;

  void SetUp() override { f.ViaExe = dir.folder(); }

  // NBB 3 and FDiv 1400 keep stamping in range; FDiv 1400 gives BandDiv 12 after a save.
  Modele model(const std::string &name, const std::string &tail = "None") {
    Modele m = sentinelModel();
    SetFixedText(m.Name, name);
    SetFixedText(m.TailName, tail);
    m.NBB = 3;
    m.FDiv = 1400;
    return m;
  }
  void save(Modele m) { ASSERT_TRUE(SaveModelFile(m, f.ViaExe, "01-02-2024").ok()); }
};

TEST_F(ModelFiles, SaveWritesTheWholeFileAnewAndRefusesBadNames) {
  // Existing longer file: afterwards it is exactly one record, so saving truncates.
  dir.write("Big.lspk", std::string(9000, 'x'));
  Modele m = model("Big");
  ASSERT_TRUE(SaveModelFile(m, f.ViaExe, "01-02-2024").ok());
  EXPECT_EQ(dir.read("Big.lspk"), EncodeModele(m));
  EXPECT_EQ(m.BandDiv, 12); // stamped before the write

  Modele evil = model("../evil");
  const Status s = SaveModelFile(evil, f.ViaExe);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find(".."), std::string::npos);
  // Nothing may appear two folders up, where "../evil" would land.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.folder()).parent_path().parent_path() / "evil.lspk"));
}

TEST_F(ModelFiles, SaveKeepsAReadOnlyFileAsItWas) {
  dir.write("Locked.lspk", "old");
  std::filesystem::permissions(dir.file("Locked.lspk"), std::filesystem::perms::owner_read);
  Modele m = model("Locked");
  EXPECT_FALSE(SaveModelFile(m, f.ViaExe).ok());
  EXPECT_EQ(dir.read("Locked.lspk"), "old");
}

TEST_F(ModelFiles, SavedModelLoadsBackAsStampedUnderTheRequestedName) {
  Modele saved = model("QA9", "Tail9");
  StampModelRecord(saved, "01-02-2024");
  save(saved);
  save(model("Tail9", "QA9"));
  Modele loaded;
  // The name matches in another letter case, and the loaded record takes the requested name. The
  // tail named in the record fills ModeleQueue with its own tail name reset to None.
  const ModelLoadResult r = LoadModelFile("qa9", loaded, true, p, f, dialogs); // another case than the file's
  ASSERT_TRUE(r.loaded);
  EXPECT_EQ(ModeleName(loaded), "qa9");
  Modele expected = saved;
  SetFixedText(expected.Name, "qa9");
  EXPECT_EQ(loaded, expected);
  EXPECT_TRUE(r.tailSettled);
  EXPECT_TRUE(r.tailShown);
  EXPECT_EQ(r.tailCaption, "Tail9");
  EXPECT_EQ(ModeleName(p.ModeleQueue), "Tail9");
  EXPECT_EQ(ModeleTailName(p.ModeleQueue), "None"); // a tail has no tail of its own
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ModelFiles, MissingFileChangesNothingAndSaysNothing) {
  Modele rec = model("Current");
  const Modele before = rec;
  // Unknown, escaping and empty names all fail without touching the record or showing anything.
  for (const char *name : {"Nothing", "../Current", ""}) {
    const ModelLoadResult r = LoadModelFile(name, rec, true, p, f, dialogs);
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(rec, before);
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ModelFiles, ShortFileWithZeroTailNameHasNoTail) {
  // A zeroed tail name means no tail. ModeleQueue is only renamed None, and fields past the cut,
  // such as TailAngle, become zero.
  dir.write("Short.lspk", EncodeModele(model("Short")).substr(0, modeloffset::TailName));
  SetFixedText(p.ModeleQueue.Name, "Old");
  p.ModeleQueue.HFront = 42;
  Modele rec;
  rec.TailAngle = 3;
  const ModelLoadResult r = LoadModelFile("Short", rec, true, p, f, dialogs);
  ASSERT_TRUE(r.loaded);
  EXPECT_FALSE(r.tailShown);
  EXPECT_EQ(rec.TailAngle, 0.0f);
  EXPECT_EQ(rec.YfBB, 0.0f);
  EXPECT_EQ(ModeleName(p.ModeleQueue), "None");
  EXPECT_EQ(p.ModeleQueue.HFront, 42); // only the name says there is no tail
}

TEST_F(ModelFiles, MissingTailLeavesAnEmptyTailUnderItsNameAndSaysWhy) {
  // With the tail file gone, ModeleQueue becomes an empty record under the tail name, NbQueue is
  // kept, and one message names the missing path.
  save(model("Main", "Gone"));
  p.ModeleQueue = model("Previous");
  p.NbQueue = 2;
  const ModelLoadResult r = LoadModelFile("Main", p.ModelePrincipal, true, p, f, dialogs);
  ASSERT_TRUE(r.loaded);
  EXPECT_TRUE(r.tailShown);
  EXPECT_EQ(r.tailCaption, "Gone");
  Modele expected;
  SetFixedText(expected.Name, "Gone");
  EXPECT_EQ(p.ModeleQueue, expected);
  EXPECT_EQ(p.NbQueue, 2);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.lastMessage().find(dir.file("Gone.lspk")), std::string::npos);
  EXPECT_NE(dialogs.lastMessage().find("no level"), std::string::npos);
}

TEST_F(ModelFiles, WithoutTailTheRecordsTailBecomesNone) {
  save(model("Solo", "Other"));
  SetFixedText(p.ModeleQueue.Name, "Keep");
  // InModeleM leaves ModeleQueue alone and sets the main record's tail name to None.
  const ModelLoadResult r = InModeleM("Solo", p, f, dialogs);
  ASSERT_TRUE(r.loaded);
  EXPECT_FALSE(r.tailSettled);
  EXPECT_EQ(ModeleTailName(p.ModelePrincipal), "None");
  EXPECT_EQ(ModeleName(p.ModeleQueue), "Keep");
}

TEST_F(ModelFiles, ImpossibleValuesAreRefusedWithAMessage) {
  // Stamping first leaves only the NaN width and Type 200 wrong, and the single message names
  // both.
  Modele bad = model("Bad");
  StampModelRecord(bad, "01-01-2024");
  bad.Width = std::numeric_limits<float>::quiet_NaN();
  bad.Type = 200;
  dir.write("Bad.lspk", EncodeModele(bad));
  Modele rec = model("Current");
  const Modele before = rec;
  EXPECT_FALSE(LoadModelFile("Bad", rec, true, p, f, dialogs).loaded);
  EXPECT_EQ(rec, before);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.lastMessage().find("Width"), std::string::npos);
  EXPECT_NE(dialogs.lastMessage().find("Type 200"), std::string::npos);
}

TEST_F(ModelFiles, UnusualCountsLoadAndSaveToTheSameBytes) {
  // Saving stamps again with the same date, so the bytes match only if restamping leaves a stamped
  // record unchanged.
  Modele odd = model("Odd");
  odd.NBB = 60;
  odd.NSkip = -7;
  odd.Reserve = {9, 8, 7, 6, 5, 4, 3};
  StampModelRecord(odd, "01-02-2024");
  const std::string bytes = EncodeModele(odd);
  dir.write("Odd.lspk", bytes);
  ASSERT_TRUE(InModeleM("Odd", p, f, dialogs).loaded);
  ASSERT_TRUE(SaveModelFile(p.ModelePrincipal, f.ViaExe, "01-02-2024").ok());
  EXPECT_EQ(dir.read("Odd.lspk"), bytes);
}

TEST_F(ModelFiles, LoadingReturnsItsMessageAndTheCommandShowsIt) {
  Modele bad = model("Bad");
  bad.Depth = std::numeric_limits<float>::infinity();
  dir.write("Bad.lspk", EncodeModele(bad));
  save(model("Main", "Gone"));
  struct Case {
    const char *name;
    bool loaded;
    const char *inMessage; // empty: no message
  };
  // loadModel must return exactly the text LoadModelFile then shows once with an exclamation icon,
  // or nothing when there is no message.
  for (const Case &k : {Case{"Bad", false, "Depth"}, Case{"Main", true, "Gone.lspk"}, Case{"Nothing", false, ""}}) {
    SCOPED_TRACE(k.name);
    Modele rec;
    const ModelLoadResult r = loadModel(k.name, rec, true, p, f);
    EXPECT_EQ(r.loaded, k.loaded);
    if (*k.inMessage == 0)
      EXPECT_EQ(r.message, "");
    else
      EXPECT_NE(r.message.find(k.inMessage), std::string::npos) << r.message;

    ScriptedDialogs shown;
    Modele again;
    LoadModelFile(k.name, again, true, p, f, shown);
    ASSERT_EQ(shown.messages.size(), *k.inMessage == 0 ? 0u : 1u);
    if (!shown.messages.empty()) {
      EXPECT_EQ(shown.messages[0].text, r.message);
      EXPECT_EQ(shown.messages[0].icon, MsgIcon::Exclamation);
    }
  }
}
