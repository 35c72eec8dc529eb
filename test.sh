#!/usr/bin/env bash
# Builds and runs the tests: ./test.sh [release|debug|asan|tsan] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
scripts/install-packages.sh
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
