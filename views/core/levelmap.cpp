/*
 * Draws the level map in three stages. MapGrid sizes the sample grid from the picture.
 * DrawLevelMap samples each column on the worker pool through OrderedPieces and hands the columns,
 * in order, to LevelMapPainter. The painter builds each cell from four corners: the previous
 * column's samples (kept in ColonneNiveaux), the current column's samples, and the previous row's
 * pair carried in prevL3_/prevL4_. It fills each cell bilinearly and traces the cell's isolines
 * with DessinLigne. MapProgressCaption gives the text passed to the pause callback before each
 * column.
 */
#include "views/core/levelmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/compat.h"
#include "engine/parallel.h"

namespace orq {

// The comparison is negated so that a NaN spacing also counts as too fine.
bool LevelMapGrid::tooFine() const { return !(PasCarte > kEpsilon); }

LevelMapGrid MapGrid(double width, double marge, double precision, double largeurVue, double rapportVue) {
  LevelMapGrid g;
  g.Marge = marge < kEpsilon ? 1 : marge;
  g.Precision = precision < kEpsilon ? 1 : precision;
  // Columns come four per marge of width per precision step. For example, width 3000, marge 15 and
  // precision 2 give 3000 / 15 / 2 × 4 = 400. The result is clamped to -1..1e6, and a non-finite
  // result becomes 0.
  const double n = RoundEven(width / g.Marge / g.Precision * 4);
  g.N = std::isfinite(n) ? static_cast<int>(std::clamp(n, -1.0, 1e6)) : 0;
  // Rows follow the view's aspect ratio. For example, N = 400 with rapportVue = 2 gives M = 200.
  const double m = RoundEven(g.N / rapportVue);
  g.M = std::isfinite(m) ? static_cast<int>(std::clamp(m, -1.0, 1e6)) : 0;
  // Marge / 4 is one pixel in window units, and largeurVue / width converts it to section cm. For
  // example, 3000 cm over 3000 units with marge 15 gives 3.75 cm per pixel, and precision 2 gives
  // PasCarte = 7.5 cm.
  g.PixelCarte = width > 0 ? largeurVue / width * g.Marge * 0.5 * 0.5 : 0;
  g.PasCarte = g.Precision * g.PixelCarte;
  return g;
}

std::string MapProgressCaption(int m, double largeurVue, double pasCarte) {
  // For example, column 200 with PasCarte 7.5 in a 3000 cm view gives 50, captioned " 50%".
  const double percent = Fix(m / largeurVue * pasCarte * 100);
  if (!std::isfinite(percent))
    return " 0%";
  const auto whole = static_cast<long long>(percent);
  return (whole >= 0 ? " " : "") + std::to_string(whole) + "%";
}

std::string MapBandLabel(double frequencyHz) { return PlainNumber(frequencyHz / 1000) + " kHz"; }

void DessinLigne(PictureBox &pic, double Ln, double Lk, double X, double Y, double L1, double L2, double L3, double L4,
                 bool Cg, double Precision, double PixelCarte) {
  // Isolines are traced only when the whole parts of the two ends differ, and by no more than 10
  // levels. For example, 97.4 to 99.8 gives a difference of 2.
  const double diff = Fix(Lk) - Fix(Ln);
  if (!std::isfinite(diff) || diff == 0 || std::fabs(diff) > 10)
    return;
  if (!(L1 > -1000 && L2 > -1000 && L3 > -1000 && L4 > -1000))
    return;
  const int s = diff > 0 ? 1 : -1;
  // The level range is widened by one on each side. For example, 97.4 to 99.8 tries levels 96
  // through 100.
  const auto first = static_cast<int>(Fix(Ln - s));
  const auto last = static_cast<int>(Fix(Lk + s));
  for (int n = first; s > 0 ? n <= last : n >= last; n += s) {
    bool lifted = true;
    // The cell is stepped along one axis. At each step the bilinear form is solved for the offset
    // along the other axis where the value equals n. An offset outside 0..Precision, or a
    // near-zero denominator, lifts the pen, so the line breaks there.
    for (int t = 0; t <= Precision; ++t) {
      const double K = (L1 - L2 - L3 + L4) * t / Precision;
      const double D = (Cg ? L2 - L1 : L3 - L1) + K;
      double u = ((n - L1) * Precision - (Cg ? L3 - L1 : L2 - L1) * t) / D;
      if (!(std::fabs(D) > kEpsilon))
        u = -1;
      if (u < 0 || u > Precision) {
        lifted = true;
        continue;
      }
      const double px = Cg ? X + u * PixelCarte : X + t * PixelCarte;
      const double py = Cg ? Y + t * PixelCarte : Y + u * PixelCarte;
      if (lifted) {
        pic.PSet(px, py, kIsoline);
        lifted = false;
      } else {
        // After the column shifts the reference level to 100, that level is traced in the
        // reference colour.
        pic.LineTo(px, py, n == 100 ? kIsolineReference : kIsoline);
      }
    }
  }
}

LevelMapPainter::LevelMapPainter(PictureBox &pic, const LevelMapSettings &s,
                                 std::vector<std::optional<double>> &ColonneNiveaux, MapColour colour)
    : pic_(pic), s_(s), colonne_(ColonneNiveaux), colour_(std::move(colour)) {
  // Rows beyond what an earlier, smaller run held start Empty.
  if (colonne_.size() < static_cast<std::size_t>(s_.grid.rows()))
    colonne_.resize(static_cast<std::size_t>(s_.grid.rows()));
}

void LevelMapPainter::fillCell(double X0, double Y0, double L1, double L2, double L3, double L4) {
  const double P = s_.grid.Precision;
  const double pc = s_.grid.PixelCarte;
  // Each cell covers Precision + 1 pixels a side, so its last row and column are painted again by
  // the neighbouring cell. The weights give L1 at (0,0), L2 one full step along the distance, L3
  // one full step up, and L4 at the opposite corner.
  const int last = static_cast<int>(RoundEven(P));
  for (int a = 0; a <= last; ++a) {
    const double J = a / P;
    for (int b = 0; b <= last; ++b) {
      const double I = b / P;
      const double IJ = I * J;
      const double v = (IJ + 1 - I - J) * L1 + (J - IJ) * L2 + (I - IJ) * L3 + IJ * L4;
      pic_.PSet(X0 + a * pc, Y0 + b * pc, colour_(v));
    }
  }
}

void LevelMapPainter::column(int m, const std::vector<std::optional<double>> &samples) {
  const double pas = s_.grid.PasCarte;
  // The cell spans from the previous column's sample to this column's sample, in both x and y.
  const double X0 = m * pas + s_.GaucheVue;
  for (std::size_t row = 0; row < static_cast<std::size_t>(s_.grid.rows()); ++row) {
    const double Y0 = (static_cast<double>(row) - 1) * pas; // row i = row - 1
    const std::optional<double> v = samples[row];
    std::optional<double> &kept = colonne_[row];
    // L1 and L2 come from the row below, L3 is the previous column's sample in this row, and L4 is
    // the new sample. A missing sample reads as 0, but the cell is filled only when the new sample
    // exists.
    double L1 = prevL3_;
    double L2 = prevL4_;
    double L3 = kept.value_or(0);
    double L4 = v.value_or(0);
    kept = v;
    prevL3_ = L3;
    prevL4_ = L4;
    if (v && s_.fill)
      fillCell(X0, Y0, L1, L2, L3, L4);
    if (s_.isolineRef) {
      L1 = 100 + L1 - *s_.isolineRef;
      L2 = 100 + L2 - *s_.isolineRef;
      L3 = 100 + L3 - *s_.isolineRef;
      L4 = 100 + L4 - *s_.isolineRef;
      const double P = s_.grid.Precision;
      const double pc = s_.grid.PixelCarte;
      // The bottom and top edges are traced stepping along the distance, and the left and right
      // edges stepping up. Each edge's level range is traced across the whole cell.
      DessinLigne(pic_, L1, L2, X0, Y0, L1, L2, L3, L4, true, P, pc);
      DessinLigne(pic_, L3, L4, X0, Y0, L1, L2, L3, L4, true, P, pc);
      DessinLigne(pic_, L1, L3, X0, Y0, L1, L2, L3, L4, false, P, pc);
      DessinLigne(pic_, L2, L4, X0, Y0, L1, L2, L3, L4, false, P, pc);
    }
  }
}

int DrawLevelMap(PictureBox &pic, const LevelMapSettings &s, std::vector<std::optional<double>> &ColonneNiveaux,
                 const MapSampler &sample, const MapColour &colour, const MapPause &pause, const ComputeOptions &o) {
  const LevelMapGrid &g = s.grid;
  // No column is drawn when the spacing is unusable or N is below -1.
  if (g.tooFine() || g.N < -1)
    return 0;
  const int columns = g.N + 2;
  // Piece k is column m = k - 1, sampled on the pool. The painter consumes the columns in order
  // through take.
  OrderedPieces run(columns, o, [&](int k) {
    const double X = s.GaucheVue + k * g.PasCarte; // column m = k - 1
    OrderedPieces::Piece samples(static_cast<std::size_t>(g.rows()));
    for (std::size_t row = 0; row < samples.size(); ++row)
      samples[row] = sample(X, static_cast<double>(row) * g.PasCarte);
    return samples;
  });
  LevelMapPainter painter(pic, s, ColonneNiveaux, colour);
  int drawn = 0;
  for (int m = -1; m <= g.N; ++m) {
    // The pause is asked before every column. A false answer stops the run, and the count returned
    // covers only the columns already painted.
    if (!pause(MapProgressCaption(m, s.LargeurVue, g.PasCarte)))
      break;
    painter.column(m, run.take());
    ++drawn;
  }
  return drawn;
}

} // namespace orq
