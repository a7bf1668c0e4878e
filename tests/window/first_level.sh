#!/usr/bin/env bash
# A new player wins level 1 with the mouse, quits, and goes on with level 2 after a restart.
# The test cannot see the screen, so it repeats each stage's gestures until the game's log or save shows their result.
# All of them do nothing when they come too early or too late.
source "$(dirname "$0")/common.sh"
saves=$scratch/saves
log=$scratch/log

# drag X,Y...: presses at the first point of the 480 x 800 window and lets go at the last.
drag() {
    local point moves=()
    for point; do
        moves+=(mousemove --window "$window" "${point%,*}" "${point#*,}")
        [ "$point" != "$1" ] || moves+=(mousedown 1)
    done
    xdotool "${moves[@]}" mouseup 1 || fail "the window is gone: $(tail "$log")"
}
click() { drag "$1"; }

# chain COLUMN,ROW...: drags over the board's cells.
chain() {
    local cell points=()
    for cell; do points+=("$((240 + 52 * (${cell%,*} - 5))),$((376 + 52 * ${cell#*,}))"); done
    drag "${points[@]}"
}

# enters LEVEL X,Y...: closes the welcome gift and clicks its way into the level.
enters() {
    grep -qF "levelBegin(Level_$1)" "$log" && return
    for point in 438,142 "${@:2}"; do click "$point"; done
    return 1
}

wins() {
    grep -qsE '"passLevel": ?"2"' "$saves/userinfo4_6.json" && return
    # The tutorial's two chains, and then three leaves that lie below both and so never move.
    chain 4,2 5,2 6,2
    chain 3,3 4,3 5,2 6,2
    chain 5,5 5,4 4,4
    return 1
}

start() {
    : >"$log"
    launch Vork sh -c 'exec "$0" --verbose --save-dir "$1" 2>>"$2"' "$build/vork" "$saves" "$log"
}

quit() {
    kill -TERM "$pid"
    finish
}

start
eventually enters 1 212,372
eventually wins
quit

start
eventually enters 2 156,590 320,696
quit
