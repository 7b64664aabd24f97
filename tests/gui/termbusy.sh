# A termination request (SIGTERM) that comes while something else is on the screen. The case is
# named by ORQ_TERM_CASE:
#   closebox  the close box's own question "Array became updated!" is up: the request is that same
#             close, so the question stays alone and its answer holds (Cancel keeps ORQ running
#             with no second question; after a new close, Yes saves and ends)
#   new       New's question is up: no second question is stacked over it; Cancel on New's
#             question, then the request asks once, and Yes saves and ends
#   range     the range message of "Elements" := 30 is up: no question over it; after OK the
#             request is carried out and the file never holds the refused 30
#   polar     the polar diagram window is in front: one question, no crash; No ends ORQ with exit 0
#             and the project file unchanged
#   map       the stop window of a level map on fine25.LLA is in front: the run stops within 2 s of
#             the request, then one question; No ends ORQ with exit 0 and the project file unchanged
# Every case starts with a change of the project ("Ya" of plane 1 from 5 m to 6 m) and compares the
# project file byte for byte with the fixture. Places are pixels of the maximised main window on
# the harness's 1280 x 1024 screen.
# The one project the test opens: Hall8.LLA, or fine25.LLA for the map, whose run on one core
# lasts several seconds.
project() { ls "$work"/*.LLA | head -1; }

setup() {
  cp "$(project)" "$work/project.before"
}

question='^Array became updated!$'
count_windows() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | wc -l; }

# For SECONDS, ORQ runs on and exactly N windows are titled REGEX.
hold_windows() {
  local regex=$1 n=$2 seconds=$3 i got
  for ((i = 0; i < seconds * 10; i++)); do
    alive
    got=$(count_windows "$regex")
    ((got == n)) || fail "$got windows titled /$regex/ where $n belong"
    sleep 0.1
  done
}

# The close box at the right end of the maximised window's title bar.
close_box() {
  local sw sh
  read -r sw sh < <(xdotool getdisplaygeometry)
  xdotool mousemove $((sw - 10)) 9 click 1
}

unchanged() { cmp -s "$(project)" "$work/project.before"; }

case_closebox() {
  local main=$1 box
  close_box
  box=$(wait_window "$question" 30)
  kill -TERM "$orqpid"
  hold_windows "$question" 1 2
  shot orq-term-closebox.png
  activate "$box"
  key Escape
  wait_gone "$question" 10
  hold_windows "$question" 0 3
  unchanged || fail "Cancel changed the project file"

  # A new close, then a request while its question is up; Yes saves and ends.
  activate "$main"
  close_box
  box=$(wait_window "$question" 30)
  kill -TERM "$orqpid"
  hold_windows "$question" 1 1
  activate "$box"
  key y
  wait_ended 20 || fail "ORQ ran on after Yes"
  unchanged && fail "Yes did not save the change"
  echo "drive: Yes saved the change and ended ORQ"
}

case_new() {
  local main=$1 box
  click "$main" 20 12 # "File"
  wait_menu
  key Down Return # "New"
  box=$(wait_window "$question" 30)
  kill -TERM "$orqpid"
  hold_windows "$question" 1 2
  shot orq-term-new.png
  activate "$box"
  key Escape # Cancel: New keeps the project
  # The request comes to its turn and asks once.
  for ((i = 0; i < 100; i++)); do
    [[ "$(xdotool search --onlyvisible --name "$question" 2>/dev/null | head -1)" != "$box" ]] && break
    sleep 0.1
  done
  box=$(wait_window "$question" 30)
  hold_windows "$question" 1 1
  unchanged || fail "Cancel on New changed the project file"
  activate "$box"
  key y
  wait_ended 20 || fail "ORQ ran on after Yes"
  unchanged && fail "Yes did not save the change"
  echo "drive: New's question stood alone; the request asked after it and Yes saved"
}

case_range() {
  local main=$1 msg
  click "$main" 274 961 # "Parameters"
  settle 0.5
  click "$main" 266 907 # "Elements"
  key ctrl+a
  type_text "30"
  key Tab
  msg=$(wait_window '^ORQ$' 30)
  kill -TERM "$orqpid"
  hold_windows "$question" 0 2
  [[ "$(count_windows '^ORQ$')" == 1 ]] || fail "the range message went under the request"
  shot orq-term-range.png
  activate "$msg"
  key Return
  box=$(wait_window "$question" 30)
  hold_windows "$question" 1 1
  activate "$box"
  key y
  wait_ended 20 || fail "ORQ ran on after Yes"
  tr -d '\r' <"$(project)" | grep -q '^Elements *| 16$' || fail "the file does not hold the 16 elements: $(grep '^Elements ' "$(project)")"
  unchanged && fail "Yes did not save the change of plane 1"
  echo "drive: the refused 30 was never written; Yes saved the plane's change"
}

case_polar() {
  local main=$1 polar box
  click "$main" 244 48 # the polar diagram's tool button
  polar=$(wait_window '^Polar Diagram Window$' 30)
  activate "$polar"
  settle 1
  kill -TERM "$orqpid"
  box=$(wait_window "$question" 30)
  hold_windows "$question" 1 2
  shot orq-term-polar.png
  activate "$box"
  key n
  wait_ended 20 || fail "ORQ ran on after No"
  unchanged || fail "No changed the project file"
  echo "drive: one question over the polar window; No ended ORQ"
}

case_map() {
  local main=$1 box
  # One processor for all of ORQ's threads, so the run lasts a while on any machine.
  taskset -a -p -c 0 "$orqpid" >/dev/null
  xdotool mousemove --sync 876 62 click 1 # "SPL mapping"
  wait_window '%$' 20 >/dev/null
  sleep 0.3
  kill -TERM "$orqpid"
  # The request stops the run at once, long before its own end.
  wait_gone '%$' 2
  box=$(wait_window "$question" 30)
  hold_windows "$question" 1 2
  [[ "$(count_windows '%$')" == 0 ]] || fail "the stop window stays up beside the question"
  shot orq-term-map.png
  activate "$box"
  key n
  wait_ended 20 || fail "ORQ ran on after No"
  unchanged || fail "No changed the project file"
  echo "drive: the run stopped, one question came and No ended ORQ"
}

drive() {
  local main
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  change_plane1 "$main"
  "case_${ORQ_TERM_CASE:?names the case}" "$main"
}
