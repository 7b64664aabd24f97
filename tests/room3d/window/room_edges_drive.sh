# Starts ORQ in the three-dimensional mode on the backup scene of two arrays and two areas, turns
# to the plan view, pans the first area clear of the areas panel, ticks "Move" and drags corner "a"
# of the current area: orq-room-edges-drag.png shows the rubber band while the corner is held,
# orq-room-edges.png the area after the drop, orq-room-edges-visi.png the band on a longer
# rectangle shown by "Visi". Positions are pixels inside the room window.
setup() {
  "$ROOM_SCENE_TOOL" write "$work/insurance.LLC"
}

drive() {
  local room menu=${ROOM_MENU_HEIGHT:-25}
  room=$(wait_window 'insurance\.LLC$')
  activate "$room"
  settle 1.5
  click "$room" 385 $((menu + 20)) # "Plan"
  settle
  # Pan: the area right of the panel (the picture pans by the steps of a held left button).
  xdotool mousemove --window "$room" 700 740
  sleep 0.1
  xdotool mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$room" $((700 + 45 * step)) $((740 + 10 * step))
    sleep 0.05
  done
  xdotool mouseup 1
  settle
  click "$room" 108 $((menu + 20)) # "Area"
  settle
  click "$room" 147 $((menu + 105)) # "Move"
  settle 1.5
  # Corner "a" held and moved: the two dotted edges at it follow the mouse.
  alive
  xdotool mousemove --window "$room" 927 598
  sleep 0.2
  xdotool mousedown 1
  xdotool mousemove --window "$room" 990 640
  sleep 0.1
  xdotool mousemove --window "$room" 1060 690
  settle
  shot orq-room-edges-drag.png
  local ox oy
  read -r ox oy < <(window_origin "$room")
  # The two dotted edges meet at the held corner, in the white where no area lay before.
  expect_colour orq-room-edges-drag.png $((ox + 1000)) $((oy + 640)) 70 60 magenta 10 2
  xdotool mouseup 1
  settle 1.5
  shot orq-room-edges.png
  # The dropped corner: the current area's edges now run there.
  expect_colour orq-room-edges.png $((ox + 1000)) $((oy + 640)) 70 60 magenta 40 2
  click "$room" 274 $((menu + 438)) # the rectangle's "Length"
  key ctrl+a
  type_text "20" # in the space unit: the box takes only a number
  click "$room" 146 $((menu + 503)) # "Visi"
  settle
  shot orq-room-edges-visi.png
}
