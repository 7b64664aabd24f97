// The data-set store "HXQ.Rnd" of the exchange folder: 128-byte records holding the header, and
// for every set its array count, its name record and the slot records of its sixteen rows; the
// operations on it (reload, read a set, add, delete, rename, row writes, activation records, the
// repair of an empty store) and the dump "HXQ.Qnd". The file is small: every operation reads it
// whole, changes records and writes it whole; untouched records keep their bytes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace orq {

inline constexpr int kStoreRecordBytes = 128;
inline constexpr int kStoreTextBytes = 126; // the most bytes of text a record holds
inline constexpr int kSetRows = 16;         // row 0 (the outline) and rows 1 to 15
inline constexpr int kMaxArrayCount = 15;
inline constexpr int kCutOffEntries = 24; // "None" and the 23 bands
inline constexpr int kDumpRecordBytes = 2498;

// "HXQ.Rnd" and "HXQ.Qnd" in the folder (a final separator optional).
std::string DataSetStorePath(const std::string &folder);
std::string DataSetDumpPath(const std::string &folder);

// Record numbers, counted from 1, of the set at list position a (set a + 1).
inline int CountRecord(int a) { return 18 * a + 4; }
inline int NameRecord(int a) { return 18 * a + 5; }
inline int SlotRecordNumber(int a, int row) { return 18 * a + 6 + row; }

// The records of the store file.
class DataSetStore {
public:
  explicit DataSetStore(std::string bytes = {}) : bytes_(std::move(bytes)) {}
  // The store in the file; a missing file is an empty store. An unreadable one fails naming it.
  static Result<DataSetStore> Load(const std::string &path);
  // Writes the whole file beside the target and renames it over it.
  Status Save(const std::string &path) const;

  // A record past the end reads as 0 or "". A stored length past 126 takes 126 bytes; a negative
  // one is "". Text that is not valid UTF-8 reads as Windows-1252.
  int Integer(int record) const;
  std::string Text(int record) const;
  // The record becomes the value followed by zeros; records past the end are added as zeros.
  void SetInteger(int record, int value);
  // Refused when the text takes more than 126 bytes; the record is then unchanged.
  Status SetText(int record, std::string_view text);
  // The 128 bytes of a record (zeros past the end).
  std::string RecordBytes(int record) const;
  void SetRecordBytes(int record, std::string_view bytes);
  // Records the file holds, a last partial one included.
  int RecordCount() const;
  const std::string &bytes() const { return bytes_; }

private:
  std::string bytes_;
};

// Records 1 to 3. SetCount is held to 0 and the sets the file holds, so a damaged count can make
// no operation write before the first set or far past the end.
struct StoreHeader {
  int ActiveSet = 0;
  int SelectedSet = 0;
  int SetCount = 0;
};
StoreHeader ReadStoreHeader(const DataSetStore &s);

// One row as the window holds it: the project path, the gain box's text, the cut-off position
// (-1 nothing chosen, 0 "None", k the band k - 1).
struct SetRow {
  std::string Path;
  std::string GainText = "0";
  int CutOff = 0;
};

// Path, " |", gain text, " |", cut-off with a blank before a value that is not negative.
std::string SlotRecordText(const SetRow &row);
// The path before the first "|", the gain as minus the magnitude of the number after it, and the
// cut-off after the second "|" held within -1 and the last position.
struct SlotRecord {
  std::string Path;
  double Gain = 0;
  int CutOff = -1;
};
SlotRecord ReadSlotRecord(std::string_view text);

// Form9.ReadDataSet: one set as the selection shows it.
struct DataSetRows {
  int ArrayCount = 1; // 1..15
  std::string SetName;
  std::string EaseProject;
  std::array<std::string, kSetRows> Paths;
  std::array<double, kSetRows> Gains{}; // rows 1..15; row 0 shows 0
  std::array<int, kSetRows> CutOffs{};  // row 0 has none (-1)
  bool CutOffFlag = false;              // a row in use has a cut-off past "None"
};
// arrayCount is the count the window holds, kept when the set's count record is 0.
DataSetRows ReadDataSet(const DataSetStore &s, int a, int arrayCount);

