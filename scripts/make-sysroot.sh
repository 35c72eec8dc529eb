#!/usr/bin/env bash
# Unpacks the libraries of packages.txt for another architecture, and prints the folder. It uses an apt state of its
# own, so the machine's packages are left alone, and keeps the result until the list changes.
set -euo pipefail

arch=$1
libraries=$(sed -n '/^# Libraries/,$p' "$(dirname "$0")/packages.txt" | grep -v '^#')
base=${XDG_CACHE_HOME:-$HOME/.cache}/nimcorax/$arch
root=$base/sysroot

fetch() {
    local apt=(apt-get -qq -o APT::Architecture="$arch" -o APT::Architectures="$arch" -o APT::Sandbox::User="$(id -un)"
               -o Dir::State::Lists="$base/lists" -o Dir::State::Status="$base/status" -o Dir::Cache="$base/cache")
    mkdir -p "$base/lists/partial" "$base/cache/archives/partial"
    touch "$base/status"
    "${apt[@]}" update
    "${apt[@]}" install -y --download-only --no-install-recommends libstdc++-12-dev $libraries
}

unpack() {
    for package in "$base"/cache/archives/*.deb; do dpkg -x "$package" "$root"; done
    find "$root" -type l -lname '/*' | while read -r link; do
        ln -sfn "$(realpath -ms --relative-to="$(dirname "$link")" "$root$(readlink "$link")")" "$link"
    done
    # Installing would have chosen these through update-alternatives.
    for library in "$root"/usr/lib/*/{blas,lapack}/*.so.3; do
        [ ! -e "$library" ] || ln -sfr "$library" "$(dirname "$library")/.."
    done
}

if [ "$(cat "$base/packages" 2>/dev/null)" != "$libraries" ]; then
    rm -rf "$base"
    { fetch; unpack; } >&2
    rm -rf "$base/cache" "$base/lists"
    echo "$libraries" >"$base/packages"
fi
echo "$root"
