# SIGTERM with an unsaved change is the main window's close: one question "Array became updated!".
# Esc (Cancel) keeps ORQ running with no second question, also for a request that came while the
# question was up; a later SIGTERM asks again, and "No" ends ORQ (exit 0, checked by the harness)
# with the project file as it was. Places are pixels of the maximised main window on the
# harness's 1280 x 1024 screen.
setup() {
  cp "$work/Hall8.LLA" "$work/Hall8.before"
}

question_shown() { [[ -n "$(xdotool search --onlyvisible --name '^Array became updated!$' 2>/dev/null || true)" ]]; }

drive() {
  local main box
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  # A change of the project: "Ya" of plane 1 from 5 m to 6 m, committed with Enter.
  change_plane1 "$main"

  kill -TERM "$orqpid"
  box=$(wait_window '^Array became updated!$' 30)
  shot orq-termsave.png
  # A second request while the question is up is the same request.
  kill -TERM "$orqpid"
  settle 0.5
  activate "$box"
  key Escape
  wait_gone '^Array became updated!$' 10
  # No second question comes, and ORQ runs on.
  for ((i = 0; i < 40; i++)); do
    alive
    question_shown && fail "a second question came after Cancel"
    sleep 0.1
  done
  cmp -s "$work/Hall8.LLA" "$work/Hall8.before" || fail "Cancel changed the project file"

  kill -TERM "$orqpid"
  box=$(wait_window '^Array became updated!$' 30)
  activate "$box"
  key n # "No"
  wait_ended 20 || fail "ORQ ran on after No to the question of a termination request"
  cmp -s "$work/Hall8.LLA" "$work/Hall8.before" || fail "No changed the project file"
  echo "drive: ORQ ended, the project file unchanged"
}
