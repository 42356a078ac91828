#!/usr/bin/env bash
# Builds one fuzz target with clang and runs it for a while on its corpus, which starts from the project's own files.
# usage: fuzz.sh TARGET SECONDS [LIBFUZZER_OPTION...]
#   TARGET is content, lanes, localization or channel. Findings are written to build/fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
targets="content lanes localization channel"
if (($# < 2)) || ! grep -qw -- "$1" <<<"$targets"; then
    echo "usage: $0 {${targets// /|}} SECONDS [LIBFUZZER_OPTION...]" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2

# What the fuzz build needs beyond the normal one. It is not part of the normal build, so nothing is installed here.
missing=()
command -v clang++-14 >/dev/null || missing+=(clang-14)
[[ -n $(find /usr/lib/llvm-14 -name 'libclang_rt.fuzzer-x86_64.a' 2>/dev/null) ]] || missing+=(libclang-rt-14-dev)
if ((${#missing[@]} > 0)); then
    echo "The fuzz build needs these Debian packages: ${missing[*]}" >&2
    exit 1
fi

tools/install-packages.sh
[[ -f build/fuzz/build.ninja ]] || cmake --preset fuzz >&2
cmake --build --preset fuzz --target "fuzz_$target" >&2

# The working corpus grows from run to run; the seeds are put in again each time, which costs nothing when known.
corpus=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
seeds=build/fuzz/seeds/$target
mkdir -p "$corpus" "$findings" "$seeds"
case $target in
    content)
        for file in $(find content -name '*.json' -size -64k); do cp "$file" "$seeds/${file//\//-}"; done
        cp tools/fuzz/seeds/content/* "$seeds"
        ;;
    localization)
        for file in $(find content -path '*/languages/*' -name '*.txt'); do cp "$file" "$seeds/${file//\//-}"; done
        cp tools/fuzz/seeds/localization/* "$seeds" ;;
    channel) cp tools/fuzz/seeds/channel/* "$seeds" ;;
    lanes)
        cp tools/fuzz/seeds/lanes/* "$seeds"
        # The first byte of an input picks the scene: 0 the lanes, 1 the tint sprint, 2 the curved track, 3 the grid.
        python3 - "$seeds" <<'PY'
import json, pathlib, sys
for index, scene in enumerate(["lanes", "tintsprint2", "curvetrack", "grid"]):
    levels = json.loads(pathlib.Path(f"content/{scene}/levels.json").read_text())
    for number, level in enumerate(levels["LevelData"]):
        text = level["LevelDataSerializable"]["LevelDataAreaString"]
        pathlib.Path(sys.argv[1], f"{scene}-{number}").write_bytes(bytes([index]) + text.encode())
PY
        ;;
esac

dictionary=()
[[ $target == content || $target == channel ]] && dictionary=(-dict=tools/fuzz/json.dict)
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} build/fuzz/fuzz_"$target" "$corpus" "$seeds" "${dictionary[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$@"
