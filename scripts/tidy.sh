#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the program's own sources, not the tests,
# benchmarks or tools, with the compile commands of a configured and built
# tree (its generated headers must exist). Any finding fails the run.
#
# Usage: scripts/tidy.sh [build folder]   (default build-ci)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-ci}" && pwd)"
bash "$root/scripts/install-deps.sh" clang-tidy
if [ ! -f "$build/compile_commands.json" ]; then
    echo "no compile_commands.json in $build: configure and build it first" >&2
    exit 2
fi
folders='about|app|botfolder|data|document|guicommon|lookup|mainwindow|resources|worldmap'
run-clang-tidy -quiet -j "$(nproc)" -p "$build" "^$root/($folders)/"
