#!/usr/bin/env bash
# Two games on one data folder: a second launch, of the driver or of the window build, leaves at once with one line that
# names the folder and touches nothing in it; once the first is killed, its lock is gone with it.
# Usage: data_folder_lock_test.sh ZORVANE-DRIVE ZORVANE
set -euo pipefail

drive=$1 window=$2
work=$(mktemp -d)
folder=$work/data
first=
finish() {
    if [[ -n $first ]]; then kill -9 "$first" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "$1"
    shift
    for log in "$@"; do cat "$log"; done
    exit 1
}

# What each file holds, its size, mode and time.
listing() { (cd "$folder" && ls -l --full-time && md5sum -- *); }

# The first game waits for commands on a pipe that stays open, and so goes on running.
mkfifo "$work/commands"
"$drive" --data-dir "$folder" <"$work/commands" >"$work/first.out" 2>"$work/first.log" &
first=$!
exec 3>"$work/commands"
echo 'run 2' >&3
for _ in $(seq 300); do
    [[ -s $work/first.out ]] && break
    sleep 0.1
done
[[ -s $work/first.out ]] || fail "The first game never answered" "$work/first.log"
before=$(listing)

for game in "$drive" "$window"; do
    status=0
    echo state | timeout 60 "$game" --data-dir "$folder" >"$work/second.out" 2>"$work/second.log" || status=$?
    ((status != 0)) || fail "$game played on a folder that a running game holds" "$work/second.out"
    [[ $(cat "$work/second.log") == *": $folder is in use by another running game" ]] ||
        fail "$game did not say why it left, in one line:" "$work/second.log"
    [[ $(listing) == "$before" ]] || fail "$game changed the folder that a running game holds"
done

kill -9 "$first"
wait "$first" 2>/dev/null || true
first=
exec 3>&-
echo state | timeout 60 "$drive" --data-dir "$folder" >"$work/third.out" 2>"$work/third.log" ||
    fail "No game could start after the one that held the folder was killed" "$work/third.log"
