// The level map of the section: the grid of sample points over the visible part of the section,
// the bilinear colour fill and the whole-decibel isolines of each cell, drawn column by column on
// the work picture while the samples are computed on the worker threads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "canvas/picturebox.h"
#include "engine/engine_state.h"

namespace orq {

// The sample grid of a run over a picture `width` window units wide (twips), `marge` window units
// being four pixels. Columns m = -1 .. N and rows i = -1 .. M; sample (m, i) lies at distance
// GaucheVue + (m + 1) PasCarte and height (i + 1) PasCarte.
struct LevelMapGrid {
  double Marge = 1;     // as used: below 1/32767 it is 1
  double Precision = 1; // as used: below 1/32767 it is 1
  int N = 0;
  int M = 0;
  double PixelCarte = 0; // section cm per pixel
  double PasCarte = 0;   // section cm between samples
  // A spacing not above 1/32767 cm: nothing can be sampled.
  bool tooFine() const;
  int rows() const { return M + 2; }
};
LevelMapGrid MapGrid(double width, double marge, double precision, double largeurVue, double rapportVue);

// The progress caption of column m: the whole percent of the view done, a blank before a
// non-negative figure, then "%".
std::string MapProgressCaption(int m, double largeurVue, double pasCarte);

// The band label of a finished map: the frequency in kHz as a plain number, then " kHz".
std::string MapBandLabel(double frequencyHz);

inline constexpr Colour kIsolineReference = RGB(0, 0, 128);
inline constexpr Colour kIsoline = RGB(128, 128, 0);

// The isolines of one cell for the whole levels between the ends Ln, Lk of one of its edges. (X, Y)
// is the corner of L1; L2 lies one sample further along the distance, L3 one sample higher, L4
// opposite. Cg walks the cell row by row solving for the distance, else column by column solving
// for the height. Values are relative: the reference level is 100 and traced in dark blue.
void DessinLigne(PictureBox &pic, double Ln, double Lk, double X, double Y, double L1, double L2, double L3, double L4,
                 bool Cg, double Precision, double PixelCarte);

// What a run draws.
struct LevelMapSettings {
  LevelMapGrid grid;
  double GaucheVue = 0;
  double LargeurVue = 0;
  bool fill = false;                // the colour map (colour or spectrum mode)
  std::optional<double> isolineRef; // the reference level when isolines are drawn
};

// The level (or phase) at a section point; called on the worker threads, so it may only read.
using MapSampler = std::function<std::optional<double>(double X, double Y)>;
// The colour of an interpolated value; called on the calling thread.
using MapColour = std::function<Colour(double value)>;
// Called before each column with the progress caption: shows it, lets events run, and answers
// false when the run is to stop.
using MapPause = std::function<bool(const std::string &caption)>;

// Fills and traces the cells of one column after another, exactly as the serial loop over the
// samples would. ColonneNiveaux holds the previous column's sample of each row (index row + 1); it
// outlives a run, so the first column's cells (left of the picture) read the last run's values.
class LevelMapPainter {
public:
  LevelMapPainter(PictureBox &pic, const LevelMapSettings &s, std::vector<std::optional<double>> &ColonneNiveaux,
                  MapColour colour);
  // Column m's samples, rows -1 .. M.
  void column(int m, const std::vector<std::optional<double>> &samples);

private:
  void fillCell(double X0, double Y0, double L1, double L2, double L3, double L4);
  PictureBox &pic_;
  const LevelMapSettings &s_;
  std::vector<std::optional<double>> &colonne_;
  MapColour colour_;
  double prevL3_ = 0; // the previous row's values, carried from one column's last row to the next
  double prevL4_ = 0;
};

// The run: columns -1 .. N sampled on the pool (o), painted in order; returns the columns drawn.
// A stop (pause answering false) drops the columns computed ahead.
int DrawLevelMap(PictureBox &pic, const LevelMapSettings &s, std::vector<std::optional<double>> &ColonneNiveaux,
                 const MapSampler &sample, const MapColour &colour, const MapPause &pause, const ComputeOptions &o);

} // namespace orq
