#!/usr/bin/env bash
# Builds the client and runs the demo: ./run.sh [options of `nimcorax run`]
# It opens a window if there is a display. Otherwise, or with --headless, it plays the demo through and ends.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh"
(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release --target nimcorax)

# Holds the demo's data and its servers' files, so that every run starts as a fresh installation.
scratch=$(mktemp -d)
source "$root/scripts/servers.sh"
trap 'stop_servers; rm -rf "$scratch"' EXIT

# The demo's servers are started here.
start_server DEMO_UPDATE_PORT python3 "$root/examples/demo/Servers/update_server.py" "$root/build/release/bin/nimcorax"
start_server DEMO_LOGIN_PORT python3 "$root/examples/demo/Servers/game_server.py"

options=(--data "$scratch/data")
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || options+=(--headless)
"$root/build/release/bin/nimcorax" run "$root/examples/demo" "${options[@]}" "$@"
