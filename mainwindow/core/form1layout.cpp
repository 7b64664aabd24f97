#include "mainwindow/core/form1layout.h"

#include <algorithm>
#include <cstdlib>

#include "engine/compat.h"
#include "mainwindow/core/form1design.h"

namespace orq {

TwipRect Form1LayoutResult::at(const std::string &key) const {
  const auto it = final.find(key);
  return it == final.end() ? TwipRect{} : it->second;
}

bool Form1LayoutResult::shown(const std::string &key) const {
  const auto it = finalVisible.find(key);
  return it != finalVisible.end() && it->second;
}

namespace {

int clng(double v) { return static_cast<int>(CLng(v)); }

// The box of a file name in the Modules panel ("QA100.PLR" whole).
constexpr int kFileBoxWidth = 1200;
// The optimisation panel's title ("SPL dispersion at HF= +/--12.35" whole).
constexpr int kTitleWidth = 3150;

// The places as the layout goes: design places first, then each place the layout sets.
class Placer {
public:
  explicit Placer(Form1LayoutResult &out) : out_(out) {
    for (const DesignControl &c : Form1Design()) {
      out_.final[ControlKey(c.name, c.index)] = c.place;
      out_.finalVisible[ControlKey(c.name, c.index)] = !c.hidden;
    }
    for (const DesignRange &r : Form1Ranges()) {
      for (int i = r.first; i <= r.last; ++i) {
        for (const RangeMember &m : r.members) {
          out_.final[ControlKey(m.name, i)] = TwipRect{};
          out_.finalVisible[ControlKey(m.name, i)] = m.kind != ControlKind::HLine && m.kind != ControlKind::VLine;
        }
      }
    }
  }
  TwipRect tw(const std::string &name, int index = -1) const { return out_.at(ControlKey(name, index)); }
  void set(const std::string &name, int index, TwipRect r) {
    const std::string key = ControlKey(name, index);
    out_.places.push_back({key, r});
    out_.final[key] = r;
  }
  void set(const std::string &name, TwipRect r) { set(name, -1, r); }
  void show(const std::string &name, int index, bool visible) {
    const std::string key = ControlKey(name, index);
    out_.visibility.push_back({key, visible});
    out_.finalVisible[key] = visible;
  }

private:
  Form1LayoutResult &out_;
};

struct Bars {
  TwipRect tb1, sb, ts, l5;
};

// Steps 1 to 3: tool bars, status bar, tab strip and the brand block.
Bars placeBars(Placer &pl, Form1LayoutResult &out, int W, int H, int M) {
  Bars b;
  b.tb1 = pl.tw("ToolBar1");
  TwipRect tb2 = pl.tw("ToolBar2");
  tb2.left = b.tb1.width;
  tb2.width = W - b.tb1.width;
  pl.set("ToolBar2", tb2);
  TwipRect r = pl.tw("Command5", 12);
  pl.set("Command5", 12, {tb2.width - r.width - 2 * M, r.top, r.width, r.height});
  TwipRect rc = pl.tw("Combo5");
  rc.left = clng(tb2.width * 0.5);
  pl.set("Combo5", rc);
  r = pl.tw("Command5", 5);
  pl.set("Command5", 5, {rc.left - r.width - 2 * M, r.top, r.width, r.height});

  b.sb = pl.tw("StatusBar1");
  b.sb.top = H - b.sb.height;
  b.sb.width = W - b.sb.left;
  pl.set("StatusBar1", b.sb);
  b.ts = TwipRect{b.sb.left, 0, b.sb.width, pl.tw("TabStrip1").height};
  r = pl.tw("TabStripOption", 16);
  pl.set("TabStripOption", 16, {b.ts.width - r.width - M, r.top, r.width, r.height});
  out.TabStripHeight = pl.tw("FrameTab", 12).height;
  b.ts.top = b.sb.top - b.ts.height;
  pl.set("TabStrip1", b.ts);

  TwipRect i1 = pl.tw("Image1");
  const int brandHeight = out.TabStripHeight + b.ts.height + b.sb.height;
  b.l5 = TwipRect{pl.tw("Label5").left, H - brandHeight, i1.width, brandHeight};
  pl.set("Label5", b.l5);
  i1.top = b.l5.top + (b.l5.height - i1.height) / 3;
  pl.set("Image1", i1);
  return b;
}

// Steps 4 to 6: the drawing frame, its overlays and the status labels.
void placeDrawing(Placer &pl, Form1LayoutResult &out, const Bars &b, int W, int M) {
  TwipRect f2 = pl.tw("Frame2");
  f2.top = b.tb1.top + b.tb1.height;
  f2.width = W - f2.left;
  f2.height = b.ts.top - f2.top - out.TabStripHeight;
  pl.set("Frame2", f2);
  TwipRect p10 = pl.tw("Picture10");
  p10.top = f2.top;
  p10.height = f2.height;
  pl.set("Picture10", p10);
  const TwipRect c4 = pl.tw("Command4");
  TwipRect p1 = pl.tw("Picture1");
  p1.height = f2.height - c4.height - c4.top - M;
  out.ProportionVue = ProportionVueFor(f2.width, c4.left, c4.width, p1.height, M);
  p1.width = clng(p1.height * out.ProportionVue);
  if (p1.height < 0) {
    p1.height = 0;
  }
  pl.set("Picture1", p1);

  pl.set("Picture9", f2);
  TwipRect r = pl.tw("Command9", 2);
  pl.set("Command9", 2, {f2.width - r.width - M, r.top, r.width, r.height});
  pl.set("Picture2", 1, {0, 0, pl.tw("Picture2", 1).width, f2.height});
  pl.set("Picture2", 0, {0, 0, f2.width, pl.tw("Picture2", 0).height});
  const TwipRect p22 = pl.tw("Picture2", 2);
  pl.set("Picture2", 2, {0, f2.height - p22.height, f2.width, p22.height});
  // The horizontal bar and its ruler stand in the strip under the section view.
  int under = p1.top + p1.height;
  for (const char *n : {"SliderH", "SliderValueH"}) {
    r = pl.tw(n);
    pl.set(n, {r.left, under, p1.width, r.height});
    under += r.height;
  }
  // The vertical bar starts under the zoom button and ends with the section view; its ruler goes
  // on to the horizontal ruler's bottom, so that the floor's label shows whole.
  r = pl.tw("SliderV");
  pl.set("SliderV", {r.left, r.top, r.width, std::max(0, p1.top + p1.height - r.top)});
  r = pl.tw("SliderValueV");
  pl.set("SliderValueV", {r.left, r.top, r.width, std::max(0, under - r.top)});
  r = pl.tw("Frame11");
  pl.set("Frame11", {clng(f2.width * 0.5), clng(f2.height * 0.5), r.width, r.height});

  int fixed = 0;
  for (int i : {0, 1, 2, 6}) {
    fixed += pl.tw("Label10", i).width;
  }
  const int w3 = (b.sb.width - fixed - M) / 3;
  int x = 0;
  for (int i = 0; i < 7; ++i) {
    r = pl.tw("Label10", i);
    if (i >= 3 && i <= 5) {
      r.width = w3;
    }
    pl.set("Label10", i, {x, 0, r.width, r.height});
    x += r.width;
  }
}

// Steps 8 to 10: tab panels, the point-response panel, the metrics and the row templates.
void placePanels(Placer &pl, Form1LayoutResult &out, const Bars &b, int W, int M) {
  for (int k = 10; k <= 16; ++k) {
    pl.show("FrameTab", k, false);
    pl.set("FrameTab", k,
           {b.l5.left + b.l5.width, b.ts.top - out.TabStripHeight, W - b.l5.width - M, out.TabStripHeight});
  }
  const TwipRect panel = pl.tw("FrameTab", 10);
  pl.set("Frame6", {panel.left, panel.top, panel.width, panel.height + b.ts.height});
  TwipRect r = pl.tw("Picture6");
  const TwipRect f6 = pl.tw("Frame6");
  pl.set("Picture6", {r.left, r.top, f6.width - 2 * r.left, clng(f6.height - 1.2 * r.top)});
  r = pl.tw("Command9", 1);
  pl.set("Command9", 1, {f6.width - r.width - M, r.top, r.width, r.height});
  r = pl.tw("Frame8");
  pl.set("Frame8", {panel.width - r.width - M, r.top, r.width, r.height});
  out.metrics = ComputeTableMetrics(panel.width, panel.height, M);
  const TableMetrics &m = out.metrics;

  r = pl.tw("Label1", 0);
  const TwipRect l1t{3 * M, m.PasLigne - r.height + M, m.LargeurEtiquette, r.height};
  pl.set("Label1", 0, l1t);
  r = pl.tw("VarPar", 0);
  pl.set("VarPar", 0, {r.left, r.top, m.LargeurCase, r.height});
  pl.set("Label2", 0, l1t);
  for (const char *n : {"VarCan", "ListCan"}) {
    r = pl.tw(n, 0);
    pl.set(n, 0, {r.left, r.top, m.LargeurCase, r.height});
  }
}

// Steps 11 to 13: parameter rows in their display order, then the hinge rows.
void placeParameterAndHingeRows(Placer &pl, const TableMetrics &m) {
  const TwipRect l1t = pl.tw("Label1", 0);
  for (int i = 0; i <= 25; ++i) {
    pl.show("Label1", i, true);
  }
  for (std::size_t k = 0; k < OrdreParametres.size(); ++k) {
    const int entry = OrdreParametres[k];
    const int p = std::abs(entry);
    const int line = static_cast<int>(k % 5);
    const int column = static_cast<int>(k / 5);
    pl.show("VarPar", p, entry >= 0);
    const int top = clng(m.PasLigne * 0.5) + line * m.PasLigne;
    const int lft = column * m.PasColonne + m.Ecart;
    pl.set("Label1", p, {lft, top, m.LargeurEtiquette, l1t.height});
    pl.set("VarPar", p, {lft + m.LargeurEtiquette + m.Ecart, top, m.LargeurCase, pl.tw("VarPar", 0).height});
  }
  const TwipRect b16 = pl.tw("VarPar", 16);
  pl.set("Combo1", {b16.left, b16.top, b16.width, pl.tw("Combo1").height});
  const TwipRect b24 = pl.tw("VarPar", 24);
  pl.set("Label20", {b24.left, b24.top, b24.width, pl.tw("Label20").height});

  const TwipRect l2t = pl.tw("Label2", 0);
  for (int i = 0; i <= 25; ++i) {
    const TwipRect lr{l2t.left + (i / 5) * m.PasColonne, l2t.top + (i % 5) * m.PasLigne, l2t.width, l2t.height};
    if (i > 0) {
      pl.set("Label2", i, lr);
    }
    pl.show("Label2", i, true);
    for (const char *n : {"ListCan", "VarCan"}) {
      pl.set(n, i, {lr.left + lr.width + m.Ecart, lr.top, m.LargeurCase, pl.tw(n, 0).height});
      pl.show(n, i, true);
    }
  }
  // The "Text Box" switch and "Check" stand in the last column, below its only hinge (hinge 26,
  // which no array of 25 modules has): no hinge box, list or caption reaches there at any count.
  // Five column pitches leave 30 margins of the panel's width to that column at every size.
  const int lastColumn = l2t.left + 5 * m.PasColonne + m.Ecart;
  const TwipRect c6 = pl.tw("Check6");
  pl.set("Check6", {lastColumn, l2t.top + 2 * m.PasLigne, c6.width, c6.height});
  const TwipRect c19 = pl.tw("Command19");
  pl.set("Command19", {lastColumn, l2t.top + 3 * m.PasLigne, c19.width, c19.height});
}

// Step 14: the plane boxes.
void placePlanes(Placer &pl, const TableMetrics &m) {
  for (int k = 0; k < 4; ++k) {
    const TwipRect r = pl.tw("VarTri", k);
    pl.set("VarTri", k, {r.left, r.top, clng(0.8 * m.PasTribune), r.height});
  }
  for (int i = 4; i < 28; ++i) {
    const TwipRect r = pl.tw("VarTri", i - 4);
    pl.set("VarTri", i, {r.left + m.PasTribune, r.top, r.width, r.height});
    pl.show("VarTri", i, true);
  }
  const TwipRect vt0 = pl.tw("VarTri", 0);
  for (int p = 0; p < 7; ++p) {
    const TwipRect b0 = pl.tw("Command18", 0);
    const TwipRect br{vt0.left + vt0.width - b0.width + p * m.PasTribune, b0.top, b0.width, b0.height};
    pl.set("Command18", p, br);
    const TwipRect c0 = pl.tw("CheckTri", 0);
    pl.set("CheckTri", p, {br.left - c0.width, c0.top, c0.width, c0.height});
    pl.show("Command18", p, true);
    pl.show("CheckTri", p, true);
  }
}

// The Modules panel's left block (the model list, the name row and the file buttons) and the
// template of the table's rows: the table's fifth column must leave its box room for a file name
// within the panel, so on a narrow panel the table starts further left and the block narrows.
void placeModuleBlock(Placer &pl, const TableMetrics &m, int M) {
  const int panelWidth = pl.tw("FrameTab", 15).width;
  TwipRect l1r = pl.tw("Label4", 1);
  const int fileRoom = panelWidth - M - 4 * m.PasColonne - l1r.width - m.Ecart - kFileBoxWidth;
  // The model-name box goes after its caption and a gap: the table starts a gap after it.
  const TwipRect l0r = pl.tw("Label4", 0);
  const int nameEnd = l0r.left + l0r.width + m.Ecart + pl.tw("VarMod", 0).width + m.Ecart;
  const int left = std::max(std::min(l1r.left, fileRoom), nameEnd);
  if (left != l1r.left) {
    l1r.left = left;
    pl.set("Label4", 1, l1r);
  }
  const int blockWidth = l1r.left - 2 * M - pl.tw("Combo3").left;
  TwipRect r = pl.tw("Combo3");
  pl.set("Combo3", {r.left, r.top, std::min(r.width, blockWidth), r.height});
  for (int i = 1; i <= 5; ++i) {
    r = pl.tw("Command15", i);
    const int column = i == 2 || i == 4 ? 1 : 0;
    const int width = std::min(r.width, (blockWidth - M) / 2);
    pl.set("Command15", i, {r.left - column * (r.width - width), r.top, width, r.height});
  }
}

// Step 15: the module rows in columns, then the lists and buttons that follow them.
void placeModules(Placer &pl, const TableMetrics &m, int M) {
  placeModuleBlock(pl, m, M);
  const int panelWidth = pl.tw("FrameTab", 15).width;
  const int panelHeight = pl.tw("FrameTab", 15).height;
  TwipRect l0r = pl.tw("Label4", 0);
  if (l0r.height < kEpsilon) {
    l0r.height = 100;
    pl.set("Label4", 0, l0r);
  }
  const TwipRect l1r = pl.tw("Label4", 1);
  const int S = ModuleRowStep(l0r.top, l1r.top, panelHeight, l0r.height);
  const std::vector<TwipPoint> rows = ModuleRowPlaces({l1r.left, l1r.top}, S, panelHeight, m.PasColonne);
  // The boxes made here are copies of the model-name box, so a value shows whole; every box of
  // the table stays short of the next column's captions and of the panel's edge.
  const TwipRect v0 = pl.tw("VarMod", 0);
  for (int i = 0; i <= 26; ++i) {
    if (i > 1) {
      const TwipPoint &pt = rows[static_cast<std::size_t>(i - 1)];
      pl.set("Label4", i, {pt.left, pt.top, l1r.width, l1r.height});
      pl.show("Label4", i, true);
    }
    const TwipRect lr = pl.tw("Label4", i);
    const TwipRect br = pl.tw("VarMod", i > 1 ? 0 : i);
    const int left = lr.left + lr.width + m.Ecart;
    const int width =
        i > 0 ? std::min({v0.width, lr.left + m.PasColonne - m.Ecart - left, panelWidth - M - left}) : br.width;
    pl.set("VarMod", i, {left, lr.top, width, br.height});
    pl.show("VarMod", i, true);
  }
  TwipRect r = pl.tw("VarMod", 20);
  pl.set("VarMod", 20, {r.left, r.top, clng(0.5 * v0.width), r.height});
  pl.show("VarMod", 26, false);
  // The tail list stands in the tail-name box's place.
  pl.show("VarMod", 24, false);
  const TwipRect v19 = pl.tw("VarMod", 19);
  r = pl.tw("File1");
  pl.set("File1", {v19.left + 2 * v19.width + m.Ecart, l1r.top, r.width, r.height});
  const int cw = pl.tw("Command1").width;
  for (const char *n : {"Command1", "Command7"}) {
    r = pl.tw(n);
    pl.set(n, {pl.tw("FrameTab", 15).width - cw - m.Ecart, r.top, r.width, r.height});
  }
  const TwipRect v23 = pl.tw("VarMod", 23);
  r = pl.tw("Combo2");
  pl.set("Combo2", {v23.left, pl.tw("Label4", 6).top, r.width, r.height});
  const TwipRect v20 = pl.tw("VarMod", 20);
  r = pl.tw("Combo4");
  pl.set("Combo4", {v20.left + v20.width, v20.top, r.width, v20.height});
}

// The optimisation panel. The stepped rows, the search buttons and the manual-splay note keep
// their design places; the memory of variants follows the note, and the level plot, the
// deviation graph and the wide-band list under the title share what the panel's width leaves,
// so nothing passes its right edge at any width and the title reads whole.
void placeOptimisation(Placer &pl, int M) {
  const TwipRect panel = pl.tw("FrameTab", 12);
  const TwipRect note = pl.tw("Command33");
  const int memory = note.left + note.width + 2 * M;
  TwipRect r = pl.tw("Label6");
  pl.set("Label6", {memory, r.top, r.width, r.height});
  for (int j = 0; j < 5; ++j) {
    r = pl.tw("Command11", j);
    pl.set("Command11", j, {memory + 280 * j, r.top, r.width, r.height});
  }
  const int plots = memory + pl.tw("Label6").width + 2 * M;
  const int right = panel.width - M;
  const int gap = 2 * M;
  const int listWidth = std::max(kTitleWidth, clng((right - plots) * 0.3));
  const int graphs = std::max(0, right - plots - listWidth - 2 * gap);
  const int blizWidth = clng(graphs * 0.45);
  const TwipRect bliz = pl.tw("PictureBliz");
  pl.set("PictureBliz", {plots, bliz.top, blizWidth, bliz.height});
  const int graph = plots + blizWidth + gap;
  const TwipRect p4 = pl.tw("Picture4");
  pl.set("Picture4", {graph, p4.top, graphs - blizWidth, p4.height});
  const int list = graph + graphs - blizWidth + gap;
  const TwipRect title = pl.tw("Label8");
  pl.set("Label8", {list, title.top, right - list, title.height});
  r = pl.tw("List2");
  pl.set("List2", {list, r.top, right - list, r.height});
}

// Steps 16 to 19: level labels, the other panels and the snapshot marks.
void placeTheRest(Placer &pl, int M) {
  for (int i = 1; i <= 40; ++i) {
    pl.show("SPL", i, true);
  }
  const TwipRect t11 = pl.tw("FrameTab", 11);
  TwipRect r = pl.tw("PictureFrec");
  pl.set("PictureFrec", {r.left, r.top, t11.width - 2 * r.left, t11.height - 5 * M});
  r = pl.tw("TextComment");
  pl.set("TextComment", {r.left, r.top, pl.tw("FrameTab", 16).width - r.left - 4 * M, r.height});
  r = pl.tw("Command33");
  pl.set("Command33", {400, 1100, r.width, r.height});
  placeOptimisation(pl, M);
  const TwipRect p4 = pl.tw("Picture4");
  r = pl.tw("List2");
  pl.set("List2", {r.left, r.top, r.width, p4.top + p4.height - r.top});
  pl.set("Picture5", pl.tw("Picture1"));
  const TwipRect s0 = pl.tw("Shape1", 0);
  for (int i = 1; i <= 22; ++i) {
    pl.set("Shape1", i, {s0.left, s0.top + 300 * i, s0.width, s0.height});
    pl.show("Shape1", i, true);
  }
}

} // namespace

Form1LayoutResult ComputeForm1Layout(int W, int H, int marge) {
  Form1LayoutResult out;
  Placer pl(out);
  const Bars bars = placeBars(pl, out, W, H, marge);
  placeDrawing(pl, out, bars, W, marge);
  placePanels(pl, out, bars, W, marge);
  placeParameterAndHingeRows(pl, out.metrics);
  placePlanes(pl, out.metrics);
  placeModules(pl, out.metrics, marge);
  placeTheRest(pl, marge);
  return out;
}

} // namespace orq
