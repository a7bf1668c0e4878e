#!/usr/bin/env bash
# The window program at rest on every screen that a player can leave open, side by side with other puzzle games where
# they are installed, in one X server:
#   xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24" bench/idle.sh BUILD [BUILD2] [SECONDS] [ROUNDS]
# For each screen and program: the time from exec to the first drawn content (the window showing more than one flat
# colour), then, once the screen is up and has settled, its CPU time over SECONDS in percent of one core, its resident
# memory and the peak of it, its threads, and its CPU when minimised. Each screen is reached from a prepared save by
# the mouse in the real window (bench/screens.py), and checked against the driver's picture of it; a screen that could
# not be reached gets a line that says why, not figures. With two builds, each screen is measured on both in turn, and
# the lines name the build. The rounds take the programs in turn, so that the machine's other work falls on all alike.
# SCREENS="hall won" measures only those screens; IDLE_SHOTS=DIR keeps the pictures compared there. It never fails on a
# figure. It needs openbox, xdotool and python3; the other games are Debian's blockattack, lbreakouthd and gweled
# (`source scripts/packages.sh; install_packages bench`), each started in a scratch home of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
builds=()
while [ $# -gt 0 ] && [ -d "$1" ]; do
    builds+=("$(cd "$1" && pwd)")
    shift
done
if [ ${#builds[@]} -lt 1 ] || [ ${#builds[@]} -gt 2 ]; then
    echo "usage: bench/idle.sh BUILD [BUILD2] [SECONDS] [ROUNDS]" >&2
    exit 2
fi
seconds=${1:-10}
rounds=${2:-5}
screens=${SCREENS:-first-start hall level won lost out-of-steps pause role-hub skills diamond-shop energy-shop lottery boxes}
scratch=$(mktemp -d)
pid=
manager=
export SDL_AUDIODRIVER=dummy
export PATH=$PATH:/usr/games

# Each build's name in the lines: its folder's, or its parent's where both builds' folders have the same name.
labels=()
for build in "${builds[@]}"; do
    label=$(basename "$build")
    if [ ${#builds[@]} -eq 2 ] && [ "$(basename "${builds[0]}")" = "$(basename "${builds[1]}")" ]; then
        label=$(basename "$(dirname "$build")")
    fi
    labels+=("$label")
done
if [ ${#builds[@]} -eq 2 ] && [ "${labels[0]}" = "${labels[1]}" ]; then
    labels=("${labels[0]}-1" "${labels[1]}-2")
fi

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

# mib FIELD: a line of /proc/PID/status, given in KiB there, in MiB.
mib() {
    awk -v field="$1:" '$1 == field { printf "%.0f", $2 / 1024 }' "/proc/$pid/status"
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

load() {
    cut -d' ' -f1 /proc/loadavg
}

# start COMMAND...: starts a program through the script that watches for its first content, so that it is no child
# of this shell's; sets $pid and $first.
start() {
    {
        read -r pid
        read -r first
    } < <("$here/first_content.py" 30 "$@")
}

# figures NAME BUILD SETTLE: once the program has settled, one line of its figures; then it is ended.
figures() {
    local name=$1 build=$2 rest memory peak threads hidden
    sleep "$3"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$name ended early" >&2
        pid=
        return
    fi
    rest=$(share)
    memory=$(mib VmRSS)
    peak=$(mib VmHWM)
    threads=$(awk '$1 == "Threads:" { print $2 }' "/proc/$pid/status")
    hidden=-
    if minimise; then hidden=$(share); fi
    stop
    printf '%-18s %-14s %8s %8s %8s %8s %8s %11s   load %s\n' "$name" "$build" "$first" "$rest" "$memory" "$peak" \
        "$threads" "$hidden" "$(load)"
}

# The game's saves, made by each build's driver (bench/screens.py). How to draw is already known in each, as after
# any first start.
prepare() {
    local index=$1 build=${builds[$1]} save
    mkdir -p "$scratch/$index" "$scratch/probe"
    "$here/screens.py" saves "$build" "$scratch/$index"
    start "$build/vork" --save-dir "$scratch/probe"
    stop
    for save in "$scratch/$index"/*/; do
        cp "$scratch/probe/renderer.txt" "$save" 2>/dev/null || true
    done
    rm -rf "$scratch/probe"
}

# measure_screen INDEX SCREEN: the build's game, started on a copy of the screen's save and brought to the screen. A
# start whose seed dealt a board with no way there is made again, at most twice: a later second deals another.
measure_screen() {
    local index=$1 screen=$2 save reached attempt
    save=$("$here/screens.py" save "$screen")
    for attempt in 1 2 3; do
        rm -rf "$scratch/run"
        cp -r "$scratch/$index/$save" "$scratch/run"
        start "${builds[$index]}/vork" --save-dir "$scratch/run"
        reached=$(IDLE_SHOTS=${IDLE_SHOTS:+$IDLE_SHOTS/${labels[$index]}} \
            "$here/screens.py" reach "$screen" "${builds[$index]}" "$scratch/$index/$save" "$pid" | tail -n 1)
        case $reached in
        "not reached, dealt against"*) if [ "$attempt" -lt 3 ]; then stop; fi ;;
        *) break ;;
        esac
    done
    if [ "${reached%% *}" != ok ]; then
        stop
        printf '%-18s %-14s %s   load %s\n' "vork-$screen" "${labels[$index]}" "$reached" "$(load)"
        return
    fi
    figures "vork-$screen" "${labels[$index]}" 5
}

measure_peers() {
    local game
    for game in blockattack lbreakouthd gweled; do
        command -v "$game" >/dev/null || continue
        # gweled plays its sounds through ALSA, which needs a device to open: a null one.
        mkdir -p "$scratch/home"
        printf 'pcm.!default { type null }\n' >"$scratch/home/.asoundrc"
        HOME=$scratch/home start "$game"
        figures "$game" - 5
    done
}

for index in "${!builds[@]}"; do
    prepare "$index"
done
printf '%-18s %-14s %8s %8s %8s %8s %8s %11s\n' program build "first ms" "rest %" MiB "peak MiB" threads "minimised %"
for _ in $(seq "$rounds"); do
    for screen in $screens; do
        for index in "${!builds[@]}"; do
            measure_screen "$index" "$screen"
        done
    done
    measure_peers
done
