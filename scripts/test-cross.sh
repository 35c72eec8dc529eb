#!/usr/bin/env bash
# Cross-builds for ARM, then runs the tests and the demo under qemu-user:
#   scripts/test-cross.sh [arm64|armhf] [ctest options]
set -euo pipefail
cd "$(dirname "$0")/.."

arch=${1:-arm64}
case $arch in
    arm64) triplet=aarch64-linux-gnu ;;
    armhf) triplet=arm-linux-gnueabihf ;;
    *) echo "unknown architecture: $arch" >&2; exit 2 ;;
esac

scripts/install-packages.sh "g++-$triplet" qemu-user
NIMCORAX_SYSROOT=$(scripts/make-sysroot.sh "$arch")
export NIMCORAX_SYSROOT

cmake --preset "$arch" --log-level=WARNING
cmake --build --preset "$arch"
ctest --preset "$arch" --parallel "$(nproc)" "${@:2}"
