# The three-dimensional start shows the room view maximised. Restored by a double click on its title
# bar, it keeps nearly the whole screen: its white picture still fills the middle of the screen and
# the window lies on the screen, not shrunk to a small window at its corner.
drive() {
  local room sw sh ox oy w h
  room=$(wait_window '\(3d\)$' 30)
  restore_by_title_bar "$room" orq-room-restored.png
  ((w >= sw * 3 / 4 && h >= sh * 3 / 4)) || fail "restored, the room view shrank to ${w}x$h"
  ((ox >= 0 && oy >= 0 && ox + w <= sw && oy + h <= sh)) || fail "restored, the room view runs off the screen"
  # The picture: white across the middle of the screen.
  expect_colour orq-room-restored.png $((sw / 2 - 50)) $((sh / 2 - 50)) 100 100 white 5000 2
}
