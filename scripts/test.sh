#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless:
# widget tests on the offscreen platform, OpenGL under Xvfb with Mesa's
# software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The benchmarks build with their own command (scripts/bench.sh); CI builds
# treat warnings as errors.
werror=OFF
if [ -n "${CI:-}" ]; then werror=ON; fi
cmake -S . -B build-test -G Ninja -DLUMSET_BUILD_TESTS=ON -DLUMSET_BUILD_BENCH=OFF \
    -DLUMSET_WERROR="$werror" ${LUMSET_CMAKE_ARGS:-}
cmake --build build-test
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build-test --output-on-failure -j"$(nproc)"
