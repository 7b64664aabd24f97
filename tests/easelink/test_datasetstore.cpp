/*
 * Tests the data-set store, a file of 128-byte records in which three header records (active set,
 * selected set, set count) are followed by 18 records for each set. The fixture gives every test
 * its own folder and store path. It builds stores with the same commands the program uses, or by
 * saving a loaded DataSetStore, and checks the results through the store's readers and against the
 * raw bytes. Writers are given the position and name the window's list shows, so the tests also
 * cover stale lists, damaged headers, read-only files and the fixed-size dump written for each
 * set.
 */
#include "easelink/datasetstore.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/compat.h"
#include "engine/module1.h"
#include "tests/engine/own_folder.h"

namespace orq {
namespace {

namespace fs = std::filesystem;

// A fresh folder for each test.
class StoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The test stops here if no folder was made, before any path is built from it.
    ASSERT_FALSE(own.path().empty());
    folder = own.path();
    path = DataSetStorePath(folder);
  }
  // Reads the whole file on every call, so comparisons see what is on disk after each command.
  std::string bytes() const { return *ReadFileBytes(path); }
  // Loads afresh on every call; a DataSetStore kept in a variable, like `s` below, holds only the
  // bytes it was loaded from until it is saved.
  DataSetStore store() const { return *DataSetStore::Load(path); }
  // Row j gets the path C:\p\<stem>j.LLA, gain text "-j" and cut-off j % 3. For example,
  // rows("B")[5] is "C:\p\B5.LLA", "-5", 2, which ReadDataSetTakesCountsGainsAndCutOffs reads
  // back.
  std::array<SetRow, kSetRows> rows(const std::string &stem) const {
    std::array<SetRow, kSetRows> r;
    for (int j = 0; j < kSetRows; ++j)
      r[static_cast<std::size_t>(j)] = {"C:\\p\\" + stem + std::to_string(j) + ".LLA", "-" + std::to_string(j), j % 3};
    return r;
  }
  // Three sets "A", "B", "C" with the given active set.
  void threeSets(int active) {
    for (const char *name : {"A", "B", "C"}) {
      NewSet set;
      set.Name = name;
      set.ArrayCount = 3;
      set.Rows = rows(name);
      ASSERT_TRUE(CommandAdd(path, set));
    }
    DataSetStore s = store();
    // Record 1 holds the active set counted from 1, so threeSets(1) makes "A" active.
    s.SetInteger(1, active);
    ASSERT_TRUE(s.Save(path));
  }
  testing::OwnFolder own;
  std::string folder;
  std::string path;
};

// Records count from 1, so record n starts at byte (n − 1) × 128; record 5 starts at byte 512.
std::string record(const std::string &all, int n) { return all.substr(static_cast<std::size_t>(n - 1) * 128, 128); }

TEST_F(StoreTest, FreshStoreByteForByte) {
  std::array<SetRow, kSetRows> r;
  r.fill({"/home/u/a b.LLA", "0", 0});
  // On a missing file, start-up writes a store holding one set built from the given rows and
  // returns list position 0.
  const Result<int> position = StartUpStore(path, r);
  ASSERT_TRUE(position) << position.message();
  EXPECT_EQ(*position, 0);
  const std::string all = bytes();
  // 21 records: the 3 header records plus the 18 of the single set.
  ASSERT_EQ(all.size(), 21U * 128);
  // The three header records hold the same two leading bytes followed by zero padding.
  for (int n : {1, 2, 3})
    EXPECT_EQ(record(all, n), std::string("\x01\x00", 2) + std::string(126, '\0')) << n;
  // Record 4, the first of the set's 18, is all zeros on a fresh store.
  EXPECT_EQ(record(all, 4), std::string(128, '\0'));
  // Two length bytes, the default name, blank padding, "|" and zero fill add up to the record: 2 +
  // 9 + 111 + 1 + 5 = 128.
  EXPECT_EQ(record(all, 5),
            std::string("\x79\x00", 2) + "Something" + std::string(111, ' ') + "|" + std::string(5, '\0'));
  // Record 6 is the set's first row; the path keeps its blank, and the gain and cut-off follow
  // after " |".
  EXPECT_EQ(store().Text(6), "/home/u/a b.LLA |0 | 0");
  // When the window's count is also 0, the set reads as one array.
  EXPECT_EQ(ReadDataSet(store(), 0, 0).ArrayCount, 1);

  // A second start finds the header whole and changes nothing.
  ASSERT_TRUE(StartUpStore(path, r));
  EXPECT_EQ(bytes(), all);
}

