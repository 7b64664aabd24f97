# Opens "Open" from the "File" menu of the 16-element project in a folder that also holds the curved
# project: the program's own Open dialog lists both projects, the open one chosen
# (orq-open-dialog.png); a double click on the first, "curved16.LLA", opens it, which the main
# window's title then names.
setup() {
  cp "$ORQ_CURVED_PROJECT" "$work/curved16.LLA"
}

drive() {
  local main dialog ox oy
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  expect_title "$main" '/views16\.LLA\]'
  click "$main" 20 12 # "File"
  wait_menu
  key Down Down Return # "Open"
  dialog=$(wait_window '^Open a File')
  activate "$dialog"
  settle
  shot orq-open-dialog.png
  expect_title "$dialog" '^Open a File $'
  read -r ox oy < <(window_origin "$dialog")
  # The file list (left column, under "File Name"): two rows of names, the second, the open
  # project, in the selection's colour.
  expect_colour orq-open-dialog.png $((ox + 8)) $((oy + 50)) 200 30 black 40
  expect_colour orq-open-dialog.png $((ox + 8)) $((oy + 62)) 200 12 "rgb(48,140,198)" 300 12
  expect_no_colour orq-open-dialog.png $((ox + 8)) $((oy + 75)) 200 100 black
  # The first name, "curved16.LLA", double-clicked: the dialog closes and the project opens.
  click "$dialog" 60 53
  xdotool click 1
  wait_gone '^Open a File' 10
  settle 1
  expect_title "$main" '/curved16\.LLA\]'
}
