#!/usr/bin/env bash
# Runs clang-tidy's chosen checks (.clang-tidy) over the sources, tools, tests and benchmarks: scripts/tidy.sh [FILE REGEX]
# It reads the compile commands of the release build, so it configures that first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-tidy-16
cmake --preset release --log-level=WARNING >/dev/null
log=build/release/tidy.log
# The build's GCC warning switches are unknown to clang; version 16 is the first to read all of our C++20.
if run-clang-tidy-16 -quiet -p build/release -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option \
    "${1:-/(src|tools|tests|bench)/}" >"$log" 2>&1; then
    echo "clang-tidy: $(grep -c '^clang-tidy-16' "$log") files clean"
else
    grep -E -A4 '(warning|error):' "$log" >&2 || cat "$log" >&2
    exit 1
fi
