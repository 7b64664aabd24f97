# Starts ORQ with "/EASE" on an exchange folder holding two data sets and their data files: the
# EASE window lists both sets with the active one's lamp green, and "Details" shows the rows of
# the shown set. Closing the window ends ORQ.
setup() {
  "$ORQ_EASE_FIXTURE" "$work/ease-hxq" "$work/projects" "$ORQ_EASE_PROJECT"
  export EASE_HXQ_DIR="$work/ease-hxq"
}

drive() {
  local ease
  ease=$(wait_window '^ZARN-EASE interface')
  activate "$ease"
  settle 1.5
  shot orq-ease.png
  expect_title "$ease" '^ZARN-EASE interface'
  local ox oy narrow wide
  read -r ox oy < <(window_origin "$ease")
  narrow=$(xwininfo -id "$ease" | awk '/Width:/ { print $NF }')
  # Both sets listed, the active one chosen; its lamp green.
  expect_colour orq-ease.png "$ox" "$oy" 260 100 "rgb(48,140,198)" 300 12
  expect_colour orq-ease.png "$ox" $((oy + 250)) 260 60 "rgb(0,255,0)" 100 2
  click "$ease" 228 310 # "Details"
  settle 1
  shot orq-ease-details.png
  wide=$(xwininfo -id "$ease" | awk '/Width:/ { print $NF }')
  ((wide > narrow + 300)) || fail "\"Details\" did not widen the window ($narrow to $wide px)"
  # The rows of the shown set: their gain boxes white beside the project paths.
  expect_colour orq-ease-details.png $((ox + 600)) "$oy" 100 200 white 1000 2
  activate "$ease"
  key alt+F4
  wait_ended 30 || fail "ORQ did not end when the EASE window closed"
}
