/*
 * Implements the data-set store as a byte string of 128-byte records. An integer record is a
 * little-endian 16-bit value. A text record is a 16-bit byte length followed by up to 126 bytes.
 * Set a takes the 18 records from 18a+4 on: its count, its name and sixteen slot records. They
 * follow header records 1 to 3. Every command loads the whole file, checks with StillShown that
 * the shown set still stands at its position, changes records in memory and saves last, so a
 * refusal before the save leaves the file as it was.
 */
#include "easelink/datasetstore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"

namespace orq {

namespace {

// The record width as a size_t, so offset arithmetic stays unsigned.
constexpr auto kRecord = static_cast<std::size_t>(kStoreRecordBytes);

// Records count from 1: record 1 starts at byte 0 and record 4 at 3 * 128 = 384; callers check
// record >= 1 before using the offset.
std::size_t recordOffset(int record) { return static_cast<std::size_t>(record - 1) * kRecord; }

// Low byte first, through int16 so negatives keep their sign: -1 becomes FF FF, and only the low
// 16 bits of a larger value survive (65536 is stored as 0).
void putInt16(std::string &out, std::size_t at, int value) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  out[at] = static_cast<char>(u & 0xFF);
  out[at + 1] = static_cast<char>(u >> 8);
}

// Reads the two bytes back as a signed value, so FF FF gives -1 again.
int getInt16(std::string_view in, std::size_t at) {
  const auto lo = static_cast<std::uint8_t>(in[at]);
  const auto hi = static_cast<std::uint8_t>(in[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// An empty folder yields the bare file name.
std::string pathWithSeparator(const std::string &folder) { return folder.empty() ? folder : WithBackslash(folder); }

Status storeFailure(const std::string &path, const Status &st) {
  return Status::failure("The data-set store " + path + " could not be used.\r\n" + st.message());
}

// The result comes back through st: on failure the text is empty and st holds the message, so
// callers must check st before using the text.
std::string nameRecordText(std::string_view name, std::string_view easeProject, Status &st) {
  const Result<std::string> padded = PadListItem(name, easeProject);
  if (!padded) {
    st = Status::failure("The name \"" + std::string(name) + "\" and its EASE project path are too long to be stored.");
    return {};
  }
  st = Status::success();
  return *padded;
}

// Uses the clamped SetCount, so a position past the sets the file really holds counts as absent.
bool positionInStore(const DataSetStore &s, int a) { return a >= 0 && a < ReadStoreHeader(s).SetCount; }

// Text written into a fixed field of the dump: its bytes cut at a character boundary, blanks after.
void putFixedText(std::string &out, std::size_t at, std::string_view text) {
  // The field is 128 bytes wide, matching the dump's text fields at offsets 2, 130, 258 and each
  // row's path.
  std::span<std::uint8_t> field(reinterpret_cast<std::uint8_t *>(out.data() + at), kRecord);
  SetFixedText(field, text);
}

} // namespace

std::string DataSetStorePath(const std::string &folder) { return pathWithSeparator(folder) + "HXQ.Rnd"; }
std::string DataSetDumpPath(const std::string &folder) { return pathWithSeparator(folder) + "HXQ.Qnd"; }

Result<DataSetStore> DataSetStore::Load(const std::string &path) {
  // A missing file is not an error: the first use starts from an empty store.
  if (!FileExists(path))
    return DataSetStore();
  Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes)
    return storeFailure(path, bytes.status());
  return DataSetStore(std::move(*bytes));
}

Status DataSetStore::Save(const std::string &path) const {
  // On success the write status itself is returned; a failure is wrapped with the store's path.
  const Status st = WriteFileAtomic(path, bytes_);
  return st ? st : storeFailure(path, st);
}

std::string DataSetStore::RecordBytes(int record) const {
  std::string out(kRecord, '\0');
  const std::size_t at = recordOffset(record);
  // A partial last record copies what exists and leaves the rest zero: in a 300-byte file, record
  // 3 at byte 256 gets 44 bytes.
  if (record >= 1 && at < bytes_.size())
    bytes_.copy(out.data(), std::min(kRecord, bytes_.size() - at), at);
  return out;
}

void DataSetStore::SetRecordBytes(int record, std::string_view bytes) {
  if (record < 1)
    return;
  const std::size_t at = recordOffset(record);
  // Writing past the end grows the file and fills any gap of skipped records with zeros.
  if (bytes_.size() < at + kRecord)
    bytes_.resize(at + kRecord, '\0');
  std::string rec(kRecord, '\0');
  // Input longer than 128 bytes is cut; shorter input is padded with zeros.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kRecord), rec.begin());
  bytes_.replace(at, kRecord, rec);
}

// Rounds up: 300 bytes hold 3 records.
int DataSetStore::RecordCount() const { return static_cast<int>((bytes_.size() + kRecord - 1) / kRecord); }

int DataSetStore::Integer(int record) const { return getInt16(RecordBytes(record), 0); }

std::string DataSetStore::Text(int record) const {
  const std::string rec = RecordBytes(record);
  // A stored length of 200 reads 126 bytes from offset 2; a negative or zero length gives "".
  const int length = std::min(getInt16(rec, 0), kStoreTextBytes);
  if (length <= 0)
    return {};
  const std::string_view raw = std::string_view(rec).substr(2, static_cast<std::size_t>(length));
  return IsValidUtf8(raw) ? std::string(raw) : Cp1252ToUtf8(raw);
}

void DataSetStore::SetInteger(int record, int value) {
  std::string rec(kRecord, '\0');
  putInt16(rec, 0, value);
  SetRecordBytes(record, rec);
}

Status DataSetStore::SetText(int record, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(kStoreTextBytes))
    return Status::failure("The text \"" + std::string(text) + "\" is longer than the " +
                           std::to_string(kStoreTextBytes) + " bytes a record of the data-set store holds.");
  // The record is rebuilt from zeros, so a shorter text leaves nothing of the longer one it
  // replaces.
  std::string rec(kRecord, '\0');
  putInt16(rec, 0, static_cast<int>(text.size()));
  rec.replace(2, text.size(), text);
  SetRecordBytes(record, rec);
  return Status::success();
}

StoreHeader ReadStoreHeader(const DataSetStore &s) {
  StoreHeader h{s.Integer(1), s.Integer(2), s.Integer(3)};
  // Counts sets by rounding up: 39 records give (36 + 17) / 18 = 2 sets, 40 records give 3. Only
  // SetCount is clamped; records 1 and 2 are returned as stored.
  const int setsInFile = std::max(0, (s.RecordCount() - 3 + 17) / 18);
  h.SetCount = std::clamp(h.SetCount, 0, setsInFile);
  return h;
}

std::string SlotRecordText(const SetRow &row) {
  // Path "C:\a.prj", gain "-3" and cut-off 2 give "C:\a.prj |-3 | 2"; cut-off -1 gives "C:\a.prj
  // |-3 |-1".
  return row.Path + " |" + row.GainText + " |" + (row.CutOff >= 0 ? " " : "") + std::to_string(row.CutOff);
}

SlotRecord ReadSlotRecord(std::string_view text) {
  SlotRecord r;
  r.Path = ItemKey(text);
  const std::size_t bar = text.find('|');
  if (bar == std::string_view::npos)
    return r;
  const std::string_view rest = text.substr(bar + 1);
  // Gains "3" and "-3" both read as -3; a text without "|" keeps gain 0 and cut-off -1.
  r.Gain = -std::fabs(ParseNumber(rest));
  const std::size_t bar2 = rest.find('|');
  if (bar2 != std::string_view::npos)
    r.CutOff = static_cast<int>(std::clamp(RoundEven(ParseNumber(rest.substr(bar2 + 1))), -1.0, kCutOffEntries - 1.0));
  return r;
}

DataSetRows ReadDataSet(const DataSetStore &s, int a, int arrayCount) {
  DataSetRows d;
  const int stored = s.Integer(CountRecord(a));
  // A count record of 0 takes the window's count; either way the result lies within 1 and 15.
  d.ArrayCount = std::clamp(stored != 0 ? stored : arrayCount, 1, kMaxArrayCount);
  const std::string name = s.Text(NameRecord(a));
  d.SetName = ItemKey(name);
  d.EaseProject = ItemValue(name);
  for (int j = 0; j < kSetRows; ++j) {
    const auto uj = static_cast<std::size_t>(j);
    const SlotRecord r = ReadSlotRecord(s.Text(SlotRecordNumber(a, j)));
    d.Paths[uj] = r.Path;
    // Row 0 keeps gain 0 and cut-off -1 whatever its record holds.
    if (j == 0) {
      d.CutOffs[0] = -1;
      continue;
    }
    d.Gains[uj] = r.Gain;
    d.CutOffs[uj] = r.CutOff;
    // Only rows in use count: with ArrayCount 3, a cut-off on row 5 leaves the flag false.
    if (j <= d.ArrayCount && r.CutOff > 0)
      d.CutOffFlag = true;
  }
  return d;
}

Result<SetList> ReloadSetList(const std::string &path) {
  Result<DataSetStore> s = DataSetStore::Load(path);
  if (!s)
    return s.status();
  SetList list;
  list.Header = ReadStoreHeader(*s);
  bool changed = false;
  for (int a = 0; a < list.Header.SetCount; ++a) {
    const std::string record = s->Text(NameRecord(a));
    Status fits;
    const std::string padded = nameRecordText(TrimBlanks(ItemKey(record)), TrimBlanks(ItemValue(record)), fits);
    // The record is rewritten only when its padded form fits and differs; changed is set only when
    // SetText accepted it.
    if (fits && padded != record && s->SetText(NameRecord(a), padded))
      changed = true;
    // The listed name is the trimmed key of the record as read, which padding does not alter.
    list.Names.push_back(TrimBlanks(ItemKey(record)));
    list.Counts.push_back(s->Integer(CountRecord(a)));
  }
  // A reload that normalised nothing does not rewrite the file.
  if (changed) {
    const Status st = s->Save(path);
    if (!st)
      return st;
  }
  const int names = static_cast<int>(list.Names.size());
  // SelectedSet 0 gives Position -1. An out-of-range value, such as 7 with 5 names, selects
  // position 0 and sets SelectedSet to 1 in memory only.
  if (list.Header.SelectedSet >= 0 && list.Header.SelectedSet <= names) {
    list.Position = list.Header.SelectedSet - 1;
  } else {
    list.Position = names > 0 ? 0 : -1;
    list.Header.SelectedSet = 1;
  }
  return list;
}

Status CheckSetName(std::string_view name, std::string_view easeProject) {
  // "|" and "=" would split the name record into the wrong name and EASE project.
  if (name.find_first_of("|=") != std::string_view::npos)
    return Status::failure("A data set's name cannot hold \"|\" or \"=\": \"" + std::string(name) + "\".");
  Status fits;
  const std::string record = nameRecordText(name, easeProject, fits);
  if (!fits)
    return fits;
  // The padded record must also fit the 126 text bytes of one record.
  if (record.size() > static_cast<std::size_t>(kStoreTextBytes))
    return Status::failure("The name \"" + std::string(name) +
                           "\" and its EASE project path take more room than a record of the data-set store has.");
  return Status::success();
}

namespace {

// Appends the set in memory; the store is unchanged when the value is a failure.
Result<int> addSet(DataSetStore &s, const NewSet &set) {
  const Status nameOk = CheckSetName(set.Name, set.EaseProject);
  if (!nameOk)
    return nameOk;
  // The new set takes the next free place: with 2 sets it fills records 40 (count), 41 (name) and
  // 42 to 57 (rows).
  const int a = ReadStoreHeader(s).SetCount;
  Status fits;
  // Works on a copy, so a row that does not fit returns with s untouched; s is replaced only at
  // the end.
  DataSetStore next = s;
  next.SetInteger(3, a + 1);
  next.SetInteger(CountRecord(a), set.ArrayCount);
  (void)next.SetText(NameRecord(a), nameRecordText(set.Name, set.EaseProject, fits));
  for (int j = 0; j < kSetRows; ++j) {
    SetRow row = set.Rows[static_cast<std::size_t>(j)];
    row.Path = TrimBlanks(row.Path);
    const Status st = next.SetText(SlotRecordNumber(a, j), SlotRecordText(row));
    if (!st)
      return Status::failure("Row " + std::to_string(j) + " cannot be stored. " + st.message());
  }
  // The new set also becomes the selected one.
  next.SetInteger(2, a + 1);
  s = std::move(next);
  return a + 1;
}

} // namespace

Result<int> CommandAdd(const std::string &path, const NewSet &set) {
  Result<DataSetStore> s = DataSetStore::Load(path);
  if (!s)
    return s.status();
  Result<int> added = addSet(*s, set);
  if (!added)
    return added;
  const Status st = s->Save(path);
  if (!st)
    return st;
  return added;
}

bool StillShown(const DataSetStore &s, const ShownSet &shown) {
  return positionInStore(s, shown.Position) && TrimBlanks(ItemKey(s.Text(NameRecord(shown.Position)))) == shown.Name;
}

Result<StoreWrite> CommandDel(const std::string &path, const ShownSet &shown, int activeSet) {
  const int selectedSet = shown.Position + 1;
  // Returns Nothing without reading the file when no set is shown or it is the window's active
  // set.
  if (shown.Position < 0 || selectedSet == activeSet)
    return StoreWrite::Nothing;
  Result<DataSetStore> s = DataSetStore::Load(path);
  if (!s)
    return s.status();
  const StoreHeader h = ReadStoreHeader(*s);
  // The store's active set cannot be deleted either: another window has activated it.
  if (!StillShown(*s, shown) || selectedSet == h.ActiveSet)
    return StoreWrite::ListOutdated;
  const int count = h.SetCount - 1;
  DataSetStore next;
  // A removal before the active set moves its number down: deleting set 2 while set 5 is active
  // makes it 4.
  next.SetInteger(1, selectedSet < h.ActiveSet ? h.ActiveSet - 1 : h.ActiveSet);
  // The selection keeps the removed set's number, which the following set now takes.
  next.SetInteger(2, selectedSet);
  next.SetInteger(3, count);
  // A fresh store is built: with 3 sets, deleting set 2 keeps records 4 to 21 and fills 22 to 39
  // from 40 to 57, so the file shrinks to 18 * count + 3 records.
  const int firstMoved = 18 * (selectedSet - 1) + 4;
  for (int i = 4; i <= 18 * count + 3; ++i)
    next.SetRecordBytes(i, s->RecordBytes(i < firstMoved ? i : i + 18));
  const Status st = next.Save(path);
  if (!st)
    return st;
  return StoreWrite::Written;
}

Result<StoreWrite> CommandRen(const std::string &path, const ShownSet &shown, std::string_view name) {
  // The name is checked before the file is read. It is stored alone, unpadded, and the next
  // ReloadSetList pads it when it fits.
  Status nameOk = CheckSetName(name, "");
  if (!nameOk)
    return nameOk;
  if (shown.Position < 0)
    return StoreWrite::Nothing;
  Result<DataSetStore> s = DataSetStore::Load(path);
  if (!s)
    return s.status();
  if (!StillShown(*s, shown))
    return StoreWrite::ListOutdated;
  if (const Status st = s->SetText(NameRecord(shown.Position), name); !st)
    return st;
  if (const Status st = s->Save(path); !st)
    return st;
  return StoreWrite::Written;
}

Result<StoreWrite> WriteRow(const std::string &path, const ShownSet &shown, int row, const SetRow &value,
                            int selectedSet) {
  // The path is checked first, so a bad path is refused even when no set is shown.
  if (Status fits = CheckSlotPath(value.Path); !fits)
    return fits;
  if (shown.Position < 0 || row < 0 || row >= kSetRows)
    return StoreWrite::Nothing;
  Result<DataSetStore> s = DataSetStore::Load(path);
  if (!s)
    return s.status();
  if (!StillShown(*s, shown))
    return StoreWrite::ListOutdated;
  if (const Status st = s->SetText(SlotRecordNumber(shown.Position, row), SlotRecordText(value)); !st)
    return Status::failure("Row " + std::to_string(row) + " cannot be stored. " + st.message());
  // Record 2 changes in the same save as the row.
  s->SetInteger(2, selectedSet);
  if (const Status st = s->Save(path); !st)
    return st;
  return StoreWrite::Written;
}

Status CheckSlotPath(std::string_view path) {
  if (path.find('|') != std::string_view::npos)
    return Status::failure("A project whose path holds \"|\" cannot be put in a row: \"" + std::string(path) +
                           "\".\r\nRename the file or its folder, then choose it again.");
  return Status::success();
}

Status CheckSlotRecord(int row, const SetRow &value) {
  if (Status path = CheckSlotPath(value.Path); !path)
    return path;
  // A throwaway empty store tests whether SetText would accept the record; no file is touched.
  DataSetStore probe;
  if (const Status st = probe.SetText(1, SlotRecordText(value)); !st)
    return Status::failure("Row " + std::to_string(row) + " cannot be stored. " + st.message());
  return Status::success();
}

Result<bool> CheckActivation(const std::string &path, const ShownSet &shown, const std::array<SetRow, kSetRows> &rows) {
  const Result<DataSetStore> s = DataSetStore::Load(path);
  if (!s)
    return s.status();
  // Row 0 is not checked, matching StoreActivation, which writes rows 1 to 15 only.
  for (int r = 1; r < kSetRows; ++r) {
    Status st = CheckSlotRecord(r, rows[static_cast<std::size_t>(r)]);
    if (!st)
      return st;
  }
  return StillShown(*s, shown);
}

Status WriteSelectedSet(const std::string &path, int selectedSet) {
  Result<DataSetStore> s = DataSetStore::Load(path);
  if (!s)
    return s.status();
  // Writes without StillShown; an empty store grows to two records.
  s->SetInteger(2, selectedSet);
  return s->Save(path);
}

Result<StoreWrite> StoreActivation(const std::string &path, const ShownSet &shown,
                                   const std::array<SetRow, kSetRows> &rows, int arrayCount, int selectedSet,
                                   bool activate) {
  if (shown.Position < 0)
    return StoreWrite::Nothing;
  Result<DataSetStore> s = DataSetStore::Load(path);
  if (!s)
    return s.status();
  if (!StillShown(*s, shown))
    return StoreWrite::ListOutdated;
  const int a = shown.Position;
  // Every row is written in memory first; a row that does not fit returns before the save, leaving
  // the file unchanged.
  for (int r = 1; r < kSetRows; ++r) {
    const Status st = s->SetText(SlotRecordNumber(a, r), SlotRecordText(rows[static_cast<std::size_t>(r)]));
    if (!st)
      return Status::failure("Row " + std::to_string(r) + " cannot be stored. " + st.message());
  }
  if (activate)
    s->SetInteger(1, selectedSet);
  s->SetInteger(2, selectedSet);
  s->SetInteger(CountRecord(a), arrayCount);
  if (const Status st = s->Save(path); !st)
    return st;
  return StoreWrite::Written;
}

Result<int> StartUpStore(const std::string &path, const std::array<SetRow, kSetRows> &rows) {
  Result<DataSetStore> s = DataSetStore::Load(path);
  if (!s)
    return s.status();
  // Read unclamped, so a count record of 0 triggers the repair even when set records exist.
  const StoreHeader h{s->Integer(1), s->Integer(2), s->Integer(3)};
  if (h.ActiveSet < 1 || h.SelectedSet < 1 || h.SetCount < 1) {
    // Record 1 and the new set are written together: a row that cannot be stored changes nothing.
    s->SetInteger(1, 1);
    NewSet set;
    set.Name = "Something";
    set.Rows = rows;
    // The set gets count 0 and an empty EASE project and is placed after the sets the file holds:
    // with ActiveSet 0 and 2 sets, it becomes set 3 while set 1 turns active.
    const Result<int> added = addSet(*s, set);
    if (!added)
      return added.status();
    const Status st = s->Save(path);
    if (!st)
      return st;
  }
  // Reloading from the file normalises the name records and yields the list the position refers
  // to.
  const Result<SetList> list = ReloadSetList(path);
  if (!list)
    return list.status();
  const int sets = static_cast<int>(list->Names.size());
  const int active = list->Header.ActiveSet - 1;
  // An active set outside the list falls back to the last set, or -1 when there are none.
  return active >= 0 && active < sets ? active : sets - 1;
}

std::string DataSetDumpBytes(const DataSetStore &s, const std::string &viaEase) {
  const int sets = ReadStoreHeader(s).SetCount;
  // Each set is a blank-filled block: the count at 0, the name record at 2 and again at 130, the
  // EASE path at 258, then 16 rows of 132 bytes from 386 (386 + 16 * 132 = 2498).
  std::string out(static_cast<std::size_t>(sets) * kDumpRecordBytes, ' ');
  for (int a = 0; a < sets; ++a) {
    const std::size_t base = static_cast<std::size_t>(a) * kDumpRecordBytes;
    putInt16(out, base, s.Integer(CountRecord(a)));
    const std::string name = s.Text(NameRecord(a));
    putFixedText(out, base + 2, name);
    putFixedText(out, base + 130, name);
    // The path is built from the name as cut to its field, not from the full record.
    const std::string field = out.substr(base + 2, kRecord);
    putFixedText(out, base + 258, WithBackslash(viaEase + field));
    for (int j = 0; j < kSetRows; ++j) {
      const std::size_t at = base + 386 + static_cast<std::size_t>(j) * 132;
      const std::string text = s.Text(SlotRecordNumber(a, j));
      putFixedText(out, at, ItemKey(text));
      const std::size_t bar = text.find('|');
      const std::string rest = bar == std::string::npos ? std::string() : text.substr(bar + 1);
      // Minus the gain's magnitude goes through CLng and is held at -32768 at least, so it fits 16
      // bits.
      putInt16(out, at + 128, static_cast<int>(std::max(CLng(-std::fabs(ParseNumber(rest))), -32768LL)));
      // The cut-off as the row's box takes it (rounded, within its entries), then at least 0.
      putInt16(out, at + 130, j == 0 ? 0 : std::clamp(ReadSlotRecord(text).CutOff, 0, kCutOffEntries));
    }
  }
  return out;
}

Status WriteDataSetDump(const std::string &folder, const std::string &viaEase) {
  const std::string path = DataSetStorePath(folder);
  // A missing store loads as empty, giving a dump of zero bytes.
  Result<DataSetStore> s = DataSetStore::Load(path);
  if (!s)
    return s.status();
  const std::string dump = DataSetDumpPath(folder);
  const Status st = WriteFileAtomic(dump, DataSetDumpBytes(*s, viaEase));
  return st ? st : Status::failure("The dump " + dump + " could not be written.\r\n" + st.message());
}

} // namespace orq
