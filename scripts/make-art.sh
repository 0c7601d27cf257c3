#!/usr/bin/env bash
# Rebuilds the generated pictures in resources/images from
# resources/artgen. The images are committed, so this only needs running
# after the drawing code changes.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(mktemp -d "${TMPDIR:-/tmp}/lumset-artgen.XXXXXX")"
trap 'rm -rf "$build"' EXIT

cmake -S "$root/resources/artgen" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/lumset_artgen" "$root/resources/images"
echo "Pictures written to $root/resources/images"
