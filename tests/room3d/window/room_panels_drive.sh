# Starts ORQ in the three-dimensional mode on a backup scene of two arrays and two areas, opens the
# areas panel, shows the "+" buttons, gives the current area a new length with "Make", saves the
# room view as orq-room-panels.png and finds that length in the backup scene a termination request
# writes. Positions are pixels inside the room window: the tool bar
# and the areas panel sit below the menu bar at the places the window's design gives them.
setup() {
  "$ROOM_SCENE_TOOL" write "$work/insurance.LLC"
}

drive() {
  local room menu=${ROOM_MENU_HEIGHT:-25}
  room=$(wait_window 'insurance\.LLC$')
  activate "$room"
  settle 1.5
  click "$room" 108 $((menu + 20)) # "Area"
  settle
  click "$room" 256 $((menu + 75)) # "Add": the "+" buttons on the current area's edges
  settle
  click "$room" 274 $((menu + 438)) # the rectangle's "Length"
  key ctrl+a
  type_text "30" # in the space unit: the box takes only a number
  click "$room" 272 $((menu + 503)) # "Make"
  settle 1.5
  shot orq-room-panels.png
  # The backup scene of the termination request holds the area made 30 m long.
  kill -TERM "$orqpid"
  wait_ended 20 || fail "ORQ did not end on the termination request"
  local sides
  sides=$("$ROOM_SCENE_TOOL" sides "$work/insurance.LLC") || fail "insurance.LLC does not read"
  echo "drive: $sides"
  grep -q ' 30\.00 m' <<<"$sides" || fail "no area of the backup scene is 30 m long"
}
