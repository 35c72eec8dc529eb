#!/usr/bin/env bash
# Formats the C++ sources; with --check, only reports those that would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find src tools tests bench examples fuzz -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 32 clang-format "${mode[@]}"
