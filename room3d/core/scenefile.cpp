/*
 * Turns a scene into a byte file and back: a header, then one tag byte and one fixed-size image
 * for each area, array, settings record and panel stack. Every record is walked by its field table
 * with one of three visitors: Writer appends bytes, Reader copies them back, and Checker looks for
 * impossible values. ParseScene splits the bytes into checked records inside a ParsedScene without
 * touching the scene. ApplyScene then copies them into the RoomContext and rebuilds the array and
 * stack geometry, but only when the whole file parsed as Read.
 */
#include "room3d/core/scenefile.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <type_traits>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/version.h"
#include "room3d/core/areas.h"
#include "room3d/core/placement.h"
#include "room3d/core/stack.h"

namespace orq {

// Arithmetic fields are copied with memcpy in host byte order, so this assertion is what makes
// that order the file's little-endian order.
static_assert(std::endian::native == std::endian::little, "the scene file is little-endian");

namespace {

// The field tables: every member of a record in file order. Encoder, decoder, size and checks all
// walk the same table, so the four images cannot drift apart.
template <class R, class V> void eachTapi(R &r, V &v) {
  v(r.Pt);
  v(r.Spare);
  v(r.Excentr);
  v(r.Tip);
  v(r.Options);
  v(r.Hor);
  v(r.Ver);
  v(r.FrontWidth);
  v(r.BackWidth);
  v(r.Length);
  v(r.FlatLength);
  v(r.EarLevel);
  v(r.Height);
  v(r.PtEar);
  v(r.Name);
  v(r.Reserve);
}

// Members that are not numbers, Coord3d, Tribune or Modele go to the visitors' range-for branch.
// That branch walks them element by element, so nested tables are laid out in index order.
template <class R, class V> void eachEme(R &r, V &v) {
  v(r.Pos);
  v(r.Ver);
  v(r.Hor);
  v(r.OffFlag);
  v(r.Model1Count);
  v(r.ModuleCount);
  v(r.LocalPoints);
  v(r.RoomPoints);
  v(r.SinVer);
  v(r.CosVer);
  v(r.SinHor);
  v(r.CosHor);
  v(r.AxisDir1);
  v(r.AxisDir2);
  v(r.SplaySin);
  v(r.Splay);
  v(r.RadLength);
  v(r.ModuleOn);
  v(r.Model1);
  v(r.Model2);
  v(r.Source);
  v(r.Name);
  v(r.Sections);
  v(r.Reserve);
}

template <class R, class V> void eachPar(R &r, V &v) {
  v(r.RefPoint);
  v(r.PanY);
  v(r.PanX);
  v(r.Zoom);
  v(r.Azimuth);
  v(r.Elevation);
  v(r.Band);
  v(r.Carefulness);
  v(r.EaseColour);
  v(r.EarLevel);
  v(r.Path);
  v(r.LongAxes);
  v(r.RadiusTogether);
  v(r.Options);
  v(r.Reserve);
}

template <class R, class V> void eachNids(R &r, V &v) {
  v(r.Base);
  v(r.Ver);
  v(r.Hor);
  v(r.Spare1);
  v(r.LastWafer);
  v(r.LocalPoints);
  v(r.RoomPoints);
  v(r.Height);
  v(r.Width);
  v(r.CellsWidth);
  v(r.CellsHeight);
  v(r.MarginWidth);
  v(r.MarginHeight);
  v(r.SinVer);
  v(r.CosVer);
  v(r.SinHor);
  v(r.CosHor);
  v(r.AxisDir1);
  v(r.AxisDir2);
  v(r.SplaySin);
  v(r.Splay);
  v(r.LeftLeaf);
  v(r.RightLeaf);
  v(r.LeafOn);
  v(r.Spare2);
  v(r.Name);
  v(r.LMax);
  v(r.Reserve);
}

// Appends each field's raw bytes. A Coord3d is written as X, Y, Z and a Tribune as Xa, Ya, Xb, Yb,
// with no padding between fields.
struct Writer {
  std::string out;
  template <class T> void operator()(const T &v) {
    if constexpr (std::is_arithmetic_v<T>) {
      char b[sizeof(T)];
      std::memcpy(b, &v, sizeof(T));
      out.append(b, sizeof(T));
    } else if constexpr (std::is_same_v<T, Coord3d>) {
      (*this)(v.X);
      (*this)(v.Y);
      (*this)(v.Z);
    } else if constexpr (std::is_same_v<T, Tribune>) {
      (*this)(v.Xa);
      (*this)(v.Ya);
      (*this)(v.Xb);
      (*this)(v.Yb);
    } else if constexpr (std::is_same_v<T, Modele>) {
      // Reader steps over exactly kModelFileSize bytes per model, so EncodeModele must produce an
      // image of that length or every later field misaligns.
      out += EncodeModele(v);
    } else {
      for (const auto &e : v)
        (*this)(e);
    }
  }
};

// A field that runs past the end of the input keeps the value it had. pos still advances, so the
// fields after it also stay untouched instead of taking shifted bytes.
struct Reader {
  std::string_view in;
  std::size_t pos = 0;
  template <class T> void operator()(T &v) {
    if constexpr (std::is_arithmetic_v<T>) {
      if (pos + sizeof(T) <= in.size())
        std::memcpy(&v, in.data() + pos, sizeof(T));
      pos += sizeof(T);
    } else if constexpr (std::is_same_v<T, Coord3d>) {
      (*this)(v.X);
      (*this)(v.Y);
      (*this)(v.Z);
    } else if constexpr (std::is_same_v<T, Tribune>) {
      (*this)(v.Xa);
      (*this)(v.Ya);
      (*this)(v.Xb);
      (*this)(v.Yb);
    } else if constexpr (std::is_same_v<T, Modele>) {
      // substr clamps the length, so a model near the end gets a shorter view. A model starting at
      // or past the end gets an empty view.
      v = DecodeModele(pos < in.size() ? in.substr(pos, kModelFileSize) : std::string_view{});
      pos += kModelFileSize;
    } else {
      for (auto &e : v)
        (*this)(e);
    }
  }
};

// Finds non-finite numbers and impossible model images.
struct Checker {
  std::string problem;
  template <class T> void operator()(const T &v) {
    if (!problem.empty())
      return;
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(v))
        problem = "a number that is not finite";
    } else if constexpr (std::is_arithmetic_v<T>) {
      // whole numbers and bytes are always readable
    } else if constexpr (std::is_same_v<T, Coord3d>) {
      (*this)(v.X);
      (*this)(v.Y);
      (*this)(v.Z);
    } else if constexpr (std::is_same_v<T, Tribune>) {
      (*this)(v.Xa);
      (*this)(v.Ya);
      (*this)(v.Xb);
      (*this)(v.Yb);
    } else if constexpr (std::is_same_v<T, Modele>) {
      // Only the first of the model's listed problems is reported.
      const auto problems = ModeleProblems(v);
      if (!problems.empty())
        problem = "a model with " + problems.front();
    } else {
      for (const auto &e : v)
        (*this)(e);
    }
  }
};

