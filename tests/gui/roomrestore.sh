# The three-dimensional start shows the room view maximised. Restored by a double click on its title
# bar, it keeps nearly the whole screen: its white picture still fills the middle of the screen and
# the window lies on the screen, not shrunk to a small window at its corner.
drive() {
  local room sw sh
  room=$(wait_window '\(3d\)$' 30)
  activate "$room"
  settle 2
  read -r sw sh < <(xdotool getdisplaygeometry)
  # A double click on the title bar is the window manager's restore.
  xdotool mousemove $((sw / 2)) 8 click --repeat 2 --delay 120 1
  settle 1.5
  shot orq-room-restored.png
  local ox oy w h
  read -r ox oy < <(window_origin "$room")
  w=$(xwininfo -id "$room" | awk '/Width:/ { print $NF }')
  h=$(xwininfo -id "$room" | awk '/Height:/ { print $NF }')
  echo "drive: restored to ${w}x$h at $ox,$oy on a ${sw}x$sh screen"
  ((w >= sw * 3 / 4 && h >= sh * 3 / 4)) || fail "restored, the room view shrank to ${w}x$h"
  ((ox >= 0 && oy >= 0 && ox + w <= sw && oy + h <= sh)) || fail "restored, the room view runs off the screen"
  # The picture: white across the middle of the screen.
  expect_colour orq-room-restored.png $((sw / 2 - 50)) $((sh / 2 - 50)) 100 100 white 5000 2
}
