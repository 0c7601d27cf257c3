#!/usr/bin/env bash
# Refreshes docs/tab-*.png, the README's pictures of the four tabs, from the
# sample bot folder, in a real X server (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DLUMSET_BUILD_TESTS=OFF -DLUMSET_BUILD_BENCH=OFF >/dev/null
cmake --build build --target lumset_screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r sample/. "$work/"
xvfb-run -a -s "-screen 0 1024x768x24" build/tools/lumset_screenshots "$work" docs
echo "docs/tab-*.png refreshed"
