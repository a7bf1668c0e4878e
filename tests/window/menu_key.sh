#!/usr/bin/env bash
# In a level the keyboard's Menu key pauses, as Escape does: the pause dialog opens, and its give-up ends the attempt.
# The test cannot see the screen, so it repeats each gesture until the game's log shows its result.
source "$(dirname "$0")/common.sh"
saves=$scratch/saves
log=$scratch/log

click() {
    xdotool mousemove --window "$window" "${1%,*}" "${1#*,}" mousedown 1 mouseup 1 || fail "the window is gone"
}

# enters: closes the welcome gift, taps level 5 on the hall and starts it from the skill selection.
enters() {
    grep -qF "levelBegin(Level_5)" "$log" && return
    for point in 438,142 209,540 240,696; do
        click "$point"
        sleep 1.5
    done
    return 1
}

# gives_up: the Menu key, and then the pause dialog's give-up button.
gives_up() {
    grep -qF "levelFail(Level_5, PAUSE_GIVE_UP)" "$log" && return
    xdotool windowfocus --sync "$window" key Menu || fail "the window is gone"
    sleep 1
    click 240,548
    sleep 1
    return 1
}

"$build/vork-drive" --save-dir "$saves" --reached 5 </dev/null >/dev/null
: >"$log"
launch Vork sh -c 'exec "$0" --verbose --save-dir "$1" 2>>"$2"' "$build/vork" "$saves" "$log"
eventually grep -qF 'event(First_Map)' "$log"
eventually enters
# The goal banner has gone by.
sleep 3
eventually gives_up
kill -TERM "$pid"
finish
