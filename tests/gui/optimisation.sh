# On the 16-element project: automatic splay, a wider vertical dispersion, the optimisation tab and
# "Start"; the shot shows the search's coarse (grey) and fine (black) traces and the marker of the
# chosen "Articulation".
drive() {
  local main
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  click "$main" 397 46 # Option6(0): automatic splay
  settle
  click "$main" 376 971 # the "Optimization" tab
  settle
  local k
  # "Ver. Dispersion" 18 degrees more; the pointer moves between clicks (a move to where it already
  # is never ends).
  for k in $(seq 1 9); do
    click "$main" 292 882
    settle 0.5
    click "$main" 295 883
    settle 0.5
  done
  click "$main" 305 928 # "Start"
  settle 40
  alive
  shot orq-optimisation.png
  local ox oy
  read -r ox oy < <(window_origin "$main")
  # The search's trace, empty before a search, runs across its plot in black.
  expect_colour orq-optimisation.png $((ox + 730)) $((oy + 820)) 265 120 black 200
  # The project changed: the close asks whether to save it, and "No" ends ORQ.
  activate "$main"
  key alt+F4
  answer '^Array became updated!$' n
  wait_ended 20 || fail "ORQ ran on after No to the question of the close"
}
