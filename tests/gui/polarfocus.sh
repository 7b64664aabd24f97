# While the polar diagram window is open the main window is disabled, and its tool bar's picture
# buttons look it: the play picture is faded. A click on the main window's play button, or on its
# exit button, takes the focus from the polar window, which closes; that click does nothing else:
# no level map starts (the section view stays white, no stop window shows) and no save question
# opens. After it the main window works again and its play picture is black. The project is changed
# first (plane 1's "Zb" typed anew), so a click that reached the exit button would ask whether to
# save it: the exit button itself, clicked at the end, asks, and "No" ends the program.
play_dark() { colour_count "$1" 862 48 28 28 black 50; }

# A click on the main window at X, Y as the window system may deliver the click that takes the
# focus: the focus moves first, and the press follows a moment later, well within the time in which
# the program still counts a press as part of that focus change. A main window woken at once by the
# focus change would take the press as a click on its button; a press that came first would only
# fall on the disabled window, which drops it whatever the program does after.
focus_click() {
  alive
  xdotool mousemove --sync "$2" "$3"
  xdotool windowactivate --sync "$1" sleep 0.05 click 1
}

# A question of the program is up: the save question or any other box.
question_up() {
  local title
  for title in '^Array became updated' '^ORQ$'; do
    [[ -n "$(xdotool search --onlyvisible --name "$title" 2>/dev/null || true)" ]] && return 0
  done
  return 1
}

# Plane 1's "Zb" box of the planes tab, as the program starts on it: 1 m becomes 2 m, and Tab
# leaves the box, which takes the new value.
change_project() {
  click "$1" 212 916
  settle 0.5
  key ctrl+a
  type_text 2
  key Tab
  settle 1
}

open_polar() {
  local main=$1
  click "$main" 244 48
  wait_window '^Polar Diagram Window$' >/dev/null
  settle 1
}

drive() {
  local main n
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  change_project "$main"
  for round in 1 2; do
    open_polar "$main"
    shot orq-polarfocus-open.png
    n=$(play_dark orq-polarfocus-open.png)
    ((n < 5)) || fail "the play button of the disabled main window looks enabled ($n black pixels)"
    # The mapping button (Command5(5)) of the maximised window on the 1280 x 1024 screen.
    focus_click "$main" 876 62
    wait_gone '^Polar Diagram Window$' 10
    settle 1.5
    [[ -z "$(xdotool search --onlyvisible --name '%$' 2>/dev/null || true)" ]] || fail "the click started a level map"
    shot orq-polarfocus-play.png
    expect_colour orq-polarfocus-play.png 680 480 40 40 "rgb(254,254,254)" 1000 1
    n=$(play_dark orq-polarfocus-play.png)
    ((n >= 20)) || fail "round $round: the main window's play button still looks disabled ($n black pixels)"
  done
  # The exit button (Command5(12)) at the right end of the tool bar: the project has changes, so
  # a click that reached it would ask whether to save them.
  open_polar "$main"
  xdotool mousemove --sync 1256 62 click 1
  wait_gone '^Polar Diagram Window$' 10
  settle 1.5
  ! question_up || fail "the click asked the save question"
  alive
  expect_title "$main" '^ORQ - '
  # Now the exit button reached: it asks, as the click above would have.
  xdotool mousemove --sync 1256 62 click 1
  answer '^Array became updated' alt+n
  wait_ended 20 || fail "ORQ did not end after the save question was answered"
}
