#!/usr/bin/env bash
# Two drivers on one data folder: the second refuses at its start, naming the folder, and a kill of the first leaves
# the folder free. Run it with the driver: folder_lock_test.sh PROGRAM
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'kill -KILL ${pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
data=$work/data

fail() {
    echo "FAILED: $*"
    exit 1
}

mkfifo "$work/script"
"$drive" --data-dir "$data" <"$work/script" >"$work/answers" 2>"$work/log" &
pid=$!
exec 3>"$work/script"
echo ready >&3
for _ in $(seq 300); do [ -s "$work/answers" ] && break || sleep 0.1; done
[ -s "$work/answers" ] || fail "the first driver never got ready"

if echo ready | "$drive" --data-dir "$data" >/dev/null 2>"$work/second"; then fail "a second driver ran on the folder"; fi
grep -qF "already running on $data" "$work/second" || fail "the second driver said: $(cat "$work/second")"

kill -KILL $pid
wait $pid 2>/dev/null || true
printf 'ready\nstate\n' | "$drive" --data-dir "$data" 2>"$work/third" | grep -q '"playerId"' ||
    fail "after a kill of the first, the folder stayed locked: $(cat "$work/third")"
