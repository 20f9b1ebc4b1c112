#!/usr/bin/env bash
# Plays the first steps of the tutorial in a real window, with real mouse and key events. Run it under xvfb-run.
set -euo pipefail

data=$(mktemp -d)
ALSOFT_DRIVERS=null "$1" --data-dir "$data" 2>"$data/log" &
game=$!
# A failure shows first what a sanitizer found, if anything, and then the game's log.
finish() {
    local status=$?
    kill -9 $game 2>/dev/null || true
    if ((status != 0)); then
        grep -m1 -A40 -E '^==[0-9]+==ERROR|runtime error:|Sanitizer has encountered' "$data/log" || true
        echo "The game's log:"
        cat "$data/log"
    fi
    rm -rf "$data"
}
trap finish EXIT

# Usage: repeat_until FILE TEXT COMMAND...
repeat_until() {
    local file=$1 text=$2
    shift 2
    for _ in $(seq 400); do
        grep -qs "$text" "$data/$file" && return
        "$@"
        sleep 0.25
    done
    echo "Never saw $text in $file"
    exit 1
}
hold() { xdotool keydown "$1" sleep 0.3 keyup "$1"; }

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorvane$')
xdotool windowfocus --sync "$window"
repeat_until settings.json '"cons": 1' xdotool mousemove --window "$window" 794 586 click 1
repeat_until analytics.jsonl 1_moveStart true
repeat_until analytics.jsonl 3_fireStart hold d
repeat_until analytics.jsonl 5_killsStart hold space

kill -TERM $game
wait $game
test -s "$data/zodidi"
! grep ' error ' "$data/log"
