/*
 * SnapshotAlbum keeps one read-out per snapshot, so the number taken is the list's size; take
 * builds each new button from that count, and open and close hand the point-response panel's
 * caption back and forth through savedCaption_. PictureGallery only counts, up to kGallerySize.
 */
#include "mainwindow/core/snapshots.h"

namespace orq {

std::string SnapshotLetter(int n) { return std::string(1, static_cast<char>('a' + n - 1)); }

std::optional<SnapshotButton> SnapshotAlbum::take(const std::string &readOut, bool plotsPressed,
                                                  const std::string &tag) {
  if (count() >= kAlbumSize) {
    return std::nullopt;
  }
  SnapshotButton b;
  // Checked before the push: with 22 already taken, this call adds the 23rd, the last the album
  // holds.
  b.disableTaking = count() == kAlbumSize - 1;
  texts_.push_back(readOut);
  b.index = count();
  b.caption = SnapshotLetter(b.index);
  b.underlined = plotsPressed;
  b.tooltip = readOut.empty() ? tag : tag + " for " + readOut;
  return b;
}

std::string SnapshotAlbum::open(bool drawingFrameShown, const std::string &frame6Caption) {
  if (drawingFrameShown) {
    savedCaption_ = frame6Caption;
  }
  return "0";
}

std::string SnapshotAlbum::close(const std::string &frame6Caption) {
  return savedCaption_ ? *savedCaption_ : frame6Caption;
}

std::optional<int> PictureGallery::add() {
  if (count_ >= kGallerySize) {
    return std::nullopt;
  }
  return ++count_;
}

} // namespace orq