template <class R, class Each> std::string encode(const R &r, Each each) {
  Writer w;
  each(r, w);
  return std::move(w.out);
}

template <class R, class Each> R decode(std::string_view bytes, Each each) {
  R r;
  Reader rd{bytes};
  each(r, rd);
  return r;
}

template <class R, class Each> std::string check(const R &r, Each each) {
  Checker c;
  each(r, c);
  return c.problem;
}

// Clamps v into lo..hi. For example, hold(5000.0F, 10.0F, 3200.0F) gives 3200. Non-finite values
// never reach it from takeRecord, because the check runs first.
template <class T> T hold(T v, T lo, T hi) { return v < lo ? lo : (v > hi ? hi : v); }

// These lambdas wrap the function templates so that one generic callable can be passed to encode,
// decode and check, for both const and non-const records.
constexpr auto tapiFields = [](auto &r, auto &v) { eachTapi(r, v); };
constexpr auto emeFields = [](auto &r, auto &v) { eachEme(r, v); };
constexpr auto parFields = [](auto &r, auto &v) { eachPar(r, v); };
constexpr auto nidsFields = [](auto &r, auto &v) { eachNids(r, v); };

} // namespace

std::string EncodeTapi(const TapiRecord &r) { return encode(r, tapiFields); }
std::string EncodeEme(const EmeRecord &r) { return encode(r, emeFields); }
std::string EncodePar(const ParRecord &r) { return encode(r, parFields); }
std::string EncodeNids(const NidsRecord &r) { return encode(r, nidsFields); }
TapiRecord DecodeTapi(std::string_view bytes) { return decode<TapiRecord>(bytes, tapiFields); }
EmeRecord DecodeEme(std::string_view bytes) { return decode<EmeRecord>(bytes, emeFields); }
ParRecord DecodePar(std::string_view bytes) { return decode<ParRecord>(bytes, parFields); }
NidsRecord DecodeNids(std::string_view bytes) { return decode<NidsRecord>(bytes, nidsFields); }

std::string TapiProblem(const TapiRecord &r) { return check(r, tapiFields); }
// The module count is tested before the field walk, so an out-of-range count is reported even when
// a later field is also bad.
std::string EmeProblem(const EmeRecord &r) {
  if (r.ModuleCount < 0 || r.ModuleCount > kMaxModules)
    return "a module count outside 0 to 26";
  return check(r, emeFields);
}
std::string ParProblem(const ParRecord &r) { return check(r, parFields); }
std::string NidsProblem(const NidsRecord &r) { return check(r, nidsFields); }

