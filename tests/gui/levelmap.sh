# "SPL mapping" on the default project: past the start screen with a click on its picture, the
# mapping button of the second tool bar starts the run; once the stop window (captioned with the
# progress) has gone, the finished map is the section view's background.
drive() {
  local main
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  click "$main" 400 300
  settle 2
  # The mapping button (Command5(5)) of the maximised window on the 1280 x 1024 screen.
  alive
  xdotool mousemove --sync 876 62 click 1
  settle 0.3
  wait_gone '%$' 60
  settle 1
  shot orq-levelmap.png
  # The section view, white (254 or 255) before the run, now shows the map's colours; the check
  # retakes the shot while a slow machine is still running or drawing the map.
  local at
  for at in "700 500" "1100 300"; do
    # shellcheck disable=SC2086
    expect_no_colour orq-levelmap.png $at 1 1 "rgb(254,254,254)" 1
  done
}
