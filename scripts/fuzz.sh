#!/usr/bin/env bash
# Builds the document fuzzer (fuzz/, clang 14 with libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) into build-fuzz/ and runs it.
#
# Usage: scripts/fuzz.sh [seconds]   (default 60)
#
# New inputs go to build-fuzz/corpus/, the seeds in fuzz/corpus/ stay as they
# are; a failing input is written to build-fuzz/artifacts/ and the script
# exits non-zero. Replay one with: build-fuzz/fuzz_document <file>
set -euo pipefail

seconds="${1:-60}"
case "$seconds" in
    ''|*[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"

# The fuzzer runtime comes with clang's compiler-rt; only this script needs it.
bash "$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev qt6-base-dev cmake ninja-build

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build"

mkdir -p "$build/corpus" "$build/artifacts"
# One job: the machines this runs on are small and shared.
"$build/fuzz_document" \
    -max_total_time="$seconds" \
    -max_len=16384 \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -dict="$root/fuzz/document.dict" \
    -artifact_prefix="$build/artifacts/" \
    "$build/corpus" "$root/fuzz/corpus"