// Clamps settings a file may hold out of range. For example, a Zoom of 5 becomes 10 and an
// Elevation of 120 becomes 90.
void HoldPar(ParRecord &r) {
  r.Band = hold<std::int16_t>(r.Band, 0, kBandCount - 1);
  r.Carefulness = hold<std::int16_t>(r.Carefulness, 0, 2);
  r.Azimuth = hold(r.Azimuth, 0.0F, 360.0F);
  r.Elevation = hold(r.Elevation, 0.0F, 90.0F);
  r.Zoom = hold(r.Zoom, 10.0F, 3200.0F);
}

// The cell counts are capped only from above. A zero or negative count is left for BuildNidsSound,
// which raises it to 1.
void HoldNids(NidsRecord &r) {
  r.LastWafer = hold<std::int16_t>(r.LastWafer, 0, kMaxModules - 1);
  r.CellsWidth = std::min<std::int16_t>(r.CellsWidth, 100);
  r.CellsHeight = std::min<std::int16_t>(r.CellsHeight, 100);
}

// localtime_r is the POSIX thread-safe form. The 16-byte buffer fits the 10 characters of
// mm-dd-yyyy plus the terminator.
std::string SceneDate() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char b[16];
  std::strftime(b, sizeof b, "%m-%d-%Y", &tm);
  return b;
}

std::string SceneHeader(std::string_view date) {
  std::string text = std::string("LLC file ") + version::CompanyName + " ORQ v." +
                     PlainNumber(static_cast<double>(version::Revision)) + " cr." + std::string(date) + "   ";
  // The FF FE mark is what ParseScene tests. Each text byte is followed by a zero byte, which
  // gives UTF-16LE for ASCII text.
  std::string h = "\xFF\xFE";
  for (char ch : text) {
    h += ch;
    h += '\0';
  }
  // Pads with single space bytes, or cuts a longer text, to exactly kSceneHeaderSize. The reader
  // skips these bytes unread.
  h.resize(kSceneHeaderSize, ' ');
  return h;
}

std::string SceneBytes(Scene &s, const std::string &path, std::string_view date) {
  // The string returned by SceneDate lives until the end of this full expression, which is long
  // enough for the view passed to SceneHeader.
  std::string out = SceneHeader(date.empty() ? std::string_view(SceneDate()) : date);
  for (int a = 0; a <= kLastTapi; ++a)
    if (s.TapiPresent[a] != 0)
      out += 'T' + EncodeTapi(s.Tapi[a]);
  for (int e = 0; e <= kLastEme; ++e)
    if (s.EmePresent[e] != 0)
      out += 'E' + EncodeEme(s.Eme[e]);
  // This writes into the caller's scene: Par.Path is changed before it is encoded.
  SetSceneText(s.Par.Path, path);
  out += 'P' + EncodePar(s.Par);
  // Only the first stack is written, always after the settings.
  out += 'N' + EncodeNids(s.Nids[0]);
  return out;
}

// The date is fixed once so the header carries a single date. The failure message is prefixed and
// the old file stays.
Status OutFile3d(Scene &s, const std::string &path, std::string_view date) {
  const std::string today = date.empty() ? SceneDate() : std::string(date);
  Status st = WriteFileAtomic(path, SceneBytes(s, path, today));
  if (!st)
    return Status::failure("The scene was not saved. " + st.message());
  return st;
}

namespace {

void clearPresence(Scene &s) {
  s.TapiPresent.fill(0);
  s.EmePresent.fill(0);
}

// Each array's local shape is computed before any array is placed. For the stack, NidsDansLespace
// reads the SplaySin and LocalPoints that Sapr3dNids has just set.
void rebuild(RoomContext &r, int arrays) {
  for (int e = 0; e < arrays; ++e)
    Sapr3dEme(r.s.Eme[e]);
  for (int e = 0; e < arrays; ++e)
    EmeDansLespace(r, e);
  Sapr3dNids(r.s.Nids[0]);
  NidsDansLespace(r.s.Nids[0]);
}

// Returns 0 for an unknown tag, which ParseScene treats as a poor file.
std::size_t imageSize(char tag) {
  switch (tag) {
  case 'T':
    return kTapiImageSize;
  case 'E':
    return kEmeImageSize;
  case 'P':
    return kParImageSize;
  case 'N':
    return kNidsImageSize;
  default:
    return 0;
  }
}

// One record decoded and checked; false when it may not be taken.
bool takeRecord(ParsedScene &p, char tag, std::string_view image) {
  // Once kLastTapi + 1 areas are held, further sound areas are only counted in leftOut. An area
  // that fails its check makes the file poor even when it would have been left out.
  if (tag == 'T') {
    TapiRecord t = DecodeTapi(image);
    if (!TapiProblem(t).empty())
      return false;
    if (p.areas.size() > static_cast<std::size_t>(kLastTapi))
      ++p.leftOut;
    else
      p.areas.push_back(t);
  } else if (tag == 'E') {
    EmeRecord e = DecodeEme(image);
    if (!EmeProblem(e).empty())
      return false;
    if (p.arrays.size() > static_cast<std::size_t>(kLastEme))
      ++p.leftOut;
    else
      p.arrays.push_back(e);
  } else if (tag == 'P') {
    ParRecord r = DecodePar(image);
    if (!ParProblem(r).empty())
      return false;
    // A later P or N record replaces an earlier one. The clamp runs after the check, so it never
    // sees a NaN.
    HoldPar(r);
    p.par = r;
  } else {
    NidsRecord n = DecodeNids(image);
    if (!NidsProblem(n).empty())
      return false;
    HoldNids(n);
    p.nids = n;
  }
  return true;
}

} // namespace

