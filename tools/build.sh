#!/usr/bin/env bash
# Installs what is missing and builds. All output goes to standard error.
# usage: build.sh PRESET [TARGET...]
#   PRESET is release, debug or sanitize, and builds into build/PRESET; the targets are all of them unless named.
#   It builds with every core; CMAKE_BUILD_PARALLEL_LEVEL=N caps it at N jobs.
set -euo pipefail
usage() { sed -n '/^# usage:/,/^[^#]/s/^# \{0,1\}//p' "$0"; }
case ${1:-} in
    -h | --help) usage; exit 0 ;;
    '') usage >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
preset=$1
shift

tools/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
cmake --build --preset "$preset" --target "${@:-all}" >&2
