#!/usr/bin/env bash
# Installs what is missing and builds. All output goes to standard error.
# usage: build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

tools/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
cmake --build --preset "$preset" --target "${@:-all}" >&2
