#!/usr/bin/env bash
# Plays the window program with real mouse events. Run it under a display: xvfb-run -a window_test.sh PROGRAM
source "$(dirname "$0")/helpers.sh"
data=$work/data
# Each launch here is a machine's first, with nothing compiled ahead yet.
export XDG_CACHE_HOME=$work/cache MESA_SHADER_CACHE_DIR=$work/cache/mesa

# Closes the game as a desktop would, and fails with the message unless it ends cleanly within half a minute.
close_cleanly() {
    kill -INT $pid
    (sleep 30 && kill -KILL $pid 2>/dev/null) &
    local watchdog=$!
    wait $pid || fail "$1"
    kill $watchdog 2>/dev/null || true
}

drag_and_see_it_saved() {
    xdotool mousemove --window "$window" 180 400 mousedown 1 sleep 0.3 mousemove_relative 20 0 sleep 0.3 \
        mousemove_relative 30 0 sleep 0.3 mouseup 1
    grep -qs '"hasMovedOnce":true' "$data/SaveData/Tutorial.dat"
}

if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/unused" 2>"$work/blind"; then fail "it ran without a display"; fi
grep -q "no display" "$work/blind" || fail "without a display it said: $(cat "$work/blind")"

"$game" --data-dir "$data" --size 360x640 2>"$work/log" &
pid=$!
window=$(game_window) || fail "no window opened"
within 120 drag_and_see_it_saved || fail "dragging the mouse never moved the player"

if "$game" --data-dir "$data" 2>"$work/second"; then fail "a second copy ran on the same folder"; fi
grep -q "already running" "$work/second" || fail "the second copy said: $(cat "$work/second")"

before=$(cat "$data/SaveData/PlayerInfo.dat")
sleep 2
close_cleanly "it did not close cleanly"
[ "$before" != "$(cat "$data/SaveData/PlayerInfo.dat")" ] || fail "closing did not save the play time"
! grep -qE '^(Error|Exception):' "$work/log" || fail "it logged an error"
# A virtual display draws in software.
[ -s "$XDG_CACHE_HOME/velmora/precompiled" ] || fail "a first launch did not remember compiling ahead"

# Closed as soon as it shows, while the threads that compile ahead may still be at work.
rm -rf "$XDG_CACHE_HOME"
"$game" --data-dir "$work/early" --size 360x640 2>"$work/log" &
pid=$!
game_window >/dev/null || fail "no window opened the second time"
close_cleanly "closed during its launch, it did not end cleanly"
