/*
 * Tests the unit helpers. DefMesureA sets the space unit and DefMesureB the size unit, each with a
 * factor in centimetres, returning an index or nullopt and falling back to m or cm. The formatters
 * turn centimetres into display text, and ParseLength reads typed lengths back into centimetres.
 */
#include <gtest/gtest.h>

#include "engine/units.h"

using namespace orq;

TEST(Units, DefMesure) {
  Units u;
  // Only the unit before the description is used. A millisecond of sound counts as 33.4 cm.
  EXPECT_EQ(DefMesureA(u, "ms (Sound Milliseconds)"), 1);
  EXPECT_EQ(u.UniteEspace, "ms");
  EXPECT_DOUBLE_EQ(u.FacteurEspace, 33.4);
  EXPECT_EQ(DefMesureA(u, "cm"), 4);
  // An unknown or empty name returns nullopt and resets the space unit to "m".
  EXPECT_EQ(DefMesureA(u, "km"), std::nullopt);
  EXPECT_EQ(u.UniteEspace, "m");
  EXPECT_EQ(DefMesureA(u, ""), std::nullopt);
  EXPECT_EQ(DefMesureB(u, "in (Inch)"), 1);
  EXPECT_DOUBLE_EQ(u.FacteurTaille, 2.54);
  // An unknown size unit resets to "cm" with a factor of 1.
  EXPECT_EQ(DefMesureB(u, "yd"), std::nullopt);
  EXPECT_EQ(u.UniteTaille, "cm");
  EXPECT_DOUBLE_EQ(u.FacteurTaille, 1);
}

TEST(Units, Formatters) {
  // The value is centimetres divided by the factor: 150 / 100 gives 1.50. A whole result drops its
  // decimals.
  EXPECT_EQ(FormatValue(150, 100, "m"), "1.50 m");
  EXPECT_EQ(FormatValue(100, 100, "m"), "1 m");
  EXPECT_EQ(FormatValue(45.72, 30.48, "ft"), "1.50 ft");
  // Results that round to zero print "0" without a minus sign.
  EXPECT_EQ(FormatValue(0.001, 100, "m"), "0 m");
  EXPECT_EQ(FormatValue(-150, 100, "m"), "-1.50 m");
  EXPECT_EQ(FormatValue(-0.001, 100, "m"), "0 m");
  // A factor of 0 prints the value undivided.
  EXPECT_EQ(FormatValue(7, 0, "cm"), "7 cm");
  // The flag adds a "+" sign. Every dB text starts with a tab, and nullopt gives an empty text.
  EXPECT_EQ(FormatDb(3.2, true), "\t+3.20 dB");
  EXPECT_EQ(FormatDb(-3.2, true), "\t-3.20 dB");
  EXPECT_EQ(FormatDb(0.0, true), "\t0.00 dB");
  EXPECT_EQ(FormatDb(-0.001, false), "\t0.00 dB");
  EXPECT_EQ(FormatDb(std::nullopt, true), "");
  Units u;
  DefMesureB(u, "ft");
  // A size unit of feet shows weights in pounds: 10 kg gives 22.0 lb. A size unit of cm shows kg
  // with one decimal.
  EXPECT_EQ(FormatWeight(u, 10), " 22.0 lb");
  DefMesureB(u, "cm");
  EXPECT_EQ(FormatWeight(u, 117.935), " 117.9 kg");
  EXPECT_EQ(FormatSize(u, 19.05), "19.05 cm");
}

TEST(Units, ParseLength) {
  Units u;
  DefMesureA(u, "ft");
  DefMesureB(u, "in");
  struct Row {
    const char *text;
    bool size;
    double cm;
    bool message;
  };
  // Without a unit, a length is in the space unit (ft: 2.5 × 30.48 = 76.2 cm), and a comma works
  // as the decimal point. Units are case sensitive, so "M" is unknown. An unknown unit warns and
  // uses the current unit.
  const Row rows[] = {
      {"2.5", false, 76.2, false},     {"2,5 m", false, 250, false},     {"10 ms", false, 334, false},
      {"1 yd", false, 91.44, false},   {"3 in", false, 7.62, false},     {"12 cm", false, 12, false},
      {"5 M", false, 5 * 30.48, true}, {"7 km", false, 7 * 30.48, true}, {"1 m", true, 100, false},
      {"2", true, 5.08, false},        {"5 mi", false, 5 * 30.48, true}, {"5 sf", false, 5 * 30.48, true},
      {"5 mm", true, 5 * 2.54, true},  {"5 ft", true, 152.4, false},     {"", false, 0, false}};
  for (const auto &r : rows) {
    // Passing the size factor makes a bare number a size unit (in: 2 gives 5.08 cm), and the
    // warning then names "in".
    const LengthReading v = ParseLength(u, r.text, r.size ? std::optional<double>(u.FacteurTaille) : std::nullopt);
    EXPECT_NEAR(v.value, r.cm, 1e-9) << r.text;
    EXPECT_EQ(v.warning, r.message ? std::string("Incorrect unit of measurements. Value we shall interpret as ") +
                                         (r.size ? "in" : "ft")
                                   : std::string())
        << r.text;
  }
}
