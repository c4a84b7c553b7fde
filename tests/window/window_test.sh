#!/usr/bin/env bash
# Plays the window program with real mouse events. Run it under a display: xvfb-run -a window_test.sh PROGRAM
source "$(dirname "$0")/helpers.sh"
data=$work/data

drag_and_see_it_saved() {
    xdotool mousemove --window "$window" 180 400 mousedown 1 sleep 0.3 mousemove_relative 20 0 sleep 0.3 \
        mousemove_relative 30 0 sleep 0.3 mouseup 1
    grep -qs '"hasMovedOnce":true' "$data/SaveData/Tutorial.dat"
}

if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/unused" 2>"$work/blind"; then fail "it ran without a display"; fi
grep -q "no display" "$work/blind" || fail "without a display it said: $(cat "$work/blind")"

"$game" --data-dir "$data" --size 360x640 2>"$work/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Velmora) || fail "no window opened"
within 120 drag_and_see_it_saved || fail "dragging the mouse never moved the player"

if "$game" --data-dir "$data" 2>"$work/second"; then fail "a second copy ran on the same folder"; fi
grep -q "already running" "$work/second" || fail "the second copy said: $(cat "$work/second")"

before=$(cat "$data/SaveData/PlayerInfo.dat")
sleep 2
kill -INT $pid
wait $pid || fail "it did not close cleanly"
[ "$before" != "$(cat "$data/SaveData/PlayerInfo.dat")" ] || fail "closing did not save the play time"
! grep -qE '^(Error|Exception):' "$work/log" || fail "it logged an error"
