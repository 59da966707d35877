#!/usr/bin/env bash
# Start-up benchmark: time from process start to the main window painted, the
# process's CPU time by then, and resident memory once it is shown and after
# a second of idling, for Vantrel and two yardsticks on the same X server: an
# empty Qt main window, and the cheapest Qt main window that shows a menu bar
# and one line of text (so that loading fonts is paid on both sides). The
# targets, against the second one: the first paint at most 1.6 times as late,
# resident memory at most 1.3 times when shown and 1.45 times a second later.
#
# The three programs are started in turn, round after round (the first of a
# round changes every round), so that a busy machine weighs on all of them
# alike; each figure is the median of its runs. Each run starts as a new user
# would: empty data and settings folders.
#
#   bench/startup.sh [runs]        (default 10; needs a built tree in build/)
#
# Uses $VANTREL_BUILD for the build tree (a Release build gives the figures
# worth reporting) and $VANTREL_BENCH_DISPLAY when set, else starts a private
# Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_BUILD:-$root/build}"
runs="${1:-10}"
names=(empty menu vantrel)
programs=("$build/bench/vantrel_empty_window_baseline" "$build/bench/vantrel_menu_window_baseline"
  "$build/src/App/vantrel")
for exe in "${programs[@]}"; do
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

# measure EXE: prints "startup_ms cpu_ms rss_shown_kb rss_settled_kb" for one run.
measure() {
  local home="$tmp/home.$RANDOM$RANDOM"
  mkdir -p "$home"
  local start out
  start=$(date +%s%N)
  out=$(env -i PATH="$PATH" HOME="$home" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
        VANTREL_STARTUP_PROBE=1 timeout 30 "$1" 2>/dev/null || true)
  local shown rss cpu settled
  shown=$(sed -n 's/.*shown_ns=\([0-9]*\).*/\1/p' <<<"$out")
  rss=$(sed -n 's/.*shown_ns=.* rss_kb=\([0-9]*\).*/\1/p' <<<"$out")
  cpu=$(sed -n 's/.*cpu_ns=\([0-9]*\).*/\1/p' <<<"$out")
  settled=$(sed -n 's/.*settled_rss_kb=\([0-9]*\).*/\1/p' <<<"$out")
  rm -rf "$home"
  echo "$(( (shown - start) / 1000000 )) $(( cpu / 1000000 )) $rss $settled"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
column() { cut -d' ' -f"$2" "$tmp/$1" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "display $display, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
# A warm-up run of each fills the file system cache.
for exe in "${programs[@]}"; do measure "$exe" >/dev/null; done
for round in $(seq 0 $((runs - 1))); do
  for k in 0 1 2; do
    i=$(( (round + k) % 3 ))
    measure "${programs[$i]}" >>"$tmp/${names[$i]}"
  done
done

printf '%-8s %10s %8s %12s %14s   (median of %s)\n' "" "start-up" "CPU" "resident" "after 1 s" "$runs"
for name in "${names[@]}"; do
  printf '%-8s %7s ms %5s ms %9s kB %11s kB\n' "$name" \
    "$(column "$name" 1)" "$(column "$name" 2)" "$(column "$name" 3)" "$(column "$name" 4)"
done
for base in menu empty; do
  printf 'vantrel / %-5s  start-up %s, CPU %s, resident %s shown and %s after 1 s\n' "$base" \
    "$(ratio "$(column vantrel 1)" "$(column "$base" 1)")" "$(ratio "$(column vantrel 2)" "$(column "$base" 2)")" \
    "$(ratio "$(column vantrel 3)" "$(column "$base" 3)")" "$(ratio "$(column vantrel 4)" "$(column "$base" 4)")"
done