TEST_F(StoreTest, NameRecordsAreCheckedBeforeAnythingIsWritten) {
  NewSet set;
  set.Name = "Hall A";
  set.EaseProject = "C:\\ease\\hall.frd";
  ASSERT_TRUE(CommandAdd(path, set));
  // With a project path present, the name is padded to 104 characters before the "|" and the path.
  EXPECT_EQ(store().Text(5), "Hall A" + std::string(98, ' ') + "|C:\\ease\\hall.frd");
  const std::string before = bytes();

  struct Case {
    std::string name;
    std::string ease;
  };
  // The cases are a name holding "|", a name holding "=", a name and project that are too long
  // together, and a 110-letter name followed by twelve more bytes. Add must refuse each with a
  // message, and so must a rename of the existing set.
  for (const Case &c : {Case{"A|B", ""}, Case{"A=B", ""}, Case{std::string(100, 'n'), std::string(21, 'p')},
                        Case{std::string(110, 'n') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", ""}}) {
    NewSet bad = set;
    bad.Name = c.name;
    bad.EaseProject = c.ease;
    const Result<int> added = CommandAdd(path, bad);
    EXPECT_FALSE(added) << c.name;
    EXPECT_FALSE(added.message().empty());
    // Rename receives the name and project run together, so the whole text is checked as one name.
    EXPECT_FALSE(CommandRen(path, {0, "Hall A"}, c.name + c.ease)) << c.name;
    EXPECT_EQ(bytes(), before) << c.name;
  }
  // A row whose record would pass 126 bytes refuses the whole set.
  NewSet longRow = set;
  // A 125-character path leaves no room in the 126-byte record for the gain and cut-off that
  // follow it.
  longRow.Rows[4].Path = std::string(125, 'x');
  EXPECT_FALSE(CommandAdd(path, longRow));
  EXPECT_EQ(bytes(), before);
}

TEST_F(StoreTest, SlotRecordsReadAndWrite) {
  // The stored gain has no sign and reads as its negative: "5" gives -5.
  const SlotRecord r = ReadSlotRecord("C:\\x\\a.LLA |5 |-1");
  EXPECT_EQ(r.Path, "C:\\x\\a.LLA");
  EXPECT_EQ(r.Gain, -5);
  EXPECT_EQ(r.CutOff, -1);
  // A comma is read as the decimal mark, and a cut-off past 23 is held to 23, as 40 shows.
  EXPECT_EQ(ReadSlotRecord("C:\\x\\a.LLA |-3,5 | 40").CutOff, 23);
  EXPECT_EQ(ReadSlotRecord("C:\\x\\a.LLA |-3,5 | 40").Gain, -3.5);
  EXPECT_EQ(SlotRecordText({"C:\\Halls\\left.LLA", "-3", 0}), "C:\\Halls\\left.LLA |-3 | 0");
  // The cut-off takes two characters after the "|": 0 is written " 0" and -1 is written "-1".
  EXPECT_EQ(SlotRecordText({"a", "0", -1}), "a |0 |-1");
}

TEST_F(StoreTest, ReadDataSetTakesCountsGainsAndCutOffs) {
  threeSets(1);
  DataSetStore s = store();
  // The window's count of 9 is used only when the stored count is 0.
  const DataSetRows b = ReadDataSet(s, 1, 9);
  EXPECT_EQ(b.SetName, "B");
  EXPECT_EQ(b.ArrayCount, 3);
  EXPECT_EQ(b.Paths[0], "C:\\p\\B0.LLA");
  EXPECT_EQ(b.Gains[0], 0);
  // Row 0 was stored with cut-off 0 and reads back as -1, while row 5's stored 2 reads back as 2.
  EXPECT_EQ(b.CutOffs[0], -1);
  EXPECT_EQ(b.Gains[5], -5);
  EXPECT_EQ(b.CutOffs[5], 2);
  EXPECT_TRUE(b.CutOffFlag);
  // A count of 0 keeps the window's count; anything else is held to 1..15.
  for (const auto &[stored, held] : {std::pair{0, 9}, std::pair{20, 15}, std::pair{-4, 1}}) {
    // The count record of the second set; a stored 0 gives 9, 20 gives 15 and -4 gives 1.
    s.SetInteger(CountRecord(1), stored);
    EXPECT_EQ(ReadDataSet(s, 1, 9).ArrayCount, held) << stored;
  }
}

TEST_F(StoreTest, DeletingTheSecondOfThreeMovesTheThird) {
  threeSets(3);
  // Set 3 lies past the 3 header records and two sets of 18, so it starts at byte 39 × 128 = 4992
  // and spans 18 records.
  const std::string third = bytes().substr(3 * 128 + 2 * 18 * 128, 18 * 128);
  // "C" was active; once "B" is gone, "C" becomes set 2, so both the active and the selected
  // number drop from 3 to 2.
  const Result<StoreWrite> deleted = CommandDel(path, {1, "B"}, 3);
  ASSERT_TRUE(deleted) << deleted.message();
  EXPECT_EQ(*deleted, StoreWrite::Written);
  const StoreHeader h = ReadStoreHeader(store());
  EXPECT_EQ(h.ActiveSet, 2);
  EXPECT_EQ(h.SelectedSet, 2);
  EXPECT_EQ(h.SetCount, 2);
  // 3 + 2 × 18 records remain, and the former third set now sits, byte for byte, where the second
  // was.
  EXPECT_EQ(bytes().size(), (3 + 2 * 18) * 128U);
  EXPECT_EQ(bytes().substr(3 * 128 + 18 * 128), third);
  // No ".tmp" file is left beside the store after the write.
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // The active set, and no set, are never deleted.
  const std::string before = bytes();
  // Position 1 now shows "C", the active set, and -1 with an empty name is no set; both return
  // Nothing rather than an error.
  for (const auto &[position, name] : {std::pair{1, "C"}, std::pair{-1, ""}}) {
    const Result<StoreWrite> none = CommandDel(path, {position, name}, 2);
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, StoreWrite::Nothing) << position;
  }
  EXPECT_EQ(bytes(), before);
}

TEST_F(StoreTest, ReloadNormalisesNamesAndSelects) {
  threeSets(1);
  ASSERT_TRUE(CommandRen(path, {1, "B"}, "Bee"));
  // Rename writes the bare name, with no padding and no "|".
  EXPECT_EQ(store().Text(NameRecord(1)), "Bee");
  Result<SetList> list = ReloadSetList(path);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Names, (std::vector<std::string>{"A", "Bee", "C"}));
  EXPECT_EQ(list->Counts, (std::vector<int>{3, 3, 3}));
  // Reloading rewrites the name record in padded form: 3 letters plus 117 blanks make 120
  // characters, then "|".
  EXPECT_EQ(store().Text(NameRecord(1)), "Bee" + std::string(117, ' ') + "|");
  EXPECT_EQ(list->Position, 2); // the last set added is selected

  // Selected 0 selects nothing; past the names selects the first set.
  for (const auto &[selected, position, kept] : {std::tuple{0, -1, 0}, std::tuple{7, 0, 1}}) {
    ASSERT_TRUE(WriteSelectedSet(path, selected));
    list = ReloadSetList(path);
    EXPECT_EQ(list->Position, position);
    EXPECT_EQ(list->Header.SelectedSet, kept);
  }
  // Nothing selected: renames and row writes touch no set.
  const std::string before = bytes();
  // Each writer returns Nothing when given position -1.
  EXPECT_EQ(*CommandRen(path, {-1, ""}, "X"), StoreWrite::Nothing);
  EXPECT_EQ(*WriteRow(path, {-1, ""}, 1, {"p", "0", 0}, 1), StoreWrite::Nothing);
  EXPECT_EQ(*StoreActivation(path, {-1, ""}, rows("Z"), 4, 1, true), StoreWrite::Nothing);
  EXPECT_EQ(bytes(), before);
}

