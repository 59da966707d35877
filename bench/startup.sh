#!/usr/bin/env bash
# Start-up benchmark: time from process start to the main window painted, and
# resident memory once it is shown and after a second of idling, for Vantrel
# and for an empty Qt main window on the same X server (the target is at most
# twice the empty window). Each run starts as a new user would: empty data
# and settings folders.
#
#   bench/startup.sh [runs]        (default 10; needs a built tree in build/)
#
# Uses $VANTREL_BENCH_DISPLAY when set, else starts a private Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_BUILD:-$root/build}"
runs="${1:-10}"
app="$build/src/App/vantrel"
baseline="$build/bench/vantrel_empty_window_baseline"
for exe in "$app" "$baseline"; do
  [ -x "$exe" ] || { echo "missing $exe: build first" >&2; exit 1; }
done

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

display="${VANTREL_BENCH_DISPLAY:-}"
if [ -z "$display" ]; then
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  display=":$(tr -d '\n' <"$tmp/display")"
fi

# measure EXE: prints "startup_ms rss_shown_kb rss_settled_kb" for one run.
measure() {
  local home="$tmp/home.$RANDOM$RANDOM"
  mkdir -p "$home"
  local start out
  start=$(date +%s%N)
  out=$(env -i PATH="$PATH" HOME="$home" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
        VANTREL_STARTUP_PROBE=1 timeout 30 "$1" 2>/dev/null)
  local shown rss settled
  shown=$(sed -n 's/.*shown_ns=\([0-9]*\).*/\1/p' <<<"$out")
  rss=$(sed -n 's/.*shown_ns=[0-9]* rss_kb=\([0-9]*\).*/\1/p' <<<"$out")
  settled=$(sed -n 's/.*settled_rss_kb=\([0-9]*\).*/\1/p' <<<"$out")
  rm -rf "$home"
  echo "$(( (shown - start) / 1000000 )) $rss $settled"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

report() {
  local name="$1" exe="$2"
  local file="$tmp/$name"
  measure "$exe" >/dev/null  # a warm-up run fills the file system cache
  for _ in $(seq 1 "$runs"); do measure "$exe"; done >"$file"
  printf '%-10s start-up %6s ms   resident %7s kB shown, %7s kB settled  (median of %s)\n' "$name" \
    "$(cut -d' ' -f1 "$file" | median)" "$(cut -d' ' -f2 "$file" | median)" "$(cut -d' ' -f3 "$file" | median)" "$runs"
}

echo "display $display, $(nproc) cores"
report empty "$baseline"
report vantrel "$app"
