#!/usr/bin/env bash
# Runs a test program in a real window manager: Xvfb on a display number it finds free and openbox on
# it, both stopped afterwards. Exits 77 (skipped) when either is not installed.
set -u
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: the window manager tests are skipped"
    exit 77
  fi
done
work=$(mktemp -d)
xvfb= openbox=
stop() {
  [ -n "$openbox" ] && kill "$openbox" 2>/dev/null && wait "$openbox" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
# Within ten seconds or not at all: a tool that does not come up fails the test.
wait_for() {
  for _ in $(seq 200); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  echo "$2 did not start"; cat "$work"/*.log 2>/dev/null
  exit 1
}
# Xvfb picks a free display number itself and writes it to the descriptor.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for "$work/display" Xvfb
export DISPLAY=":$(head -n 1 "$work/display")"
# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo ready > $work/ready'" >"$work/openbox.log" 2>&1 &
openbox=$!
wait_for "$work/ready" openbox
QT_QPA_PLATFORM=xcb "$@"
