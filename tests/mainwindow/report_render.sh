#!/usr/bin/env bash
# Writes the fixture report with its pictures and renders the page with headless Chromium.
# Arguments: the fixture program, the report's folder, the PNG to write. Fails when the report,
# Chromium or the picture fails.
set -euo pipefail
fixture=$1
folder=$2
png=$3
rm -rf "$folder" "$png"
mkdir -p "$folder"
page=$("$fixture" "$folder")
url="file://$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$page")"
profile=$(mktemp -d "${TMPDIR:-/tmp}/orq-chromium.XXXXXX")
trap 'rm -rf "$profile"' EXIT
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$profile" \
  --window-size=1000,2600 --screenshot="$png" "$url"
test -s "$png"
