#!/usr/bin/env bash
# A save whose every read the kernel holds up for six seconds: the game waits on the loading screen, says there that it
# is reading the player's progress, and goes on to the lobby with what the save holds, the miner bought before.
# Usage: slow_save_test.sh ZORVANE-DRIVE
set -euo pipefail

drive=$1
work=$(mktemp -d)
folder=$work/data
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$1"
    shift
    for log in "$@"; do cat "$log"; done
    exit 1
}

play() {
    "$@" "$drive" --data-dir "$folder" --locale en >"$work/out" 2>"$work/log" ||
        fail "The game failed a command" "$work/out" "$work/log"
}

printf 'until buttons Consent/accept 5\ntap Consent/accept\nrun 1\n' | play
printf 'until uiState Lobby 15\nrun 1\ntap UILobby/minerBtn\nrun 1\ntap UIMiner/buyBtn\nrun 1\ntap Store/buy\nrun 2\n' | play
[[ -s $folder/zodidi ]] || fail "The second launch saved nothing" "$work/log"

# The leak check at exit stops the threads through the same kernel interface as the tracer, which holds them already.
printf 'run 6\nstate\ntexts\nuntil uiState Lobby 100000\nrun 1\nstate\n' |
    play env ASAN_OPTIONS=detect_leaks=0 strace -f --seccomp-bpf -o "$work/trace" -P "$folder/zodidi" \
        -e trace=read -e inject=read:delay_enter=6000000
grep -q 'read(' "$work/trace" || fail "No read of the save was held up" "$work/trace"
sed -n 2p "$work/out" | grep -q '"scene":"Preload"' || fail "The start went on before the save was read" "$work/out"
sed -n 3p "$work/out" | grep -qF 'Reading your progress...' || fail "The loading screen did not say why" "$work/out"
sed -n 6p "$work/out" | grep -qF '"zorvane.miner"' || fail "The miner bought before is gone" "$work/out"
