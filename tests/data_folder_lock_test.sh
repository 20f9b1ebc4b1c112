#!/usr/bin/env bash
# Two games on one data folder: a second launch, of the driver or of the window build, leaves at once with one line that
# names the folder and touches nothing in it; once the first is killed, its lock is gone with it. A folder deleted under
# a running game is locked again before the game writes there, and a game that finds another's lock in it instead writes
# nothing more to it.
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
# What a game keeps, without the journals, which a refused game may still find reason to mention.
kept() { (cd "$folder" && md5sum -- zodidi settings.json device-id backend.sqlite lock); }

# The first game waits for commands on a pipe that stays open, and so goes on running.
start_first() {
    rm -f "$work/commands"
    mkfifo "$work/commands"
    "$drive" --data-dir "$folder" <"$work/commands" >"$work/first.out" 2>"$work/first.log" &
    first=$!
    exec 3>"$work/commands"
}
# Gives the first game a command, and waits for its answer: for as long as a machine busy with other tests may take.
tell_first() {
    local answers
    answers=$(wc -l <"$work/first.out")
    echo "$1" >&3
    for _ in $(seq 1200); do
        if (($(wc -l <"$work/first.out") > answers)); then
            [[ $(tail -n 1 "$work/first.out") == *'"ok":true'* ]] || fail "The first game failed $1" "$work/first.out"
            return
        fi
        sleep 0.1
    done
    fail "The first game never answered $1" "$work/first.log"
}
# An orderly quit, as at the end of its input.
quit_first() {
    exec 3>&-
    wait "$first" || true
    first=
}
second() { echo state | timeout 60 "$1" --data-dir "$folder" >"$work/second.out" 2>"$work/second.log"; }

start_first
tell_first 'run 2'
before=$(listing)

for game in "$drive" "$window"; do
    status=0
    second "$game" || status=$?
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

# Deleted under the first game, which looks at the leaderboards before a second game starts, and so holds it again.
printf 'until buttons Consent/accept 10\ntap Consent/accept\nrun 2\n' | "$drive" --data-dir "$folder" >/dev/null 2>&1
start_first
tell_first 'until uiState Lobby 30'
rm -rf "$folder"
tell_first 'tap UILobby/btnLeaderboards'
tell_first 'run 1'
[[ -e $folder/lock ]] || fail "The first game wrote to its folder again without its lock" "$work/first.log"
second "$drive" && fail "A second game played on the folder that the first had made again" "$work/second.log"
quit_first

# Deleted under the first game, on which a second game then plays and saves: the first leaves what it saved as it is.
start_first
tell_first 'until uiState Lobby 30'
rm -rf "$folder"
printf 'until buttons Consent/accept 10\ntap Consent/accept\nrun 2\n' |
    timeout 60 "$drive" --data-dir "$folder" >"$work/second.out" 2>"$work/second.log" ||
    fail "No second game could start on the deleted folder" "$work/second.log"
saved=$(kept)
tell_first 'tap UILobby/btnLeaderboards'
tell_first 'run 1'
tell_first 'pause 1'
quit_first
[[ $(kept) == "$saved" ]] || fail "The first game wrote over what the second saved" "$work/first.log"
grep -q "Another game has taken the data folder $folder" "$work/first.log" ||
    fail "The first game did not say why it saves nothing more" "$work/first.log"
