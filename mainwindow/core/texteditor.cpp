/*
 * Turns a window's control texts into the editor's list entries, a change log line and a quoted
 * caption table, and reads such a table back. List entries are built from fixed-width fields
 * counted in UTF-8 characters: afterCharacters and fitted decide where each field ends, and
 * KeyOfEntry uses the same count to find the key at character 51. AdoptCaptionFiles writes the log
 * line and the table into two files named from the program folder and the edited window.
 */
#include "mainwindow/core/texteditor.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/compat.h"

namespace orq {

namespace {

// The byte where the character after the first n characters of UTF-8 text starts (the end when
// the text is shorter), so a field is never cut inside a character.
std::size_t afterCharacters(std::string_view text, std::size_t n) {
  std::size_t at = 0;
  // Each step passes one lead byte and the continuation bytes (10xxxxxx) that follow it. For
  // example, n = 2 over "aé" stops at byte 3.
  for (std::size_t count = 0; at < text.size() && count < n; ++count) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U) {
      ++at;
    }
  }
  return at;
}

// Cut or padded with blanks to width characters.
std::string fitted(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, afterCharacters(text, width)));
  // Characters are counted as the bytes that are not continuation bytes, and the padding is width
  // minus that count; "aé" fitted to 4 gets two blanks.
  const auto characters = static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0U) != 0x80U; }));
  s.append(width - characters, ' ');
  return s;
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char &ch : out) {
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  return out;
}

std::string quoted(std::string_view field) {
  std::string out = "\"";
  for (const char ch : field) {
    out += ch;
    if (ch == '"') {
      out += '"';
    }
  }
  return out + "\"";
}

} // namespace

std::string CleControle(const ControlTexts &c) {
  return c.Index ? c.Name + "(" + std::to_string(*c.Index) + ")" : c.Name;
}

std::optional<std::string> ListEntry(const ControlTexts &c) {
  const std::string caption = c.Caption ? *c.Caption : std::string(kAbsent);
  const std::string tooltip = c.ToolTip ? *c.ToolTip : std::string(kAbsent);
  // Only the name's first four bytes matter, compared in lower case, so "Picture1" and "TEXT2" are
  // both left out.
  const std::string start = lowerAscii(std::string_view(c.Name).substr(0, 4));
  if ((!c.Caption && !c.ToolTip) || start == "pict" || start == "text" || c.Tag == "0") {
    return std::nullopt;
  }
  // 19 + 1 + 29 + 1 = 50 characters, so the key starts at character 51.
  return fitted(caption, 19) + "|" + fitted(tooltip, 29) + "|" + CleControle(c);
}

std::vector<std::string> ListEntries(const std::vector<ControlTexts> &controls) {
  std::vector<std::string> entries;
  for (const ControlTexts &c : controls) {
    if (std::optional<std::string> e = ListEntry(c)) {
      entries.push_back(std::move(*e));
    }
  }
  // Plain byte order, so entries sort by their caption field first.
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::string KeyOfEntry(std::string_view entry) { return std::string(entry.substr(afterCharacters(entry, 50))); }

std::string ChangeLogLine(const ControlTexts &c) {
  return "Titre " + CleControle(c) + ", \"" + c.Caption.value_or("") + "\",\"" + c.ToolTip.value_or("") + "\"";
}

std::string CaptionTableText(const std::vector<ControlTexts> &controls) {
  std::string text;
  for (const ControlTexts &c : controls) {
    text += quoted(c.Name) + "," + quoted(c.Index ? std::to_string(*c.Index) : "") + "," +
            quoted(c.Caption.value_or("")) + "," + quoted(c.ToolTip.value_or("")) + "\r\n";
  }
  return text;
}

std::vector<CaptionRecord> ReadCaptionTable(std::string_view text) {
  std::vector<CaptionRecord> records;
  std::vector<std::string> fields;
  std::string field;
  bool inQuotes = false;
  bool any = false;
  // A record is kept only when something was read since the last line end, so blank lines give
  // none. Short records are padded to four empty fields, and any extra fields are dropped.
  const auto endRecord = [&] {
    if (any) {
      fields.push_back(field);
      fields.resize(4);
      records.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    fields.clear();
    field.clear();
    any = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (inQuotes) {
      // Inside quotes, a doubled quote adds one quote and skips its partner, and line ends stay in
      // the field.
      if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (ch == '"') {
        inQuotes = false;
      } else {
        field += ch;
      }
    } else if (ch == '"') {
      inQuotes = true;
      any = true;
    } else if (ch == ',') {
      fields.push_back(field);
      field.clear();
      any = true;
    } else if (ch == '\r' || ch == '\n') {
      endRecord();
    } else if (ch != ' ' || !field.empty()) {
      field += ch;
      any = true;
    }
  }
  // This flushes the last record, which needs no line end.
  endRecord();
  return records;
}

std::string CaptionChangeLogPath(const std::string &ViaExe, const std::string &target) {
  return ViaExe + target + "_CapTip1.txt";
}

std::string CaptionTablePath(const std::string &ViaExe, const std::string &target) {
  return ViaExe + target + "_CapTip2.txt";
}

Status AdoptCaptionFiles(const std::string &ViaExe, const std::string &target, const std::string &logLine,
                         const std::string &tableText) {
  std::string problems;
  const std::string logPath = CaptionChangeLogPath(ViaExe, target);
  {
    // Opened in append mode, and in binary so the CR LF goes out as given.
    std::ofstream log(logPath, std::ios::binary | std::ios::app);
    if (!log || !(log << logLine << "\r\n") || !log.flush()) {
      problems += "The change could not be added to " + logPath + ". ";
    }
  }
  // The table is written even when the log append failed; both messages are joined in the result.
  if (const Status written = WriteFileAtomic(CaptionTablePath(ViaExe, target), tableText); !written) {
    problems += written.message();
  }
  return problems.empty() ? Status::success() : Status::failure(problems);
}

} // namespace orq
