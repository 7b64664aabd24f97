// Project files (.LLA) and bunch files (.LLB): one line per parameter, hinge and plane box with
// its caption and text, a version line and the free description. The writer ExFile, the reader
// InFile2 (InFile for a plain load), the refresh after a load and the line-end repair Dage.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/result.h"
#include "engine/state.h"
#include "engine/tablemodel.h"

namespace orq {

inline constexpr std::string_view kSavedStateCopy = "$~(1)~$.LLA";
inline constexpr std::string_view kCurrentStateCopy = "$~(2)~$.LLA";
inline constexpr std::string_view kDefaultProject = "Default.LLA";

// The question asked before a save replaces an existing file (Yes replaces, No writes nothing).
std::string ReplaceFileQuestion(const std::string &path);

// The folder of the two scratch copies: a subfolder of f.ViaTemp that this process made for
// itself ("orq-" with the process id and a random part, made only where no such entry exists), so
// two running programs never share their copies; ViaTemp itself stays what the settings hold.
// Made at first use, with its final separator. When ViaTemp changes, the next call makes a
// subfolder there and moves the saved-state copy into it. Empty when ViaTemp is empty or no
// subfolder can be made there.
std::string ScratchCopyFolder(Folders &f);
// The Folders dialog's new scratch folder: f.ViaTemp := newTemp, and this process's subfolder
// moves there with the saved-state copy, so the unsaved-changes check still finds it.
void MoveScratchFolder(Folders &f, const std::string &newTemp);
// Removes this process's scratch subfolder with the copies in it; the program calls it when it ends.
void RemoveScratchFolder(Folders &f);

// What a project file holds, as the reader takes it.
struct ProjectFileContent {
  std::array<std::optional<std::string>, 26> Rows;   // parameter rows 0..25
  std::array<std::optional<std::string>, 26> Hinges; // hinge boxes 0..25
  std::array<std::optional<std::string>, 28> Planes; // plane boxes 0..27
  bool OldVersion = false;                           // a label differs from the current caption
  bool HingeSection = false;                         // a hinge line was read
  bool PlaneSection = false;                         // a plane line was read
  bool VersionLine = false;                          // the reading ended at the version line
  std::optional<std::string> Description;            // text after the version line, CR LF line ends
};

// What a load does to the file it reads before the upgrade: where the file's bytes are kept, why
// no copy could be made, and what a file cut short lacks.
struct LoadRewrite {
  std::string keptAs;      // the copy of the file as it was; empty when none was made
  std::string copyProblem; // why no copy could be made; the file is then not rewritten
  std::string cutShort;    // the parts a file read with Ex False lacks ("hinge section, ..."), or empty
};

// The version line: twenty "_", "Ver." and the version numbers each between blanks.
std::string VersionLine();
// The whole file text (CR LF line ends) written from the boxes and the description.
std::string ProjectFileText(const TableModel &t);
// False for bytes that cannot be a project or bunch file, checked before anything reads or
// repairs them: no bytes, a zero byte anywhere (binary data, UTF-16 text), a control character
// other than TAB, LF, FF, CR or Ctrl-Z among the lines the reader takes (those before the version
// line), or no line among the first 26 of them that holds a separator "|" or "=". Every file an
// older version wrote passes: its lines are labelled rows whatever their captions.
bool CanBeProjectText(std::string_view bytes);
// The message after a read with Ex False of a file that ends before one of its parts (hinge
// section, plane section, version line); empty when the file has them all.
std::string CutShortMessage(const ProjectFileContent &content, const std::string &path);
// Keeps the bytes of path beside it before a load rewrites it: "<name>.old<ext>", then
// "<name>.old-2<ext>", ... when a name is taken by other bytes (ext keeps the letter case of the
// file's own). A copy already holding the same bytes is named again, not written twice. Returns
// the copy's name, or why none could be made.
Result<std::string> KeepOriginal(const std::string &path, std::string_view bytes);
// Reads a file's text (line ends CR LF, LF alone or CR alone); Ex True takes only the rows of an import and no plane
// boxes or description.
ProjectFileContent ReadProjectText(std::string_view text, bool Ex);
// Puts what was read into the boxes (and the description box for a read with Ex False).
void ApplyProjectContent(TableModel &t, const ProjectFileContent &content, bool Ex);

// The line-end repair every read begins with: a text without any CR gets a CR before every LF
// and is written back when the file can be written. Returns the repaired text; an empty file is
// deleted and reported as missing.
Result<std::string> Dage(const std::string &File);

// Writes NomFichier in the folder Via (Via empty when NomFichier is a full path); Ex True writes
// a bunch file. NomFichier receives the name written. A name that is empty or "Default.LLA" is
// asked for first. Returns true when the file was written. askAlways asks before replacing any
// existing file, the current project's own included. A project or bunch file written is read back
// as the current project; the main model it names is the one in memory, which stays as it is with
// its unsaved edits and its tail.
bool ExFile(Form1Core &c, const std::string &Via, std::string &NomFichier, bool Ex = false, bool askAlways = false);
// Reads ViaFichier into the boxes and makes it the current project (Ex False), or imports the
// array parameters and hinge angles of a bunch (Ex True). Returns false when nothing was read.
bool InFile2(Form1Core &c, const std::string &ViaFichier, bool Ex = false);
bool InFile(Form1Core &c, const std::string &ViaFichier);
// The refresh after a read, with the upgrade of a file of an older version. A project file is
// rewritten only when rewrite names the copy of what it held; the message names the copy and,
// for a file cut short, says where the rows it lacked came from. True when the read file was
// rewritten as a project in the current layout.
bool AfterProjectLoad(Form1Core &c, bool &OldVersion, const std::string &Path, bool Ex,
                      const LoadRewrite &rewrite = {});

} // namespace orq
