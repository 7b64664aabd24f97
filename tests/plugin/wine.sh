#!/usr/bin/env bash
# The plug-in under a real Windows loader: the 64-bit Kestrune.dll and the Windows host run under
# wine in a prefix of this test run.
#   wine.sh prefix <prefix>       make a fresh prefix and keep a wineserver for the tests
#   wine.sh stop <prefix>         end that wineserver
#   wine.sh host <prefix> <host.exe> <dll> <scenario> <fixtures> [<exchange folder>]
#       one scenario; with a folder it goes to EASE_HXQ_DIR as a Unix path, without one the plug-in
#       takes its own "C:\ease-hxq\" of the prefix
#   wine.sh pair <prefix> <writer> <host.exe> <dll> <scratch folder>
#       ORQ's writer puts an array into the prefix's default folder, the host checks the answer
set -euo pipefail
mode=$1
export WINEPREFIX=$2
shift 2
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset EASE_HXQ_DIR

fail() {
  echo "$*" >&2
  exit 1
}
# Wine's name of a Unix path: the Unix root is drive Z:.
winpath() {
  local p
  p=$(realpath -m "$1")
  echo "Z:${p//\//\\}"
}
command -v wine >/dev/null && command -v wineserver >/dev/null ||
  fail "wine cannot start: the command wine is missing (install the packages wine and wine64)"

# Runs the host under wine from the prefix's drive C:, so a Unix path read as a path of the current
# drive would land in the prefix, not where the test looks. Wine's output goes through a file: a
# wine process that outlives the run must not hold the test's output open.
run_host() {
  local host=$1 dll=$2 scenario=$3 fixtures=$4 out rc=0
  out=$(mktemp)
  (cd "$WINEPREFIX/drive_c" && wine "$(winpath "$host")" "$(winpath "$dll")" "$scenario" "$(winpath "$fixtures")") \
    >"$out" 2>&1 </dev/null || rc=$?
  cat "$out"
  rm -f "$out"
  return $rc
}

case $mode in
prefix)
  wineserver -k >/dev/null 2>&1 || true # a server left by an earlier run of this prefix
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX" || fail "wine cannot start: no prefix can be made in $WINEPREFIX"
  # One server for the prefix and all the tests: it ends 30 seconds after the last wine program,
  # or at the stop test.
  wineserver -p30 >/dev/null 2>&1 </dev/null || fail "wine cannot start: wineserver does not run"
  log="$WINEPREFIX.log"
  rc=0
  timeout 300 wineboot --init >"$log" 2>&1 </dev/null || rc=$?
  if [[ $rc -ne 0 || ! -d "$WINEPREFIX/drive_c/windows/system32" ]]; then
    tail -n 20 "$log" >&2
    fail "wine cannot start: no prefix could be made in $WINEPREFIX (wineboot exit code $rc)"
  fi
  echo "wine prefix made in $WINEPREFIX"
  ;;
stop)
  wineserver -k >/dev/null 2>&1 || true
  ;;
host)
  host=$1 dll=$2 scenario=$3 fixtures=$4 folder=${5:-}
  if [[ -n $folder ]]; then
    export EASE_HXQ_DIR=$folder
  else
    folder=$WINEPREFIX/drive_c/ease-hxq
  fi
  rm -rf "$folder"
  run_host "$host" "$dll" "$scenario" "$fixtures"
  [[ -d $folder ]] || fail "the host's exchange folder is not $folder"
  ;;
pair)
  writer=$1 host=$2 dll=$3 scratch=$4
  rm -rf "$WINEPREFIX/drive_c/ease-hxq" "$scratch"
  mkdir -p "$scratch"
  ORQ_PAIR_EXPECTED=$scratch/orq-pair.txt "$writer"
  run_host "$host" "$dll" orq_pair "$scratch"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
