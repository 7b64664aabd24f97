# The three-dimensional start's room view, a corner box of "Edit Areas" still holding typed text
# when a command writes the scene: the box commits first, as leaving it for a button would, and the
# scene file holds the typed value. ROOM_STEP names the command: "term" (SIGTERM, the default) and
# "altf4" (the window manager's close of the room view) end the program and write the backup scene;
# "save" is the "File" menu's "Save", which writes the converted scene. Corner 1 of area A1 of the
# default scene lies at x 5 m; 9 typed puts it at 900 cm, which the scene file keeps as a
# little-endian double. Places are pixels inside the room view maximised on the harness's
# 1280 x 1024 screen.
# Whether the file holds the double 900 at some byte.
holds_900() { [[ -f "$1" ]] && od -An -v -tx1 -w1 "$1" | tr -d ' ' | tr '\n' ' ' | grep -q '00 00 00 00 00 20 8c 40 '; }

drive() {
  local room scene=$work/insurance.LLC
  room=$(wait_window '\(3d\)$' 60)
  activate "$room"
  settle 2
  click "$room" 108 45 # "Area"
  settle 1
  click "$room" 118 160 # x of corner 1
  key ctrl+a
  type_text 9
  settle 0.3
  shot orq-room-typed.png
  case ${ROOM_STEP:-term} in
  term) kill -TERM "$orqpid" ;;
  altf4) key alt+F4 ;;
  save)
    scene=$work/Default.LLC
    holds_900 "$scene" && fail "the converted scene holds 900 before the save"
    click "$room" 20 14 # "File"
    wait_menu
    key Down Down Return # "Save"
    # The save runs from the menu's step; a refused commit would leave the file without the 900.
    for ((i = 0; i < 100; i++)); do
      holds_900 "$scene" && break
      sleep 0.1
    done
    ;;
  esac
  if [[ "${ROOM_STEP:-term}" != save ]]; then
    wait_ended 20 || fail "ORQ ran on after the room view's close"
  fi
  expect_file "$scene"
  holds_900 "$scene" || fail "$(basename "$scene") does not hold the typed x of 9 m"
  echo "drive: $(basename "$scene") holds the typed 9 m"
}
