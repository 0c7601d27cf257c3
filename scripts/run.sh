#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it on the sample bot
# folder (build/bot, a copy of sample/ made on the first build). Arguments go
# to the program (lumset --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DLUMSET_BUILD_TESTS=OFF -DLUMSET_BUILD_BENCH=OFF
cmake --build build --target lumset
exec build/bot/lumset "$@"
