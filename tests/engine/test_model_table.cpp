/*
 * Checks ParseModelTable, which reads table text (a factor line, a header line, then one
 * comma-separated row per model) into Modele rows plus a problem text naming where reading
 * stopped. It also checks ReadModelTable and makeModelFiles, which write one model file per row
 * into the program folder, make the last good row the current model, and report bad rows. After a
 * successful read the table is renamed to the done file; when a done file already exists, both
 * files stay as they were. The helpers build one-row tables, so each case varies only the factor,
 * the list column or the name.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "test_model_support.h"

using namespace orq;
using orq::testing::ScratchDir;

namespace {

// The built-in table joined with CR LF, the same text restoreModelTable writes back.
std::string builtInText() { return JoinLinesCrLf(BuiltInModelTable()); }

// Returns nullptr when no row has the name; the callers dereference the result directly.
const Modele *row(const ModelTable &t, const std::string &name) {
  for (const Modele &m : t.rows)
    if (ModeleName(m) == name)
      return &m;
  return nullptr;
}

// A row line whose list column is `list` (empty for none).
std::string rowLine(const std::string &list, const std::string &name = "\"R1\"") {
  // Under factor 1 the seventh field, 19.5, comes back as Weight. The first field after the
  // optional list, 20, becomes NBB, and 125 becomes SplLF, whatever the list holds.
  return name + ", 1, 1, 1, 1, 1, 19.5, 1, 1, 1, 5, " + (list.empty() ? "" : list + ", ") +
         "20, 1, 10, 125, 121, 1300, \"R1.PLR\"\r\n";
}

// A table with one row.
std::string oneRow(const std::string &factor, const std::string &list, const std::string &name = "\"R1\"") {
  // The second line is taken as a header; its text is not checked here.
  return factor + "\r\nheader\r\n" + rowLine(list, name);
}

} // namespace

TEST(ModelTableParse, BuiltInTableGivesTheGoldenValues) {
  const ModelTable t = ParseModelTable(builtInText());
  EXPECT_EQ(t.factor, 2.54f);
  EXPECT_TRUE(t.problem.empty()) << t.problem;
  ASSERT_EQ(t.rows.size(), 6u);
  const char *names[] = {"QA100", "QA200", "QA300", "QA400", "QA500", "QA600"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(ModeleName(t.rows[i]), names[i]);
    EXPECT_EQ(ModelePlrFile(t.rows[i]), std::string(names[i]) + ".PLR");
  }

  Modele qa100 = *row(t, "QA100");
  EXPECT_NEAR(qa100.HFront, 19.05, 1e-6);
  EXPECT_NEAR(qa100.Weight, 8.845, 1e-3);
  EXPECT_EQ(qa100.LSkip, qa100.StepBB); // no list: the long step is the ordinary one
  EXPECT_EQ(qa100.NBB, 15);
  EXPECT_EQ(qa100.MaxAS, 10);

  Modele qa200 = *row(t, "QA200");
  EXPECT_NEAR(qa200.LSkip, 7.4676, 1e-5);
  EXPECT_EQ(qa200.NSkip, 10);
  EXPECT_EQ(qa200.StepList[1], qa200.StepBB);
  EXPECT_EQ(qa200.StepList[2], qa200.StepBB);
  EXPECT_NEAR(qa200.YoBB, -0.9 * 2.54, 1e-5);
  // HolePos and BandDiv are filled in by StampModelRecord, so they are compared only after
  // stamping.
  StampModelRecord(qa200, "01-01-2024");
  EXPECT_NEAR(qa200.HolePos[10] - qa200.HolePos[0], 41.0718, 1e-4);

  EXPECT_NEAR(row(t, "QA300")->Weight, 117.935, 1e-3);
  EXPECT_EQ(row(t, "QA300")->StepAS, 0.5f);
  EXPECT_EQ(row(t, "QA500")->NBB, 0);

  const std::pair<const char *, double> crossovers[] = {{"QA100", 13}, {"QA200", 12}, {"QA300", 12}, {"QA600", 12}};
  for (const auto &[name, band] : crossovers) {
    Modele m = *row(t, name);
    StampModelRecord(m, "01-01-2024");
    EXPECT_EQ(m.BandDiv, band) << name;
  }
}

TEST(ModelTableParse, ListRules) {
  struct Case {
    const char *factor;
    const char *list;
    float lskip;
    int nskip;
    float step1;
    float step3;
  };
  // Under factor 2.54, the list ( 2.94,10) gives LSkip 2.94 × 2.54 = 7.4676 with NSkip 10. A
  // single value goes to StepList[1] scaled by the factor (5 → 12.7), and three values fill
  // StepList with NSkip left at 0.
  const Case cases[] = {
      {"2.54", "( 2.94,10)", 7.4676f, 10, 5 * 2.54f, 0},
      {"2.54", "(5)", 0, 0, 12.7f, 0},    // one value: LSkip left as the zero record has it
      {"2.54", "", 5 * 2.54f, 0, 0, 0},   // no list: LSkip = StepBB
      {"1", "(1, 2, 3)", 0, 0, 1, 3},     // three values: stored, NSkip 0
      {"1", "(2.5, 2.5)", 2.5f, 2, 5, 0}, // NSkip rounds halves to even
  };
  for (const Case &c : cases) {
    const ModelTable t = ParseModelTable(oneRow(c.factor, c.list));
    ASSERT_EQ(t.rows.size(), 1u) << c.list << " " << t.problem;
    const Modele &m = t.rows[0];
    EXPECT_NEAR(m.LSkip, c.lskip, 1e-4) << c.list;
    EXPECT_EQ(m.NSkip, c.nskip) << c.list;
    EXPECT_NEAR(m.StepList[1], c.step1, 1e-4) << c.list;
    EXPECT_NEAR(m.StepList[3], c.step3, 1e-4) << c.list;
    // NBB and SplLF show that the fields after the list still land in place whatever the list's
    // length.
    EXPECT_EQ(m.NBB, 20) << c.list;
    EXPECT_EQ(m.SplLF, 125) << c.list;
  }

  // A 60-value list still parses; StepList[50] holds 50, and NBB still reads 20.
  std::string longList = "(1";
  for (int k = 2; k <= 60; ++k)
    longList += ", " + std::to_string(k);
  longList += ")";
  const ModelTable t = ParseModelTable(oneRow("1", longList));
  ASSERT_EQ(t.rows.size(), 1u);
  EXPECT_EQ(t.rows[0].StepList[50], 50);
  EXPECT_EQ(t.rows[0].NBB, 20);
}

TEST(ModelTableParse, MassNamesAndNumbers) {
  // The same weight field reads 19.5 under factor 1 and about 8.845 under factor 2.54.
  EXPECT_EQ(ParseModelTable(oneRow("1", "")).rows.at(0).Weight, 19.5f);
  EXPECT_NEAR(ParseModelTable(oneRow("2.54", "")).rows.at(0).Weight, 8.845, 1e-3);

  // A 20-character name is cut to its first 16 characters.
  const ModelTable longName = ParseModelTable(oneRow("1", "", "\"ABCDEFGHIJKLMNOPQRST\""));
  EXPECT_EQ(ModeleName(longName.rows.at(0)), "ABCDEFGHIJKLMNOP");

  // An unquoted name is accepted, and words in number fields (x and abc here) read as zero, as
  // HFront and FDiv show.
  const ModelTable words = ParseModelTable("1\r\nh\r\nW1, x, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, abc, P\r\n");
  ASSERT_EQ(words.rows.size(), 1u);
  EXPECT_EQ(words.rows[0].HFront, 0);
  EXPECT_EQ(words.rows[0].FDiv, 0);
}

TEST(ModelTableParse, EndOfRowsAndRowsCutShort) {
  // An empty line (a name shorter than two characters) ends the table quietly.
  const ModelTable stop = ParseModelTable(oneRow("1", "") + "\r\n" + rowLine("", "\"R2\""));
  EXPECT_EQ(stop.rows.size(), 1u);
  EXPECT_TRUE(stop.problem.empty());

  const std::string full = oneRow("1", "");
  // A row cut off after three fields keeps the rows before it, and the problem text names the cut
  // row.
  const ModelTable cut = ParseModelTable(full + "\"R2\", 1, 2, 3\r\n");
  EXPECT_EQ(cut.rows.size(), 1u);
  EXPECT_NE(cut.problem.find("R2"), std::string::npos);

  const ModelTable openList = ParseModelTable(oneRow("1", "(1, 2"));
  EXPECT_EQ(openList.rows.size(), 0u); // the list swallows the row and never closes
  EXPECT_FALSE(openList.problem.empty());

  // An NBB of 99999 makes the row be refused, and the problem text names Nbb.
  const ModelTable huge = ParseModelTable("1\r\nh\r\nBig, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 99999, 1, 1, 1, 1, 1, P\r\n");
  EXPECT_EQ(huge.rows.size(), 0u);
  EXPECT_NE(huge.problem.find("Nbb"), std::string::npos);

  // Factor 1E300 scales values past float range, so the row is refused as too large.
  const ModelTable inf = ParseModelTable(oneRow("1E300", ""));
  EXPECT_EQ(inf.rows.size(), 0u);
  EXPECT_NE(inf.problem.find("too large"), std::string::npos);

  // Empty text, or a factor line with no rows after it, gives no rows.
  EXPECT_TRUE(ParseModelTable("").rows.empty());
  EXPECT_TRUE(ParseModelTable("2.54").rows.empty());
}

class ModelTableRead : public ::testing::Test {
protected:
  ScratchDir dir;
  Project p;
  Folders f;
  ScriptedDialogs dialogs;
  void SetUp() override { f.ViaExe = dir.folder(); }
};

// With no table, "No" ends the program without writing anything. "Yes" writes the built-in table,
// then still ends the program and asks for a rerun.
TEST_F(ModelTableRead, MissingTableOffersTheBuiltInOneAndEndsTheProgram) {
  dialogs.answers = {MsgAnswer::No};
  EXPECT_EQ(ReadModelTable(p, f, dialogs), TableOutcome::EndProgram);
  EXPECT_FALSE(std::filesystem::exists(dir.file(kModelTableFile)));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "File 'LspkHXQ.datt' is absent! Unless you want that it was restored?");
  EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(dialogs.messages[0].title, "ORQ");

  dialogs.answers = {MsgAnswer::Yes};
  EXPECT_EQ(ReadModelTable(p, f, dialogs), TableOutcome::EndProgram);
  EXPECT_EQ(dir.read(kModelTableFile), builtInText());
  EXPECT_EQ(dialogs.lastMessage(), "It is necessary rerun this programm");
  EXPECT_EQ(dialogs.messages.back().icon, MsgIcon::Exclamation);
}

// Each row starts from a zeroed record, so nothing from the current model (polar, tail, type,
// LSkip, firm name) reaches the written files.
TEST_F(ModelTableRead, MakesOneFilePerRowFromZeroRecordsAndRenamesTheTable) {
  dir.write(kModelTableFile, builtInText());
  // The current model must not leak into the table's models.
  p.ModelePrincipal.Polar.fill(-3);
  SetFixedText(p.ModelePrincipal.TailName, "QA100");
  p.ModelePrincipal.Type = 5;
  p.ModelePrincipal.LSkip = 99;
  SetFirmName(p.ModelePrincipal, "Brand");

  EXPECT_EQ(ReadModelTable(p, f, dialogs, "01-01-2024"), TableOutcome::Read);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
  for (const char *name : {"QA100", "QA200", "QA300", "QA400", "QA500", "QA600"}) {
    const std::string bytes = dir.read(std::string(name) + ".lspk");
    ASSERT_EQ(bytes.size(), kModelFileSize) << name;
    const Modele m = DecodeModele(bytes);
    EXPECT_EQ(m.Polar[0], 0.0f) << name;
    EXPECT_EQ(m.TailName, (std::array<std::uint8_t, 16>{})) << name;
    EXPECT_EQ(m.Type, 0) << name;
    EXPECT_EQ(FirmNameText(m), "") << name;
  }
  // QA500 keeps LSkip 0 even though the current model held 99.
  EXPECT_EQ(DecodeModele(dir.read("QA500.lspk")).LSkip, 0.0f);
  EXPECT_EQ(ModeleName(p.ModelePrincipal), "QA600");
  EXPECT_FALSE(std::filesystem::exists(dir.file(kModelTableFile)));
  EXPECT_EQ(dir.read(kModelTableDoneFile), builtInText());
}

// Erasing the LF after each CR leaves CR alone as the line end; the search resumes just past the
// remaining CR.
TEST_F(ModelTableRead, ATableWithCrAloneAsLineEndReadsLikeOneWithCrLf) {
  std::string mac = builtInText();
  for (std::size_t at = mac.find("\r\n"); at != std::string::npos; at = mac.find("\r\n", at + 1))
    mac.erase(at + 1, 1);
  dir.write(kModelTableFile, mac);
  EXPECT_EQ(ReadModelTable(p, f, dialogs, "01-01-2024"), TableOutcome::Read);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastMessage();
  const ModelTable crLf = ParseModelTable(builtInText());
  ASSERT_EQ(crLf.rows.size(), 6u);
  // Stamping with the same date as the read lets the expected bytes match the written file
  // exactly.
  for (Modele m : crLf.rows) {
    StampModelRecord(m, "01-01-2024");
    EXPECT_EQ(dir.read(ModeleName(m) + ".lspk"), EncodeModele(m)) << ModeleName(m);
  }
}

TEST_F(ModelTableRead, KeepsAnEarlierReadTableAndReportsBadRows) {
  dir.write(kModelTableDoneFile, "earlier");
  // The first row's name contains "..", the second row is named R1, and the third row stops after
  // one field.
  dir.write(kModelTableFile, oneRow("1", "", "\"../R1\"") + rowLine("") + "\"R3\", 1\r\n");
  EXPECT_EQ(ReadModelTable(p, f, dialogs, "01-01-2024"), TableOutcome::Read);
  EXPECT_EQ(dir.read(kModelTableDoneFile), "earlier");
  EXPECT_TRUE(std::filesystem::exists(dir.file(kModelTableFile)));
  EXPECT_TRUE(std::filesystem::exists(dir.file("R1.lspk")));
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[0].text.find(".."), std::string::npos);
  EXPECT_NE(dialogs.messages[1].text.find("R3"), std::string::npos);
}

// makeModelFiles returns its messages instead of showing them, and sets missing when there is no
// table to read.
TEST_F(ModelTableRead, MakingTheFilesReturnsItsMessagesInOrder) {
  ModelTableRun run = makeModelFiles(p, f, "01-01-2024");
  EXPECT_TRUE(run.missing);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.file(kModelTableFile)));

  dir.write(kModelTableFile, oneRow("1", "", "\"../R1\"") + rowLine("") + "\"R3\", 1\r\n");
  run = makeModelFiles(p, f, "01-01-2024");
  EXPECT_FALSE(run.missing);
  ASSERT_EQ(run.messages.size(), 2u);
  EXPECT_NE(run.messages[0].find(".."), std::string::npos);
  // rfind from position 0 returning 0 checks that the message starts with this text.
  EXPECT_EQ(run.messages[1].rfind("The model table " + dir.file(kModelTableFile) + " is not read to its end. ", 0), 0u);
  EXPECT_NE(run.messages[1].find("R3"), std::string::npos);
  // R1, the last good row, becomes the current model.
  EXPECT_EQ(ModeleName(p.ModelePrincipal), "R1");
  EXPECT_TRUE(std::filesystem::exists(dir.file(kModelTableDoneFile)));

  ASSERT_TRUE(restoreModelTable(f).ok());
  EXPECT_EQ(dir.read(kModelTableFile), builtInText());
}
