# Opens the 16-element project and its "File" menu with a click on the menu bar, then closes the
# menu with Escape.
drive() {
  local main
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  click "$main" 20 12
  settle
  shot orq-drive-filemenu.png
  key Escape
  settle 0.3
}
