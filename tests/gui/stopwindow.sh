# "SPL mapping" on a 25-element project mapped at Accuracy 1, so the run lasts a while: a click on
# the main window during the run leaves the stop window above it (last in the window manager's
# stacking order); "Hide ORQ Windows" hides the main window and leaves the stop window shown; Esc
# in the stop window ends the run early and the main window comes back.
drive() {
  local main stop stack last
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 2
  alive
  # One processor for all of ORQ's threads, so the run lasts long enough on any machine.
  taskset -a -p -c 0 "$orqpid" >/dev/null
  # The mapping button (Command5(5)) of the maximised window on the 1280 x 1024 screen.
  xdotool mousemove --sync 876 62 click 1
  stop=$(wait_window '%$' 20)
  # While the map grows the screen never stands still, so `settle` would wait out the run: short
  # pauses here, and the checks below wait for what they look at.
  sleep 0.5
  # A click on the section view of the main window while the map grows.
  xdotool mousemove 300 700 click 1
  sleep 0.7
  shot orq-stopwindow.png
  # The window manager restacks the windows as events reach it: wait for the order (30 s at most).
  for ((i = 0; i < 100; i++)); do
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    last=$(echo "$stack" | awk '{print $NF}')
    [[ $((last)) == $((stop)) ]] && break
    sleep 0.3
  done
  [[ $((last)) == $((stop)) ]] || fail "the stop window is not above the main window: $stack (stop $stop)"
  # "Hide ORQ Windows" hides the main window; the stop window stays shown and takes the keys.
  click "$stop" 30 15
  wait_gone '^ORQ' 30 || fail "the main window is still shown"
  shot orq-stopwindow-hidden.png
  wait_window '%$' 1 >/dev/null || fail "the stop window went with the main window"
  # Esc in the stop window stops the run, which shows the main window again.
  key Escape
  wait_gone '%$' 30 || fail "Esc in the stop window did not stop the run"
  wait_window '^ORQ' 30 >/dev/null || fail "the main window did not come back after the run"
}