// Form9.ReloadSetList: the list of names and counts after every name record was normalised (name
// and EASE project path padded to 121 characters; a record that would not fit is left alone),
// and the list position to select: SelectedSet - 1 when SelectedSet lies within 0 and the number
// of names, else the first set (SelectedSet then 1 in memory); -1 selects nothing.
struct SetList {
  StoreHeader Header;
  std::vector<std::string> Names;
  std::vector<int> Counts;
  int Position = -1;
};
Result<SetList> ReloadSetList(const std::string &path);

// A set name may hold neither "|" nor "=", which would split its name record, and its name record
// must fit; else the message to show.
Status CheckSetName(std::string_view name, std::string_view easeProject);

// Form9.CommandAdd_Click: appends a set made of the rows, with the name box's name and the hidden
// path box's EASE project, and makes it the selected set. Refused, the file unchanged, when the
// name is not allowed or a record would not fit. The value is the new set's number.
struct NewSet {
  std::string Name;
  std::string EaseProject;
  int ArrayCount = 0;
  std::array<SetRow, kSetRows> Rows;
};
Result<int> CommandAdd(const std::string &path, const NewSet &set);

// The set a command of the window acts on: its list position and the name the list shows there.
struct ShownSet {
  int Position = -1;
  std::string Name;
};

// Whether the set at the shown position still bears the shown name. Another program on the same
// store (a second EASE window) may have deleted, added or renamed sets since the list was read;
// a command that wrote at the position then would change a set the user never chose.
bool StillShown(const DataSetStore &s, const ShownSet &shown);

// What a command that writes the set at a list position did.
enum class StoreWrite {
  Written,
  Nothing,      // no set chosen (position -1), or the active set for "Del"
  ListOutdated, // the set at the position is not the one the list shows: nothing was written
};

// Form9.CommandDel_Click: removes the shown set (set Position + 1), unless it is the active one or
// no set is shown. The active set is the store's: its number follows the removal, and a set that
// is active in the store though the window's activeSet says otherwise is not removed either (the
// window's list is outdated).
Result<StoreWrite> CommandDel(const std::string &path, const ShownSet &shown, int activeSet);

// Form9.CommandRen_Click: the name alone as the name record of the shown set (dropping its EASE
// project path).
Result<StoreWrite> CommandRen(const std::string &path, const ShownSet &shown, std::string_view name);

// The slot record of one row of the shown set, and record 2 = selectedSet (the row buttons and drag
// and drop). A path with "|" is refused (CheckSlotPath) and the store is not changed.
Result<StoreWrite> WriteRow(const std::string &path, const ShownSet &shown, int row, const SetRow &value,
                            int selectedSet);

// A row's project path may not hold "|": its slot record would be cut there when read, and the row
// would name another file. Else the message to show.
Status CheckSlotPath(std::string_view path);

// Whether row's slot record fits its record and its path is allowed; else the refusal WriteRow
// would give.
Status CheckSlotRecord(int row, const SetRow &value);

// Whether "Activate" and "Apply" can store the rows: the store reads, the slot record of every row
// 1 to 15 fits, and the shown set is still at its position (the value false when it is not).
// Checked before any data file is written, so a refusal changes no file.
Result<bool> CheckActivation(const std::string &path, const ShownSet &shown, const std::array<SetRow, kSetRows> &rows);

// Record 2 alone (every selection).
Status WriteSelectedSet(const std::string &path, int selectedSet);

// What "Activate" and "Apply" store for the shown set: the slot records of rows 1 to 15, record 2,
// the count record, and with activate record 1 = selectedSet.
Result<StoreWrite> StoreActivation(const std::string &path, const ShownSet &shown,
                                   const std::array<SetRow, kSetRows> &rows, int arrayCount, int selectedSet,
                                   bool activate);

// Start-up of the store: when any of records 1 to 3 is below 1, record 1 becomes 1 and the rows
// are added as a set named "Something" with an empty EASE project and count 0. The value is the
// list position to show: the active set, else the last one.
Result<int> StartUpStore(const std::string &path, const std::array<SetRow, kSetRows> &rows);

// The dump of every set, 2,498 bytes each; viaEase is the EASE folder.
std::string DataSetDumpBytes(const DataSetStore &s, const std::string &viaEase);
// Form9.Command24_Click: writes the dump beside the store.
Status WriteDataSetDump(const std::string &folder, const std::string &viaEase);

} // namespace orq
