// The command line of ORQ: one argument, a start-mode switch or the path of a project, and the
// executable's own name, which can ask for the three-dimensional mode.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orq {

struct CommandLine {
  bool ModeEASE = false;
  bool ModeLSPK = false;
  bool Mode3D = false;
  // The trimmed argument when it names a project, else empty.
  std::string TextCommand;
};

// "/EASE", "/LSPK" and "/3D" in any letter case switch a mode. Any other argument that starts
// with "/" and holds no further "/" is a switch-like word and is ignored; everything else is the
// path of a project. An executable named "QM58-3D" in any case starts in the three-dimensional mode.
CommandLine ParseCommandLine(std::string_view argument, std::string_view exeBaseName);

struct ProjectLocation {
  std::string ViaSource; // folder, ending in its separator
  std::string Fichier;   // file name with the extension ".LLA"
};

// Where the project named on the command line lies: quotes stripped, folder and name split at the
// last "/" or "\" (the current directory when there is none), the extension forced to ".LLA";
// an existing file whose extension differs from ".LLA" only in letter case is taken as it is.
ProjectLocation LocateProject(std::string text, const std::string &currentDirectory);

// The scratch folder: TMP, then TEMP, then TMPDIR, then the system's temporary folder (when one is
// given), then the program folder; each with its final separator. getenv gives a variable's value
// or nothing.
std::string ScratchFolder(const std::function<std::optional<std::string>(const char *)> &getenv,
                          const std::string &systemTemp, const std::string &viaExe);

} // namespace orq
