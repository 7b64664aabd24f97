// The optimisation tab without the window: the steppers of the four tab rows ("Elements",
// "Inclination", "Ver. Dispersion", "Articulation") with the deviation graph they trace, the search
// for the "Articulation" of least dispersion, the memory of variants, the remedies of the automatic
// splay and the switch to the wide band. The window draws what the graph hooks say on Picture4.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/engine_state.h"
#include "engine/tablemodel.h"

namespace orq {

inline constexpr int kMaxVariantes = 100;
inline constexpr long kColourBlack = 0x000000;
inline constexpr long kColourRed = 0x0000FF; // r + 256 g + 65536 b

// One array kept in the memory of variants.
struct Variante {
  short NbElements = 0;
  float AngleDepart = 0;   // degrees
  float VerDispersion = 0; // with its sign: below 0 the splay is set by hand
  double Articulation = 0;
  std::string NomModele; // the main model's name
  float PointHautY = 0;  // cm
  float PointHautZ = 0;  // cm
};

// What the tab asks of the window. An empty hook does nothing.
struct OptimisationHooks {
  // The deviation graph: x from left to right, 20 dB at the top to 0 at the bottom, cleared.
  std::function<void(double left, double right)> Rescale;
  // A point at (x, y), which becomes the graph's current point.
  std::function<void(double x, double y, long colour)> Point;
  // A line from the graph's current point to (x, y), which becomes the current point.
  std::function<void(double x, double y, long colour)> LineTo;
  // The marker square and the vertical marker line at x, the square at height y; centred: the
  // square's middle is at x, else its left edge.
  std::function<void(double x, double y, bool centred)> Marker;
  // Clears the graph and sets a red point at the marker square's left edge and top.
  std::function<void()> ClearToMarker;
  // The levels along the planes (wide band or 8 kHz); they leave their statistics in the engine.
  std::function<void(bool SiLarge)> BlizSonTribun;
  // Lets pending events of the interface run.
  std::function<void()> DoEvents;
  // Loads the main model of that name with its tail and reselects the model lists.
  std::function<void(const std::string &)> LoadModel;
  // Selects Option6(Index) as a click does: its handler runs when the selection changes.
  std::function<void(int)> SelectOption6;
  // The wide-band switch and its helpers: the statistics list cleared, the wait cursor on or off.
  std::function<void()> ClearList2;
  std::function<void(bool)> WaitCursor;
  // The search began or ended: the window enables and disables its commands.
  std::function<void()> SearchStateChanged;
  // A step refreshed its row and the row's twin on the tab: the window shows the twins' texts, so
  // a running search shows each trial's value as it is tried.
  std::function<void()> TwinsChanged;
};

// The state of the tab: the step sizes, the stop request, the traces' last steps and the variants.
struct Optimisation {
  float FacteurPas = 0;
  int ArretRecherche = 0;
  bool Recherche = false; // a search runs
  // The index and the row value of the last step, one pair for "Apply" and the search, one for
  // the step buttons.
  std::optional<int> DernierPas30, DernierPas40;
  float DerniereValeur30 = 0, DerniereValeur40 = 0;

  std::array<Variante, kMaxVariantes + 1> Variantes{}; // element 0 is not used
  int NbVariantes = 0;
  int VarianteCourante = 0;

  // What the tab's controls show.
  bool Check7 = false;       // "Wide band SPL"
  bool Check5Enabled = true; // "Fast calc"
  bool StartEnabled = true;  // Command10(0)
  bool StopVisible = false;  // Command10(1)
  std::string Label6 = "Memory of variants of Optimization";
  std::array<bool, 5> Command11Visible{false, true, false, false, false};
  // The marker square's place in the graph's units.
  double MarkerX = 0, MarkerY = 0;
  bool MarkerCentred = true;

  OptimisationHooks hooks{};
};

// The engine half of the tab: the main window's core, the engine state and the tab's own state.
struct OptimisationCore {
  Form1Core &c;
  EngineState &e;
  Optimisation &o;
};

// "Apply" (Index 0), the search's steps (7: "Articulation" down by (FacteurPas + 1) / 100, 3: up),
// and Index 100, which steps nothing and refreshes.
void Command30_Click(OptimisationCore &oc, int Index);
// Step button Index: 0..3 raise row 0, 3, 20, 21 by one unit, 4..7 lower it.
void Command40_Click(OptimisationCore &oc, int Index);
// Index 0 searches the "Articulation" of least dispersion; 1 asks a running search to stop.
void Command10_Click(OptimisationCore &oc, int Index);
// The variant memory: 0 recall, 1 save, 2 previous, 3 next, 4 clear.
void Command11_Click(OptimisationCore &oc, int Index);
// Remedy 0 adds the suggested modules, 1 takes the achievable dispersion.
void Command14_Click(OptimisationCore &oc, int Index);
// The right button's message on remedy Index.
void Command14_MouseDown(OptimisationCore &oc, int Index);
// "Wide band SPL" after its tick changed to o.Check7.
void Check7_Click(OptimisationCore &oc);
// A click on the deviation graph.
void Picture4_Click(OptimisationCore &oc);
// The tab's refresh after its rows may have changed elsewhere.
void FasOptima(OptimisationCore &oc);

// The six lines Label6 shows for a stored variant.
std::string VariantText(const Variante &v, int number);

} // namespace orq
