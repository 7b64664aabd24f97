#!/usr/bin/env bash
# Drives the real ORQ from outside under a virtual X server and takes screenshots.
#
# Usage: drive.sh PROGRAM SHOTDIR SCRIPT [ORQ ARGUMENTS...]
#   PROGRAM  the ORQ program in the build's program folder (its model table lies beside it)
#   SHOTDIR  the folder the screenshots are written to (the test's build folder)
#   SCRIPT   a bash file defining `drive`, run once ORQ runs, with the functions below
# A project file (*.LLA, *.LLC) among ORQ's arguments is copied into the temporary program folder
# and opened from there. ORQ runs from a fresh copy of the program folder in a temporary folder, so
# what a first start writes never lands in the build tree. The script may define `setup`, run in
# that folder before ORQ starts (to place a scene or a settings file there); `$work` names it and
# `$orqpid` is ORQ's process once `drive` runs. The screen is 1280 x 1024 unless ORQ_DRIVE_SCREEN
# names another size ("1024x768"). The folder lies on a short path of its own (the paths ORQ stores
# in the exchange folder's records must fit them, wherever TMPDIR points), and the screenshots are
# taken there and copied to SHOTDIR at the end, so two runs side by side never read each other's
# pictures.
#
# Functions for the script:
#   wait_window REGEX [SECONDS]  waits until a visible window whose title matches shows (60 s at
#                                most unless given); prints its id
#   wait_gone REGEX [SECONDS]    waits until no visible window's title matches (60 s at most)
#   wait_menu                    waits until a menu of ORQ's is shown (10 s at most), so that a click
#                                on one of its entries lands on the entry
#   restore_by_title_bar ID SHOT restores maximised window ID by a double click on its title bar,
#                                takes SHOT and sets sw sh (screen) and ox oy w h (client area)
#   activate ID                  raises and focuses a window and waits until it has the keyboard
#                                (30 s at most)
#   wait_keyboard ID [SECONDS]   waits until window ID has the keyboard without asking for it (10 s
#                                at most unless given)
#   answer REGEX KEYS...         answers the box titled REGEX by KEYS once it is up and has the
#                                keyboard (30 s at most)
#   key KEYS...                  presses keys as xdotool names them ("alt+f", "Return", "Escape")
#   type_text TEXT               types text into the focused control
#   click ID X Y [BUTTON]        clicks at X, Y pixels inside window ID (button 1 unless given)
#   drag ID X1 Y1 X2 Y2          drags with the left button inside window ID
#   shot NAME                    saves the whole screen as SHOTDIR/NAME
#   settle [SECONDS]             lets the program paint: waits at least SECONDS (0.7 unless
#                                given), then until the screen stays the same for 0.3 s (18 s at
#                                most: a screen showing a run's progress or a blinking text cursor
#                                may never stand still, and on a busy machine each look at the
#                                screen takes long)
#   alive                        fails the run when ORQ has ended
#   wait_ended [SECONDS]         waits until ORQ has ended (20 s unless given); false when it runs on
#   change_plane1 MAIN           changes the project in maximised main window MAIN: "Ya" of listening
#                                plane 1 (5 m in Hall8.LLA) := 6 m, committed with Enter
#   open_folders MAIN            opens "Environment" from the "File" menu of main window MAIN and
#                                focuses the Folders window; prints its id
# Checks of what the user sees (each fails the run with a message naming what is missing). A check
# of a screenshot that does not hold yet takes the screenshot again until it holds or 30 s have
# passed, so a program slowed by a loaded machine is waited for:
#   window_origin ID             prints the screen X Y of window ID's client area
#   pixel SHOT X Y               prints the colour at screen X, Y of SHOTDIR/SHOT as "R,G,B"
#   colour_count SHOT X Y W H COLOUR [FUZZ]
#                                prints how many pixels of the region lie within FUZZ % (8 unless
#                                given) of COLOUR ("#rrggbb", "rgb(r,g,b)" or a colour name)
#   expect_colour SHOT X Y W H COLOUR [MIN] [FUZZ]
#                                fails unless at least MIN (1 unless given) pixels of the region show COLOUR
#   expect_no_colour SHOT X Y W H COLOUR [FUZZ]
#                                fails when any pixel of the region shows COLOUR
#   expect_title ID REGEX        fails unless window ID's title matches (within 30 s)
#   expect_file PATH             fails unless PATH is a file that is not empty
# The harness fails when ORQ ends before the script does. After the script it asks ORQ to end
# (SIGTERM) unless the script ended it itself, and fails when ORQ does not end with exit 0 within
# 60 seconds; a script that expects a question at the end answers it itself. A failure while ORQ
# runs names the windows still shown, so a box left unanswered shows in the message.
set -euo pipefail

