#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to ctest; PRESET=sanitize runs them under the sanitizers.
# Both use every core; CMAKE_BUILD_PARALLEL_LEVEL=N caps the build and the tests at N jobs, CTEST_PARALLEL_LEVEL=N the
# tests alone, and so does -jN among the arguments.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}
jobs=${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}

tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$jobs" "$@"
