// The project state: the model records, the element table, the listening planes and the
// project variables, grouped into plain structs owned by the application object.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orq {

// Third-octave centre frequencies of the 23 bands, index 0 (80 Hz) to 22 (12.5 kHz).
inline constexpr std::array<double, 23> Frequences = {80,   100,  125,  160,  200,  250,   315,  400,
                                                      500,  630,  800,  1000, 1250, 1600,  2000, 2500,
                                                      3150, 4000, 5000, 6300, 8000, 10000, 12500};
inline constexpr int kBandCount = 23;

// One loudspeaker model. Text fields keep the bytes of the 7202-byte model record as read, so a
// record saved again is byte-identical; the model-file codec turns them into text.
struct Modele {
  std::array<std::uint8_t, 2> Signature{};
  std::array<std::uint8_t, 80> FirmName{};
  std::array<std::uint8_t, 18> Version{};
  std::array<std::uint8_t, 16> Name{};
  std::array<float, 1607> Polar{};
  double HFront = 0;
  double HBack = 0;
  float Width = 0;
  float Depth = 0;
  double Piston = 0;
  float Weight = 0;
  float YCG = 0;
  float YoBB = 0;
  float ZoBB = 0;
  float StepBB = 0;
  std::array<float, 51> StepList{};
  std::array<float, 51> HolePos{};
  float LSkip = 0;
  std::int16_t NSkip = 0;
  std::int16_t NBB = 0;
  float StepAS = 0;
  std::int16_t MaxAS = 0;
  double SplLF = 0;
  double SplHF = 0;
  double FDiv = 0;
  double BandDiv = 0;
  std::array<float, 23> SplBand{};
  std::array<std::uint8_t, 16> PlrFile{};
  std::array<std::uint8_t, 16> TailName{};
  float TailAngle = 0;
  std::uint8_t Type = 0;
  float Sagitta = 0;
  float ZTop = 0;
  float WeightBB = 0;
  float YfBB = 0;
  std::array<std::uint8_t, 7> Reserve{};

  bool operator==(const Modele &) const = default;
};

// The all-zero model, copied as an empty tail model; nothing writes it.
inline const Modele ModeleVide{};

// One element (box or segment) of the array in the section.
struct Element {
  double Y = 0;
  double Z = 0;
  double PistonTopY = 0;
  double PistonTopZ = 0;
  double PistonBottomY = 0;
  double PistonBottomZ = 0;
  double Inclination = 0;
  float Splay = 0;
  float Piston = 0;
  float Height = 0;

  bool operator==(const Element &) const = default;
};

// One listening plane: front edge (Xa, Ya) and rear edge (Xb, Yb).
struct Tribune {
  double Xa = 0;
  double Ya = 0;
  double Xb = 0;
  double Yb = 0;

  bool operator==(const Tribune &) const = default;
};

struct PointYZ {
  double Y = 0;
  double Z = 0;

  bool operator==(const PointYZ &) const = default;
};

// The active flags of the planes, addressed -1..6 as the program does; slot -1 carries no plane.
class PlaneFlags {
public:
  bool &operator[](int i) { return flags_[slot(i)]; }
  bool operator[](int i) const { return flags_[slot(i)]; }
  bool operator==(const PlaneFlags &) const = default;

private:
  static std::size_t slot(int i) { return static_cast<std::size_t>(i < -1 ? 0 : (i > 6 ? 7 : i + 1)); }
  std::array<bool, 8> flags_{};
};

inline constexpr int kBatterieSlots = 31; // elements 0..30; element 0 is not used
inline constexpr int kMaxElements = 25;   // the most elements a loaded project may have

// The project: one array, its models and planes, and the parameters of the main window.
struct Project {
  double NbElements = 0;
  double NbQueue = 0;
  double NbTotal = 0;
  double AngleDepart = 0;
  PointYZ PointHaut;
  PointYZ PointBas;
  PointYZ Centre;
  double DemiCorde = 0;
  std::string ElementsOff;
  double GainQueue = 0;
  double HauteurOreilles = 0;
  PointYZ PointRef;
  std::optional<double> NiveauRef; // empty while no level has been taken
  float NiveauMinBandes = 0;
  float NiveauMaxBandes = 0;
  std::array<float, 23> Egaliseur{};
  int BandeCourante = 0;
  PlaneFlags TribuneActive;
  std::array<Tribune, 7> Tribunes{};
  std::array<Element, kBatterieSlots> Batterie{};
  Modele ModelePrincipal;
  Modele ModeleQueue;
  long LargeurVue = 0;

  // Parameters held by the main window.
  double Precision = 0;
  double PasDb = 0;
  double PasGrille = 0;
  double GaucheVue = 0;
  float VerDispersion = 0;
  float Articulation = 0;
};

// Folders, each ending in a separator, and the current project's names.
struct Folders {
  std::string ViaExe;
  std::string ViaSource;
  std::string ViaDefaultSource;
  std::string ViaRapport;
  std::string ViaHelp;
  std::string ViaPLR;
  std::string ViaEASE;
  std::string ViaTemp;
  // This process's own subfolder of ViaTemp holding the scratch copies, with its final separator,
  // and the ViaTemp it was made in; empty before the first use.
  std::string ScratchFolder;
  std::string ScratchParent;
  std::string Fichier;
  std::string ViaFichierLLA;
};

struct StartModes {
  bool ModeEASE = false;
  bool Mode3D = false;
  bool Ouvrir3D = false;
  bool ModeLSPK = false;
  bool Depuis3D = false;
};

// Defaults of a new project. currentFolder and programFolder are given with or without a final
// separator.
void IniVar(Project &p, Folders &f, const std::string &currentFolder, const std::string &programFolder);

// True when element N radiates, that is, it is not listed in p.ElementsOff.
bool ElementNotListed(const Project &p, int N);

} // namespace orq
