#!/usr/bin/env bash
# Writes the fixture report with its pictures and renders the page with headless Chromium.
# Arguments: the fixture program, the report's folder, the PNG to write. Fails when the report,
# Chromium or the picture fails. The report is written and rendered in a folder of the run's own
# and then copied to the two places named, so two runs side by side never meet.
set -euo pipefail
fixture=$1
folder=$2
png=$3
# Chromium keeps a socket in its temporary folder, and a socket's path holds at most 107
# characters: the run's folder lies on a short path, wherever TMPDIR points.
short=/tmp
[[ -d /tmp && -w /tmp ]] || short=${TMPDIR:-/tmp}
own=$(mktemp -d "$short/orq-chromium.XXXXXX")
trap 'rm -rf "$own"' EXIT
mkdir "$own/report" "$own/tmp"
page=$("$fixture" "$own/report")
url="file://$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$page")"
TMPDIR="$own/tmp" chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$own/profile" \
  --window-size=1000,2600 --screenshot="$own/report.png" "$url"
test -s "$own/report.png"
rm -rf "$folder"
mkdir -p "$folder"
cp -r "$own/report/." "$folder/"
cp "$own/report.png" "$png.$$"
mv -f "$png.$$" "$png"
