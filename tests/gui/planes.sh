# Opens the Optimization tab of the 16-element project: the dispersion along the planes at 8 kHz
# and their level plot. Places are pixels of the maximised main window on the harness's
# 1280 x 1024 screen.
drive() {
  local main
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  click "$main" 377 968 # the tab button "Optimization"
  settle 1
  shot orq-planes.png
  local ox oy
  read -r ox oy < <(window_origin "$main")
  # The level plot of the Optimization tab draws each active plane in its colour.
  local colour
  for colour in "rgb(255,128,255)" "rgb(255,128,128)" "rgb(255,255,128)"; do
    expect_colour orq-planes.png $((ox + 520)) $((oy + 820)) 205 125 "$colour" 20 2
  done
}
