/*
 * Checks the scene file format from end to end: the fixed byte offsets of each record image made
 * by the Encode/Decode pairs, the UTF-16 header, and the whole-file writer OutFile3d with the
 * readers InFile3d and ReadSceneBytes. Images are probed with at<T>, which copies bytes out at a
 * given offset, so each expected offset pins down the packed layout. Scene files are also built by
 * hand with sceneWith, as the header followed by a tag byte and an image for each record. This
 * lets the reader tests feed in cut-short, unknown, out-of-range and surplus records. Each test
 * works on a fresh Room fixture.
 */
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "engine/compat.h"
#include "room3d/core/scenefile.h"
#include "room_fixture.h"

namespace orq {
namespace {

using testing::Room;

// Reads a T from the image at byte off, laid out as the host lays out T. When the range runs past
// the end, the EXPECT records a failure and the value-initialised T is returned, so a wrong image
// size fails the test without reading out of bounds.
template <class T> T at(const std::string &img, std::size_t off) {
  T v{};
  EXPECT_LE(off + sizeof(T), img.size());
  if (off + sizeof(T) <= img.size())
    std::memcpy(&v, img.data() + off, sizeof(T));
  return v;
}

TEST(SceneImage, ArrayMembersSitAtTheirOffsets) {
  EmeRecord e;
  e.Pos.X = 1.5;
  e.Ver = 2.5F;
  e.Hor = 3.5F;
  e.OffFlag = 7;
  e.Model1Count = 11;
  e.ModuleCount = 12;
  e.LocalPoints[2][3].Y = 4.5;
  e.RoomPoints[1][10].Z = 5.5;
  e.SinVer = 6.5F;
  e.CosHor = 7.5F;
  e.AxisDir1[5] = 8.5F;
  e.AxisDir2[0] = 9.5F;
  e.SplaySin[26] = 10.5F;
  e.Splay[1] = 11.5F;
  e.RadLength[2] = 12.5F;
  e.ModuleOn[3] = -1;
  e.Model1.HFront = 13.5;
  e.Model2.Piston = 14.5;
  e.Source[0] = 'S';
  e.Name[31] = 'N';
  e.Sections[2].Yb = 15.5;
  e.Reserve[176] = 0xAB;
  const std::string img = EncodeEme(e);
  ASSERT_EQ(img.size(), kEmeImageSize);
  EXPECT_EQ(at<double>(img, 0), 1.5);
  EXPECT_EQ(at<float>(img, 24), 2.5F);
  EXPECT_EQ(at<float>(img, 28), 3.5F);
  EXPECT_EQ(at<std::uint8_t>(img, 32), 7);
  // The layout is packed with no padding: the int16 counts sit at odd offsets 33 and 35, right
  // after the one-byte OffFlag.
  EXPECT_EQ(at<std::int16_t>(img, 33), 11);
  EXPECT_EQ(at<std::int16_t>(img, 35), 12);
  // LocalPoints start at 37 with 24-byte points in rows of 11. Element [2][3] is point 11*2+3 =
  // 25, and the +8 reaches its Y.
  EXPECT_EQ(at<double>(img, 37 + 24 * (11 * 2 + 3) + 8), 4.5);
  // RoomPoints start at 7165 = 37 + 297*24, so LocalPoints hold 27 rows of 11 points. RoomPoints
  // take the same 7128 bytes and end at 14293, where SinVer begins.
  EXPECT_EQ(at<double>(img, 7165 + 24 * (11 * 1 + 10) + 16), 5.5);
  EXPECT_EQ(at<float>(img, 14293), 6.5F);
  EXPECT_EQ(at<float>(img, 14305), 7.5F);
  // AxisDir1, AxisDir2, SplaySin, Splay and RadLength each span 108 bytes, which is 27 floats,
  // from 14309 to 14849. ModuleOn then holds 27 int16 up to 14903.
  EXPECT_EQ(at<float>(img, 14309 + 20), 8.5F);
  EXPECT_EQ(at<float>(img, 14417), 9.5F);
  // Index 26 is the last of the 27 floats: 26*4 = 104.
  EXPECT_EQ(at<float>(img, 14525 + 104), 10.5F);
  EXPECT_EQ(at<float>(img, 14633 + 4), 11.5F);
  EXPECT_EQ(at<float>(img, 14741 + 8), 12.5F);
  EXPECT_EQ(at<std::int16_t>(img, 14849 + 6), -1);
  EXPECT_EQ(at<double>(img, 14903 + 6544), 13.5);
  // Model1 spans 7202 bytes from 14903 to 22105, and Model2 spans the same up to Source at 29307.
  EXPECT_EQ(at<double>(img, 22105 + 6568), 14.5);
  EXPECT_EQ(img[29307], 'S');
  EXPECT_EQ(img[29435 + 31], 'N');
  EXPECT_EQ(at<double>(img, 29467 + 64 + 24), 15.5);
  EXPECT_EQ(static_cast<unsigned char>(img[29691 + 176]), 0xAB);
  // Decoding and then encoding again must give back every byte, reserve bytes included.
  EXPECT_EQ(EncodeEme(DecodeEme(img)), img);
}

TEST(SceneImage, AreaSettingsAndStackMembersSitAtTheirOffsets) {
  TapiRecord t;
  t.Pt[6].Z = 1.5;
  t.Spare[49] = 0x11;
  t.Excentr = 2.5F;
  t.Tip = 3.5F;
  t.Options[9] = 4;
  t.Hor = 5.5;
  t.Height = 6.5;
  t.PtEar[0].X = 7.5;
  t.Name[0] = 'A';
  t.Reserve[316] = 0x22;
  const std::string ti = EncodeTapi(t);
  ASSERT_EQ(ti.size(), kTapiImageSize);
  // Pt points are 24 bytes from offset 0, so seven of them fill bytes 0 to 167 before Spare starts
  // at 168.
  EXPECT_EQ(at<double>(ti, 6 * 24 + 16), 1.5);
  EXPECT_EQ(ti[168 + 49], 0x11);
  // Spare ends at 217, so Excentr follows at 218 with no padding.
  EXPECT_EQ(at<float>(ti, 218), 2.5F);
  EXPECT_EQ(at<float>(ti, 222), 3.5F);
  // Options holds int16 values from 226; index 9 is 18 bytes in, and Hor follows at 246.
  EXPECT_EQ(at<std::int16_t>(ti, 226 + 18), 4);
  EXPECT_EQ(at<double>(ti, 246), 5.5);
  EXPECT_EQ(at<double>(ti, 302), 6.5);
  EXPECT_EQ(at<double>(ti, 310), 7.5);
  EXPECT_EQ(ti[478], 'A');
  EXPECT_EQ(ti[508 + 316], 0x22);
  EXPECT_EQ(EncodeTapi(DecodeTapi(ti)), ti);

  ParRecord p;
  p.RefPoint.Z = 1.5;
  p.PanY = 2.5F;
  p.Elevation = 3.5F;
  p.Band = 4;
  p.EaseColour = -1;
  p.EarLevel = 5.5;
  p.Path[127] = 'p';
  p.LongAxes = 6;
  p.RadiusTogether = 7;
  p.Options[10] = 8;
  p.Reserve[648] = 9;
  const std::string pi = EncodePar(p);
  ASSERT_EQ(pi.size(), kParImageSize);
  // RefPoint sits at offset 0, so its Z is the third double, at 16.
  EXPECT_EQ(at<double>(pi, 16), 1.5);
  EXPECT_EQ(at<float>(pi, 24), 2.5F);
  EXPECT_EQ(at<float>(pi, 40), 3.5F);
  EXPECT_EQ(at<std::int16_t>(pi, 44), 4);
  EXPECT_EQ(at<std::int16_t>(pi, 48), -1);
  EXPECT_EQ(at<double>(pi, 50), 5.5);
  EXPECT_EQ(pi[58 + 127], 'p');
  EXPECT_EQ(at<std::int16_t>(pi, 186), 6);
  EXPECT_EQ(at<std::int16_t>(pi, 188), 7);
  // In this record Options are single bytes from 190, and Reserve starts right after index 10, at
  // 201.
  EXPECT_EQ(pi[190 + 10], 8);
  EXPECT_EQ(pi[201 + 648], 9);
  EXPECT_EQ(EncodePar(DecodePar(pi)), pi);

  NidsRecord n;
  n.Base.Y = 1.5;
  n.Spare1 = 2;
  n.LastWafer = 3;
  n.LocalPoints[2][4][7].X = 4.5; // side +1, wafer 4, point 7
  n.RoomPoints[0][26][10].Z = 5.5;
  n.Width = 6.5F;
  n.MarginHeight = 7;
  n.CosHor = 8.5F;
  n.RightLeaf[1] = 9.5F;
  n.LeafOn[26] = -1;
  n.Spare2[0] = 10;
  n.Name[0] = 'W';
  n.LMax = 11.5;
  n.Reserve[576] = 12;
  const std::string ni = EncodeNids(n);
  ASSERT_EQ(ni.size(), kNidsImageSize);
  EXPECT_EQ(at<double>(ni, 8), 1.5);
  EXPECT_EQ(ni[32], 2);
  EXPECT_EQ(at<std::int16_t>(ni, 33), 3);
  // LocalPoints start at 35 and are shaped 3 x 27 x 11, so [2][4][7] is 297*2 + 11*4 + 7 = 645
  // points in.
  EXPECT_EQ(at<double>(ni, 35 + 24 * (7 + 11 * 4 + 297 * 2)), 4.5);
  // RoomPoints follow at 21419 = 35 + 3*297*24 and have the same shape.
  EXPECT_EQ(at<double>(ni, 21419 + 24 * (10 + 11 * 26) + 16), 5.5);
  EXPECT_EQ(at<float>(ni, 42807), 6.5F);
  EXPECT_EQ(at<std::int16_t>(ni, 42817), 7);
  EXPECT_EQ(at<float>(ni, 42831), 8.5F);
  EXPECT_EQ(at<float>(ni, 43375 + 4), 9.5F);
  // LeafOn holds 27 int16 from 43483; index 26 is 52 bytes in, and Spare2 starts at 43537.
  EXPECT_EQ(at<std::int16_t>(ni, 43483 + 52), -1);
  EXPECT_EQ(ni[43537], 10);
  EXPECT_EQ(ni[43591], 'W');
  EXPECT_EQ(at<double>(ni, 43623), 11.5);
  EXPECT_EQ(ni[43631 + 576], 12);
  EXPECT_EQ(EncodeNids(DecodeNids(ni)), ni);
}

TEST(SceneFile, HeaderIsUtf16TextPaddedWithBlanksTo150Bytes) {
  const std::string h = SceneHeader("12-14-2026");
  ASSERT_EQ(h.size(), kSceneHeaderSize);
  // The header opens with the FF FE byte-order mark, followed by UTF-16LE text in which each
  // character is a low byte and a zero byte.
  const std::string start = std::string("\xFF\xFE", 2) + std::string("L\0L\0C\0 \0", 8);
  EXPECT_EQ(h.substr(0, 10), start);
  std::string text;
  // Collects low bytes while the high byte is zero. The text's own three trailing spaces are
  // UTF-16 pairs, so the loop stops only at the first padding pair, 0x20 0x20.
  for (std::size_t i = 2; i + 1 < h.size() && h[i + 1] == '\0'; i += 2)
    text += h[i];
  EXPECT_EQ(text, "LLC file HXQ Inc. ORQ v. 16 cr.12-14-2026   ");
  // The 44 characters fill bytes 2 to 89, and every byte from 90 to the end must be a single
  // blank.
  for (std::size_t i = 2 + 2 * text.size(); i < h.size(); ++i)
    EXPECT_EQ(h[i], ' ') << i;
}

// Areas in slots 3 and 10, arrays in slots 0 and 16, settings and a stack, all within the reader's
// ranges and already derived, so reading them back changes nothing.
void fillScene(Room &room) {
  // The sparse slots 3, 10, 0 and 16 let the round-trip test see the reader pack the records from
  // slot 0 upward.
  room.placeArea(3, testing::FlatArea(1000, 2000, 800));
  room.placeArea(10, testing::FlatArea(2500, 3000, 600, 100));
  room.placeArray(0, testing::BoxArray(3, 4, {0, 0, 500}));
  room.placeArray(16, testing::BoxArray(2, 0, {300, 0, 400}, 170, -5));
  Scene &s = room.s;
  s.Par.Zoom = 1000;
  s.Par.Azimuth = 70;
  s.Par.Elevation = 50;
  // Band 11 and the other settings stay inside the caps that the settings test shows the reader
  // applying, such as 22 for Band.
  s.Par.Band = 11;
  s.Par.Carefulness = 1;
  s.Par.EarLevel = 120;
  s.Par.LongAxes = 1000;
  s.Par.RefPoint = {0, 1500, 120};
  NidsRecord &n = s.Nids[0];
  n.Width = 60;
  n.Height = 30;
  n.LastWafer = 2;
  n.CellsWidth = 2;
  n.CellsHeight = 3;
  n.Splay[1] = 5;
  n.LeafOn[0] = -1;
  n.LeftLeaf[0] = 30;
  n.LMax = 110;
  n.Base = {-500, 0, 300};
  Sapr3dNids(n);
  NidsDansLespace(n);
}

TEST(SceneFile, WriteReadWriteIsByteIdenticalAndRenumbersSlots) {
  Room room;
  fillScene(room);
  room.sel.CurrentEme = -1;
  room.sel.CurrentTapi = 7;
  const std::string path = testing::TempPath("round.LLC");
  // A fixed date keeps the header, and so the whole file, the same across both writes.
  ASSERT_TRUE(OutFile3d(room.s, path, "01-02-2027"));
  const std::string first = *ReadFileBytes(path);

  Room back;
  back.sel.CurrentTapi = 7;
  const SceneReadResult res = InFile3d(back.r, path);
  EXPECT_EQ(res.outcome, SceneRead::Read);
  EXPECT_EQ(res.message, "");
  EXPECT_EQ(back.s.ViaFichierLLC, path);
  // Areas from slots 3 and 10 come back in slots 0 and 1, and arrays from slots 0 and 16 likewise.
  // Here -1 marks a filled slot and 0 an empty one.
  EXPECT_EQ(back.s.TapiPresent[0], -1);
  EXPECT_EQ(back.s.TapiPresent[1], -1);
  EXPECT_EQ(back.s.TapiPresent[2], 0);
  EXPECT_EQ(back.s.EmePresent[0], -1);
  EXPECT_EQ(back.s.EmePresent[1], -1);
  EXPECT_EQ(back.s.EmePresent[2], 0);
  EXPECT_EQ(back.sel.CurrentTapi, 7); // the reader keeps the selection
  // Eme[1] holds the array that was written from slot 16, so record order is kept.
  EXPECT_EQ(back.s.Eme[1].ModuleCount, 2);

  // Writing the renumbered scene gives the same bytes, so the file carries the record order but no
  // slot numbers.
  ASSERT_TRUE(OutFile3d(back.s, path, "01-02-2027"));
  EXPECT_EQ(*ReadFileBytes(path), first);
}

// Builds a scene file by hand: the header, then each record as its one tag byte followed directly
// by its image, with no length field. An empty image therefore leaves a lone tag.
std::string sceneWith(const std::vector<std::pair<char, std::string>> &records) {
  std::string b = SceneHeader("01-02-2027");
  for (const auto &[tag, img] : records)
    b += tag + img;
  return b;
}

TEST(SceneFile, ReaderEdgeCases) {
  const EmeRecord arr = testing::BoxArray(1, 0, {0, 0, 300});
  TapiRecord small = testing::FlatArea(100, 105, 4); // 5 cm long: uses its slot, stays absent
  TapiRecord good = testing::FlatArea(100, 500, 400);
  EmeRecord badCount = arr;
  badCount.ModuleCount = 27;
  TapiRecord nan = good;
  nan.Excentr = std::numeric_limits<float>::quiet_NaN();
  EmeRecord badModel = arr;
  badModel.Model2.Type = 30;

  {
    Room room;
    auto res = ReadSceneBytes(room.r, sceneWith({{'T', EncodeTapi(small)}, {'T', EncodeTapi(good)}}), "a.LLC");
    EXPECT_EQ(res.outcome, SceneRead::Read);
    // The short area still takes slot 0, so the good area lands in slot 1.
    EXPECT_EQ(room.s.TapiPresent[0], 0);
    EXPECT_EQ(room.s.TapiPresent[1], -1);
  }
  {
    // 18 arrays: the last is read past, and said once.
    std::vector<std::pair<char, std::string>> recs(18, {'E', EncodeEme(arr)});
    Room room;
    auto res = ReadSceneBytes(room.r, sceneWith(recs), "a.LLC");
    EXPECT_EQ(res.outcome, SceneRead::Read);
    // Only 17 arrays fit, in slots 0 to 16, and res.arrays counts the ones kept.
    EXPECT_EQ(res.arrays, 17);
    EXPECT_EQ(room.s.EmePresent[16], -1);
    EXPECT_NE(res.message.find("1 record was left out"), std::string::npos) << res.message;
  }
  {
    // A record cut short is ignored like a lone tag byte.
    std::string b = sceneWith({{'E', EncodeEme(arr)}}) + "E" + EncodeEme(arr).substr(0, 100);
    Room room;
    auto res = ReadSceneBytes(room.r, b, "a.LLC");
    EXPECT_EQ(res.outcome, SceneRead::Read);
    EXPECT_EQ(res.arrays, 1);
    EXPECT_EQ(room.s.EmePresent[1], 0);
    Room lone;
    // A lone known tag at the end likewise ends the read without a Poor outcome.
    EXPECT_EQ(ReadSceneBytes(lone.r, sceneWith({{'E', EncodeEme(arr)}}) + "T", "a.LLC").arrays, 1);
  }
  // Each file holds a good array and then one rejected record: a ModuleCount of 27, a NaN Excentr,
  // the unknown tag X, or a Model2 Type of 30.
  for (const std::string &bad :
       {sceneWith({{'E', EncodeEme(arr)}, {'E', EncodeEme(badCount)}}),
        sceneWith({{'E', EncodeEme(arr)}, {'T', EncodeTapi(nan)}}), sceneWith({{'E', EncodeEme(arr)}, {'X', ""}}),
        sceneWith({{'E', EncodeEme(arr)}, {'E', EncodeEme(badModel)}})}) {
    Room room;
    // Marks slot 1 so the test can see that the rejected record was never copied into it.
    room.s.Eme[1].Pos.X = 42;
    auto res = ReadSceneBytes(room.r, bad, "/tmp/b.LLC");
    EXPECT_EQ(res.outcome, SceneRead::Poor);
    // The message is a fixed prefix, then CR LF, then the path exactly as passed in.
    EXPECT_EQ(res.message, " Poor file\r\n/tmp/b.LLC");
    EXPECT_EQ(room.s.EmePresent[0], -1); // earlier records stay
    EXPECT_EQ(room.s.EmePresent[1], 0);
    EXPECT_EQ(room.s.Eme[1].Pos.X, 42);
  }
  {
    // Without FF FE: the flags are cleared, the records stay.
    Room room;
    room.s.EmePresent[0] = -1;
    room.s.Eme[0].Pos.X = 9;
    auto res = ReadSceneBytes(room.r, "LLC file", "a.LLC");
    EXPECT_EQ(res.outcome, SceneRead::NotScene);
    EXPECT_EQ(res.message, "");
    EXPECT_EQ(room.s.EmePresent[0], 0);
    EXPECT_EQ(room.s.Eme[0].Pos.X, 9);
  }
}

TEST(SceneFile, SettingsAndStackAreHeldToWhatTheWindowsTake) {
  ParRecord p;
  p.Band = 40;
  p.Carefulness = -3;
  p.Azimuth = 500;
  p.Elevation = -1;
  p.Zoom = 0;
  NidsRecord n;
  n.LastWafer = 30;
  n.CellsWidth = 30000;
  n.CellsHeight = 0;
  Room room;
  auto res = ReadSceneBytes(room.r, sceneWith({{'P', EncodePar(p)}, {'N', EncodeNids(n)}}), "a.LLC");
  EXPECT_EQ(res.outcome, SceneRead::Read);
  // Out-of-range values are clamped rather than rejected, and the read still succeeds: Band goes
  // from 40 to 22, Carefulness from -3 to 0, Azimuth from 500 to 360, Elevation from -1 to 0, and
  // Zoom from 0 to 10.
  EXPECT_EQ(room.s.Par.Band, 22);
  EXPECT_EQ(room.s.Par.Carefulness, 0);
  EXPECT_EQ(room.s.Par.Azimuth, 360);
  EXPECT_EQ(room.s.Par.Elevation, 0);
  EXPECT_EQ(room.s.Par.Zoom, 10);
  // LastWafer drops from 30 to 25 and CellsWidth from 30000 to 100, while a CellsHeight of 0 is
  // left as it is.
  EXPECT_EQ(room.s.Nids[0].LastWafer, 25);
  EXPECT_EQ(room.s.Nids[0].CellsWidth, 100);
  EXPECT_EQ(room.s.Nids[0].CellsHeight, 0);
}

TEST(SceneFile, FailedWriteNamesTheFileAndKeepsTheOldOne) {
  Room room;
  // The parent directory does not exist, so the write fails, and the status message must carry the
  // path.
  const std::string path = testing::TempPath("nodir/x.LLC");
  const Status st = OutFile3d(room.s, path, "01-02-2027");
  EXPECT_FALSE(st);
  EXPECT_NE(st.message().find(path), std::string::npos) << st.message();

  const std::string kept = testing::TempPath("kept.LLC");
  ASSERT_TRUE(WriteFileAtomic(kept, "old"));
  // A read-only target makes the write fail, and its old contents must survive.
  std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
  EXPECT_FALSE(OutFile3d(room.s, kept, "01-02-2027"));
  EXPECT_EQ(*ReadFileBytes(kept), "old");
  // Gives write permission back so the temp file can be overwritten or removed later.
  std::filesystem::permissions(kept, std::filesystem::perms::owner_all);
}

} // namespace
} // namespace orq
