# "Save As ..." from the "File" menu of a project named Hall8.LLA: the program's own file dialog
# opens with the keyboard in the name box and the proposed name selected, so the name typed,
# "Hall12", replaces it and Enter saves Hall12.LLA beside the project (the old one kept).
drive() {
  local main
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  click "$main" 20 12 # "File"
  settle 0.6
  xdotool mousemove 65 138 click 1 # "Save As ..."
  wait_window '^Save a File' 5 >/dev/null
  settle 0.7
  type_text Hall12
  settle 0.3
  shot orq-saveas.png
  key Return
  wait_gone '^Save a File' 5
  settle 1
  expect_file "$work/Hall12.LLA"
  expect_title "$main" '/Hall12\.LLA\]'
}
