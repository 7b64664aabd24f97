#include "engine/tablemodel.h"

#include <algorithm>
#include <cmath>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/params.h"

namespace orq {

namespace {

// The most entries a hinge list holds, whatever step and maximum a model record brings.
constexpr int kMaxListItems = 3601;

// The main model names no tail: its tail name is empty (zero bytes or blanks).
bool tailNameEmpty(const Modele &m) { return m.TailName[0] == 0 || ModeleTailName(m).empty(); }

bool tailModelNamed(const Modele &tail) {
  const std::string name = ModeleName(tail);
  return !name.empty() && name != "None";
}

std::string &parText(TableModel &t, int row) { return t.VarPar[static_cast<std::size_t>(row)].Text; }

double planeMask(const Project &p) {
  double v = 0;
  for (int i = 0; i <= 6; ++i)
    v += std::pow(2.0, i) * (p.TribuneActive[i] ? -1 : 0);
  return v;
}

void rowSpace(Form1Core &c, int row, double lower, double value, double upper) {
  MetParametre(c.t, c.u, row, lower, value, upper, c.u.FacteurEspace, c.u.UniteEspace);
}

void rowTail(Form1Core &c, double upper) {
  MetParametre(c.t, c.u, 23, 0, c.p.NbQueue, upper, 0, "");
  if (c.p.NbQueue == 0)
    parText(c.t, 23) = "None";
}

void rowGrid(Form1Core &c) {
  MetParametre(c.t, c.u, 15, 0, c.p.PasGrille, 1000, 0, "");
  if (!(c.p.PasGrille > 0))
    parText(c.t, 15) = "Auto";
}

void rowMesure(Form1Core &c) {
  const double v = c.u.IndexEspace.value_or(0) + c.u.IndexTaille.value_or(0) / 10.0;
  MetParametre(c.t, c.u, 14, 0, v, 3.3, -1, "");
}

void rowArticulationTwin(TableModel &t) { parText(t, 33) = PlainNumber(Val(parText(t, 21)) * 100) + "%"; }

void planeBoxes(Form1Core &c) {
  for (int p = 0; p < 7; ++p) {
    const Tribune &tr = c.p.Tribunes[static_cast<std::size_t>(p)];
    const std::array<double, 4> fields = {tr.Xa, tr.Ya, tr.Xb, tr.Yb};
    for (int k = 0; k < 4; ++k)
      c.t.VarTri[static_cast<std::size_t>(4 * p + k)].Text = FormatSpace(c.u, fields[static_cast<std::size_t>(k)]);
  }
}

void setMod(TableModel &t, int box, std::string text) {
  const auto slot = static_cast<std::size_t>(box);
  t.VarMod[slot].Text = text;
  t.VarModShown[slot] = std::move(text);
}

void modulePanel(Form1Core &c) {
  const Modele &m = c.p.ModelePrincipal;
  const Units &u = c.u;
  setMod(c.t, 1, FormatSize(u, m.HFront));
  setMod(c.t, 2, FormatSize(u, m.HBack));
  setMod(c.t, 3, FormatSize(u, m.Width));
  setMod(c.t, 4, FormatSize(u, m.Depth));
  setMod(c.t, 5, FormatSize(u, m.Piston));
  setMod(c.t, 6, FormatWeight(u, m.Weight));
  setMod(c.t, 7, FormatSize(u, m.YCG));
  setMod(c.t, 8, FormatSize(u, m.YoBB));
  setMod(c.t, 9, FormatSize(u, m.ZoBB));
  setMod(c.t, 10, FormatSize(u, m.StepBB));
  setMod(c.t, 11, std::to_string(m.NBB));
  setMod(c.t, 12, FormatSize(u, m.YfBB));
  setMod(c.t, 13,
         m.NSkip == 0 ? std::string("None") : PlainNumber(static_cast<double>(m.NSkip)) + "/" + FormatSize(u, m.LSkip));
  setMod(c.t, 14, FormatFixed(m.StepAS, 1) + " dg");
  setMod(c.t, 15, FormatFixed(m.MaxAS, 1) + " dg");
  setMod(c.t, 16, FormatFixed(m.SplLF, 1) + " dB");
  setMod(c.t, 17, FormatFixed(m.SplHF, 1) + " dB");
  setMod(c.t, 18, FormatFixed(m.FDiv, 0) + " Hz");
  setMod(c.t, 19, FormatSize(u, m.Sagitta));
  setMod(c.t, 21, FormatSize(u, m.ZTop));
  setMod(c.t, 22, FormatWeight(u, m.WeightBB));
  setMod(c.t, 23, FormatFixed(m.TailAngle, 1) + " dg");
  setMod(c.t, 25, ModelePlrFile(m));
  setMod(c.t, 26, FirmNameText(m));
  c.t.Label18 = ModelePlrFile(m);
  c.t.Label18Shown = c.t.Label18;
  c.t.Combo4 = m.Type;
  c.t.Combo4Shown = c.t.Combo4;
}

// Rows 24 and 25 when the main model names no tail, NbTotal, row 20's visibility, row 23's colour.
void commonFlags(Form1Core &c) {
  if (tailNameEmpty(c.p.ModelePrincipal)) {
    parText(c.t, 24) = "None";
    parText(c.t, 25) = "None";
  }
  c.p.NbTotal = c.p.NbElements + c.p.NbQueue;
  const bool auto_ = c.p.VerDispersion >= 0;
  c.t.VarPar[20].Visible = auto_;
  c.t.Label1[20].Visible = auto_;
  c.t.VarPar[23].BackColor = tailModelNamed(c.p.ModeleQueue) ? kColourWhite : kColourLightGrey;
}

void noTailWhenHidden(Form1Core &c) {
  if (!c.t.Label1[23].Visible) {
    c.p.NbQueue = 0;
    parText(c.t, 23) = "None";
  }
  HoldCounts(c.p);
}

void hingeFlags(Form1Core &c) {
  const double n = c.p.NbElements;
  for (int i = 0; i < kHingeBoxes; ++i) {
    const auto s = static_cast<std::size_t>(i);
    c.t.VarCan[s].Enabled = i > n || c.p.VerDispersion < 0;
    const bool visible = i < c.p.NbTotal - 1;
    c.t.VarCan[s].Visible = visible;
    c.t.Label2[s].Visible = visible;
    c.t.Label2[s].Bold = i == n - 1;
  }
  c.p.Batterie[1].Splay = ToSingle(-c.p.AngleDepart);
}

void hingeRebuild(Form1Core &c) {
  TableModel &t = c.t;
  Project &p = c.p;
  t.HingeFrameEnabled = false;
  hingeFlags(c);
  for (int i = 0; i < kHingeBoxes; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const Modele &model = i < p.NbElements - 1 ? p.ModelePrincipal : p.ModeleQueue;
    const double m = model.MaxAS;
    float step = model.StepAS;
    HingeList &list = t.ListCan[s];
    list.Enabled = (p.VerDispersion < 0 || i >= p.NbElements) && m > 0 && step > 0;
    list.Visible = i < p.NbTotal - 1;
    if (!(step > kEpsilon))
      step = 1;
    if (m > 0 && list.Visible) {
      if (list.Items.empty() || list.BuiltStep != step || list.BuiltMax != m) {
        list.Items.clear();
        // m / step within 1e-4 of a whole number is that number, so the list reaches m itself
        // (10 / 0.1f is 99.9999985, 30 / 0.3f is 99.999996).
        const double ratio = m / step;
        const double whole = std::fabs(ratio - RoundEven(ratio)) < 1e-4 ? RoundEven(ratio) : std::floor(ratio);
        const double count = std::min(whole + 1, static_cast<double>(kMaxListItems));
        for (int k = 0; k < static_cast<int>(count); ++k)
          list.Items.push_back(FormatFixed(static_cast<double>(k) * step, 1) + " dg");
        list.BuiltStep = step;
        list.BuiltMax = m;
        list.ListIndex = 0;
      }
    } else {
      list.Items.clear();
      list.BuiltMax = -1;
      list.ListIndex = -1;
    }
    if (i <= p.NbTotal) {
      Element &e = p.Batterie[s + 2];
      t.VarCan[s].Text = AngleText(e.Splay);
      e.Splay = ToSingle(ClampValue(0, e.Splay, m));
      const long long k = CLng(e.Splay / step);
      const int items = static_cast<int>(list.Items.size());
      if (list.ListIndex != k)
        list.ListIndex = items == 0 ? -1 : static_cast<int>(std::min<long long>(std::max<long long>(k, 0), items - 1));
    }
  }
  if (p.NbElements != 0) {
    const auto j = static_cast<std::size_t>(p.NbElements - 1);
    t.ListCan[j].Visible = false;
    t.VarCan[j].Enabled = false;
  }
  t.HingeFrameEnabled = true;
}

} // namespace

void ShowTailRows(TableModel &t, bool shown) {
  for (const std::size_t r : {23u, 25u}) {
    t.VarPar[r].Visible = shown;
    t.Label1[r].Visible = shown;
  }
}

void TableModelListHooks::modelLoaded(const ModelLoadResult &result) {
  if (result.tailSettled)
    ShowTailRows(c_.t, result.tailShown);
  if (result.loaded && c_.hooks.Clair)
    c_.hooks.Clair();
}

void TableModelListHooks::refreshModelRow() { RenouvelerTable2(c_, 16); }

void TableModelListHooks::refreshVariables() { RenouvelerVariables(c_); }

void RenouvelerTable(Form1Core &c, int Index) {
  TableModel &t = c.t;
  Project &p = c.p;
  if (!t.TabStrip1Visible)
    return;
  noTailWhenHidden(c);
  auto is = [Index](int r) { return Index == r || Index == -1; };

  if (is(0))
    MetParametre(t, c.u, 0, 1, p.NbElements, 25, 0, "");
  if (is(30))
    MetParametre(t, c.u, 30, 1, p.NbElements, 25, 0, "");
  if (is(3))
    MetParametre(t, c.u, 3, -90, -p.AngleDepart, 90, -1, " dg");
  if (is(31))
    MetParametre(t, c.u, 31, -90, -p.AngleDepart, 90, -1, " dg");
  if (is(4))
    rowSpace(c, 4, -300, p.PointHaut.Y, 30000);
  if (is(5))
    rowSpace(c, 5, 20, p.PointHaut.Z, 10000);
  if (is(6))
    MetParametre(t, c.u, 6, 1, 1, 6, 0, "");
  if (is(7) || Index == 41)
    MetParametre(t, c.u, 7, 0, planeMask(p), 256, 0, "");
  if (is(8))
    rowSpace(c, 8, 0, p.HauteurOreilles, 250);
  if (is(9))
    rowSpace(c, 9, 20, p.PointRef.Y, 100000);
  if (is(10))
    rowSpace(c, 10, 20, p.PointRef.Z, 10000);
  if (is(12))
    MetParametre(t, c.u, 12, 1, p.Precision, 50, 0, "");
  if (is(13))
    MetParametre(t, c.u, 13, 1, p.PasDb, 12, 0, "");
  if (is(14))
    rowMesure(c);
  if (is(15))
    rowGrid(c);
  if (is(16))
    parText(t, 16) = ModeleName(p.ModelePrincipal);
  if (is(20))
    MetParametre(t, c.u, 20, 0, p.VerDispersion, t.VerDispersionMax, -1, " dg");
  if (is(32))
    MetParametre(t, c.u, 32, 0, p.VerDispersion, 180, -1, " dg");
  if (is(21))
    MetParametre(t, c.u, 21, 0, p.Articulation, 1, -2, "");
  if (is(33))
    MetParametre(t, c.u, 33, 0, p.Articulation, 1, -2, "");
  if (is(22))
    parText(t, 22) = p.ElementsOff;
  if ((is(23) || Index == 16) && t.Label1[23].Visible)
    rowTail(c, 25 - p.NbElements);
  if (is(25))
    MetParametre(t, c.u, 25, -50, p.GainQueue, 0, 0, "");

  commonFlags(c);

  if (Index == 0 || Index == -1 || Index == 42)
    parText(t, 30) = parText(t, 0);
  if (Index == 3 || Index == -1 || Index == 42)
    parText(t, 31) = parText(t, 3);
  if (Index == 20 || Index == -1 || Index == 42)
    parText(t, 32) = parText(t, 20);
  if (Index == 21 || Index == 33 || Index == -1 || Index == 42)
    rowArticulationTwin(t);

  if (Index == 0 || Index == -1 || Index == 40 || Index == 23) {
    hingeFlags(c);
    for (int i = 0; i <= p.NbElements - 2 && i < kHingeBoxes; ++i)
      t.VarCan[static_cast<std::size_t>(i)].Text = AngleText(p.Batterie[static_cast<std::size_t>(i + 2)].Splay);
    RenouvelerTable2(c, 40);
  }
  if (Index == -1 || Index == 41)
    planeBoxes(c);
  if (Index == 16)
    modulePanel(c);
}

void RenouvelerTable2(Form1Core &c, int Index) {
  TableModel &t = c.t;
  Project &p = c.p;
  if (!t.TabStrip1Visible)
    return;
  noTailWhenHidden(c);
  commonFlags(c);
  for (const int r : {11, 17, 18, 19})
    parText(t, r).clear();

  switch (Index) {
  case 0:
    MetParametre(t, c.u, 0, 1, p.NbElements, 25, 0, "");
    parText(t, 30) = parText(t, 0);
    break;
  case 3:
    MetParametre(t, c.u, 3, -90, -p.AngleDepart, 90, -1, " dg");
    parText(t, 31) = parText(t, 3);
    break;
  case 4:
    rowSpace(c, 4, -300, p.PointHaut.Y, 30000);
    break;
  case 5:
    rowSpace(c, 5, 20, p.PointHaut.Z, 10000);
    break;
  case 8:
    rowSpace(c, 8, 0, p.HauteurOreilles, 250);
    break;
  case 9:
    rowSpace(c, 9, 20, p.PointRef.Y, 100000);
    break;
  case 10:
    rowSpace(c, 10, 20, p.PointRef.Z, 10000);
    break;
  case 6:
    MetParametre(t, c.u, 6, 1, 1, 6, 0, "");
    break;
  case 7:
    MetParametre(t, c.u, 7, 0, planeMask(p), 256, 0, "");
    break;
  case 12:
    MetParametre(t, c.u, 12, 1, p.Precision, 50, 0, "");
    break;
  case 13:
    MetParametre(t, c.u, 13, 1, p.PasDb, 12, 0, "");
    break;
  case 14:
    rowMesure(c);
    break;
  case 15:
    rowGrid(c);
    break;
  case 16:
    parText(t, 1) = FormatSize(c.u, p.ModelePrincipal.HFront);
    parText(t, 2) = FormatSize(c.u, p.ModelePrincipal.Piston);
    modulePanel(c);
    RenouvelerTable2(c, 23);
    break;
  case 20:
    MetParametre(t, c.u, 20, 0, p.VerDispersion, 180, -1, " dg");
    parText(t, 32) = parText(t, 20);
    break;
  case 21:
    MetParametre(t, c.u, 21, 0, p.Articulation, 1, -2, "");
    rowArticulationTwin(t);
    break;
  case 22:
    parText(t, 22) = p.ElementsOff;
    break;
  case 23:
    parText(t, 16) = ModeleName(p.ModelePrincipal);
    if (t.Label1[23].Visible)
      rowTail(c, 25 - p.NbElements);
    break;
  case 25:
    MetParametre(t, c.u, 25, -50, p.GainQueue, 0, 0, "");
    break;
  case 41:
    planeBoxes(c);
    break;
  default:
    break;
  }

  // A "?" in the firm name marks what the stored form could not hold: it and what follows go.
  std::string &firm = t.VarMod[26].Text;
  const std::size_t q = firm.find('?');
  if (q != std::string::npos && q + 1 < firm.size()) {
    const std::size_t end = std::min(firm.size(), q + 40);
    std::fill(firm.begin() + static_cast<std::ptrdiff_t>(q), firm.begin() + static_cast<std::ptrdiff_t>(end), ' ');
  }

  if (Index == 22 || Index == 40 || (Index == 0 && (!t.LastModuleCount || *t.LastModuleCount != p.NbElements)))
    hingeRebuild(c);
  t.LastModuleCount = p.NbElements;
}

void RenouvelerVariables(Form1Core &c) {
  TableModel &t = c.t;
  Project &p = c.p;
  auto text = [&t](int r) -> const std::string & { return t.VarPar[static_cast<std::size_t>(r)].Text; };

  p.NbElements = Val(text(0));
  p.AngleDepart = -ParseNumber(text(3));
  p.PointHaut.Y = ParseLength(c.u, text(4), std::nullopt, &c.dlg);
  p.PointHaut.Z = ParseLength(c.u, text(5), std::nullopt, &c.dlg);
  const long long mask = CLng(Val(text(7)));
  for (int i = 0; i <= 6; ++i) {
    const long long bit = 1LL << i;
    p.TribuneActive[i] = (mask % (bit * 2)) / bit != 0;
  }
  p.HauteurOreilles = ParseLength(c.u, text(8), std::nullopt, &c.dlg);
  p.PointRef.Y = ParseLength(c.u, text(9), std::nullopt, &c.dlg);
  p.PointRef.Z = ParseLength(c.u, text(10), std::nullopt, &c.dlg);
  p.Precision = Val(text(12));
  p.PasDb = Val(text(13));
  p.PasGrille = Val(text(15));
  p.VerDispersion = ToSingle(ParseNumber(text(20)));
  p.Articulation = ToSingle(ParseNumber(text(21)));
  p.ElementsOff = text(22);
  p.NbQueue = Val(text(23));
  p.GainQueue = ParseNumber(text(25));
  HoldCounts(p);
  t.VerDispersionMax = ToSingle((p.NbElements - 1) * p.ModelePrincipal.MaxAS);

  for (char &ch : p.ElementsOff)
    if (std::string_view("-0123456789").find(ch) == std::string_view::npos)
      ch = ' ';
  p.ElementsOff = " " + TrimBlanks(p.ElementsOff) + " ";

  p.Batterie[1].Splay = ToSingle(-p.AngleDepart);
  for (int i = 0; i <= p.NbTotal && i < kHingeBoxes; ++i)
    p.Batterie[static_cast<std::size_t>(i + 2)].Splay =
        ToSingle(ParseNumber(t.VarCan[static_cast<std::size_t>(i)].Text));

  for (int pl = 0; pl < 7; ++pl) {
    Tribune &tr = p.Tribunes[static_cast<std::size_t>(pl)];
    std::array<double *, 4> fields = {&tr.Xa, &tr.Ya, &tr.Xb, &tr.Yb};
    for (int k = 0; k < 4; ++k)
      *fields[static_cast<std::size_t>(k)] =
          ParseLength(c.u, t.VarTri[static_cast<std::size_t>(4 * pl + k)].Text, std::nullopt, &c.dlg);
  }

  if (!t.Picture1Visible)
    return;
  // The fit may come back here before it has set a width (an empty scene): it is not started
  // again, and a view of no width gets a minimum width.
  constexpr long kMinimumWidth = 100;
  if (!(p.LargeurVue > kEpsilon) && !t.FitRunning && c.hooks.MenuOptimum_Click) {
    t.FitRunning = true;
    c.hooks.MenuOptimum_Click();
    t.FitRunning = false;
  }
  if (!(p.LargeurVue > kEpsilon))
    p.LargeurVue = kMinimumWidth;
  const double X0 = p.GaucheVue;
  const double W = static_cast<double>(p.LargeurVue);
  const double R = t.ProportionVue > kEpsilon && std::isfinite(t.ProportionVue) ? t.ProportionVue : 1.0;
  t.Picture1Scale = {X0, W / R, X0 + W, 0};
  t.PictureFrecScale = {X0, 110, X0 + W, 80};
  t.SliderHScale = {X0, 0, X0 + W, 20};
  t.SliderVScale = {0, W / R, 20, 0};
  if (c.hooks.Clair)
    c.hooks.Clair();
}

void RenouvelerVariablesMod(Form1Core &c) {
  TableModel &t = c.t;
  Modele &m = c.p.ModelePrincipal;
  auto changed = [&t](int box) {
    const auto s = static_cast<std::size_t>(box);
    return t.VarMod[s].Text != t.VarModShown[s];
  };
  auto text = [&t](int box) -> const std::string & { return t.VarMod[static_cast<std::size_t>(box)].Text; };
  auto size = [&c](const std::string &s) { return ParseLength(c.u, s, c.u.FacteurTaille, &c.dlg); };
  auto weight = [&c](const std::string &s) {
    const double v = ParseNumber(s);
    return c.u.FacteurTaille != 1 ? v / 2.2046 : v;
  };
  auto toShort = [](double v, double lo, double hi) {
    return static_cast<std::int16_t>(std::clamp(static_cast<double>(CLng(v)), lo, hi));
  };

  if (changed(1))
    m.HFront = size(text(1));
  if (changed(2))
    m.HBack = size(text(2));
  if (changed(3))
    m.Width = ToSingle(size(text(3)));
  if (changed(4))
    m.Depth = ToSingle(size(text(4)));
  if (changed(5))
    m.Piston = size(text(5));
  if (changed(6))
    m.Weight = ToSingle(weight(text(6)));
  if (changed(7))
    m.YCG = ToSingle(size(text(7)));
  if (changed(8))
    m.YoBB = ToSingle(size(text(8)));
  if (changed(9))
    m.ZoBB = ToSingle(size(text(9)));
  if (changed(10))
    m.StepBB = ToSingle(size(text(10)));
  if (changed(11))
    m.NBB = toShort(ParseNumber(text(11)), 0, 50);
  if (changed(12))
    m.YfBB = ToSingle(size(text(12)));
  if (changed(13)) {
    m.NSkip = toShort(ParseNumber(text(13)), 0, 50);
    const std::size_t slash = text(13).find('/');
    m.LSkip = slash == std::string::npos ? 0.0f : ToSingle(size(text(13).substr(slash + 1)));
  }
  if (changed(14))
    m.StepAS = ToSingle(ParseNumber(text(14)));
  if (changed(15))
    m.MaxAS = toShort(ParseNumber(text(15)), -32768, 32767);
  if (changed(16))
    m.SplLF = ParseNumber(text(16));
  if (changed(17))
    m.SplHF = ParseNumber(text(17));
  if (changed(18))
    m.FDiv = ParseNumber(text(18));
  if (changed(19))
    m.Sagitta = ToSingle(size(text(19)));
  if (changed(21))
    m.ZTop = ToSingle(size(text(21)));
  if (changed(22))
    m.WeightBB = ToSingle(weight(text(22)));
  if (changed(23))
    m.TailAngle = ToSingle(ParseNumber(text(23)));
  if (t.Label18 != t.Label18Shown)
    SetFixedText(m.PlrFile, TrimBlanks(t.Label18));
  if (t.Combo4 != t.Combo4Shown)
    m.Type = static_cast<std::uint8_t>(std::clamp(t.Combo4, 0, 24));
  if (changed(26))
    SetFirmName(m, TrimBlanks(text(26)));

  if (c.hooks.StampModelRecord)
    c.hooks.StampModelRecord(m);
  t.MenuLaboratoireVisible = m.Type != 0;
}

} // namespace orq
