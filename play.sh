#!/usr/bin/env bash
# Builds the player and runs it with the given arguments. Asked for its options (-h or --help), it answers without a
# build: the player that is built already answers, or else docs/player-usage.txt, which holds what it prints.
set -euo pipefail
root=$(dirname "$0")
player=$root/build/release/vorplunch

for argument in "$@"; do
    [[ $argument == -- ]] && break
    if [[ $argument == -h || $argument == --help ]]; then
        [[ -x $player ]] && exec "$player" "$@"
        exec cat "$root/docs/player-usage.txt"
    fi
done

"$root/tools/build.sh" release vorplunch
exec "$player" "$@"
