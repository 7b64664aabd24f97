/*
 * Sets the main hinges' splay angles from the target vertical dispersion and checks typed hinge
 * angles, both in whole multiples of a model's angle step. AutoVeer subtracts the angles already
 * held by the tail hinges from the target, turns the rest into a count of steps and spreads it
 * over the main hinges as a geometric series in the articulation ratio, filling hinges that would
 * exceed the maximum first. It then reports the angle reached and, when it misses by more than 2
 * degrees, the two remedies. The click handlers switch modes, read the hinge boxes back into the
 * project and call the Clair hook to redraw; manual splay is held in the sign of VerDispersion
 * itself.
 */
#include "engine/autosplay.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/compat.h"
#include "engine/module1.h"
#include "engine/params.h"

namespace orq {

namespace {

// A step at or below this size counts as no step, and a step of 1 is used instead.
constexpr double kStepEpsilon = 3.0518509E-05;

void hideRemedies(TableModel &t) { t.RemedyVisible = {false, false}; }

// The decimal a Single stands for (0.1f gives 0.1, not 0.100000001490116): its shortest text read
// back as a double.
double decimalValue(float v) {
  std::array<char, 64> buf{};
  const auto written = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  double d = v;
  std::from_chars(buf.data(), written.ptr, d);
  return d;
}

} // namespace

void AutoVeer(Form1Core &c) {
  Project &p = c.p;
  TableModel &t = c.t;
  // Both remedies stay hidden unless this run misses the target by more than 2 degrees.
  hideRemedies(t);
  HoldCounts(p);
  if (!(p.NbTotal > kEpsilon))
    return;
  // q is the ratio between the step counts of neighbouring hinges; the sign of Articulation is
  // ignored.
  float q = std::sqrt(std::fabs(p.Articulation));
  const int n = static_cast<int>(p.NbElements);
  const int total = static_cast<int>(p.NbTotal);

  // R is the angle left for the main hinges: the target less the splay of every element after the
  // main ones (n+1..total). Nothing is set when none is left.
  double R = p.VerDispersion;
  for (int j = n + 1; j <= total; ++j)
    R -= p.Batterie[static_cast<std::size_t>(j)].Splay;
  if (!(R > kEpsilon))
    return;

  double d = p.ModelePrincipal.StepAS;
  if (!(d > kStepEpsilon))
    d = 1;
  // f is the most whole steps one hinge may take, h counts the main hinges (elements 2..n) and S
  // the whole steps to share among them.
  const long long f = CLng(p.ModelePrincipal.MaxAS / d);
  if (f <= 0)
    return;
  long long h = n - 1;
  if (h < 1)
    return;
  long long S = CLng(R / d);

  // Steps per main hinge, indexed by element (2..n).
  std::vector<long long> steps(static_cast<std::size_t>(n + 1), 0);
  // First term of a geometric series with ratio q over h hinges that sums to S: S(1-q)/(1-q^h). A
  // q at or above 1 becomes 1 and shares S evenly; a q near 0 becomes 0 and puts all of S on one
  // hinge. Example: S 30, h 3, q 0.5 gives 15/0.875, about 17.14.
  auto firstShare = [&]() -> double {
    if (q >= 1) {
      q = 1;
      return static_cast<double>(S) / static_cast<double>(h);
    }
    if (!(q > kStepEpsilon)) {
      q = 0;
      return static_cast<double>(S);
    }
    return static_cast<double>(S) * (1 - q) / (1 - std::pow(static_cast<double>(q), static_cast<double>(h)));
  };

  double o = firstShare();
  // While the largest share exceeds the maximum, the bottom open hinge (element h+1) takes f steps
  // and the series is solved again over the others. With f 10 in the example: 17.14 puts 10 on
  // hinge 4, S 20 over 2 hinges gives 13.33 and puts 10 on hinge 3, S 10 over 1 hinge gives 10,
  // which fits.
  while (o > static_cast<double>(f)) {
    steps[static_cast<std::size_t>(h + 1)] = f;
    S -= f;
    --h;
    if (h == 0)
      break;
    o = firstShare();
  }

  if (h > 0) {
    // An even spread of less than one step each: the S bottom hinges get one step each and the
    // others none.
    if (o < 1 && q == 1) {
      for (long long j = h + 1; j >= 2 && j > h + 1 - S; --j)
        steps[static_cast<std::size_t>(j)] = 1;
    } else {
      // Each hinge above the bottom one takes q times the share below it, rounded; when q is above
      // 0.97 it takes an equal part of what remains instead. Example: S 30, h 3, q 0.5 gives hinge
      // 3 9 steps, hinge 2 4 steps, and hinge 4 the remaining 17.
      long long placed = 0;
      for (long long j = h; j >= 2; --j) {
        if (q > 0.97)
          o = static_cast<double>(S - placed) / static_cast<double>(j);
        else
          o = q * o;
        const long long k = CLng(o);
        steps[static_cast<std::size_t>(j)] = k;
        placed += k;
      }
      // Rounding up above may have placed more than S: the lowest open hinge never goes below
      // zero, and the surplus comes off the hinges above, topmost first.
      long long rest = S - placed;
      steps[static_cast<std::size_t>(h + 1)] = std::max(rest, 0LL);
      for (long long j = 2; j <= h && rest < 0; ++j) {
        long long &s = steps[static_cast<std::size_t>(j)];
        const long long take = std::min(s, -rest);
        s -= take;
        rest += take;
      }
    }
  }

  for (int j = 2; j <= n; ++j) {
    // Hinges the loops did not fill stay 0; each splay is steps times step, stored in single
    // precision.
    const long long s = std::clamp(steps[static_cast<std::size_t>(j)], 0LL, f);
    p.Batterie[static_cast<std::size_t>(j)].Splay = ToSingle(static_cast<double>(s) * d);
  }

  // The reached angle is counted back in steps from the stored single-precision splays, rounding
  // each partial sum, so float error in the angles does not add to the deficit.
  double w = 0;
  for (int j = 2; j <= n; ++j)
    w = RoundEven(w + p.Batterie[static_cast<std::size_t>(j)].Splay / d);
  const auto achievable = ToSingle(d * w);
  t.AchievableDispersion = achievable;
  const double deficit = std::fabs(achievable - R);
  if (deficit > 2) {
    // Whole modules of the largest angle in degrees, so the count holds for any angle step.
    const double pieces = 1 + static_cast<double>(IntDiv(deficit, static_cast<double>(f) * d));
    t.SuggestedPieces = pieces;
    t.RemedyVisible = {true, true};
    t.RemedyHint[0] = "Add elements to increase Vertical" + PlainNumber(pieces) + " pieces";
    t.RemedyHint[1] = "To reduce Vertical angle up to " + PlainNumber(achievable) + " dg";
  }
  RenouvelerTable(c, 40);
}

void VerifierCharnieres(Form1Core &c, int Index) {
  Project &p = c.p;
  TableModel &t = c.t;
  HoldCounts(p);
  const int n = static_cast<int>(p.NbElements);
  // Index 0 checks every box and always counts as a change, so the redraw runs; any other index is
  // clamped into the box range and checks that box alone.
  const int first = Index == 0 ? 0 : std::clamp(Index, 0, kHingeBoxes - 1);
  const int last = Index == 0 ? kHingeBoxes - 1 : first;
  bool changed = Index == 0;
  for (int i = first; i <= last; ++i) {
    TextBox &box = t.VarCan[static_cast<std::size_t>(i)];
    box.Enabled = true;
    auto c_ = ToSingle(ParseNumber(box.Text));
    if (c_ < 0) {
      box.Text = "0 dg";
      changed = true;
      c_ = 0;
    }
    std::optional<double> limit;
    // Box n-1 always shows the main model's TailAngle and is locked; boxes below it follow the
    // main model, boxes above it the tail model.
    if (i == n - 1) {
      const float tailAngle = p.ModelePrincipal.TailAngle;
      if (c_ != tailAngle) {
        box.Text = PlainNumber(tailAngle) + " dg";
        changed = true;
      }
      box.Enabled = false;
    } else {
      const Modele &m = i < n - 1 ? p.ModelePrincipal : p.ModeleQueue;
      const float step = m.StepAS;
      if (step != 0) {
        const double ratio = static_cast<double>(c_) / static_cast<double>(step);
        // c / step within 1e-4 of a whole number is a whole number of steps (2.6 / 0.2 is 13, not
        // 12.99...): the angle is right and stays as typed. Otherwise it goes down to whole steps,
        // counted in the step's decimal value so that 84 steps of 0.1 show 8.4, not 8.400001.
        if (std::fabs(ratio - RoundEven(ratio)) >= 1e-4) {
          const double decimalStep = decimalValue(step);
          box.Text = PlainNumber(ToSingle(Fix(ratio) * decimalStep)) + " dg";
          changed = true;
        }
      }
      limit = m.MaxAS;
    }
    // The maximum is compared with the typed value, and its text replaces any step correction made
    // above.
    if (limit && c_ > *limit) {
      box.Text = PlainNumber(*limit) + " dg";
      changed = true;
    }
  }
  // Reads every box back into the project, changed or not.
  RenouvelerVariables(c);
  if (changed && c.hooks.Clair)
    c.hooks.Clair();
}

void Command19_Click(Form1Core &c) {
  VerifierCharnieres(c, 0);
  RenouvelerTable2(c, 40);
}

void Command2_Click(Form1Core &c, bool oneRedraw) {
  // The Clair hook is swapped out for an empty one during the read-back, so it cannot redraw
  // there, and swapped back in before the final redraw.
  if (oneRedraw) {
    std::function<void()> clair;
    std::swap(clair, c.hooks.Clair);
    RenouvelerVariables(c);
    std::swap(clair, c.hooks.Clair);
  } else {
    RenouvelerVariables(c);
  }
  // A negative VerDispersion marks manual splay, where the automatic distribution is skipped.
  c.t.Command33Visible = c.p.VerDispersion < 0;
  if (c.p.VerDispersion >= 0)
    AutoVeer(c);
  if (c.hooks.Clair)
    c.hooks.Clair();
}

void Option6_Click(Form1Core &c, int Index) {
  Project &p = c.p;
  // Nothing changes while Picture1 is hidden.
  if (!c.t.Picture1Visible)
    return;
  const bool manual = Index == 1;
  // Only when the mode actually changes, V becomes -V-1, which flips the sign and is its own
  // inverse: 30 becomes -31 and -31 becomes 30 again, and 0 becomes -1, so a zero target can be
  // held in manual mode too.
  if ((manual && p.VerDispersion >= 0) || (!manual && p.VerDispersion < 0))
    p.VerDispersion = -p.VerDispersion - 1;
  if (manual) {
    RenouvelerTable2(c, 20);
    RenouvelerTable2(c, 40);
  } else {
    RenouvelerTable(c, -1);
    AutoVeer(c);
    if (c.hooks.Clair)
      c.hooks.Clair();
  }
  c.t.Command33Visible = p.VerDispersion < 0;
  if (c.hooks.FasOptima)
    c.hooks.FasOptima();
}

void Check6_Click(Form1Core &c, bool ticked) { c.t.Check6 = ticked; }

void ListCan_Click(Form1Core &c, int Index) {
  if (Index < 0 || Index >= kHingeBoxes)
    return;
  const auto s = static_cast<std::size_t>(Index);
  TextBox &box = c.t.VarCan[s];
  const HingeList &list = c.t.ListCan[s];
  // Ignored when the box is hidden or locked or the list has no valid selection.
  if (!box.Visible || !box.Enabled || list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size()))
    return;
  box.Text = list.Items[static_cast<std::size_t>(list.ListIndex)];
  if (c.hooks.VarCan_DblClick)
    c.hooks.VarCan_DblClick(Index);
}

} // namespace orq
