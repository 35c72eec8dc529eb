#!/usr/bin/env bash
# Runs the soak game of bench/soak for FRAMES frames (100,000 unless given) against the demo's game server, and checks
# that the client's memory, threads and file descriptors stay flat: ./scripts/soak.sh [FRAMES]
# It exits with 1 if they grew or the client failed. The client's output is kept in build/release/soak.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
frames=${1:-100000}

"$root/scripts/install-packages.sh"
(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release --target nimcorax)

# Holds the game's data and the server's announcement, so that every run starts as a fresh installation.
scratch=$(mktemp -d)
source "$root/scripts/servers.sh"
trap 'stop_servers; rm -rf "$scratch"' EXIT

start_server SOAK_LOGIN_PORT python3 "$root/examples/demo/Servers/game_server.py"

# A fixed step runs the frames as fast as they go; a small screen keeps the drawing cheap.
python3 "$root/bench/soak_sampler.py" --frames "$frames" --log "$root/build/release/soak.log" -- \
    "$root/build/release/bin/nimcorax" run "$root/bench/soak" --data "$scratch/data" --headless --size 320x180 \
    --step 0.0333 --frames "$frames" --strict
