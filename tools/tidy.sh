#!/usr/bin/env bash
# Runs clang-tidy with the project's checks (.clang-tidy) over the sources below the given folders (default: src
# tools tests), using the compile commands of a configured build folder (BUILD, default build/debug).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/debug}
[[ -f $build/compile_commands.json ]] || { echo "tidy: configure $build first (cmake --preset debug)" >&2; exit 2; }
cd "$root"
(($#)) || set -- src tools tests
mapfile -t files < <(git ls-files -co --exclude-standard "${@/%//*.cpp}")
run-clang-tidy -quiet -extra-arg=-Wno-unknown-warning-option -p "$build" -j "${JOBS:-$(nproc)}" "${files[@]}" 2>/dev/null | sed "s/\x1b\[[0-9;]*m//g" | grep -E '^/.*(warning|error):' | sort -u
