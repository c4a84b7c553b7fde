# What the window tests share, sourced with the program as $1: a work folder that goes with the game's process, the
# game's log in $work/log, and a way to wait.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill -KILL ${pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
touch "$work/log"

fail() {
    echo "FAILED: $*"
    cat "$work/log"
    exit 1
}

# within SECONDS COMMAND...
within() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do [ $SECONDS -lt $end ] && sleep 0.2 || return 1; done
}

# Prints the game's visible window once there is one, or fails after a minute. The launch opens hidden windows of the
# same name and closes them again, and a search that meets one as it goes ends in an X error, so it is tried again.
game_window() {
    local end=$((SECONDS + 60)) found
    until found=$(timeout 60 xdotool search --sync --onlyvisible --name Velmora 2>/dev/null); do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
    echo "$found"
}
