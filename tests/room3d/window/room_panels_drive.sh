# Starts ORQ in the three-dimensional mode on a backup scene of two arrays and two areas, opens the
# areas panel, shows the "+" buttons, gives the current area a new length with "Make" and saves
# the room view as orq-room-panels.png. Positions are pixels inside the room window: the tool bar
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
}
