# Opens "Environment" from the "File" menu of the 16-element project: the Folders window shows the
# six folders in white path boxes (orq-folders.png), the scratch folder the system's temporary folder
# (the drive runs without TMP, TEMP or TMPDIR) and the others the program's folder; "OK" closes it and
# stores them in the settings file, which held none before.
drive() {
  local main folders ox oy ini
  main=$(wait_window '^ORQ')
  folders=$(open_folders "$main")
  shot orq-folders.png
  expect_title "$folders" '^Folders$'
  read -r ox oy < <(window_origin "$folders")
  # The six path boxes beside their captions: white, with the paths' text in black.
  expect_colour orq-folders.png $((ox + 75)) $((oy + 10)) 270 120 white 15000
  local row
  for row in 0 5; do # inside the first and the last box, clear of their borders
    expect_colour orq-folders.png $((ox + 74)) $((oy + 10 + 21 * row)) 260 16 black 40 35
  done
  ini=$(find "$work/.config" -name 'ORQ.ini' | head -1)
  [[ -n "$ini" ]] || fail "no settings file under $work/.config"
  ! grep -q '^Source=' "$ini" || fail "the folders are stored before OK"
  click "$folders" 240 200 # "OK"
  wait_gone '^Folders$' 10
  settle 0.5
  grep -qx "Source=$work/" "$ini" || fail "OK did not store the source folder $work/ in $ini"
  grep -qx "Temp=/tmp/" "$ini" || fail "OK did not store the scratch folder /tmp/ in $ini"
}
