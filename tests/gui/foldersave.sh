# Save after the Folders window's OK, on Hall8.LLA opened from its folder while the default project
# folder stored in the settings is another one ("other/"): the title still names Hall8.LLA, Save
# writes the change into it, and nothing is written in "other/" (orq-foldersave.png). Places are
# pixels of the maximised main window on the harness's 1280 x 1024 screen.
setup() {
  mkdir -p "$work/other" "$work/.config/HXQ"
  printf '[Path]\nSource=%s/other/\n' "$work" >"$work/.config/HXQ/ORQ.ini"
  cp "$work/Hall8.LLA" "$work/Hall8.before"
}

drive() {
  local main folders
  main=$(wait_window '^ORQ')
  expect_title "$main" "\\[$work/Hall8\\.LLA\\]"
  activate "$main"
  settle 1.5
  # A change of the project: "Ya" of plane 1 from 5 m to 6 m, committed with Enter.
  change_plane1 "$main"

  folders=$(open_folders "$main")
  click "$folders" 240 200 # "OK"
  wait_gone '^Folders$' 10
  activate "$main"
  settle 0.5
  click "$main" 20 12 # "File"
  wait_menu
  key Down Down Down Down Return # "Save "
  for ((i = 0; i < 100; i++)); do
    cmp -s "$work/Hall8.LLA" "$work/Hall8.before" || break
    sleep 0.1
  done
  settle 0.5
  shot orq-foldersave.png
  [[ -z "$(ls -A "$work/other")" ]] || fail "Save wrote into the default project folder: $(ls -A "$work/other")"
  grep -aq '^Ya  *1 *|6 m' "$work/Hall8.LLA" || fail "Hall8.LLA does not hold the change: $(grep -a '^Ya  *1' "$work/Hall8.LLA")"
  expect_title "$main" "\\[$work/Hall8\\.LLA\\]"
}
