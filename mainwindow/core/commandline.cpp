/*
 * Reads the single command-line argument and turns it into start modes or a project text. It then
 * finds the project file on disk with the extension forced to .LLA, and picks the scratch folder.
 * ParseCommandLine compares the trimmed argument in upper case. LocateProject searches the folder
 * only when the forced name does not exist. ScratchFolder tries environment variables before the
 * given fallbacks.
 */
#include "mainwindow/core/commandline.h"

#include "engine/compat.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/module1.h"

namespace orq {

CommandLine ParseCommandLine(std::string_view argument, std::string_view exeBaseName) {
  CommandLine c;
  const std::string text = TrimBlanks(argument);
  const std::string u = UpperAscii(text);
  c.ModeEASE = u == "/EASE";
  c.ModeLSPK = u == "/LSPK";
  c.Mode3D = u == "/3D" || UpperAscii(exeBaseName) == "QM58-3D";
  // "/foo" counts as switch-like and gives no project, and so does "/EASE". "/home/a.lla" holds a
  // second "/", so it stays a project path.
  const bool switchLike = !text.empty() && text[0] == '/' && text.find('/', 1) == std::string::npos;
  c.TextCommand = switchLike ? std::string() : text;
  return c;
}

ProjectLocation LocateProject(std::string text, const std::string &currentDirectory) {
  if (!text.empty() && text.back() == '"') {
    text.pop_back();
  }
  if (!text.empty() && text.front() == '"') {
    text.erase(0, 1);
  }
  ProjectLocation loc;
  const std::size_t sep = text.find_last_of("/\\");
  // A lone leading backslash is not taken as a folder part, so "\x" stays the whole file name in
  // the current directory, while "/x" gets folder "/".
  if (sep == std::string::npos || (sep == 0 && text[0] == '\\')) {
    loc.Fichier = text;
    loc.ViaSource = WithBackslash(currentDirectory);
  } else {
    loc.Fichier = text.substr(sep + 1);
    loc.ViaSource = text.substr(0, sep + 1);
  }
  const std::string forced = ChangeExtension(loc.Fichier, ".LLA");
  // Prefer a file that exists with the same name and an extension in other letters (".lla").
  const std::string base = forced.substr(0, forced.size() - 4);
  std::error_code ec;
  const std::filesystem::path folder =
      loc.ViaSource.empty() ? std::filesystem::path(".") : std::filesystem::path(loc.ViaSource);
  if (!FileExists(loc.ViaSource + forced)) {
    // When the folder cannot be read, ec gives an empty iteration and the forced name is returned.
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      // The stem must match byte for byte; only the extension's letters may differ in case.
      if (name.size() == forced.size() && name.compare(0, base.size(), base) == 0 &&
          UpperAscii(name) == UpperAscii(forced) && entry.is_regular_file(ec)) {
        loc.Fichier = name;
        return loc;
      }
    }
  }
  loc.Fichier = forced;
  return loc;
}

std::string ScratchFolder(const std::function<std::optional<std::string>(const char *)> &getenv,
                          const std::string &systemTemp, const std::string &viaExe) {
  for (const char *name : {"TMP", "TEMP", "TMPDIR"}) {
    const std::optional<std::string> v = getenv(name);
    if (v && !TrimBlanks(*v).empty()) {
      return WithBackslash(*v);
    }
  }
  // Not the program folder while there is a temporary one: every file dialog over the program
  // folder would list the scratch folder beside the user's own.
  if (!TrimBlanks(systemTemp).empty()) {
    return WithBackslash(systemTemp);
  }
  // viaExe is returned as given, with no separator added.
  return viaExe;
}

} // namespace orq
