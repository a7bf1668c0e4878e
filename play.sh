#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets, and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source scripts/packages.sh
    install_packages play
    [ -f build/build.ninja ] || cmake --preset release -DVORK_TESTS=OFF --log-level=WARNING
    cmake --build --preset release --target vork
)
exec "$root/build/vork" "$@"
