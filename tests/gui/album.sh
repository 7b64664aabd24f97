# Takes two snapshots of the 16-element project with the snapshot button of the first tool bar,
# then opens the first one from its letter "a" in the snapshot strip. Places are pixels of the
# maximised main window on the harness's 1280 x 1024 screen.
drive() {
  local main
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  click "$main" 358 42 # "Take snapshot of SPL distribution"
  settle
  click "$main" 358 42
  settle
  click "$main" 15 102 # "a", the first letter under the strip's close button
  settle 1
  shot orq-album.png
  local ox oy
  read -r ox oy < <(window_origin "$main")
  # The album view replaces the working view: no tool bar under the menu, and the snapshot shows
  # the section view with the listening planes in their colours.
  expect_colour orq-album.png "$ox" $((oy + 25)) 400 30 "rgb(239,239,239)" 11000 2
  expect_colour orq-album.png $((ox + 80)) $((oy + 80)) 1150 700 "rgb(255,255,128)" 1000 2
  expect_colour orq-album.png $((ox + 80)) $((oy + 80)) 1150 700 "rgb(255,128,255)" 1000 2
}
