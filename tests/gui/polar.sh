# Opens the 16-element project, then the polar diagram window with the tool button "Vertical
# polar diagram"; the diagram draws for a radius of 1 m while the main window waits disabled.
# "Close" then unloads the window.
drive() {
  local main polar
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  click "$main" 244 48
  polar=$(wait_window '^Polar Diagram Window$')
  settle 1.5
  shot orq-polar.png
  expect_title "$polar" '^Polar Diagram Window$'
  local ox oy
  read -r ox oy < <(window_origin "$polar")
  # The polar curve in its violet over the grey rings of the diagram.
  expect_colour orq-polar.png "$ox" "$oy" 240 270 "rgb(215,0,255)" 200 2
  expect_colour orq-polar.png "$ox" "$oy" 240 270 "rgb(192,192,192)" 1000 2
  # "Close" in the window's menu bar unloads it.
  click "$polar" 70 10
  wait_gone '^Polar Diagram Window$' 10
  settle 0.3
}
