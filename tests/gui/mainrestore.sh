# The main window, started maximised, restored by a double click on its title bar: the whole
# window, frame and title bar included, lies on the screen, keeps nearly all of it, and shows all
# it was laid out with: the status strip's lower edge (the white bottom line of its read-outs) and
# the brand block's "sound technologies" stand inside the client area, not under its lower edge.
# Run on the 1280 x 1024 screen and, with ORQ_DRIVE_SCREEN=1024x768, on the small one.
drive() {
  local main sw sh ox oy w h
  main=$(wait_window '^ORQ')
  local left right top bottom
  restore_by_title_bar "$main" orq-main-restored.png
  read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "drive: the frame is $left,$right,$top,$bottom"
  [[ -z "$(xprop -id "$main" _NET_WM_STATE | grep MAXIMIZED || true)" ]] || fail "the window is still maximised"
  ((w >= sw * 3 / 4 && h >= sh * 3 / 4)) || fail "restored, the main window shrank to ${w}x$h"
  ((ox - left >= 0 && oy - top >= 0 && ox + w + right <= sw && oy + h + bottom <= sh)) ||
    fail "restored, the main window's frame runs off the screen"
  # The status strip's bottom line within the client area's last rows, below the read-outs.
  expect_colour orq-main-restored.png $((ox + 700)) $((oy + h - 8)) 1 8 white 1 1
  # The brand block's lower line of text, its letters ending on the client area's last row.
  expect_colour orq-main-restored.png "$ox" $((oy + h - 14)) 100 14 black 20 50
}
