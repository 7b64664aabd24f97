// The snapshot album's letters, tooltips and kept caption, and the gallery's limit.
#include <gtest/gtest.h>

#include "mainwindow/core/snapshots.h"

namespace orq {
namespace {

TEST(SnapshotAlbum, LettersTooltipsAndTheLastSnapshot) {
  SnapshotAlbum album;
  const std::string tag = "View saved snapshot";
  // An empty text gives the bare tag as the tooltip and no underline.
  const auto a = album.take("", false, tag);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->caption, "a");
  EXPECT_EQ(a->tooltip, "View saved snapshot");
  EXPECT_FALSE(a->underlined);
  // A text is added to the tooltip after " for ", and underlined follows the flag passed in.
  const auto b = album.take("X=1 m", true, tag);
  EXPECT_EQ(b->caption, "b");
  EXPECT_EQ(b->tooltip, "View saved snapshot for X=1 m");
  EXPECT_TRUE(b->underlined);
  std::optional<SnapshotButton> last;
  // Only the 23rd take, captioned "w", asks for taking to be disabled.
  for (int n = 3; n <= 23; ++n) {
    last = album.take("", false, tag);
    EXPECT_EQ(last->disableTaking, n == 23) << n;
  }
  EXPECT_EQ(last->caption, "w");
  EXPECT_FALSE(album.take("", false, tag)); // the album only grows to 23
  EXPECT_EQ(album.count(), 23);
  // The index counts from 1: text(2) is the second snapshot's text.
  EXPECT_EQ(album.text(2), "X=1 m");
}

TEST(SnapshotAlbum, TheCaptionKeptWhenTheViewOpensComesBackOnClose) {
  SnapshotAlbum album;
  EXPECT_EQ(album.close("SPL in point"), "SPL in point"); // never opened
  // Opening with true keeps the current caption and shows "0". A second open does not replace what
  // was kept.
  EXPECT_EQ(album.open(true, "SPL in point"), "0");
  EXPECT_EQ(album.open(false, "0"), "0"); // "b" while "a" shows
  EXPECT_EQ(album.close("0"), "SPL in point");
}

TEST(PictureGallery, TwentyTwoPicturesAndNoMore) {
  PictureGallery g;
  std::optional<int> n;
  for (int i = 0; i < 22; ++i) {
    n = g.add();
  }
  // The 22nd picture's letter is "v", and a 23rd add is refused.
  EXPECT_EQ(SnapshotLetter(*n), "v");
  EXPECT_FALSE(g.add());
  EXPECT_EQ(g.count(), 22);
}

} // namespace
} // namespace orq
