#!/usr/bin/env bash
# Builds the client and runs the demo: ./run.sh [options of `nimcorax run`]
# It opens a window if there is a display. Otherwise, or with --headless, it plays the demo through and ends.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh"
(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release --target nimcorax)

# Holds the demo's data and its servers' files, so that every run starts as a fresh installation.
scratch=$(mktemp -d)
servers=()

stop_servers() {
    for server in "${servers[@]}"; do
        kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop_servers EXIT

# start_server VARIABLE COMMAND...: starts a loopback server whose first line of output is its port, and exports that
# port as VARIABLE for the demo's scripts.
start_server() {
    local announcement="$scratch/$1.port" port
    mkfifo "$announcement"
    "${@:2}" >"$announcement" &
    servers+=($!)
    exec {descriptor}<"$announcement"
    read -r -t 60 -u "$descriptor" port || { echo "The server for $1 did not start." >&2; exit 1; }
    export "$1=$port"
}

# The demo's servers are started here.
start_server DEMO_UPDATE_PORT python3 "$root/examples/demo/Servers/update_server.py" "$root/build/release/bin/nimcorax"
start_server DEMO_LOGIN_PORT python3 "$root/examples/demo/Servers/game_server.py"

options=(--data "$scratch/data")
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || options+=(--headless)
"$root/build/release/bin/nimcorax" run "$root/examples/demo" "${options[@]}" "$@"