// The writers at a list position check the name the list shows there: a list read before another
// window deleted or renamed sets finds another set there, or none, and nothing is written.
TEST_F(StoreTest, WritesAtAnOutdatedPositionChangeNothing) {
  threeSets(1);
  const std::string before = bytes();
  // {1,"C"} names the wrong set, {3,"D"} lies past the last set, and {2,"c"} differs only in case,
  // so names are compared with case.
  for (const ShownSet &shown : {ShownSet{1, "C"}, ShownSet{3, "D"}, ShownSet{2, "c"}}) {
    SCOPED_TRACE(std::to_string(shown.Position) + " " + shown.Name);
    EXPECT_FALSE(StillShown(store(), shown));
    EXPECT_EQ(*CommandDel(path, shown, 1), StoreWrite::ListOutdated);
    EXPECT_EQ(*CommandRen(path, shown, "X"), StoreWrite::ListOutdated);
    EXPECT_EQ(*WriteRow(path, shown, 1, {"p", "0", 0}, 2), StoreWrite::ListOutdated);
    EXPECT_EQ(*StoreActivation(path, shown, rows("Z"), 4, 2, true), StoreWrite::ListOutdated);
    // CheckActivation reports false rather than failing.
    EXPECT_FALSE(*CheckActivation(path, shown, rows("Z")));
    EXPECT_TRUE(bytes() == before) << "the store changed";
  }
  // The same rows against the set really at position 1 pass the check.
  EXPECT_TRUE(*CheckActivation(path, {1, "B"}, rows("Z")));

  // The active set is the store's: one another window activated is not deleted, and the active
  // set's number follows a deletion before it.
  DataSetStore s = store();
  // Setting record 1 to 3 makes "C" active without the window knowing.
  s.SetInteger(1, 3);
  ASSERT_TRUE(s.Save(path));
  const std::string activated = bytes();
  // The window passes 2, yet the stored active number 3 decides, so deleting "C" is refused as
  // outdated.
  EXPECT_EQ(*CommandDel(path, {2, "C"}, 2), StoreWrite::ListOutdated);
  EXPECT_TRUE(bytes() == activated) << "the store changed";
  // Deleting "A", which lies before the active "C", lowers the active number from 3 to 2, and "C"
  // becomes the second name record.
  EXPECT_EQ(*CommandDel(path, {0, "A"}, 2), StoreWrite::Written);
  EXPECT_EQ(ReadStoreHeader(store()).ActiveSet, 2);
  EXPECT_EQ(TrimBlanks(ItemKey(store().Text(NameRecord(1)))), "C");
}

