#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ and runs each of them.
# Every folder bench/<name>/ with a CMakeLists.txt adds executables named
# bench_*; all of them found under build-bench/bench are run, in name order.
# Benchmarks print figures; a benchmark that fails is reported and the others
# still run.
#
# Usage: scripts/bench.sh [bench_name ...]   (default: every benchmark)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DLUMSET_BUILD_TESTS=OFF -DLUMSET_BUILD_BENCH=ON >/dev/null

# Only the benchmark targets (and what they link) are built, so work in
# progress elsewhere in the tree does not hold the figures back.
mapfile -t targets < <(ninja -C "$build" -t targets all 2>/dev/null |
    sed -n 's/^\(bench_[A-Za-z0-9_]*\): phony$/\1/p' | grep -v '_autogen' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
    cmake --build "$build"
else
    cmake --build "$build" --target "${targets[@]}"
fi

mapfile -t executables < <(find "$build/bench" -path '*/CMakeFiles' -prune -o \
    -type f -name 'bench_*' -perm -u+x -print | sort)

failed=()
ran=0
for exe in "${executables[@]}"; do
    name="$(basename "$exe")"
    if [ $# -gt 0 ]; then
        wanted=0
        for arg in "$@"; do [ "$arg" = "$name" ] && wanted=1; done
        [ $wanted -eq 1 ] || continue
    fi
    echo "=== $name"
    # Benchmarks of windows need no display.
    if QT_QPA_PLATFORM=offscreen "$exe"; then
        :
    else
        failed+=("$name")
    fi
    ran=$((ran + 1))
    echo
done

if [ $ran -eq 0 ]; then
    echo "no benchmark executables found under $build/bench" >&2
    exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
