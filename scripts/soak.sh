#!/usr/bin/env bash
# Lets the monkey play under the sanitizers, from saves at every stage of the game, and tells where it has been.
#   scripts/soak.sh [ACTIONS [JOBS [FIRST_SEED]]]    1,000,000 actions on every core unless said otherwise
# Each run's output stays in build-sanitize/soak/, and the command that repeats a failed one is printed.
set -euo pipefail
cd "$(dirname "$0")/.."

actions=${1:-1000000} jobs=${2:-$(nproc)} first=${3:-1}
export per_run=5000 logs=build-sanitize/soak TZ=UTC UBSAN_OPTIONS=print_stacktrace=1
# The game waits for the disk at every save.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
cmake --preset sanitize --log-level=WARNING >/dev/null
cmake --build --preset sanitize --target vork-drive --parallel "$jobs"
rm -rf "$logs" && mkdir "$logs"

# run SEED: every other seed plays one of the first 16 levels, where the guides and gifts are.
run() {
    local saves options=(--seed "$1" --reached $(($1 % 2 ? $1 / 2 % 16 + 1 : $1 * 7 % 81 + 1)))
    saves=$(mktemp -d)
    printf 'monkey %d\nescape\n' "$per_run" | nice build-sanitize/vork-drive --save-dir "$saves" "${options[@]}" \
        >"$logs/$1" 2>&1 && ! grep -q '"ok":false' "$logs/$1"
    local status=$?
    rm -rf "$saves"
    [ $status = 0 ] || echo "FAILED, see $logs/$1: 'monkey $per_run' with ${options[*]}"
    return $status
}
export -f run

status=0
seq "$first" $((first + (actions + per_run - 1) / per_run - 1)) | xargs -P "$jobs" -n 1 bash -c 'run "$0"' || status=1

echo "Popups, and how often each opened:"
cat "$logs"/* | grep -oE '"popups":\[[][0-9,]*' | grep -oE '[0-9]+,[0-9]+' |
    awk -F, '{ times[$1] += $2 } END { for (type in times) print "  " type, times[type] }' | sort
echo "Levels played: $(cat "$logs"/* | grep -oE '"levels":\[[0-9,]*' | grep -oE '[0-9]+' | sort -u | wc -l)"
for figure in props escapes drawn; do
    echo "$figure: $(cat "$logs"/* | grep -oE "\"$figure\":[0-9]+" | awk -F: '{ sum += $2 } END { print sum }')"
done
exit $status
