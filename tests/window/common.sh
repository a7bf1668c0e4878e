# Sourced by the tests that use a real window. They run under xvfb-run, with the build folder as first argument.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
# The display's libraries keep memory until the process ends; leaks are the headless tests' business.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...: repeats the command until it succeeds, for two minutes at most.
eventually() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "never happened: $*"
        sleep 0.2
    done
}

find_window() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1) && [ -n "$window" ]
}

# launch TITLE COMMAND...: starts a program and waits for its window. Sets $pid and $window. With $launch_log set, the
# program's errors go to that file.
launch() {
    if [ -n "${launch_log:-}" ]; then
        "${@:2}" 2>"$launch_log" &
    else
        "${@:2}" &
    fi
    pid=$!
    eventually find_window "$1"
}

# finish: waits for the program, which must succeed.
finish() {
    wait "$pid" || fail "the program ended with status $?"
    pid=
}
