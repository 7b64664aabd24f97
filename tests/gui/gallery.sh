# The three-dimensional start shows the room view alone. "Photo chick" adds the picture to the
# gallery and "Photo view" shows the gallery; then the program must end as asked, the gallery
# notwithstanding. GALLERY_END chooses how: "close" (the default) clicks the room view's close
# button with the gallery open, which writes the backup scene and ends the program; "term" first
# minimises the gallery with its own close box (the window manager's Alt+F4), then sends SIGTERM.
# Places are pixels inside the room view maximised on the harness's 1280 x 1024 screen.
drive() {
  local room gallery menu=25
  room=$(wait_window '\(3d\)$' 30)
  activate "$room"
  settle 1.5
  click "$room" 630 $((menu + 20)) # "Photo chick"
  settle
  click "$room" 716 $((menu + 20)) # "Photo view"
  gallery=$(wait_window '^Form10$' 10)
  activate "$gallery"
  settle
  click "$gallery" 15 34 # "a", the first letter under the strip's close button
  settle
  shot orq-gallery.png
  if [[ "${GALLERY_END:-close}" == term ]]; then
    key alt+F4 # the gallery's close box only minimises it
    wait_gone '^Form10$' 10
    alive
    kill -TERM "$orqpid"
    wait_ended 20 || fail "ORQ ran on after SIGTERM with the gallery minimised"
  else
    activate "$room"
    click "$room" 1262 $((menu + 20)) # the close button
    wait_ended 20 || fail "ORQ ran on after the room view's close with the gallery open"
    expect_file "$work/insurance.LLC"
  fi
  echo "drive: ORQ ended"
}
