#!/usr/bin/env bash
# Fails when a C++ file the project tracks is off its .clang-format; names the
# files and lines. `clang-format -i <file>` puts one right.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "formatting: every file as .clang-format says"
