#!/usr/bin/env bash
# Starts ORQ under a virtual X server, takes a screenshot of its window and closes it.
# Arguments: the smoke runner, the ORQ program, the screenshot file, then ORQ's arguments; a
# project file among them is copied into the temporary folder and opened from there.
# ORQ runs from a fresh copy of the program folder as the build lays it out (the program and its
# model table) in a temporary folder, so the files a first start writes beside the program (the
# default project, the model files, scratch copies) never land in the build tree.
set -euo pipefail
runner=$1
program=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/orq-smoke.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/"
cp "$(dirname "$program")"/LspkHXQ.datt "$work/"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY TMP TEMP TMPDIR
# The settings of this run alone, so two runs side by side never meet.
export XDG_CONFIG_HOME="$work/.config"
shot=$1
shift
args=()
for a in "$@"; do
  if [[ "$a" == *.LLA && -f "$a" ]]; then
    cp "$a" "$work/"
    a="$work/$(basename "$a")"
  fi
  args+=("$a")
done
cd "$work"
xvfb-run -a -s "-screen 0 1280x1024x24" "$runner" "$work/$(basename "$program")" "$shot" "${args[@]}"
