# Types "kovu" into the Array window's summary line in its module view, which shows the main
# window's "Modules" tab button; closes the Array window, opens the Modules tab, shows the
# loudspeaker scheme and focuses the "Depth" box, whose dimension the scheme then draws.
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
  click "$array" 500 33
  key ctrl+a
  type_text kovu
  settle 0.4
  click "$array" 140 10
  wait_gone '^Array Window'
  activate "$main"
  settle
  click "$main" 686 968
  settle
  click "$main" 1253 888
  settle
  click "$main" 359 902
  settle
  shot orq-scheme.png
  local ox oy
  read -r ox oy < <(window_origin "$main")
  # The loudspeaker scheme covers the drawing frame: its grey bumper bar, where the section view
  # shows at most a few grey marks.
  expect_colour orq-scheme.png $((ox + 30)) $((oy + 60)) 1200 700 "rgb(192,192,192)" 20000 2
}
