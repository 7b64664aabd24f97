# Picks the source folder in the Folders window with the keyboard: "..." of the Source row opens
# the folder panel with the keyboard in its folder list (orq-folder-panel.png), Down and Enter
# open the subfolder "0picked", Enter confirms the panel and the window stays open; Esc over the
# Rapport row's panel closes that panel only, and the keyboard is back on that row's "..."
# (orq-folder-row.png). Enter then presses the window's "OK", which stores the folder picked.
setup() {
  mkdir "$work/0picked"
}
drive() {
  local main folders ini
  main=$(wait_window '^ORQ')
  folders=$(open_folders "$main")
  click "$folders" 368 18 # the Source row's "..."
  settle
  shot orq-folder-panel.png
  key Down Return # opens "0picked", the first subfolder
  settle 0.4
  key Return # the panel's OK
  settle 0.4
  wait_window '^Folders$' 5 >/dev/null
  click "$folders" 368 39 # the Rapport row's "..."
  settle 0.4
  key Escape # closes the panel only
  settle 0.4
  wait_window '^Folders$' 5 >/dev/null
  shot orq-folder-row.png
  ini=$(find "$work/.config" -name 'ORQ.ini' | head -1)
  [[ -n "$ini" ]] || fail "no settings file under $work/.config"
  key Return # "OK", the default button
  wait_gone '^Folders$' 10
  settle 0.5
  grep -qx "Source=$work/0picked/" "$ini" || fail "OK did not store the folder picked, $work/0picked/, in $ini"
  grep -qx "Rapport=$work/" "$ini" || fail "Esc in the Rapport row's panel changed the row ($ini)"
}
