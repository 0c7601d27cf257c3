#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/, runs each of them and
# prints one table of every figure and ratio they report, each with its
# target beside it (scripts/benchtable.awk reads their output).
# Every folder bench/<name>/ with a CMakeLists.txt adds executables named
# bench_*; each is built on its own and run, in name order. A benchmark that
# does not build or fails is reported and the others still run; a missed
# target is marked MISSED in the table. Each benchmark's own output is kept in
# build-bench/results/<name>.txt.
#
# Usage: scripts/bench.sh [bench_name ...]   (default: every benchmark)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DLUMSET_BUILD_TESTS=OFF -DLUMSET_BUILD_BENCH=ON >/dev/null

mapfile -t targets < <(ninja -C "$build" -t targets all 2>/dev/null |
    sed -n 's/^\(bench_[A-Za-z0-9_]*\): phony$/\1/p' | grep -v '_autogen' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
    echo "no benchmark targets in $build" >&2
    exit 1
fi
if [ $# -gt 0 ]; then
    for arg in "$@"; do
        if ! printf '%s\n' "${targets[@]}" | grep -qx "$arg"; then
            echo "no benchmark named $arg (there are: ${targets[*]})" >&2
            exit 2
        fi
    done
    targets=("$@")
fi

results="$build/results"
rm -rf "$results"
mkdir -p "$results"

failed=()
ran=0
for name in "${targets[@]}"; do
    echo "=== $name"
    # One target at a time, so a benchmark that does not build (work in
    # progress elsewhere in the tree) does not hold back the others' figures.
    if ! cmake --build "$build" --target "$name"; then
        failed+=("$name (build)")
        echo
        continue
    fi
    exe="$(find "$build/bench" -path '*/CMakeFiles' -prune -o \
        -type f -name "$name" -perm -u+x -print -quit)"
    if [ -z "$exe" ]; then
        failed+=("$name (no executable)")
        continue
    fi
    # Benchmarks of windows need no display.
    if ! QT_QPA_PLATFORM=offscreen "$exe" 2>&1 | tee "$results/$name.txt"; then
        failed+=("$name")
    fi
    ran=$((ran + 1))
    echo
done

echo "=== all figures"
if [ $ran -gt 0 ]; then
    awk -f "$root/scripts/benchtable.awk" "$results"/*.txt
fi
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
