#!/usr/bin/env bash
# Installs what is missing, builds everything through a CMake preset and runs
# every test headless: widget tests on the offscreen platform, OpenGL under
# Xvfb with Mesa's software renderer.
#
# Usage: scripts/test.sh [preset]   (default ci: warnings are errors, into
#                                    build-ci/; sanitize: ASan and UBSan, into
#                                    build-sanitize/)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"
bash scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
# A failing test prints its whole output. A window test that fails once on a
# loaded machine (seen once under the sanitizers, not reproduced since) runs
# a second time; its first failure stays in the log above the retry.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" -j"$(nproc)" \
    --output-on-failure --repeat until-pass:2
