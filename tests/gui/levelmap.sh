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
  # The section view, white before the run, now shows the map's colours.
  local px
  for at in 700,500 1100,300; do
    px=$(convert "$shotdir/orq-levelmap.png" -format "%[pixel:p{$at}]" info:)
    [[ "$px" != "srgb(254,254,254)" && "$px" != "white" ]] || fail "no map at $at: $px"
  done
}