if [[ "${1:-}" != "--inside" ]]; then
  program=$(readlink -f "$1")
  shotdir=$(readlink -f "$2")
  script=$(readlink -f "$3")
  shift 3
  mkdir -p "$shotdir"
  short=/tmp
  [[ -d /tmp && -w /tmp ]] || short=${TMPDIR:-/tmp}
  work=$(mktemp -d "$short/orq-drive.XXXXXX")
  # The screenshots go where the test's build folder keeps them, each file replaced whole.
  keep_shots() {
    local f
    for f in "$work"/shots/*; do
      [[ -f "$f" ]] || continue
      cp "$f" "$shotdir/.$(basename "$f").$$" && mv -f "$shotdir/.$(basename "$f").$$" "$shotdir/$(basename "$f")"
    done
    rm -rf "$work"
  }
  trap keep_shots EXIT
  mkdir "$work/shots"
  cp "$program" "$work/"
  cp "$(dirname "$program")"/LspkHXQ.datt "$work/"
  args=()
  for a in "$@"; do
    if [[ ("$a" == *.LLA || "$a" == *.LLC) && -f "$a" ]]; then
      cp "$a" "$work/"
      a="$work/$(basename "$a")"
    fi
    args+=("$a")
  done
  export XDG_CONFIG_HOME="$work/.config"
  unset WAYLAND_DISPLAY TMP TEMP TMPDIR
  xvfb-run -a -s "-screen 0 ${ORQ_DRIVE_SCREEN:-1280x1024}x24" bash "$(readlink -f "$0")" --inside "$work" \
    "$(basename "$program")" "$work/shots" "$script" "${args[@]}"
  exit $?
fi

shift
work=$1
name=$2
shotdir=$3
script=$4
shift 4
export QT_QPA_PLATFORM=xcb
cd "$work"

# A window manager, so that windows get focus and dialogs sit over their owners as on a desktop.
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wmpid=$!
  # It manages windows once it has named itself on the root window.
  for ((i = 0; i < 300; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi

# The titles of the windows shown, quoted and separated by commas.
windows_up() {
  local id list=""
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
    list+="${list:+, }\"$(xdotool getwindowname "$id" 2>/dev/null || true)\""
  done
  echo "${list:-none}"
}

fail() {
  echo "drive: $*" >&2
  if [[ -n "${orqpid:-}" ]] && kill -0 "$orqpid" 2>/dev/null; then
    echo "drive: windows shown: $(windows_up)" >&2
    kill -KILL "$orqpid" 2>/dev/null || true
  fi
  exit 1
}

alive() { kill -0 "$orqpid" 2>/dev/null || fail "ORQ ended during the script"; }

wait_window() {
  local regex=$1 limit=${2:-60} id
  for ((i = 0; i < limit * 10; i++)); do
    alive
    id=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | tail -1 || true)
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window titled /$regex/ within $limit s"
}

wait_gone() {
  local regex=$1 limit=${2:-60}
  for ((i = 0; i < limit * 10; i++)); do
    alive
    [[ -z "$(xdotool search --onlyvisible --name "$regex" 2>/dev/null || true)" ]] && return 0
    sleep 0.1
  done
  fail "the window titled /$regex/ is still shown after $limit s"
}

# A menu is a window of ORQ's that the window manager leaves alone (override-redirect) and that is
# no tooltip.
menu_shown() {
  local id
  for id in $(xdotool search --onlyvisible --class '^ORQ$' 2>/dev/null || true); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_TOOLTIP' || return 0
  done
  return 1
}
wait_menu() {
  local i
  for ((i = 0; i < 100; i++)); do
    alive
    menu_shown && return 0
    sleep 0.1
  done
  fail "no menu shown within 10 s"
}
has_keyboard() { [[ "$(xdotool getwindowfocus 2>/dev/null || true)" == "$1" ]]; }
wait_keyboard() {
  local id=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    alive
    has_keyboard "$id" && return 0
    sleep 0.1
  done
  fail "the window \"$(xdotool getwindowname "$id" 2>/dev/null || true)\" did not take the keyboard within $limit s"
}
# The window manager passes the focus on in its own time, later on a busy machine: the request is
# repeated each second until the window has it.
activate() {
  local id=$1 i
  for ((i = 0; i < 300; i++)); do
    if ((i % 10 == 0)); then
      xdotool windowactivate "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null || true
    fi
    has_keyboard "$id" && return 0
    sleep 0.1
  done
  fail "the window \"$(xdotool getwindowname "$id" 2>/dev/null || true)\" did not get the keyboard within 30 s"
}
answer() {
  local regex=$1 box
  shift
  box=$(wait_window "$regex" 30)
  activate "$box"
  key "$@"
}
key() { alive; xdotool key --clearmodifiers --delay 60 "$@"; }
type_text() { alive; xdotool type --delay 40 -- "$1"; }
# The pointer goes to the place, then waits a moment: xdotool's own wait for the move never ends
# when the pointer is already there.
click() {
  alive
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.1
  xdotool click "${4:-1}"
}
drag() {
  alive
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.1
  xdotool mousedown 1
  xdotool mousemove --window "$1" "$4" "$5"
  sleep 0.1
  xdotool mouseup 1
}
# The screen as raw pixels, to tell whether it changes.
screen_sum() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum; }
settle() {
  sleep "${1:-0.7}"
  local before now deadline=$((SECONDS + 18))
  before=$(screen_sum)
  while ((SECONDS < deadline)); do
    sleep 0.3
    now=$(screen_sum)
    [[ "$now" == "$before" ]] && return 0
    before=$now
  done
}
# Runs a check (a command and its arguments, the shot's name first) until it holds, taking the
# shot again before each new try, for 30 s at most; the check that follows reports a failure.
retake_until() {
  local check=$1 name=$2 deadline=$((SECONDS + 30))
  shift
  until "$check" "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || break
    sleep 0.3
    import -window root "$shotdir/$name" 2>/dev/null || true
  done
}
wait_ended() {
  local limit=${1:-20}
  for ((i = 0; i < limit * 10; i++)); do
    kill -0 "$orqpid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
# Restores a maximised window by a double click on its title bar, the window manager's restore, and
# takes the shot; sets sw sh (the screen) and ox oy w h (the restored window's client area).
restore_by_title_bar() {
  local maximised i
  activate "$1"
  settle 2
  read -r sw sh < <(xdotool getdisplaygeometry)
  maximised=$(client_geometry "$1")
  xdotool mousemove $((sw / 2)) 8 click --repeat 2 --delay 120 1
  # The window manager and ORQ lay the window out in their own time, later on a busy machine: the
  # shot waits until the client area has left its maximised place and size (30 s at most; one that
  # never does fails the script's checks).
  for ((i = 0; i < 300; i++)); do
    [[ "$(client_geometry "$1")" != "$maximised" ]] && break
    sleep 0.1
  done
  settle 1.5
  shot "$2"
  read -r ox oy < <(window_origin "$1")
  w=$(xwininfo -id "$1" | awk '/Width:/ { print $NF }')
  h=$(xwininfo -id "$1" | awk '/Height:/ { print $NF }')
  echo "drive: restored to ${w}x$h at $ox,$oy on a ${sw}x$sh screen"
}
# xwininfo, since xdotool's window position counts a reparenting window manager's title bar twice.
window_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
pixel() {
  convert "$shotdir/$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]\n" info:
}
colour_count() {
  local file=$shotdir/$1 x=$2 y=$3 w=$4 h=$5 colour=$6 fuzz=${7:-8} differing size
  # A region reaching past the screen's edge is cut to the screen: count over what is left.
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -alpha off "$work/region.png" || fail "$1: no region ${w}x${h}+${x}+${y}"
  size=$(identify -format '%wx%h' "$work/region.png")
  convert -size "$size" "xc:$colour" "$work/solid.png" || fail "no colour $colour"
  differing=$(compare -metric AE -fuzz "${fuzz}%" "$work/region.png" "$work/solid.png" null: 2>&1 || true)
  [[ "$differing" =~ ^[0-9.e+]+$ ]] || fail "$1: cannot compare ${w}x${h}+${x}+${y} with $colour: $differing"
  awk -v d="$differing" -v s="$size" 'BEGIN { split(s, a, "x"); printf "%d\n", a[1] * a[2] - (d + 0) }'
}
colour_at_least() { (($(colour_count "$1" "$2" "$3" "$4" "$5" "$6" "$8") >= $7)); }
colour_none() { (($(colour_count "$1" "$2" "$3" "$4" "$5" "$6" "$7") == 0)); }
expect_colour() {
  local n min=${7:-1}
  retake_until colour_at_least "$1" "$2" "$3" "$4" "$5" "$6" "$min" "${8:-8}"
  n=$(colour_count "$1" "$2" "$3" "$4" "$5" "$6" "${8:-8}")
  ((n >= min)) || fail "$1: $n pixels of $6 in ${4}x${5}+${2}+${3}, expected at least $min"
  echo "drive: $1 shows $6 in ${4}x${5}+${2}+${3} ($n pixels)"
}
expect_no_colour() {
  local n
  retake_until colour_none "$1" "$2" "$3" "$4" "$5" "$6" "${7:-8}"
  n=$(colour_count "$1" "$2" "$3" "$4" "$5" "$6" "${7:-8}")
  ((n == 0)) || fail "$1: $n pixels of $6 in ${4}x${5}+${2}+${3}, expected none"
}
expect_title() {
  local title deadline=$((SECONDS + 30))
  title=$(xdotool getwindowname "$1")
  until [[ "$title" =~ $2 ]] || ((SECONDS >= deadline)); do
    sleep 0.3
    title=$(xdotool getwindowname "$1")
  done
  [[ "$title" =~ $2 ]] || fail "window title \"$title\" does not match /$2/"
  echo "drive: title \"$title\""
}
expect_file() { [[ -s "$1" ]] || fail "no file $1 (or it is empty)"; }
change_plane1() {
  click "$1" 209 846
  key ctrl+a
  type_text "6 m"
  key Return
  settle 0.5
}
open_folders() {
  local folders
  activate "$1"
  settle 1.5
  click "$1" 20 12 # "File"
  wait_menu
  key Down Down Down Return # "Environment"
  folders=$(wait_window '^Folders$')
  activate "$folders"
  settle
  echo "$folders"
}
shot() {
  alive
  import -window root "$shotdir/$1" || fail "the screenshot $1 could not be taken"
  echo "drive: saved $shotdir/$1"
}

# The script defines `drive` (the steps, run once ORQ runs) and may define `setup`.
# shellcheck source=/dev/null
source "$script"
declare -f drive >/dev/null || fail "the script $script defines no drive function"
if declare -f setup >/dev/null; then
  setup
fi

"./$name" "$@" >"$work/orq.log" 2>&1 &
orqpid=$!
sleep 0.3
alive
drive

if kill -0 "$orqpid" 2>/dev/null; then
  kill -TERM "$orqpid"
  if ! wait_ended 60; then
    cat "$work/orq.log" >&2
    fail "ORQ did not end within 60 s of the request to close"
  fi
fi
set +e
wait "$orqpid"
rc=$?
set -e
if [[ -n "${wmpid:-}" ]]; then kill "$wmpid" 2>/dev/null || true; fi
if ((rc != 0)); then
  cat "$work/orq.log" >&2
  echo "drive: ORQ ended with exit $rc" >&2
  exit 1
fi
echo "drive: done"
