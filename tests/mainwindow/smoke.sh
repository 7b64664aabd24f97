#!/usr/bin/env bash
# Starts ORQ under a virtual X server, takes a screenshot of its window and closes it.
# Arguments: the smoke runner, the ORQ program, the screenshot file, then ORQ's arguments.
set -euo pipefail
runner=$1
shift
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$runner" "$@"
