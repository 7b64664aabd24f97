# On the 16-element project, a line dragged with the Draw tool in the section view is made
# listening plane 5 from the "Line context" menu that opens on release: plane 5's boxes turn from
# the grey of an inactive plane to the white of an active one, as plane 1's are. Places are pixels
# of the maximised main window on the harness's 1280 x 1024 screen. The changed project is closed
# without saving.
drive() {
  local main ox oy
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  read -r ox oy < <(window_origin "$main")
  shot orq-planeline-before.png
  # The right end of plane 5's "Za" box, where no text stands: grey while the plane is off.
  expect_colour orq-planeline-before.png $((ox + 880)) $((oy + 865)) 20 10 "rgb(192,192,192)" 200 2
  drag "$main" 400 600 800 500 # from A to B across the section view
  wait_menu
  # The menu opens without a chosen entry: the third entry opens the plane numbers.
  key Down Down Down Right Down Down Down Down Return
  settle 1.2
  shot orq-planeline.png
  expect_colour orq-planeline.png $((ox + 880)) $((oy + 865)) 20 10 white 200 1
  expect_no_colour orq-planeline.png $((ox + 880)) $((oy + 865)) 20 10 "rgb(192,192,192)" 2
  # Closing asks whether to save the changed project: "No".
  kill -TERM "$orqpid"
  answer '^Array became updated' alt+n
  wait_ended 20 || fail "ORQ did not end after the save question was answered"
}
