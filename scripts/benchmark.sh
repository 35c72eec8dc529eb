#!/usr/bin/env bash
# Builds and runs the benchmarks, and writes their table to docs/benchmarks.md. Run it on an idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release --target benchmarks
build/release/bin/benchmarks --benchmark_out=build/release/benchmarks.json >/dev/null
python3 bench/tabulate.py build/release/benchmarks.json | tee docs/benchmarks.md
