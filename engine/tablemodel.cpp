#include "engine/tablemodel.h"

#include <algorithm>
#include <cmath>

#include "engine/compat.h"
#include "engine/modelfile.h"
#include "engine/module1.h"
#include "engine/paramrows.h"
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

void writeRow(Form1Core &c, int row, Refresh refresh) {
  if (const ParRow *r = findParRow(row))
    writeParRow(c.t, c.p, c.u, *r, refresh);
}

// The read-back tells the user of a unit it did not understand, once for each box, as it reads it.
void tell(Form1Core &c, const std::string &warning) {
  if (!warning.empty())
    c.dlg.MsgBox(warning);
}

void planeBoxes(Form1Core &c) {
  for (int p = 0; p < 7; ++p) {
    const Tribune &tr = c.p.Tribunes[static_cast<std::size_t>(p)];
    const std::array<double, 4> fields = {tr.Xa, tr.Ya, tr.Xb, tr.Yb};
    for (int k = 0; k < 4; ++k)
      c.t.VarTri[(static_cast<std::size_t>(p) * 4) + static_cast<std::size_t>(k)].Text =
          FormatSpace(c.u, fields[static_cast<std::size_t>(k)]);
  }
}

void setMod(TableModel &t, int box, std::string text) {
  const auto slot = static_cast<std::size_t>(box);
  t.VarMod[slot].Text = text;
  t.VarModShown[slot] = std::move(text);
}

void modulePanel(Form1Core &c) {
  const Modele &m = c.p.ModelePrincipal;
  for (const ModField &f : moduleFields())
    setMod(c.t, f.box, modFieldText(f, m, c.u));
  c.t.Label18 = ModelePlrFile(m);
  c.t.Label18Shown = c.t.Label18;
  c.t.Combo4 = m.Type;
  c.t.Combo4Shown = c.t.Combo4;
  // The shape list, set to the type, writes its position into box 20 as its click does.
  setMod(c.t, 20, std::to_string(m.Type));
}

// Rows 24 and 25 when the main model names no tail, NbTotal, row 20's visibility and its twin's,
// row 23's colour.
void commonFlags(Form1Core &c) {
  if (tailNameEmpty(c.p.ModelePrincipal)) {
    parText(c.t, 24) = "None";
    parText(c.t, 25) = "None";
  }
  c.p.NbTotal = c.p.NbElements + c.p.NbQueue;
  const bool auto_ = c.p.VerDispersion >= 0;
  // The optimisation tab's twin of row 20 shows and hides with it: with the angles set by hand
  // the row holds the manual marker (minus the last target, minus 1), no value to edit.
  for (const std::size_t row : {20U, 32U}) {
    c.t.VarPar[row].Visible = auto_;
    c.t.Label1[row].Visible = auto_;
  }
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
  for (const ParRow &row : parameterRows())
    if (row.inFull && (Index == row.row || Index == -1))
      writeParRow(t, p, c.u, row, Refresh::Full);
  if (Index == 41)
    writeRow(c, 7, Refresh::Full);
  if (Index == 16)
    writeRow(c, 23, Refresh::Full);

  commonFlags(c);

  // Row 33's own text is its percent form, so its own index rewrites it too.
  for (const ParRow &row : parameterRows())
    if (row.twinOf >= 0 &&
        (Index == row.twinOf || Index == -1 || Index == 42 || (row.twin == TwinForm::Percent && Index == row.row)))
      writeTwin(t, row);

  if (Index == 0 || Index == -1 || Index == 40 || Index == 23) {
    hingeFlags(c);
    for (int i = 0; i <= p.NbElements - 2 && i < kHingeBoxes; ++i)
      t.VarCan[static_cast<std::size_t>(i)].Text = AngleText(p.Batterie[static_cast<std::size_t>(i) + 2].Splay);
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
  case 16:
    writeRow(c, 1, Refresh::Single);
    writeRow(c, 2, Refresh::Single);
    modulePanel(c);
    RenouvelerTable2(c, 23);
    break;
  case 23:
    writeRow(c, 16, Refresh::Single);
    writeRow(c, 23, Refresh::Single);
    break;
  case 41:
    planeBoxes(c);
    break;
  default:
    if (const ParRow *row = findParRow(Index); row && row->inSingle) {
      writeParRow(t, p, c.u, *row, Refresh::Single);
      for (const ParRow &twin : parameterRows())
        if (twin.twinOf == Index)
          writeTwin(t, twin);
    }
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

  for (const ParRow &row : parameterRows())
    tell(c, readParRow(p, c.u, row, text(row.row)));
  HoldCounts(p);
  t.VerDispersionMax = ToSingle((p.NbElements - 1) * p.ModelePrincipal.MaxAS);

  for (char &ch : p.ElementsOff)
    if (std::string_view("-0123456789").find(ch) == std::string_view::npos)
      ch = ' ';
  p.ElementsOff = " " + TrimBlanks(p.ElementsOff) + " ";

  p.Batterie[1].Splay = ToSingle(-p.AngleDepart);
  for (int i = 0; i <= p.NbTotal && i < kHingeBoxes; ++i)
    p.Batterie[static_cast<std::size_t>(i) + 2].Splay =
        ToSingle(ParseNumber(t.VarCan[static_cast<std::size_t>(i)].Text));

  for (int pl = 0; pl < 7; ++pl) {
    Tribune &tr = p.Tribunes[static_cast<std::size_t>(pl)];
    std::array<double *, 4> fields = {&tr.Xa, &tr.Ya, &tr.Xb, &tr.Yb};
    for (int k = 0; k < 4; ++k) {
      const LengthReading length =
          ParseLength(c.u, t.VarTri[(static_cast<std::size_t>(pl) * 4) + static_cast<std::size_t>(k)].Text);
      tell(c, length.warning);
      *fields[static_cast<std::size_t>(k)] = length.value;
    }
  }

  if (!t.Picture1Visible)
    return;
  // The fit may come back here before it has set a width (an empty scene): it is not started
  // again, and a view of no width gets a minimum width.
  constexpr long kMinimumWidth = 100;
  if (!(static_cast<double>(p.LargeurVue) > kEpsilon) && !t.FitRunning && c.hooks.MenuOptimum_Click) {
    t.FitRunning = true;
    c.hooks.MenuOptimum_Click();
    t.FitRunning = false;
  }
  if (!(static_cast<double>(p.LargeurVue) > kEpsilon))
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
  for (const ModField &f : moduleFields())
    if (modFieldIsRead(f) && changed(f.box))
      tell(c, readModField(m, c.u, f, text(f.box)));
  if (t.Label18 != t.Label18Shown)
    SetFixedText(m.PlrFile, TrimBlanks(t.Label18));
  if (t.Combo4 != t.Combo4Shown)
    m.Type = static_cast<std::uint8_t>(std::clamp(t.Combo4, 0, 24));

  if (c.hooks.StampModelRecord)
    c.hooks.StampModelRecord(m);
  t.MenuLaboratoireVisible = m.Type != 0;
}

} // namespace orq
