#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to ctest; PRESET=sanitize runs them under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
