// Loudspeaker model files (one 7202-byte record each, in the program folder), the derived fields
// stamped before a save, loading a model with its tail, and the model table from which a set of
// model files is made.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogs.h"
#include "engine/result.h"
#include "engine/state.h"

namespace orq {

inline constexpr std::size_t kModelFileSize = 7202;
inline constexpr int kMaxModelType = 24; // front shapes 0..24
inline constexpr int kMaxHoles = 50;     // hole positions 1..50 beside the first
inline constexpr const char *kModelExtension = ".lspk";
inline constexpr const char *kModelTableFile = "LspkHXQ.datt";
inline constexpr const char *kModelTableDoneFile = "LspkHXQ.txt";
inline constexpr const char *kNoTail = "None";

// Byte offsets of the fields in the record.
namespace modeloffset {
inline constexpr std::size_t Signature = 0, FirmName = 2, Version = 82, Name = 100, Polar = 116, HFront = 6544,
                             HBack = 6552, Width = 6560, Depth = 6564, Piston = 6568, Weight = 6576, YCG = 6580,
                             YoBB = 6584, ZoBB = 6588, StepBB = 6592, StepList = 6596, HolePos = 6800, LSkip = 7004,
                             NSkip = 7008, NBB = 7010, StepAS = 7012, MaxAS = 7016, SplLF = 7018, SplHF = 7026,
                             FDiv = 7034, BandDiv = 7042, SplBand = 7050, PlrFile = 7142, TailName = 7158,
                             TailAngle = 7174, Type = 7178, Sagitta = 7179, ZTop = 7183, WeightBB = 7187, YfBB = 7191,
                             Reserve = 7195;
} // namespace modeloffset

// The record as the 7202 bytes of a model file, and back. Decoding reads the bytes there are:
// fields past the end of a shorter input stay zero; bytes past 7202 are ignored.
std::string EncodeModele(const Modele &m);
Modele DecodeModele(std::string_view bytes);

// Plain text fields: UTF-8 bytes, cut at a character boundary and padded with blanks. Read back as
// UTF-8 when valid, else as Windows-1252 (a record written on Windows).
std::string FixedText(std::span<const std::uint8_t> field);
void SetFixedText(std::span<std::uint8_t> field, std::string_view text);
// FixedText cleaned of zero characters and surrounding blanks.
std::string CleanFixedText(std::span<const std::uint8_t> field);
std::string ModeleName(const Modele &m);
std::string ModeleTailName(const Modele &m);
std::string ModelePlrFile(const Modele &m);
// The brand: UTF-16LE in 80 bytes, at most 40 code units, the rest blank bytes.
std::string FirmNameText(const Modele &m);
void SetFirmName(Modele &m, std::string_view text);

// The nine stored characters of the version stamp: " v.", the revision with its leading blank,
// " cr." and the date, cut to nine (" v. 16 cr" for revision 16).
std::string VersionStampText(int revision, std::string_view date);

// Fields a record may not hold: non-finite numbers and a front shape above 24. Empty when sound.
std::vector<std::string> ModeleProblems(const Modele &m);

// Recomputes the derived fields: signature, version stamp, band index of the crossover, per-band
// maximum levels and hole positions. date is the stamp's date text (mm-dd-yyyy); empty takes today.
void StampModelRecord(Modele &m, std::string_view date = {});

// Refuses a model name that cannot name a file in the program folder: empty, a path separator, "..",
// or a character a file system refuses. Success carries nothing.
Status CheckModelFileName(const std::string &name);

// The path of the model file of that name in the folder. When no file has exactly that name, a
// file whose name matches without regard to case (extension included) is taken; without one the
// exact path is returned.
std::string ModelFilePath(const std::string &folder, const std::string &name);

// Stamps m and writes it whole as the model file named by its Name in the folder.
Status SaveModelFile(Modele &m, const std::string &folder, std::string_view date = {});

// Reads a model file: the first 7202 bytes, a shorter file leaving the rest zero.
Result<Modele> ReadModelFile(const std::string &path);

// What a load did, for the window to show: the redraw (the section view) is owed whenever
// `loaded` is set, after the tail has been settled.
struct ModelLoadResult {
  bool loaded = false;      // the record was replaced
  bool tailSettled = false; // with the tail: the tail rows' visibility below is to be applied
  bool tailShown = false;   // tail label, tail rows and the tail label's caption visible
  std::string tailCaption;  // caption of the tail label (the record's TailName)
  std::string message;      // what the user is to be told, empty when nothing
};

// Loads the model file `name` into rec. With withTail the record's tail model is loaded into
// p.ModeleQueue; a missing or unusable tail file leaves an empty tail model under that name and a
// message naming the file. A missing file changes nothing and says nothing; a file with
// impossible values is refused with a message. Shows nothing: the message is in the result.
ModelLoadResult loadModel(const std::string &name, Modele &rec, bool withTail, Project &p, const Folders &f);

// loadModel, then the message, when there is one, shown.
ModelLoadResult LoadModelFile(const std::string &name, Modele &rec, bool withTail, Project &p, const Folders &f,
                              Dialogs &dialogs);

// The same as LoadModelFile into p.ModelePrincipal without its tail.
ModelLoadResult InModeleM(const std::string &prenom, Project &p, const Folders &f, Dialogs &dialogs);

// The model table. Parsing is pure; rows are zero records filled from the table's items.
struct ModelTable {
  float factor = 0;
  std::vector<Modele> rows;
  std::string problem; // why reading stopped early (a row cut short, a value out of range)
};
ModelTable ParseModelTable(std::string_view text);

// The built-in table, as the lines of the file.
std::vector<std::string> BuiltInModelTable();

enum class TableOutcome {
  Read,      // the table was read and renamed; p.ModelePrincipal holds its last row
  EndProgram // the table was missing: the user was asked, and the program is to end now
};

// What making the model files from the table file did.
struct ModelTableRun {
  bool missing = false;              // there is no table file: nothing was done
  std::vector<std::string> messages; // what went wrong, in order, for the user
};

// Makes one model file per row of the table file in the program folder (p.ModelePrincipal then
// holds the last row saved) and renames the table so it is read once. Shows nothing.
ModelTableRun makeModelFiles(Project &p, const Folders &f, std::string_view date = {});
// Writes the built-in table as the table file of the program folder.
Status restoreModelTable(const Folders &f);

// Makes one model file per table row and shows what went wrong, or offers to write the built-in
// table when it is missing.
TableOutcome ReadModelTable(Project &p, const Folders &f, Dialogs &dialogs, std::string_view date = {});

} // namespace orq
