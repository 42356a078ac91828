#!/usr/bin/env bash
# Builds the player and runs it with the given arguments.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release vorplunch
exec "$root/build/release/vorplunch" "$@"