TEST_F(StoreTest, DamagedHeadersAndLengths) {
  threeSets(1);
  // A stored length past 126 takes 126 bytes; a negative one is empty.
  DataSetStore s = store();
  std::string rec = s.RecordBytes(NameRecord(0));
  // The first two bytes of a record are its length; 200 is past 126 and reads as 126 characters.
  rec[0] = static_cast<char>(200);
  s.SetRecordBytes(NameRecord(0), rec);
  EXPECT_EQ(s.Text(NameRecord(0)).size(), 126U);
  // The bytes -3 and 0xFF make a negative length, which reads as empty text.
  rec[0] = static_cast<char>(-3);
  rec[1] = static_cast<char>(0xFF);
  s.SetRecordBytes(NameRecord(0), rec);
  EXPECT_EQ(s.Text(NameRecord(0)), "");
  // A record past the end reads as 0 and as empty text rather than failing.
  EXPECT_EQ(s.Integer(9999), 0);
  EXPECT_EQ(s.Text(9999), "");

  // A negative count repairs to one new set written as record 4 on, never before record 1.
  DataSetStore damaged;
  // The header is written into an empty store: active 1, selected 1 and count -5.
  damaged.SetInteger(1, 1);
  damaged.SetInteger(2, 1);
  damaged.SetInteger(3, -5);
  ASSERT_TRUE(damaged.Save(path));
  // Start-up sees the negative count and writes one set under the default name.
  ASSERT_TRUE(StartUpStore(path, rows("R")));
  EXPECT_EQ(ReadStoreHeader(store()).SetCount, 1);
  EXPECT_EQ(store().Text(NameRecord(0)).substr(0, 9), "Something");

  // Record 2 = 0 adds a set after the sets there are; a count past the file is held to it.
  threeSets(1);
  // threeSets has added three sets to the repaired one, so the file now holds four.
  s = store();
  // Selected 0 and count 300; ReadStoreHeader holds the count to the 4 sets the file actually
  // contains.
  s.SetInteger(2, 0);
  s.SetInteger(3, 300);
  ASSERT_TRUE(s.Save(path));
  EXPECT_EQ(ReadStoreHeader(store()).SetCount, 4);
  const Result<int> position = StartUpStore(path, rows("R"));
  ASSERT_TRUE(position);
  // The returned position is 0 even though the set just added is the fifth.
  EXPECT_EQ(*position, 0);
  EXPECT_EQ(ReadStoreHeader(store()).SetCount, 5);
}

