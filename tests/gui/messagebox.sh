# The three-dimensional start shows the room view alone (the main window hidden). Its "Edit" menu's
# "Interface" opens the interface-text editor over it; the editor's "Erase" asks its question in a
# box titled "ORQ", which opens over the editor that asked, not where the hidden main window is.
drive() {
  local room editor box
  room=$(wait_window '\(3d\)$' 30)
  activate "$room"
  settle 2
  # "Edit", then its first entry "Interface", in the room view's menu bar.
  xdotool mousemove 99 27 click 1
  wait_menu
  xdotool mousemove 130 50 click 1
  editor=$(wait_window '^Zirez Izezu Vudave' 10)
  activate "$editor"
  settle 0.7
  click "$editor" 40 160 # "Erase"
  box=$(wait_window '^ORQ$' 5)
  settle 0.5
  shot orq-messagebox.png
  local bx by ex ey ew eh bw bh
  read -r bx by < <(window_origin "$box")
  read -r ex ey < <(window_origin "$editor")
  ew=$(xwininfo -id "$editor" | awk '/Width:/ { print $NF }')
  eh=$(xwininfo -id "$editor" | awk '/Height:/ { print $NF }')
  bw=$(xwininfo -id "$box" | awk '/Width:/ { print $NF }')
  bh=$(xwininfo -id "$box" | awk '/Height:/ { print $NF }')
  local cx=$((bx + bw / 2)) cy=$((by + bh / 2))
  ((cx > ex && cx < ex + ew && cy > ey && cy < ey + eh)) ||
    fail "the question's centre $cx,$cy lies outside the editor ($ex,$ey ${ew}x$eh)"
  # Esc answers No; Esc again closes the editor.
  activate "$box"
  key Escape
  wait_gone '^ORQ$' 10
  activate "$editor"
  key Escape
  wait_gone '^Zirez Izezu Vudave' 5
}
