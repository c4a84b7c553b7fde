#!/usr/bin/env bash
# Feeds scripts/check-screen readings of a 540x960 screen, each with the finding it must make, or none.
set -uo pipefail
check=$1/scripts/check-screen
failures=0

# expect NAME FINDING READING: FINDING is a piece of the one line it must print, or empty for a clean screen.
expect() {
    local name=$1 finding=$2 reading=$3 output
    output=$("$check" --screen 540x960 <<<"$reading" 2>&1)
    local status=$?
    if [ -z "$finding" ] && { [ $status != 0 ] || [ -n "$output" ]; }; then
        echo "$name: found '$output' on a clean screen"
        failures=$((failures + 1))
    elif [ -n "$finding" ] && { [ $status = 0 ] || [[ "$output" != *"$finding"* ]]; }; then
        echo "$name: expected '$finding', got '$output' (status $status)"
        failures=$((failures + 1))
    fi
}

sign() {  # TEXT X Y: a sign 100 by 50 with its text inside
    echo "{\"text\": \"$1\", \"world\": true, \"x\": $(($2 + 20)), \"y\": $(($3 + 10)), \"w\": 60, \"h\": 30,
           \"sign\": {\"x\": $2, \"y\": $3, \"w\": 100, \"h\": 50}}"
}
button='{"name": "Shop", "text": "", "enabled": true, "x": 0, "y": 200, "w": 80, "h": 80}'

expect "signs apart" "" "{\"texts\": [$(sign NEXT 300 300), $(sign 175 300 400)], \"buttons\": [$button]}"
# Their texts do not meet, but the front plate lies over the back one's text.
expect "a sign over a sign" "the sign '175' lies over the sign 'NEXT'" \
    "{\"texts\": [$(sign NEXT 300 300), $(sign 175 280 330)], \"buttons\": []}"
expect "a sign under a button" "the sign 'NEXT' lies under 'Shop'" \
    "{\"texts\": [$(sign NEXT 60 220)], \"buttons\": [$button]}"

[ $failures = 0 ] && echo "check-screen judged every reading as it should"
exit $((failures > 0))