TEST_F(StoreTest, ActivationAndRowWrites) {
  threeSets(1);
  auto r = rows("N");
  r[2].GainText = "-7";
  // After the rows come the count for CountRecord and the number written to record 2; the flag
  // decides whether record 1 takes that number too.
  ASSERT_EQ(*StoreActivation(path, {1, "B"}, r, 5, 2, false), StoreWrite::Written);
  DataSetStore s = store();
  EXPECT_EQ(s.Integer(1), 1); // Apply keeps record 1
  EXPECT_EQ(s.Integer(2), 2);
  EXPECT_EQ(s.Integer(CountRecord(1)), 5);
  // Row 2 takes the edited gain "-7" and its cut-off 2 % 3 = 2.
  EXPECT_EQ(s.Text(SlotRecordNumber(1, 2)), "C:\\p\\N2.LLA |-7 | 2");
  EXPECT_EQ(s.Text(SlotRecordNumber(1, 0)), "C:\\p\\B0.LLA |-0 | 0"); // row 0 untouched
  ASSERT_EQ(*StoreActivation(path, {1, "B"}, r, 5, 2, true), StoreWrite::Written);
  EXPECT_EQ(store().Integer(1), 2);

  ASSERT_EQ(*WriteRow(path, {2, "C"}, 4, {"C:\\q.LLA", "-1.5", -1}, 3), StoreWrite::Written);
  // The gain is kept as the text "-1.5", and cut-off -1 is written as "-1"; the last argument goes
  // to record 2.
  EXPECT_EQ(store().Text(SlotRecordNumber(2, 4)), "C:\\q.LLA |-1.5 |-1");
  EXPECT_EQ(store().Integer(2), 3);
}

TEST_F(StoreTest, ReadOnlyStoreIsReportedAndKept) {
  threeSets(1);
  const std::string before = bytes();
  // With only the owner's read permission the save must fail; permissions are restored before the
  // asserts, so an early stop cannot leave the file locked.
  fs::permissions(path, fs::perms::owner_read);
  const Result<int> added = CommandAdd(path, NewSet{"D", "", 1, {}});
  fs::permissions(path, fs::perms::owner_all);
  ASSERT_FALSE(added);
  // The failure message names the store's path.
  EXPECT_NE(added.message().find(path), std::string::npos) << added.message();
  EXPECT_EQ(bytes(), before);
}

