#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test. No display is needed.
#   ./test.sh             the release build, then the ASan+UBSan build
#   ./test.sh release     one of the two (release or sanitize)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_packages test

presets=("$@")
[ $# -gt 0 ] || presets=(release sanitize)
for preset in "${presets[@]}"; do
    cmake --preset "$preset" -DVORK_TESTS=ON --log-level=WARNING
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