bool ParsedScene::whole() const { return outcome == SceneRead::Read && leftOut == 0 && cutShort == 0; }

// Only the first two bytes of the header are tested. A file that starts with FF FE and is no
// longer than the header reads as Read with no records.
ParsedScene ParseScene(std::string_view bytes) {
  ParsedScene p;
  if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xFE) {
    p.outcome = SceneRead::NotScene;
    return p;
  }
  std::size_t pos = kSceneHeaderSize;
  while (pos < bytes.size()) {
    const char tag = bytes[pos++];
    const std::size_t size = imageSize(tag);
    if (size == 0) {
      p.outcome = SceneRead::Poor;
      return p;
    }
    // pos < size here, so the subtraction cannot wrap.
    if (bytes.size() - pos < size) {
      // A record cut short is ignored like a lone tag byte, but unlike it, it held something.
      p.cutShort = bytes.size() - pos;
      break;
    }
    if (!takeRecord(p, tag, bytes.substr(pos, size))) {
      p.outcome = SceneRead::Poor;
      return p;
    }
    pos += size;
  }
  return p;
}

// The two notes are joined by CRLF when both apply. A poor file replaces them with its own
// message.
std::string ReadMessage(const ParsedScene &p, const std::string &path) {
  if (p.outcome == SceneRead::Poor)
    return " Poor file\r\n" + path;
  std::string m;
  if (p.leftOut > 0)
    m = "The scene holds at most 17 arrays and 256 areas: " + std::to_string(p.leftOut) +
        (p.leftOut == 1 ? " record was" : " records were") + " left out.";
  if (p.cutShort > 0)
    m += (m.empty() ? "" : "\r\n") + std::string("The file ends inside a record; the records before it were read.");
  return m;
}

// The presence flags are cleared even for NotScene, so a failed read empties the view. Settings
// and stack absent from the file keep their old values.
SceneReadResult ApplyScene(RoomContext &r, const ParsedScene &p, const std::string &path) {
  Scene &s = r.s;
  clearPresence(s);
  SceneReadResult res;
  res.outcome = p.outcome;
  res.message = ReadMessage(p, path);
  if (p.outcome == SceneRead::NotScene)
    return res;
  for (const TapiRecord &t : p.areas) {
    const int a = res.areas++;
    s.Tapi[a] = t;
    // An area is stored in its slot and counted in res.areas, but it is marked present only when
    // its Length after CalcTapi is over 10.
    CalcTapi(s.Tapi[a], a, r.painter);
    s.TapiPresent[a] = static_cast<std::int16_t>(s.Tapi[a].Length > 10 ? -1 : 0);
  }
  for (const EmeRecord &e : p.arrays) {
    s.Eme[res.arrays] = e;
    // Every read array is marked present in order from slot 0.
    s.EmePresent[res.arrays++] = -1;
  }
  if (p.par)
    s.Par = *p.par;
  if (p.nids)
    s.Nids[0] = *p.nids;
  if (p.outcome == SceneRead::Read)
    rebuild(r, res.arrays);
  return res;
}

SceneReadResult ReadSceneBytes(RoomContext &r, std::string_view bytes, const std::string &path) {
  return ApplyScene(r, ParseScene(bytes), path);
}

SceneReadResult InFile3d(RoomContext &r, const std::string &ViaFichier) {
  const Result<std::string> bytes = ReadFileBytes(ViaFichier);
  if (!bytes) {
    SceneReadResult res;
    res.outcome = SceneRead::Missing;
    res.message = bytes.message();
    return res;
  }
  SceneReadResult res = ReadSceneBytes(r, *bytes, ViaFichier);
  // A poor read changes the scene but does not change the remembered file name.
  if (res.outcome == SceneRead::Read)
    r.s.ViaFichierLLC = ViaFichier;
  return res;
}

} // namespace orq
