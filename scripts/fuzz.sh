#!/usr/bin/env bash
# Installs Clang if it is missing, builds the fuzzers and runs them side by side, one core each.
#   scripts/fuzz.sh                 all six, for ten minutes
#   scripts/fuzz.sh 60 saves text   those two, for a minute
# Corpora, logs and findings stay in build-fuzz/runs/, or in $VORK_FUZZ_RUNS. To replay a finding:
# build-fuzz/fuzz-saves FILE. Keep it as a case in fuzz/cases/saves/ once the game is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_packages fuzz

seconds=${1:-600}
targets=("${@:2}")
[ ${#targets[@]} -gt 0 ] || targets=(documents saves store choice callbacks text)
cmake --preset fuzz --log-level=WARNING
cmake --build build-fuzz --target "${targets[@]/#/fuzz-}"

# The game waits for the disk at every save.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
export TZ=UTC UBSAN_OPTIONS=print_stacktrace=1
runs=${VORK_FUZZ_RUNS:-build-fuzz/runs}
declare -A fuzzers
for target in "${targets[@]}"; do
    run=$runs/$target
    mkdir -p "$run/corpus"
    options=(-max_total_time="$seconds" -timeout=60 -print_final_stats=1 -artifact_prefix="$run/")
    case $target in
    documents | store | choice) options+=(-dict=fuzz/documents.dict) ;;
    text) options+=(-max_len=600) ;;
    # These play, so few inputs are tried, and each had better be long from the start.
    *) options+=(-len_control=0 -max_len=600)
       for seed in {1..16}; do head -c $((seed * 32)) /dev/urandom >"$run/corpus/seed-$seed"; done ;;
    esac
    nice "build-fuzz/fuzz-$target" "${options[@]}" "$run/corpus" >"$run/log" 2>&1 &
    fuzzers[$target]=$!
done

status=0
for target in "${targets[@]}"; do
    log=$runs/$target/log
    wait "${fuzzers[$target]}" || { status=1; echo "$target: FOUND SOMETHING, see $log"; }
    echo "$target: $(grep -h -m1 'DONE' "$log" || tail -n1 "$log")"
done
exit $status
