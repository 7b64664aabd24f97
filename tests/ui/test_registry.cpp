/*
 * Tests of the control registry: the typed look-up by name and index throws ControlLookupError on
 * a wrong name, index or type, the untyped find answers null, and placing in twips sets a widget's
 * pixel geometry.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/controlregistry.h"

namespace orq {
namespace {

TEST(ControlRegistry, TypedLookUpFindsTheControlAndFailsLoudlyOnAWrongNameOrType) {
  QWidget window;
  ControlRegistry r;
  auto *box = r.make<QLineEdit>(&window, "VarPar", 3);
  auto *label = r.make<QLabel>(&window, "Label5");
  QAction action(&window);
  // An action is registered by add rather than make, since it is no widget.
  r.add(&action, "MenuLast");

  EXPECT_EQ(r.get<QLineEdit>("VarPar", 3), box);
  EXPECT_EQ(r.get<QWidget>("VarPar", 3), box); // a base type is fine
  EXPECT_EQ(r.get<QLabel>("Label5"), label);
  EXPECT_EQ(r.get<QAction>("MenuLast"), &action);
  EXPECT_EQ(box->objectName(), "VarPar");
  EXPECT_EQ(box->property("Index").toInt(), 3);
  // Only a control made with an index carries the Index property.
  EXPECT_FALSE(label->property("Index").isValid());

  EXPECT_THROW(r.get<QLineEdit>("VarPar", 4), ControlLookupError); // no such index
  EXPECT_THROW(r.get<QLineEdit>("VarPar"), ControlLookupError);    // a control array needs its index
  EXPECT_THROW(r.get<QLabel>("Label5", 0), ControlLookupError);
  EXPECT_THROW(r.get<QLabel>("VarPar", 3), ControlLookupError); // wrong type
  EXPECT_THROW(r.get<QWidget>("MenuLast"), ControlLookupError); // an action is no widget
  // The message names the control with its index, its actual type and the type asked for.
  try {
    r.get<QLabel>("VarPar", 3);
  } catch (const ControlLookupError &e) {
    EXPECT_STREQ(e.what(), "control VarPar(3) is a QLineEdit, not a QLabel");
  }
  // The untyped look-up answers null instead.
  EXPECT_EQ(r.find("VarPar", 4), nullptr);
  EXPECT_EQ(r.find<QLabel>("VarPar", 3), nullptr);
}

TEST(ControlRegistry, PlacesInTwipsRoundToTheNearestPixel) {
  QWidget window;
  ControlRegistry r;
  auto *w = r.make<QWidget>(&window, "Picture1");
  r.place(w, 600, 300, 13007, 22);
  EXPECT_EQ(r.twips(w), (TwipRect{600, 300, 13007, 22}));
  EXPECT_EQ(w->geometry(), QRect(40, 20, 867, 1)); // 13007 / 15 = 867.1, 22 / 15 = 1.47
  // At 15 twips a pixel, 7 / 15 = 0.47 rounds to 0, 8 / 15 = 0.53 to 1 and 23 / 15 = 1.53 to 2.
  r.place(w, 7, 8, 23, -30);
  EXPECT_EQ(w->geometry(), QRect(0, 1, 2, 0)); // a negative size becomes 0
  EXPECT_EQ(r.twips(nullptr), TwipRect{});
  EXPECT_EQ(TwipsToPixels(7), 0);
  EXPECT_EQ(TwipsToPixels(8), 1);
  // -8 / 15 = -0.53 rounds to the nearest pixel, -1.
  EXPECT_EQ(TwipsToPixels(-8), -1);
}

} // namespace
} // namespace orq
