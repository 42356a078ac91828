#!/usr/bin/env bash
# Formats every source file in place; with --check, only reports those that differ.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests bench tools/fuzz tools/reference \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 64 -P "$(nproc)" clang-format "${mode[@]}"
