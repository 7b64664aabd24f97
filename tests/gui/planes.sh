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
}
