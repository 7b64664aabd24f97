# "SPL mapping" on a 25-element project mapped at Accuracy 1, so the run lasts a while: a click on
# the main window during the run leaves the stop window above it (last in the window manager's
# stacking order), and Esc in the stop window ends the run early.
drive() {
  local main stop stack last
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 2
  alive
  # The mapping button (Command5(5)) of the maximised window on the 1280 x 1024 screen.
  xdotool mousemove --sync 876 62 click 1
  stop=$(wait_window '%$' 20)
  settle 0.5
  # A click on the section view of the main window while the map grows.
  xdotool mousemove 300 700 click 1
  settle 0.7
  shot orq-stopwindow.png
  stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  last=$(echo "$stack" | awk '{print $NF}')
  [[ $((last)) == $((stop)) ]] || fail "the stop window is not above the main window: $stack (stop $stop)"
  # A click on the stop window's empty corner gives it the keys; Esc stops the run.
  click "$stop" 5 30
  key Escape
  wait_gone '%$' 5 || fail "Esc in the stop window did not stop the run"
}
