#!/usr/bin/env bash
# Builds and runs the benchmarks, and writes their table to docs/benchmarks.md. Run it on an idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release --target benchmarks
build/release/bin/benchmarks --benchmark_out=build/release/benchmarks.json >/dev/null
# The page's hand-kept sections, the soak's among them, come along into the new page.
python3 bench/tabulate.py build/release/benchmarks.json docs/benchmarks.md >build/release/benchmarks.md
mv build/release/benchmarks.md docs/benchmarks.md
cat docs/benchmarks.md
