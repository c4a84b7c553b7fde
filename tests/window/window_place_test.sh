#!/usr/bin/env bash
# Resizes the window program, ends it with SIGTERM and sees it open as it was left, also filling the screen, and known
# to the desktop by its ID.
# Run it under a display larger than the window: xvfb-run -a -s '-screen 0 1080x2400x24' window_place_test.sh PROGRAM
source "$(dirname "$0")/helpers.sh"

launch() {
    "$game" --data-dir "$work/data" "$@" 2>>"$work/log" &
    pid=$!
    window=$(game_window) || fail "no window opened"
}

end() {
    kill -TERM $pid
    wait $pid || fail "it did not close cleanly on SIGTERM"
}

size_is() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1\$"; }

launch
# Docks match the window to its desktop entry by this name. Only it is shown: the hidden ones in which the launch
# compiles ahead, which share its name, are not.
# A search that meets a hidden one as it closes ends in an X error, and is tried again.
is_known_by_id() { [ "$(xdotool search --onlyvisible --classname org.velmora.Velmora 2>/dev/null)" = "$window" ]; }
within 10 is_known_by_id || fail "the window is not known by its desktop ID"
xdotool windowsize "$window" 600 1000
within 10 size_is 600x1000 || fail "the window could not be resized"
sleep 1
end
launch
within 10 size_is 600x1000 || fail "it opened at $(xdotool getwindowgeometry "$window" | grep Geometry)"

# Without a window manager, as here, nothing fills the screen, so what the window kept tells.
xdotool windowfocus --sync "$window" key F11
end
grep -q '"fullScreen":true' "$work/data/Window.json" || fail "F11 did not fill the screen: $(cat "$work/data/Window.json")"
launch
end
grep -q '"fullScreen":true' "$work/data/Window.json" || fail "it did not open filling the screen"
launch
xdotool windowfocus --sync "$window" key F11
within 10 size_is 600x1000 || fail "leaving the full screen gave $(xdotool getwindowgeometry "$window" | grep Geometry)"
end
grep -q '"fullScreen":false' "$work/data/Window.json" || fail "F11 did not leave the full screen"

launch --size 360x640
within 10 size_is 360x640 || fail "--size was not taken over what was kept"
end
