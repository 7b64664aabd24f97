# "Save As ..." from the "File" menu of a project named Hall8.LLA: the program's own file dialog
# opens with the keyboard in the name box and the proposed name selected, so the name typed,
# "Hall12", replaces it and Enter saves Hall12.LLA beside the project (the old one kept). A second
# "Save As ..." onto "Hall8", now another existing project, asks before replacing it (the question
# titled with the current project's path, orq-saveas-replace.png); "No" leaves Hall8.LLA as it was.

# "Save As ..." from the "File" menu of main window $1, the name $2 typed over the proposed name.
save_as() {
  click "$1" 20 12 # "File"
  wait_menu
  xdotool mousemove 65 138 click 1 # "Save As ..."
  local dialog
  dialog=$(wait_window '^Save a File' 30)
  activate "$dialog"
  type_text "$2"
}
drive() {
  local main
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  save_as "$main" Hall12
  settle 0.3
  shot orq-saveas.png
  key Return
  wait_gone '^Save a File' 5
  settle 1
  expect_file "$work/Hall12.LLA"
  expect_title "$main" '/Hall12\.LLA\]'

  save_as "$main" Hall8
  key Return
  local box
  box=$(wait_window '^/.*/Hall12\.LLA$' 30)
  activate "$box"
  shot orq-saveas-replace.png
  key n
  wait_gone '^/.*/Hall12\.LLA$' 10
  settle 0.5
  cmp -s "$work/Hall8.LLA" "$ORQ_HALL8" || fail "Hall8.LLA changed though the replacement was declined"
  expect_title "$main" '/Hall12\.LLA\]'
}
