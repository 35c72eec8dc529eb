#!/usr/bin/env bash
# Starts loopback servers and stops them again; sourced by the scripts that run a game against them.
# The caller sets $scratch, a folder for the servers' announcements, and calls stop_servers when it ends.

servers=()

stop_servers() {
    for server in "${servers[@]}"; do
        kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true
    done
}

# start_server VARIABLE COMMAND...: starts a loopback server whose first line of output is its port, and exports that
# port as VARIABLE for the game's scripts.
start_server() {
    local announcement="$scratch/$1.port" port
    mkfifo "$announcement"
    "${@:2}" >"$announcement" &
    servers+=($!)
    exec {descriptor}<"$announcement"
    read -r -t 60 -u "$descriptor" port || { echo "The server for $1 did not start." >&2; exit 1; }
    export "$1=$port"
}
