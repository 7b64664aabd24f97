# SIGTERM while a question of the start-up is up: the three-dimensional start finds a scene file of
# the project's name and asks whether to replace it. The request is kept: once the questions are
# answered (Esc), ORQ ends as on SIGTERM in the room view, writing the backup scene. Behind the
# question the room picture is empty: white at its top left, where the axes' letters would lie.
setup() {
  printf 'not a scene' >"$work/Default.LLC"
}

drive() {
  local box room ox oy
  # The start screen is titled "ORQ" too: the question is the box shown once the room view is.
  room=$(wait_window '\(3d\)$' 60)
  box=$(wait_window '^ORQ$' 30)
  read -r ox oy < <(window_origin "$room")
  # White once painted; letters drawn on it keep it from being white whole (the check retakes the
  # shot while the picture is still being painted).
  shot orq-termquestion.png
  expect_colour orq-termquestion.png $((ox + 70)) $((oy + 70)) 300 200 white 60000 2
  kill -TERM "$orqpid"
  settle 0.5
  alive # the question waits for its answer
  # Esc answers each box of the start-up (No to the question, then the message about the file).
  for ((i = 0; i < 5; i++)); do
    box=$(xdotool search --onlyvisible --name '^ORQ$' 2>/dev/null | tail -1 || true)
    [[ -n "$box" ]] || break
    activate "$box"
    key Escape
    settle 0.5
    kill -0 "$orqpid" 2>/dev/null || break
  done
  wait_ended 20 || fail "ORQ ran on after SIGTERM came during a question of the start-up"
  expect_file "$work/insurance.LLC"
  echo "drive: ORQ ended"
}
