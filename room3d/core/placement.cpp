#include "room3d/core/placement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/compat.h"
#include "engine/fronts.h"
#include "engine/geometry.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/projectfile.h"

namespace orq {

namespace {

constexpr double kDegToRad = 0.0174532925199433;
constexpr double kFarAxis = 6553.4; // 32767 / 5
constexpr float kNoDistance = 32767;

std::int16_t toInt16(double v) {
  return static_cast<std::int16_t>(std::clamp<long long>(CLng(v), INT16_MIN, INT16_MAX));
}

int moduleCount(const EmeRecord &e) { return std::clamp<int>(e.ModuleCount, 0, kMaxModules); }

// A hit is in front when its bearing from the module lies within 90 degrees of the azimuth,
// whatever the turn (a fractional azimuth, 0 and 360 alike).
bool inFront(float bearing, float hor) {
  double d = std::fmod(static_cast<double>(bearing) - static_cast<double>(hor), 360.0);
  if (d < -180)
    d += 360;
  else if (d >= 180)
    d -= 360;
  return std::fabs(d) < 90;
}

// A double rounded to a Single through memory. The optimised build's vectoriser computes two
// differences in one vector register and may feed the unrounded doubles to the products that use
// them, dropping a plain cast's rounding; a store that must happen keeps it in every build.
float storedSingle(double v) {
  volatile float f = static_cast<float>(v);
  return f;
}

// Where the edge A-B meets the array's aiming plane through M; false when it does not.
bool edgeHit(const EmeRecord &E, const Coord3d &M, const Coord3d &A, const Coord3d &B, float AB, Coord3d &X) {
  const float dx = storedSingle(A.X - B.X);
  const float dy = storedSingle(A.Y - B.Y);
  const auto den = static_cast<float>(static_cast<double>(E.SinHor) * dy + static_cast<double>(E.CosHor) * dx);
  if (den == 0)
    return false;
  X.X = (E.SinHor * (dy * A.X + dx * (M.Y - A.Y)) + static_cast<double>(E.CosHor) * dx * M.X) / den;
  X.Y = (E.CosHor * (dy * M.X - dy * A.X + dx * A.Y) + static_cast<double>(E.SinHor) * dy * M.Y) / den;
  X.Z = A.Z;
  if (dx != 0)
    X.Z = A.Z + (X.X - A.X) / dx * (A.Z - B.Z);
  if (dy != 0)
    X.Z = A.Z + (X.Y - A.Y) / dy * (A.Z - B.Z);
  return (static_cast<double>(Distance3D(A, X)) + Distance3D(X, B)) / AB <= 1.01;
}

void storeSection(EmeRecord &E, RoomSelection &sel, const Tribune &sec) {
  if (sel.SectionCount <= 6) {
    E.Sections[static_cast<std::size_t>(sel.SectionCount)] = sec;
    ++sel.SectionCount;
    return;
  }
  const double mid = (sec.Xb + sec.Xa) / 2;
  for (Tribune &t : E.Sections)
    if ((t.Xa + t.Xb) / 2 > mid) {
      t = sec;
      return;
    }
}

} // namespace

namespace {

// Reads the project or model file into the main window's project. False when the project loader
// refused the file (it has said why); the project then is the one loaded before.
bool readIntoProject(Form1Core &c, EmeRecord &E, const std::string &path) {
  Project &p = c.p;
  if (LowerAscii(FileExtension(path)) != ".lspk") {
    if (!InFile(c, path))
      return false;
    SetSceneText(E.Source, c.f.ViaFichierLLA);
  } else {
    InModeleM(FileBaseName(path), p, c.f, c.dlg);
    const std::string name = TrimBlanks(ModeleName(p.ModelePrincipal));
    SetFixedText(std::span<std::uint8_t>(p.ModelePrincipal.Name), name);
    SetSceneText(E.Source, c.f.ViaExe + name + ".lspk");
    p.NbTotal = 1;
    p.NbElements = 1;
    p.ElementsOff.clear();
    p.Batterie[1].Splay = 0;
  }
  return true;
}

// Fills slot N from the project just loaded.
Status placeProject(Form1Core &c, Scene &s, int N) {
  EmeRecord &E = s.Eme[N];
  Project &p = c.p;
  SetSceneText(E.Name, PlainNumber(static_cast<double>(N)));
  Modele upper = p.ModelePrincipal;
  Modele tail = p.ModeleQueue;
  if (upper.Type != 0 && upper.Sagitta > 0) {
    float L = 0;
    std::array<float, 25> A{};
    FitFrontSegments(p, L, A);
    if (!(L > kEpsilon))
      return Status::success();
    p.NbTotal = 24;
    p.NbElements = 24;
    upper.HFront = L;
    upper.Piston = L;
    upper.HBack /= 24;
    for (std::size_t i = 1; i <= 24; ++i)
      p.Batterie[i + 1].Splay = A[i];
    tail = ModeleVide;
  }
  if (!(p.NbTotal > 0))
    return Status::success();
  if (CLng(p.NbTotal) > kMaxModules)
    return Status::failure("An array in the room holds at most 26 modules.");
  E.ModuleCount = toInt16(p.NbTotal);
  E.Model1Count = toInt16(p.NbElements);
  E.Model1 = upper;
  E.Model2 = tail;
  E.Splay[0] = 0;
  for (int k = 2; k <= E.ModuleCount; ++k)
    E.Splay[static_cast<std::size_t>(k - 1)] = p.Batterie[static_cast<std::size_t>(k)].Splay;
  for (int k = 1; k <= E.ModuleCount; ++k)
    E.ModuleOn[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(ElementNotListed(p, k) ? -1 : 0);
  return Status::success();
}

} // namespace

Status LLA2Eme(Form1Core &c, Scene &s, int N, const std::string &ViaFichier) {
  // A copy: the caller may pass a folder variable that the loaders change.
  const std::string path = ViaFichier; // NOLINT(performance-unnecessary-copy-initialization)
  // A refused file must not place the project loaded before in its stead; the loader has already
  // named the file, so the failure carries no second message.
  if (!readIntoProject(c, s.Eme[N], path))
    return Status::failure("");
  return placeProject(c, s, N);
}

void Sapr3dEme(EmeRecord &e) {
  float y = 0;
  float z = 0;
  float theta = 0;
  for (int i = 0; i < moduleCount(e); ++i) {
    const auto ui = static_cast<std::size_t>(i);
    const Modele &m = i + 1 <= e.Model1Count ? e.Model1 : e.Model2;
    if (i > 0)
      theta += e.Splay[ui];
    const double s = std::sin(theta * kDegToRad);
    const double c = std::cos(theta * kDegToRad);
    const double HF = m.HFront;
    const double HB = m.HBack;
    const double P = m.Piston;
    const double W = m.Width;
    const double D = m.Depth;
    const auto a = static_cast<float>((P + HF) / 2);
    const auto b = static_cast<float>((HF - P) / 2);
    const double g = (HF - HB) / 2;
    auto &pt = e.LocalPoints[ui];
    pt[0] = {0, y + a * s, z - a * c};
    pt[1] = {0, y + b * s, z - b * c};
    pt[2] = {-W / 2, y, z};
    pt[3] = {-W / 2, y + HF * s, z - HF * c};
    pt[4] = {W / 2, y + HF * s, z - HF * c};
    pt[5] = {W / 2, y, z};
    pt[6] = {W / 2, y + D * c + g * s, z + D * s - g * c};
    pt[7] = {-W / 2, pt[6].Y, pt[6].Z};
    pt[8] = {-W / 2, y + D * c + (HF - g) * s, z + D * s - (HF - g) * c};
    pt[9] = {W / 2, pt[8].Y, pt[8].Z};
    pt[10] = {0, y - kFarAxis * c, z - kFarAxis * s};
    e.SplaySin[ui] = static_cast<float>(s);
    e.RadLength[ui + 1] = static_cast<float>(P);
    y = static_cast<float>(y + HF * s);
    z = static_cast<float>(z - HF * c);
  }
}

void EmeDansLespace(RoomContext &r, int N) {
  EmeRecord &E = r.s.Eme[N];
  E.SinHor = static_cast<float>(std::sin(E.Hor * kDegToRad));
  E.CosHor = static_cast<float>(std::cos(E.Hor * kDegToRad));
  E.SinVer = static_cast<float>(std::sin(E.Ver * kDegToRad));
  E.CosVer = static_cast<float>(std::cos(E.Ver * kDegToRad));
  const int n = moduleCount(E);
  // Each axis is the module's front normal: cos and sin of the cumulative splay turned by the tilt.
  float theta = 0;
  for (int i = 0; i < n; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    if (i > 0)
      theta += E.Splay[ui];
    const double s = E.SplaySin[ui];
    const double c = std::cos(theta * kDegToRad);
    E.AxisDir1[ui] = static_cast<float>(c * E.SinVer - s * E.CosVer);
    E.AxisDir2[ui] = static_cast<float>(s * E.SinVer + c * E.CosVer);
  }
  const double sinV = E.AxisDir1[0];
  const double cosV = E.AxisDir2[0];
  for (int i = 0; i < n; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    for (int k = 0; k < kPointCount; ++k) {
      const Coord3d &L = E.LocalPoints[ui][static_cast<std::size_t>(k)];
      const auto y1 = static_cast<float>(L.Y * cosV + L.Z * sinV);
      Coord3d &R = E.RoomPoints[ui][static_cast<std::size_t>(k)];
      R.X = L.X * E.CosHor - y1 * static_cast<double>(E.SinHor) + E.Pos.X;
      R.Y = L.X * E.SinHor + y1 * static_cast<double>(E.CosHor) + E.Pos.Y;
      R.Z = L.Z * cosV - L.Y * sinV + E.Pos.Z;
    }
    if (N == r.sel.CurrentEme || r.showAxy)
      AxeEmeSurTapi(r, N, i);
  }
}

void AxeEmeSurTapi(RoomContext &r, int N, int I) {
  EmeRecord &E = r.s.Eme[N];
  const bool selected = N == r.sel.CurrentEme;
  const auto ui = static_cast<std::size_t>(I);
  const Coord3d M = E.RoomPoints[ui][1];
  Coord3d End = E.RoomPoints[ui][10];
  float best = kNoDistance;
  if (I == 0 && selected)
    r.sel.SectionCount = 0;
  for (int a = 0; a <= kLastTapi; ++a) {
    if (r.s.TapiPresent[a] == 0)
      continue;
    const TapiRecord &t = r.s.Tapi[a];
    Coord3d H1 = M;
    Coord3d H2 = M;
    bool hit = false;
    for (int j = 1; j <= 4; ++j) {
      const Coord3d &A = t.Pt[static_cast<std::size_t>(j)];
      const Coord3d &B = t.Pt[static_cast<std::size_t>(j == 4 ? 1 : j + 1)];
      r.painter.Point3d(9, A);
      r.painter.Point3d(-9, B);
      const float AB = Distance3D(A, B);
      if (AB <= kEpsilon)
        break;
      Coord3d X;
      if (!edgeHit(E, M, A, B, AB, X))
        continue;
      (hit ? H2 : H1) = X;
      hit = true;
    }
    const bool front1 = inFront(BearingDeg(M, H1), E.Hor);
    const bool front2 = inFront(BearingDeg(M, H2), E.Hor);
    Coord3d nearP = H2;
    Coord3d farP = H1;
    bool nearFront = front2;
    bool farFront = front1;
    if (front2 && !front1) {
      std::swap(nearP, farP);
      std::swap(nearFront, farFront);
    } else if (front2 && front1 && Distance2D(M, H1) < Distance2D(M, H2)) {
      std::swap(nearP, farP);
    }
    const float dN = Distance2D(M, nearP);
    const float dF = Distance2D(M, farP);
    const float sN = nearFront == farFront ? dN : -dN;
    const double L = static_cast<double>(dF) - sN;
    if (L > 0 && I == 0) {
      r.painter.DrawWidth(5);
      r.painter.Point3d(7, nearP);
      r.painter.Point3d(-7, farP);
      r.painter.DrawWidth(1);
      if (selected)
        storeSection(E, r.sel, Tribune{sN, nearP.Z, dF, farP.Z});
    }
    if (E.AxisDir1[ui] < 0 && L != 0) {
      const double m = (farP.Z - nearP.Z) / L;
      double x = 0; // a vertical axis meets the section under the module
      if (E.AxisDir2[ui] != 0) {
        const double k = -static_cast<double>(E.AxisDir1[ui]) / E.AxisDir2[ui];
        if (k + m == 0)
          continue;
        x = (sN * m + M.Z - nearP.Z) / (k + m);
      }
      const double tt = (x - sN) / L;
      if (tt >= 0 && tt <= 1) {
        const Coord3d P{nearP.X + tt * (farP.X - nearP.X), nearP.Y + tt * (farP.Y - nearP.Y),
                        nearP.Z + tt * (farP.Z - nearP.Z)};
        const float d = Distance3D(M, P);
        if (d < best) {
          End = P;
          best = d;
        }
      }
    }
  }
  E.RoomPoints[ui][10] = End;
}

Status Canon2Eme(RoomContext &r, Form1Core &c) {
  Scene &s = r.s;
  s.EmePresent.fill(0);
  s.EmePresent[0] = -1;
  EmeRecord &E = s.Eme[0];
  E = EmeRecord{};
  E.Hor = 180;
  E.Ver = static_cast<float>(-c.p.AngleDepart);
  E.Pos = {0, c.p.PointHaut.Y, c.p.PointHaut.Z};
  SetSceneText(E.Name, c.f.ViaFichierLLA);
  const std::string path = c.f.ViaFichierLLA;
  // The current project is in memory whatever its file holds now: it is placed even when the
  // file no longer reads.
  readIntoProject(c, E, path);
  Status st = placeProject(c, s, 0);
  Sapr3dEme(s.Eme[0]);
  EmeDansLespace(r, 0);
  return st;
}

void Eme2Canon(RoomContext &r, Project &p, Folders &f, EngineState &e) {
  const EmeRecord &E = r.s.Eme[r.sel.CurrentEme];
  f.ViaFichierLLA = TrimBlanks(SceneText(E.Source)) + "*";
  // The project's counts are held to what its tables take.
  const int main = std::clamp<int>(E.Model1Count, 1, kMaxElements);
  const int tail = std::clamp<int>(E.ModuleCount - main, 0, kMaxElements - main);
  p.NbElements = main;
  p.NbQueue = tail;
  p.NbTotal = main + tail;
  p.AngleDepart = -E.Ver;
  p.PointHaut = {0, E.Pos.Z};
  p.HauteurOreilles = r.s.Par.EarLevel;
  p.ModelePrincipal = E.Model1;
  p.ModeleQueue = E.Model2;
  for (int k = 2; k <= moduleCount(E); ++k)
    p.Batterie[static_cast<std::size_t>(k)].Splay = E.Splay[static_cast<std::size_t>(k - 1)];
  SAPR(p, e);
  for (int i = 0; i <= 6; ++i) {
    p.Tribunes[static_cast<std::size_t>(i)] = E.Sections[static_cast<std::size_t>(i)];
    p.TribuneActive[i] = i < r.sel.SectionCount;
  }
}

} // namespace orq
