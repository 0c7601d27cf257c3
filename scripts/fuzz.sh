#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang 14 with libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) into build-fuzz/ and runs each of them for
# its share of the time: the document core (fuzz_document) and the reference
# data layer with the fields' values (fuzz_refdata).
#
# Usage: scripts/fuzz.sh [seconds]   (default 60, split between the targets)
#
# New inputs go to build-fuzz/corpus/<target>/, the seeds in fuzz/corpus*/
# stay as they are; a failing input is written to build-fuzz/artifacts/ and
# the script exits non-zero. Replay one with: build-fuzz/<target> <file>
set -euo pipefail

seconds="${1:-60}"
case "$seconds" in
    ''|*[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"

# The fuzzer runtime comes with clang's compiler-rt; only this script needs it.
bash "$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev qt6-base-dev cmake ninja-build \
    libsqlite3-dev sqlite3

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build"

# A database file as the reference data has it, as a seed of the database
# mode (first byte 1) of fuzz_refdata.
seeds="$build/seeds-refdata"
mkdir -p "$seeds"
rm -f "$seeds/test.db"
sqlite3 -bail "$seeds/test.db" ".read $root/data/schema.sql" ".read $root/tests/lookup/testdata.sql"
{ printf '\001'; cat "$seeds/test.db"; } > "$seeds/database.bin"
rm -f "$seeds/test.db"

mkdir -p "$build/artifacts"
half=$(( (seconds + 1) / 2 ))
run() {
    local target="$1" len="$2"; shift 2
    mkdir -p "$build/corpus/$target"
    # One job: the machines this runs on are small and shared.
    "$build/$target" \
        -max_total_time="$half" \
        -max_len="$len" \
        -timeout=10 \
        -rss_limit_mb=2048 \
        -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" \
        "$build/corpus/$target" "$@"
}
run fuzz_document 16384 -dict="$root/fuzz/document.dict" "$root/fuzz/corpus"
run fuzz_refdata 65536 "$root/fuzz/corpus-refdata" "$seeds"
