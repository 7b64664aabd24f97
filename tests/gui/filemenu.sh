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
  expect_title "$main" '/views16\.LLA\]'
  # "File" stands out in the selection's colour and its menu hangs below it, pure white over the
  # tool bar and the section view (whose white is 254).
  local ox oy
  read -r ox oy < <(window_origin "$main")
  expect_colour orq-drive-filemenu.png "$ox" "$oy" 40 22 "rgb(48,140,198)" 200
  expect_colour orq-drive-filemenu.png $((ox + 5)) $((oy + 30)) 200 200 "rgb(255,255,255)" 20000 0
  key Escape
  settle 0.3
}
