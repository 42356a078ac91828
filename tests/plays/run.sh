#!/usr/bin/env bash
# Runs NAME.play on an empty store, then NAME.again.play, if there is one, as a second start on the same store.
# Screenshots with relative names land in WORK_FOLDER.
# usage: run.sh PLAYER SCENE PLAY WORK_FOLDER
set -euo pipefail
export LC_ALL=C TZ=UTC
player=$1 scene=$2 play=$3 work=$4

rm -rf "$work"
mkdir -p "$work"
cd "$work"
for script in "$play" "${play%.play}.again.play"; do
    if [[ -f $script ]]; then
        "$player" "$scene" --headless --seed 1 --data data --script "$script"
    fi
done
