// The interface-text editor's list entries, log line and caption table, without a window.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/compat.h"
#include "mainwindow/core/texteditor.h"

namespace orq {
namespace {

TEST(TextEditor, EntriesKeysAndTheControlsLeftOut) {
  const ControlTexts button{"Command5", 3, "Save", "Saving the project", ""};
  const std::optional<std::string> e = ListEntry(button);
  ASSERT_TRUE(e);
  EXPECT_EQ(KeyOfEntry(*e), "Command5(3)");
  EXPECT_EQ(e->substr(0, 20), "Save               |");
  EXPECT_EQ((*e)[49], '|');
  EXPECT_EQ(KeyOfEntry(*ListEntry({"Check4", std::nullopt, "O", std::nullopt, ""})), "Check4");
  const std::string longCaption(25, 'c');
  EXPECT_EQ(ListEntry({"Label9", std::nullopt, longCaption, std::nullopt, ""})->substr(0, 20),
            std::string(19, 'c') + "|");
  // The fields count characters, not bytes: a degree sign at the cut stays whole, and the key
  // still starts at the 51st character.
  const std::optional<std::string> degrees =
      ListEntry({"Label7", std::nullopt, std::string(18, 'j') + "\u00b0 more", "70\u00b0", ""});
  ASSERT_TRUE(degrees);
  EXPECT_EQ(degrees->substr(0, 21), std::string(18, 'j') + "\u00b0|");
  EXPECT_EQ(degrees->substr(21, 4), "70\u00b0");
  EXPECT_EQ(KeyOfEntry(*degrees), "Label7");
  // No texts, picture and text boxes whatever their kind, and Tag "0" are left out.
  for (const ControlTexts &c : {ControlTexts{"Frame3", std::nullopt, std::nullopt, std::nullopt, ""},
                                ControlTexts{"PICTURE1", std::nullopt, "p", "tip", ""},
                                ControlTexts{"Text3", std::nullopt, "t", std::nullopt, ""},
                                ControlTexts{"Label7", std::nullopt, "l", std::nullopt, "0"}}) {
    EXPECT_FALSE(ListEntry(c)) << c.Name;
  }
  const std::vector<std::string> sorted =
      ListEntries({{"B", std::nullopt, "zeta", std::nullopt, ""}, {"A", std::nullopt, "alpha", std::nullopt, ""}});
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(KeyOfEntry(sorted[0]), "A");
}

TEST(TextEditor, AnAdoptionAppendsOneLineAndRewritesTheTable) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("orq-texted-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string exe = dir.string() + "/";
  const ControlTexts adopted{"Command5", 3, "cap", "tip", ""};
  EXPECT_EQ(ChangeLogLine(adopted), "Titre Command5(3), \"cap\",\"tip\"");
  const std::vector<ControlTexts> all{adopted, {"Label8", std::nullopt, "He said \"hi\", then\r\nleft", "", ""}};
  ASSERT_TRUE(AdoptCaptionFiles(exe, "Form1", ChangeLogLine(adopted), "old table\r\n").ok());
  ASSERT_TRUE(AdoptCaptionFiles(exe, "Form1", ChangeLogLine(adopted), CaptionTableText(all)).ok());
  const Result<std::string> log = ReadFileBytes(CaptionChangeLogPath(exe, "Form1"));
  ASSERT_TRUE(log);
  EXPECT_EQ(*log, "Titre Command5(3), \"cap\",\"tip\"\r\nTitre Command5(3), \"cap\",\"tip\"\r\n");

  // "Load" reads back what was written: the quote, the comma and the line end included.
  const Result<std::string> table = ReadFileBytes(CaptionTablePath(exe, "Form1"));
  ASSERT_TRUE(table);
  const std::vector<CaptionRecord> records = ReadCaptionTable(*table);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Name, "Command5");
  EXPECT_EQ(records[0].Index, "3");
  EXPECT_EQ(records[0].ToolTip, "tip");
  EXPECT_EQ(records[1].Index, "");
  EXPECT_EQ(records[1].Caption, "He said \"hi\", then\r\nleft");
  // A table without quotes reads as before.
  const std::vector<CaptionRecord> plain = ReadCaptionTable("Label1,2,Caption,Tip\r\n");
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].Index, "2");
  EXPECT_EQ(plain[0].ToolTip, "Tip");

  // A failed write is reported.
  EXPECT_FALSE(AdoptCaptionFiles(exe + "missing/", "Form1", "x", "y").ok());
  std::filesystem::remove_all(dir);
}

} // namespace
} // namespace orq
