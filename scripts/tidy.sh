#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the game and its tools, or over the files given, and fails on any finding.
# It installs clang-tidy-16 (older ones cannot read this C++20) and needs a build folder from ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_packages tidy
files=("$@")
[ $# -gt 0 ] || mapfile -t files < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
printf '%s\n' "${files[@]}" |
    xargs -n 4 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
    { grep -v 'warnings\? generated' || true; }
