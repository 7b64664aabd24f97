# Starts ORQ in the three-dimensional mode on a program folder whose backup scene "insurance.LLC"
# holds two arrays and two areas, saves the room view as orq-room.png, asks ORQ to end as the
# system does (SIGTERM) and reads the backup scene back. ROOM_SCENE_TOOL names the scene tool.
setup() {
  "$ROOM_SCENE_TOOL" write "$work/insurance.LLC"
}

drive() {
  local room
  room=$(wait_window 'insurance\.LLC$')
  activate "$room"
  settle 1.5
  shot orq-room.png
  kill -TERM "$orqpid"
  wait_ended 20 || fail "ORQ did not end on the termination request"
  # The harness checks the exit code; the scene must read back as it was written.
  "$ROOM_SCENE_TOOL" check "$work/insurance.LLC" || fail "insurance.LLC does not read back the same scene"
}
