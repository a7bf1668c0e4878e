#!/usr/bin/env bash
# The window program at rest, side by side with other puzzle games where they are installed, in one X server:
#   xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24" bench/idle.sh build [SECONDS] [ROUNDS]
# For each program: the time from exec to the first drawn content (the window showing more than one flat colour),
# then, once it has settled, its CPU time over SECONDS in percent of one core, its resident memory and threads, and
# its CPU when minimised. The rounds take the programs in turn, so that the machine's other work falls on all alike.
# It never fails on a figure. It needs openbox and python3; the other games are Debian's blockattack, lbreakouthd and
# gweled (`source scripts/packages.sh; install_packages bench`), each started in a scratch home of its own.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-10}
rounds=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
pid=
manager=
export SDL_AUDIODRIVER=dummy
export PATH=$PATH:/usr/games

# stop: ends the program under measure, forcibly when it does not end within five seconds.
stop() {
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    pid=
}

# Only the processes started here are waited for: a bare `wait` would also wait for whatever else is running.
finish() {
    stop
    if [ -n "$manager" ]; then
        kill "$manager" 2>/dev/null || true
        wait "$manager" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap finish EXIT

# A window can be minimised only once the window manager has taken charge of the screen; a request sent before that
# is lost, and waiting for it to take effect (as `xdotool windowminimize --sync` does) would wait for ever.
openbox >/dev/null 2>&1 &
manager=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$manager" || { echo "openbox did not start" >&2; exit 1; }
    sleep 0.1
done

# The user and system time of the process, in clock ticks.
ticks() {
    awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"
}

# share: percent of one core used over the next $seconds.
share() {
    local before after
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    awk -v used=$((after - before)) -v tick="$(getconf CLK_TCK)" -v s="$seconds" \
        'BEGIN { printf "%.1f", 100 * used / (tick * s) }'
}

# status FIELD: a line of /proc/PID/status, its number alone.
status() {
    awk -v field="$1:" '$1 == field { print $2 }' "/proc/$pid/status"
}

# minimise: asks for the program's windows to be minimised and waits until one shows as hidden, ten seconds at most.
minimise() {
    local window deadline=$((SECONDS + 10))
    while [ $SECONDS -lt $deadline ]; do
        for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            xdotool windowminimize "$window" 2>/dev/null || true
        done
        sleep 0.5
        for window in $(xdotool search --pid "$pid" 2>/dev/null); do
            xprop -id "$window" _NET_WM_STATE 2>/dev/null | grep -q HIDDEN && return 0
        done
    done
    return 1
}

# measure NAME SETTLE COMMAND...: one run of a program, as one line of figures. The program is started by the
# script that watches for its first content, so it is no child of this shell's.
measure() {
    local name=$1 settle=$2 first rest memory threads hidden
    shift 2
    {
        read -r pid
        read -r first
    } < <("$here/first_content.py" 30 "$@")
    if [ -n "${before_rest:-}" ]; then "$before_rest"; fi
    sleep "$settle"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$name ended early" >&2
        pid=
        return
    fi
    rest=$(share)
    memory=$(awk -v kib="$(status VmRSS)" 'BEGIN { printf "%.0f", kib / 1024 }')
    threads=$(status Threads)
    hidden=-
    if minimise; then hidden=$(share); fi
    stop
    printf '%-16s %8s %8s %8s %8s %10s   load %s\n' "$name" "$first" "$rest" "$memory" "$threads" "$hidden" \
        "$(cut -d' ' -f1 /proc/loadavg)"
}

# The game's saves: a first start (its gift dialog over the hall), and a player who has taken that gift today. Only
# taking it keeps it from coming back at the next start. Each run starts from a copy; how to draw is already known in
# both, as after any first start.
prepare() {
    mkdir -p "$scratch/first" "$scratch/bare" "$scratch/home" "$scratch/probe"
    printf 'wait 3\ntap assure_btn\nwait 2\n' |
        "$build/vork-drive" --save-dir "$scratch/bare" --now "$(date +%s)" >/dev/null 2>&1 || true
    {
        read -r pid
        read -r _
    } < <("$here/first_content.py" 30 "$build/vork" --save-dir "$scratch/probe")
    stop
    for saves in first bare; do
        cp "$scratch/probe/renderer.txt" "$scratch/$saves/" 2>/dev/null || true
    done
    rm -rf "$scratch/probe"
}

fresh() {
    rm -rf "$scratch/run"
    cp -r "$scratch/$1" "$scratch/run"
}

# Into level 1 from a first start: the gift dialog closed, then the level's button; it then waits for a touch.
into_level() {
    local window
    sleep 3
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1)
    for point in 438,142 212,372; do
        xdotool mousemove --window "$window" "${point%,*}" "${point#*,}" click 1
        sleep 1.5
    done
}

prepare
printf '%-16s %8s %8s %8s %8s %10s\n' program "first ms" "rest %" "MiB" threads "minimised %"
for round in $(seq "$rounds"); do
    fresh first
    measure vork-first-start 5 "$build/vork" --save-dir "$scratch/run"
    fresh bare
    measure vork-hall 5 "$build/vork" --save-dir "$scratch/run"
    fresh first
    before_rest=into_level measure vork-level 3 "$build/vork" --save-dir "$scratch/run"
    for game in blockattack lbreakouthd gweled; do
        command -v "$game" >/dev/null || continue
        # gweled plays its sounds through ALSA, which needs a device to open: a null one.
        printf 'pcm.!default { type null }\n' >"$scratch/home/.asoundrc"
        HOME=$scratch/home measure "$game" 5 "$game"
    done
done
