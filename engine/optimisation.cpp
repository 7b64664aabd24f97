/*
 * Engine side of the optimisation tab. Command30_Click and Command40_Click both run step, which
 * moves one of four project values and refreshes its row. It then recomputes the levels and plots
 * the row value against the dispersion through the graph hooks. Each caller keeps its own
 * last-step pair, so their traces never join. Command10_Click's search repeats Command30 steps on
 * the Articulation, keeps the best one, and holds SearchRunning set meanwhile. Variants are stored
 * from index 1, and any hook may be empty.
 */
#include "engine/optimisation.h"

#include <algorithm>
#include <cmath>

#include "engine/autosplay.h"
#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/paramrows.h"
#include "engine/params.h"

namespace orq {

namespace {

// Any Index of 8 or more steps nothing: r stays 0, so the count refresh runs. Because 100 % 4 is
// 0, this index shares the Elements group in the trace.
constexpr int kNoStep = 100;
constexpr std::array<int, 4> kStepRows = {0, 3, 20, 21};

double lower(const TableModel &t, int r) { return t.LimiteBasse[static_cast<std::size_t>(r)]; }
double upper(const TableModel &t, int r) { return t.LimiteHaute[static_cast<std::size_t>(r)]; }

// A step changed the module count: the tail is held to the room left (25 modules in all) and its
// row shows what is held.
void afterCountChange(Form1Core &c) {
  HoldCounts(c.p);
  RenouvelerTable2(c, 0);
  if (c.t.Label1[23].Visible)
    RenouvelerTable2(c, 23);
}

// Step 4: the new value of the stepped row. Returns the row.
int stepRow(OptimisationCore &oc, int Index, double articulationStep) {
  Project &p = oc.c.p;
  const TableModel &t = oc.c.t;
  // Index 0..3 raises and 4..7 lowers, and Index % 4 picks the row. The Inclination limits are
  // negated, and a raise subtracts 0.5 from AngleDepart.
  const int s = Index < 4 ? 1 : -1;
  const int r = kStepRows[static_cast<std::size_t>(Index % 4)];
  switch (Index % 4) {
  case 0:
    p.NbElements = ClampValue(lower(t, r), p.NbElements + s, upper(t, r));
    break;
  case 1:
    p.AngleDepart = ClampValue(-upper(t, r), p.AngleDepart - (s / 2.0), -lower(t, r));
    break;
  // The high bound is passed first, so the value wraps. With a maximum of 20 and a row low of 2, a
  // raise from 2 gives 1, which is below 2, so the result is 20. A lower from 20 gives 21, so the
  // result is 2.
  case 2:
    // Wrapped at the largest dispersion the modules allow, whatever upper limit the row holds.
    p.VerDispersion = ToSingle(ClampValue(t.VerDispersionMax, p.VerDispersion - static_cast<float>(s), lower(t, r)));
    break;
  default:
    // The step is 0.01 from the buttons. From Apply and the search it is (FacteurPas + 1) / 100,
    // which is 0.1 at FacteurPas 9.
    p.Articulation = ToSingle(ClampValue(lower(t, r), p.Articulation + (s * articulationStep), upper(t, r)));
    break;
  }
  return r;
}

struct StepTrace {
  std::optional<int> &DernierPas;
  float &DerniereValeur;
  bool apply; // "Apply" and the search, else the step buttons
};

void step(OptimisationCore &oc, int Index, StepTrace trace) {
  Form1Core &c = oc.c;
  Optimisation &o = oc.o;
  const OptimisationHooks &h = o.hooks;
  oc.e.OptimaEnCours = true;
  // Turning wide band off runs Check7_Click, which steps again with kNoStep. That nested step
  // skips this branch, so the recursion stops there. It does clear OptimaEnCours at its end, which
  // is why the flag is set again.
  if (Index < kNoStep && o.Check7) {
    o.Check7 = false;
    Check7_Click(oc);
    oc.e.OptimaEnCours = true;
  }
  int r = 0;
  if (Index >= 0 && Index < 8)
    r = stepRow(oc, Index, trace.apply ? (o.FacteurPas + 1) / 100.0 : 1 / 100.0);
  c.p.NbTotal = c.p.NbElements + c.p.NbQueue;
  if (r == 0)
    afterCountChange(c);
  else
    RenouvelerTable2(c, r);
  if (h.TwinsChanged)
    h.TwinsChanged();
  Command2_Click(c, true);
  if (h.BlizSonTribun)
    h.BlizSonTribun(false);
  const double spl = oc.e.Stats.SplDispersion;

  // sameRow compares Index % 4, so a raise and a lower of one row share the graph. Changing row
  // clears the graph and rescales it to that row's limits; Ver. Dispersion ends at
  // VerDispersionMax, where its step wraps.
  const bool sameRow = trace.DernierPas && (*trace.DernierPas % 4) == (Index % 4);
  if (!sameRow && h.Rescale)
    h.Rescale(lower(c.t, r), r == 20 ? c.t.VerDispersionMax : upper(c.t, r));
  const float v = ToSingle(Val(c.t.VarPar[static_cast<std::size_t>(r)].Text));
  // A line is drawn only for a repeat of the same Index whose value changed; otherwise a point
  // starts a new trace. The search's coarse downward pass (Index 7) draws in light grey.
  if (sameRow && trace.DernierPas == Index && v != trace.DerniereValeur) {
    const long colour = trace.apply && Index == 7 ? kColourLightGrey : kColourBlack;
    if (h.LineTo)
      h.LineTo(v, spl, colour);
  } else if (h.Point) {
    h.Point(v, spl, kColourBlack);
  }
  o.MarkerX = v;
  o.MarkerY = spl;
  o.MarkerCentred = true;
  if (h.Marker)
    h.Marker(v, spl, true);
  trace.DernierPas = Index;
  trace.DerniereValeur = v;
  oc.e.OptimaEnCours = false;
}

void showVariant(Optimisation &o) {
  o.Label6 = o.VarianteCourante != 0
                 ? VariantText(o.Variantes[static_cast<std::size_t>(o.VarianteCourante)], o.VarianteCourante)
                 : std::string();
  // Recall and clear need one variant, previous and next need two, and save always shows.
  const bool one = o.NbVariantes >= 1;
  const bool two = o.NbVariantes >= 2;
  o.Command11Visible = {one, true, two, two, one};
}

void recall(OptimisationCore &oc) {
  Form1Core &c = oc.c;
  Project &p = c.p;
  const Optimisation &o = oc.o;
  if (o.VarianteCourante < 1 || o.VarianteCourante > o.NbVariantes)
    return;
  const Variante v = o.Variantes[static_cast<std::size_t>(o.VarianteCourante)];
  p.AngleDepart = v.AngleDepart;
  if (o.hooks.LoadModel)
    o.hooks.LoadModel(v.NomModele);
  p.NbElements = v.NbElements;
  p.PointHaut = {v.PointHautY, v.PointHautZ};
  HoldCounts(p);
  // A change of splay option ends in a refresh that reads every row back: the rows show the
  // restored values first, so the refresh keeps them.
  RenouvelerTable(c, -1);
  // A negative dispersion selects option 1. Articulation and VerDispersion are restored only for
  // option 0. Without the hook, Option6_Click runs only when the stored sign differs from the
  // current one.
  const int option = v.VerDispersion >= 0 ? 0 : 1;
  if (o.hooks.SelectOption6)
    o.hooks.SelectOption6(option);
  else if ((option == 1) != (p.VerDispersion < 0))
    Option6_Click(c, option);
  if (option == 0) {
    p.Articulation = ToSingle(v.Articulation);
    p.VerDispersion = v.VerDispersion;
  }
  // Every row shows the restored values before the refresh reads the rows back.
  RenouvelerTable(c, -1);
  afterCountChange(c);
  RenouvelerTable2(c, 4);
  RenouvelerTable2(c, 5);
  if (c.hooks.Clair)
    c.hooks.Clair();
  FasOptima(oc);
}

void save(OptimisationCore &oc) {
  Optimisation &o = oc.o;
  const Project &p = oc.c.p;
  if (o.NbVariantes >= kMaxVariantes) {
    oc.c.dlg.MsgBox("The memory of variants is full (" + std::to_string(kMaxVariantes) +
                        " variants): clear it to keep more.",
                    MsgButtons::OK, MsgIcon::Exclamation);
    return;
  }
  // The count is raised before use because element 0 is not used, so the first variant lands at 1.
  ++o.NbVariantes;
  o.VarianteCourante = o.NbVariantes;
  Variante &v = o.Variantes[static_cast<std::size_t>(o.NbVariantes)];
  v.AngleDepart = ToSingle(p.AngleDepart);
  v.Articulation = p.Articulation;
  v.VerDispersion = p.VerDispersion;
  v.NomModele = ModeleName(p.ModelePrincipal);
  v.NbElements = static_cast<short>(CLng(p.NbElements));
  v.PointHautY = ToSingle(p.PointHaut.Y);
  v.PointHautZ = ToSingle(p.PointHaut.Z);
}

// One trial of the search: the step, then whether its dispersion beats the best so far. A trial
// where no sample gave a level has no dispersion and is no candidate.
void trial(OptimisationCore &oc, int Index, double &best, std::optional<double> &bestA) {
  Command30_Click(oc, Index);
  const double spl = oc.e.Stats.SplDispersion;
  // A trial with no plane levels is skipped. The strict < keeps the earliest of equal dispersions,
  // and any trial below the starting 3200 becomes the best.
  if (oc.e.PlaneLevels > 0 && spl < best) {
    best = spl;
    bestA = oc.c.p.Articulation;
  }
}

// A search starts or ends: the flags the commands and the window read, and the window told.
void setSearching(OptimisationCore &oc, bool on) {
  oc.o.Recherche = on;
  // The module commands refuse to act while this is set.
  oc.c.t.SearchRunning = on;
  oc.o.StartEnabled = !on;
  oc.o.StopVisible = on;
  if (oc.o.hooks.SearchStateChanged)
    oc.o.hooks.SearchStateChanged();
}

} // namespace

void Command30_Click(OptimisationCore &oc, int Index) {
  step(oc, Index, {oc.o.DernierPas30, oc.o.DerniereValeur30, true});
}

void Command40_Click(OptimisationCore &oc, int Index) {
  if (Index < 0 || Index > 7)
    return;
  step(oc, Index, {oc.o.DernierPas40, oc.o.DerniereValeur40, false});
}

void Command10_Click(OptimisationCore &oc, int Index) {
  Optimisation &o = oc.o;
  Form1Core &c = oc.c;
  // "Start" while a search runs neither starts another nor withdraws a stop request.
  if (Index == 0 && o.Recherche)
    return;
  // A nonzero Index is a stop request, which the loops below read after each DoEvents. A new Start
  // resets it to 0 here.
  o.ArretRecherche = Index;
  if (Index != 0)
    return;
  const OptimisationHooks &h = o.hooks;
  const float before = c.p.Articulation;
  setSearching(oc, true);
  // Articulation 1 is also written into the row and its twins before the first refresh.
  c.p.Articulation = 1;
  c.t.VarPar[21].Text = "1";
  for (const ParRow &twin : parameterRows())
    if (twin.twinOf == 21)
      writeTwin(c.t, twin);
  Command30_Click(oc, kNoStep);

  // The coarse pass makes 13 trials of Index 7, each lowering by 0.1. The fine pass then makes up
  // to 101 trials of Index 3, each raising by 0.01.
  double best = 3200;
  std::optional<double> bestA;
  o.FacteurPas = 9;
  for (int k = -1; k <= 11; ++k) {
    if (h.DoEvents)
      h.DoEvents();
    if (o.ArretRecherche != 0)
      break;
    trial(oc, 7, best, bestA);
  }
  o.FacteurPas = 0;
  for (int k = 0; k <= 100 && o.ArretRecherche == 0; ++k) {
    if (h.DoEvents)
      h.DoEvents();
    if (o.ArretRecherche != 0)
      break;
    trial(oc, 3, best, bestA);
  }

  // With no candidate, the Articulation from before the search returns and the marker sits at
  // height 0.
  const double chosen = bestA.value_or(before);
  o.MarkerX = chosen;
  o.MarkerY = bestA ? best : 0;
  o.MarkerCentred = false;
  if (h.Marker)
    h.Marker(o.MarkerX, o.MarkerY, false);
  c.p.Articulation = ToSingle(chosen);
  RenouvelerTable2(c, 21);
  Command2_Click(c);
  if (h.BlizSonTribun)
    h.BlizSonTribun(false);
  setSearching(oc, false);
}

void Command11_Click(OptimisationCore &oc, int Index) {
  Optimisation &o = oc.o;
  switch (Index) {
  case 0:
    recall(oc);
    break;
  case 1:
    save(oc);
    break;
  case 2:
  case 3:
    if (o.NbVariantes > 0)
      o.VarianteCourante = static_cast<int>(ClampValue(1, o.VarianteCourante + (2 * Index) - 5, o.NbVariantes));
    break;
  case 4:
    o.Variantes = {};
    o.NbVariantes = 0;
    o.VarianteCourante = 0;
    break;
  default:
    return;
  }
  showVariant(o);
}

void Command14_Click(OptimisationCore &oc, int Index) {
  Form1Core &c = oc.c;
  if (Index == 0) {
    const double added = c.p.NbElements + c.t.SuggestedPieces.value_or(0);
    c.p.NbElements = ClampValue(lower(c.t, 0), added, upper(c.t, 0));
    afterCountChange(c);
  } else if (Index == 1) {
    if (!c.t.AchievableDispersion)
      return;
    c.p.VerDispersion = *c.t.AchievableDispersion;
    RenouvelerTable2(c, 20);
  } else {
    return;
  }
  FasOptima(oc);
}

void Command14_MouseDown(OptimisationCore &oc, int Index) {
  if (Index < 0 || Index > 1)
    return;
  oc.c.dlg.MsgBox("It is necessary " + oc.c.t.RemedyHint[static_cast<std::size_t>(Index)], MsgButtons::OK,
                  MsgIcon::Exclamation);
}

void Check7_Click(OptimisationCore &oc) {
  Optimisation &o = oc.o;
  const OptimisationHooks &h = o.hooks;
  if (o.Check7) {
    o.Check5Enabled = false;
    if (h.ClearList2)
      h.ClearList2();
    if (h.WaitCursor)
      h.WaitCursor(true);
    if (h.BlizSonTribun)
      h.BlizSonTribun(true);
    if (h.WaitCursor)
      h.WaitCursor(false);
  } else {
    o.Check5Enabled = true;
    Command30_Click(oc, kNoStep);
  }
}

void Picture4_Click(OptimisationCore &oc) {
  if (oc.o.hooks.ClearToMarker)
    oc.o.hooks.ClearToMarker();
}

void FasOptima(OptimisationCore &oc) {
  // Command33 shows only while the dispersion is negative.
  oc.c.t.Command33Visible = oc.c.p.VerDispersion < 0;
  Command2_Click(oc.c);
}

std::string VariantText(const Variante &v, int number) {
  const std::string crlf = "\r\n";
  return "Var. #" + PlainNumber(static_cast<double>(number)) + crlf + "__________" + crlf +
         PlainNumber(static_cast<double>(v.NbElements)) + crlf + PlainNumber(-v.AngleDepart) + crlf +
         PlainNumber(v.VerDispersion) + crlf + FormatFixed(v.Articulation, 2);
}

} // namespace orq
