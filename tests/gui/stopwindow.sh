# "SPL mapping" on a 25-element project mapped at Accuracy 1, with ORQ on one processor so that a
# run lasts several seconds. A first run goes to its end by itself and gives the run's own length.
# Then each run is stopped by Esc alone, never by a click on the stop window, which must have
# taken the keyboard: the map started by the tool bar's button, by the "Calculation" menu with keys
# (Alt, arrows, Enter), after a click on the main window during the run (the stop window also stays
# above the main window), and after "Hide ORQ Windows" (ticked from the keyboard; the stop window
# stays shown and the main window comes back at the run's end). Each Esc must close the stop
# window within a second or so, well before the run could have ended by itself.

# The longest an Esc may take to close the stop window, in seconds: a stop takes effect after the
# column being computed, then the section view is drawn once.
esc_limit=1.5

now() { echo "$EPOCHREALTIME"; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
less_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# The mapping button (Command5(5)) of the maximised window on the 1280 x 1024 screen.
start_by_button() {
  alive
  xdotool mousemove --sync 876 62 click 1
}

# "Calculation" (the third menu) > "SPL mapping" (its first shown entry), from the keyboard.
start_by_menu() {
  activate "$1"
  settle 1
  key alt
  sleep 0.3
  key Right Right Down
  wait_menu
  key Return
}

# Presses Esc (into whatever window has the keyboard) and checks that the stop window goes within
# the limit, which must be well under the run's own length `full`.
esc_stops() {
  local what=$1 t0 t
  t0=$(now)
  key Escape
  for ((i = 0; i < 300; i++)); do
    [[ -z "$(xdotool search --onlyvisible --name '%$' 2>/dev/null || true)" ]] && break
    sleep 0.05
  done
  t=$(elapsed "$t0" "$(now)")
  echo "drive: $what: the stop window went $t s after Esc (the run lasts $full s)"
  less_than "$t" "$esc_limit" || fail "$what: Esc did not stop the run: the stop window went $t s after it"
}

# From the main window MAIN, a run started by the tool bar's button; prints the stop window's id
# a moment after it shows.
button_run() {
  local stop
  activate "$1"
  settle 1
  start_by_button
  stop=$(wait_window '%$' 20)
  wait_keyboard "$stop"
  sleep 0.3
  echo "$stop"
}

drive() {
  local main stop stack last t0
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 2
  alive
  # One processor for all of ORQ's threads, so the run lasts long enough on any machine.
  taskset -a -p -c 0 "$orqpid" >/dev/null

  # The run's own length, from the stop window's showing to its going.
  start_by_button
  wait_window '%$' 20 >/dev/null
  t0=$(now)
  wait_gone '%$' 150
  full=$(elapsed "$t0" "$(now)")
  echo "drive: a whole run lasts $full s"
  less_than "$(awk -v l="$esc_limit" 'BEGIN { print 4 * l }')" "$full" ||
    fail "a whole run lasts $full s, too short to tell a stop by Esc from the run's own end"
  wait_window '^ORQ' 30 >/dev/null

  # Esc right after the stop window shows, the map started by the tool bar's button.
  button_run "$main" >/dev/null
  shot orq-stopwindow.png
  esc_stops "started by the button"
  wait_window '^ORQ' 30 >/dev/null

  # The same with the map started from the menu by keys.
  start_by_menu "$main"
  stop=$(wait_window '%$' 20)
  wait_keyboard "$stop"
  sleep 0.3
  esc_stops "started from the menu"
  wait_window '^ORQ' 30 >/dev/null

  # A click on the section view of the main window while the map grows: the stop window stays
  # above it and keeps the keyboard.
  stop=$(button_run "$main")
  xdotool mousemove 300 700 click 1
  # The window manager restacks the windows as events reach it: wait for the order (10 s at most).
  for ((i = 0; i < 100; i++)); do
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    last=$(echo "$stack" | awk '{print $NF}')
    [[ $((last)) == $((stop)) ]] && break
    sleep 0.1
  done
  [[ $((last)) == $((stop)) ]] || fail "the stop window is not above the main window: $stack (stop $stop)"
  esc_stops "after a click on the main window"
  wait_window '^ORQ' 30 >/dev/null

  # "Hide ORQ Windows" ticked from the keyboard (Tab from "Stop Mapping" to the box, Space): the
  # main window goes, the stop window stays and keeps the keyboard.
  button_run "$main" >/dev/null
  key Tab space
  wait_gone '^ORQ' 5
  shot orq-stopwindow-hidden.png
  wait_window '%$' 1 >/dev/null || fail "the stop window went with the main window"
  esc_stops "after Hide ORQ Windows"
  wait_window '^ORQ' 30 >/dev/null || fail "the main window did not come back after the run"
}
