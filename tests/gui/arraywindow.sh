# Opens "Array" from the "View" menu on the curved 16-element project, switches to the module view and
# selects the module property "Depth", which shows in magenta on the module picture.
drive() {
  local main array
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  click "$main" 55 12
  wait_menu
  key Up Return
  array=$(wait_window '^Array Window')
  activate "$array"
  settle
  click "$array" 140 35
  settle 0.4
  click "$array" 522 144
  settle
  shot orq-array.png
  expect_title "$array" '^Array Window .*curved16\.LLA'
  local ox oy
  read -r ox oy < <(window_origin "$array")
  # "Depth" in magenta on the module picture; the rigging warning in red below the frames.
  expect_colour orq-array.png $((ox + 20)) $((oy + 60)) 440 330 magenta 100 2
  expect_colour orq-array.png $((ox + 20)) $((oy + 490)) 440 50 red 40 2
}
