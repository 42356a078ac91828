#!/usr/bin/env bash
# Runs a compile through the compiler cache: the launcher's first argument is the tree's root, the rest the command.
# A precompiled header records the paths that it was compiled with, and the diagnostics of every file that uses it name
# them. The cache hands one header to every checkout, so a header is compiled with the tree's paths relative to the
# build folder, where every compile runs: they lead into whichever checkout uses it. Its objects still name the files
# from the tree's root, as every other object does.
set -euo pipefail
root=$1
shift
if [[ " $* " != *" -x c++-header "* ]]; then
    exec "$@"
fi
command=()
for argument in "$@"; do
    case $argument in
        "$root"/*) command+=("$(realpath -m -s --relative-to=. "$argument")") ;;
        -I"$root"/*) command+=("-I$(realpath -m -s --relative-to=. "${argument#-I}")") ;;
        *) command+=("$argument") ;;
    esac
done
exec "${command[@]}" "-ffile-prefix-map=$(realpath -m -s --relative-to=. "$root")/="
