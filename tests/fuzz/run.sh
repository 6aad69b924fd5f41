#!/usr/bin/env bash
# Runs one fuzzer of a build made with VANTROPE_FUZZ=ON, seeded with the shipped files and the kept corpus.
#   tests/fuzz/run.sh BUILD NAME [SECONDS]     (NAME: level, table, guide, promotion, save or messages)
# What it learns stays in BUILD/fuzz-corpus/NAME; faults land in BUILD/fuzz-faults/NAME.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
name=$2
seconds=${3:-600}
data=$root/data/Data
seeds=$build/fuzz-seeds/$name
corpus=$build/fuzz-corpus/$name
faults=$build/fuzz-faults/$name
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$faults"
case $name in
    level) cp "$data"/level/lv{1..60}_1.txt "$data"/level/lv{101..160}.txt "$seeds"/ ;;
    table)
        cp "$data"/*.txt "$seeds"/
        { printf '='; cat "$data/Config.txt"; } >"$seeds/config" ;;
    guide)
        # The first byte is the board: width - 1 in its low half, height - 1 in its high one (9 by 9 here).
        for script in "$data"/guide/*.txt; do
            { printf '\x88'; cat "$script"; } >"$seeds/$(basename "$script")"
        done ;;
    promotion | save | messages) ;;
    *) echo "no fuzzer named $name" >&2; exit 2 ;;
esac
if [ -d "$here/corpus/$name" ]; then cp "$here/corpus/$name"/* "$seeds"/; fi
cp "$here/cases/$name"/* "$seeds"/ 2>/dev/null || true
cd "$faults"
exec "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 "$corpus" "$seeds"
