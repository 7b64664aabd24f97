// The interface-text editor without its window: the list entries of a window's controls, the
// change log line, and the caption table that "Load" applies again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace orq {

// Stands for a property a control does not have.
inline constexpr std::string_view kAbsent = "~~~~~~~~~~~~~~~~~~";

// The texts of one control of the edited window, as far as it has them.
struct ControlTexts {
  std::string Name;
  std::optional<int> Index; // the member of a control array
  std::optional<std::string> Caption;
  std::optional<std::string> ToolTip;
  std::string Tag;
};

// Name, or Name(Index) for a member of a control array.
std::string CleControle(const ControlTexts &c);

// The list entry of a control: caption in 19 characters, "|", tooltip in 29, "|", the key from
// character 51. Nothing for a control without caption and tooltip, one whose name begins with
// "pict" or "text" in any case, or one whose Tag is "0".
std::optional<std::string> ListEntry(const ControlTexts &c);
// The entries of the listed controls, sorted.
std::vector<std::string> ListEntries(const std::vector<ControlTexts> &controls);
// The key of an entry: its text from character 51 on.
std::string KeyOfEntry(std::string_view entry);

// The change log's line for an adopted control, with its texts as they read afterwards:
// Titre key, "caption","tooltip"
std::string ChangeLogLine(const ControlTexts &c);

// The caption table: one line a control, "Name","Index","Caption","ToolTip", a double quote
// inside a field doubled.
std::string CaptionTableText(const std::vector<ControlTexts> &controls);
// The records of a caption table: fields end at a comma outside quotes, "" inside quotes reads
// as one quote, and a quoted field may hold a line end. Index is empty outside arrays.
struct CaptionRecord {
  std::string Name;
  std::string Index;
  std::string Caption;
  std::string ToolTip;
};
std::vector<CaptionRecord> ReadCaptionTable(std::string_view text);

// The two files of the edited window in the program folder.
std::string CaptionChangeLogPath(const std::string &ViaExe, const std::string &target);
std::string CaptionTablePath(const std::string &ViaExe, const std::string &target);

// Writes an adoption: appends the log line (a failed append leaves the log as it was) and writes
// the table whole beside the old one, then renames it over it. A failure of either is reported.
Status AdoptCaptionFiles(const std::string &ViaExe, const std::string &target, const std::string &logLine,
                         const std::string &tableText);

} // namespace orq