TEST_F(StoreTest, DumpHoldsOneRecordPerSet) {
  threeSets(1);
  auto r = rows("D");
  r[1].GainText = "-2.5";
  r[2].GainText = "-3.5";
  r[3].CutOff = -1;
  // Activates "A" with three arrays, the half-way gains -2.5 and -3.5 in rows 1 and 2, and cut-off
  // -1 in row 3.
  ASSERT_EQ(*StoreActivation(path, {0, "A"}, r, 3, 1, true), StoreWrite::Written);
  ASSERT_TRUE(WriteDataSetDump(folder, "/ease/"));
  const std::string dump = *ReadFileBytes(DataSetDumpPath(folder));
  // Each set takes 2498 bytes: a 386-byte head plus 16 rows of 132 bytes (386 + 16 × 132 = 2498).
  ASSERT_EQ(dump.size(), 3U * 2498);
  // Reads a little-endian signed 16-bit value at a byte offset.
  auto i16 = [&](std::size_t at) {
    return static_cast<int>(static_cast<std::int16_t>(static_cast<std::uint8_t>(dump[at]) |
                                                      (static_cast<std::uint8_t>(dump[at + 1]) << 8)));
  };
  // The set's array count leads its dump record.
  EXPECT_EQ(i16(0), 3);
  EXPECT_EQ(dump.substr(2, 4), "A   ");
  // The name appears twice, at offsets 2 and 130.
  EXPECT_EQ(dump.substr(130, 128), dump.substr(2, 128));
  // At offset 258 come the given folder prefix and the set name, padded with blanks and ending in
  // "|/".
  EXPECT_EQ(dump.substr(258, 128), "/ease/A" + std::string(119, ' ') + "|/");
  // Row k starts at 386 + 132·k: 128 bytes of path, then the gain at +128 and the cut-off at +130.
  EXPECT_EQ(dump.substr(386 + 132, 12), "C:\\p\\D1.LLA ");
  // Gains round halves to the even neighbour: -2.5 becomes -2 and -3.5 becomes -4.
  EXPECT_EQ(i16(514 + 132), -2);
  EXPECT_EQ(i16(514 + 2 * 132), -4);
  // Row 3's cut-off of -1 is dumped as 0; row 2's 2 stays 2.
  EXPECT_EQ(i16(516 + 3 * 132), 0);
  EXPECT_EQ(i16(516 + 2 * 132), 2);
  // The second set's record starts at byte 2498 and holds the name "B".
  EXPECT_EQ(dump.substr(2498 + 2, 2), "B ");
}

// A cut-off stored with a fraction, as another writer may leave it: the dump holds the entry the
// row's box shows, halves rounded to the even neighbour, held within the box's entries.
TEST_F(StoreTest, DumpRoundsACutOffAsTheBoxShowsIt) {
  threeSets(1);
  DataSetStore s = store();
  // " 30" is held to 23, and "-2" is held up to 0.
  const struct {
    const char *stored;
    int dumped;
  } cases[] = {{" 3.5", 4}, {" 2.5", 2}, {" 0.5", 0}, {" 1.5", 2}, {" 6.7", 7}, {" 30", 23}, {"-2", 0}};
  // Each case goes into rows 1 to 7 of set 0, with gain "-1" and the stored cut-off text.
  for (std::size_t k = 0; k < std::size(cases); ++k)
    ASSERT_TRUE(
        s.SetText(SlotRecordNumber(0, static_cast<int>(k) + 1), std::string("C:\\p\\x.LLA |-1 |") + cases[k].stored));
  ASSERT_TRUE(s.Save(path));
  ASSERT_TRUE(WriteDataSetDump(folder, "/ease/"));
  const std::string dump = *ReadFileBytes(DataSetDumpPath(folder));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].stored);
    // Row k + 1's cut-off lies 516 + 132·(k + 1) bytes into the dump.
    const std::size_t at = 516 + (k + 1) * 132;
    const int dumped =
        static_cast<std::int16_t>(static_cast<std::uint8_t>(dump[at]) | (static_cast<std::uint8_t>(dump[at + 1]) << 8));
    EXPECT_EQ(dumped, cases[k].dumped);
    const int shown = ReadSlotRecord(s.Text(SlotRecordNumber(0, static_cast<int>(k) + 1))).CutOff;
    // Only cut-offs that read back as non-negative are compared with the reader, so "-2" is
    // checked against the dump value alone.
    if (shown >= 0)
      EXPECT_EQ(dumped, shown);
  }
}

} // namespace
} // namespace orq
