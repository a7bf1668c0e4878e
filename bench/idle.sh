#!/usr/bin/env bash
# The program's CPU use at the idle hall and when minimised, in a real window under Xvfb:
#   xvfb-run --auto-servernum --server-args "-screen 0 1280x1024x24" bench/idle.sh build [SECONDS]
# It never fails on a figure; it reports them in percent of one core. A window manager is started, as a minimised
# window needs one.
set -euo pipefail
build=$1
seconds=${2:-10}
saves=$(mktemp -d)
pid=
manager=
trap 'kill $pid $manager 2>/dev/null; wait; rm -rf "$saves"' EXIT
export SDL_AUDIODRIVER=dummy

openbox &
manager=$!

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
    awk -v used=$((after - before)) -v tick="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * used / (tick * s) }'
}

"$build/vork" --save-dir "$saves" &
pid=$!
until window=$(xdotool search --onlyvisible --name '^Vork$' 2>/dev/null | tail -n 1) && [ -n "$window" ]; do
    kill -0 "$pid" || exit 1
    sleep 0.2
done
# The loading screen, and the hall's opening offers, come and go first.
sleep 5
echo "CPU at the idle hall:  $(share)% of one core (target 25%)"
xdotool windowminimize --sync "$window"
sleep 1
echo "CPU when minimised:    $(share)% of one core (target about 0)"
