// The snapshot album of the main window and the picture gallery of the room view, without their
// pictures: the count, the letters, the read-outs and the caption the album view keeps aside.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orq {

inline constexpr int kAlbumSize = 23;
inline constexpr int kGallerySize = 22;

// The letter of picture n (1-based): "a", "b", ...
std::string SnapshotLetter(int n);

// What a new snapshot's button shows.
struct SnapshotButton {
  int index = 0;
  std::string caption;
  bool underlined = false;
  std::string tooltip;
  bool disableTaking = false; // this was the last snapshot the album takes
};

class SnapshotAlbum {
public:
  // Records snapshot n with the read-out; tag is the start of every button's tooltip. Nothing
  // when the album is full.
  std::optional<SnapshotButton> take(const std::string &readOut, bool plotsPressed, const std::string &tag);
  int count() const { return static_cast<int>(texts_.size()); }
  // The read-out kept with snapshot n (1-based).
  const std::string &text(int n) const { return texts_.at(static_cast<std::size_t>(n - 1)); }
  // Opening snapshot n: when the album view was closed (the drawing frame shown), the point-response
  // panel's caption is kept aside. Returns the caption the panel takes.
  std::string open(bool drawingFrameShown, const std::string &frame6Caption);
  // Closing the album view: the caption kept aside when it opened, or the present one.
  std::string close(const std::string &frame6Caption);

private:
  std::vector<std::string> texts_;
  std::optional<std::string> savedCaption_;
};

// The room view's gallery: at most 22 pictures. add returns the new picture's number, or nothing
// when the gallery is full.
class PictureGallery {
public:
  std::optional<int> add();
  int count() const { return count_; }

private:
  int count_ = 0;
};

} // namespace orq
