// The colour tables shared by the drawings: the 121-colour scale of the level maps in space, the
// drawing colours of the seven listening planes and the standard 16-colour palette (red + 256 x
// green + 65536 x blue).
#pragma once

#include <array>

namespace orq {

namespace palette_detail {
constexpr long rgb(int r, int g, int b) { return r + 256L * g + 65536L * b; }
} // namespace palette_detail

// Entry n is the colour of map value n (0..120). Every eighth entry is one of the sixteen standard
// colours; the seven between two of them blend from one to the next.
inline constexpr std::array<long, 121> EchelleCouleurs = [] {
  using palette_detail::rgb;
  constexpr int v[121][3] = {
      {0, 0, 0},       {0, 0, 16},      {0, 0, 33},      {0, 0, 49},      {0, 0, 66},      {0, 0, 82},
      {0, 0, 99},      {0, 0, 115},     {0, 0, 132},     {0, 16, 115},    {0, 32, 99},     {0, 48, 82},
      {0, 65, 66},     {0, 81, 49},     {0, 97, 33},     {0, 113, 16},    {0, 134, 0},     {0, 134, 16},
      {0, 134, 33},    {0, 134, 49},    {0, 134, 66},    {0, 134, 82},    {0, 134, 99},    {0, 134, 115},
      {0, 134, 132},   {16, 113, 115},  {33, 97, 99},    {49, 81, 82},    {66, 65, 66},    {82, 48, 49},
      {99, 32, 33},    {115, 16, 16},   {132, 0, 0},     {132, 0, 16},    {132, 0, 33},    {132, 0, 49},
      {132, 0, 66},    {132, 0, 82},    {132, 0, 99},    {132, 0, 115},   {132, 0, 132},   {132, 16, 115},
      {132, 32, 99},   {132, 48, 82},   {132, 65, 66},   {132, 81, 49},   {132, 97, 33},   {132, 113, 16},
      {132, 134, 0},   {140, 142, 24},  {148, 150, 49},  {156, 158, 74},  {165, 166, 99},  {173, 174, 123},
      {181, 182, 148}, {189, 190, 173}, {198, 199, 198}, {189, 190, 189}, {181, 182, 181}, {173, 174, 173},
      {165, 166, 165}, {156, 158, 156}, {148, 150, 148}, {140, 142, 140}, {132, 134, 132}, {115, 113, 148},
      {99, 97, 165},   {82, 81, 181},   {66, 65, 189},   {49, 48, 206},   {33, 32, 222},   {16, 16, 239},
      {0, 0, 255},     {0, 32, 222},    {0, 65, 189},    {0, 97, 156},    {0, 134, 132},   {0, 158, 99},
      {0, 190, 66},    {0, 223, 33},    {0, 255, 0},     {0, 255, 33},    {0, 255, 66},    {0, 255, 99},
      {0, 255, 132},   {0, 255, 156},   {0, 255, 189},   {0, 255, 222},   {0, 255, 255},   {33, 223, 222},
      {66, 190, 189},  {99, 158, 156},  {132, 134, 132}, {156, 97, 99},   {189, 65, 66},   {222, 32, 33},
      {255, 0, 0},     {255, 0, 33},    {255, 0, 66},    {255, 0, 99},    {255, 0, 132},   {255, 0, 156},
      {255, 0, 189},   {255, 0, 222},   {255, 0, 255},   {255, 32, 222},  {255, 65, 189},  {255, 97, 156},
      {255, 134, 132}, {255, 158, 99},  {255, 190, 66},  {255, 223, 33},  {255, 255, 0},   {255, 255, 33},
      {255, 255, 66},  {255, 255, 99},  {255, 255, 132}, {255, 255, 156}, {255, 255, 189}, {255, 255, 222},
      {255, 255, 255}};
  std::array<long, 121> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = rgb(v[i][0], v[i][1], v[i][2]);
  }
  return out;
}();

inline constexpr std::array<long, 7> CouleursTribunes = {
    palette_detail::rgb(255, 128, 255), palette_detail::rgb(255, 128, 128), palette_detail::rgb(255, 255, 128),
    palette_detail::rgb(128, 255, 128), palette_detail::rgb(128, 255, 255), palette_detail::rgb(128, 192, 255),
    palette_detail::rgb(128, 128, 255)};

// The standard 16-colour palette, addressed by colour number 0..15.
inline constexpr std::array<long, 16> Palette16 = {
    palette_detail::rgb(0, 0, 0),      palette_detail::rgb(0, 0, 128),     palette_detail::rgb(0, 128, 0),
    palette_detail::rgb(0, 128, 128),  palette_detail::rgb(128, 0, 0),     palette_detail::rgb(128, 0, 128),
    palette_detail::rgb(128, 128, 0),  palette_detail::rgb(192, 192, 192), palette_detail::rgb(128, 128, 128),
    palette_detail::rgb(0, 0, 255),    palette_detail::rgb(0, 255, 0),     palette_detail::rgb(0, 255, 255),
    palette_detail::rgb(255, 0, 0),    palette_detail::rgb(255, 0, 255),   palette_detail::rgb(255, 255, 0),
    palette_detail::rgb(255, 255, 255)};

} // namespace orq
