#!/usr/bin/env bash
# The back key at the hall, Escape or Backspace (the key's name for xdotool is the second argument), saves at once, but
# quits only when pressed again while the notice that the first press shows is still there (3.5 s): the first press
# tells how to quit and play goes on. The same over a dialog of the hall.
source "$(dirname "$0")/common.sh"
key=$2
saves=$scratch/saves
log=$scratch/log
notice="notice: Press Escape again to quit"

click() {
    xdotool mousemove --window "$window" "${1%,*}" "${1#*,}" mousedown 1 mouseup 1 || fail "the window is gone"
}

press() {
    xdotool windowfocus --sync "$window" key "$key" || fail "the window is gone"
}

notices() {
    grep -cF "$notice" "$log" || true
}

told() {
    [ "$(notices)" -ge "$1" ]
}

# clicked X,Y LINE: clicks there, unless the log holds the line that the click leads to.
clicked() {
    grep -qF "$2" "$log" && return
    click "$1"
    sleep 0.5
    return 1
}

saved() {
    grep -qE "\"$1\": ?\"$2\"" "$saves/userinfo4_6.json"
}

# A player who has won the first level, at the hall, with the welcome gift closed.
start() {
    rm -rf "$saves"
    "$build/vork-drive" --save-dir "$saves" --reached 2 </dev/null >/dev/null
    : >"$log"
    launch Vork sh -c 'exec "$0" --verbose --save-dir "$1" 2>>"$2"' "$build/vork" "$saves" "$log"
    eventually grep -qF 'event(First_Map)' "$log"
    eventually clicked 438,142 'event(First_Charge, {operate=close'
}

# pressed_once: one press saved, said how to quit and left the game running.
pressed_once() {
    eventually told "$1"
    saved exit_game_check 0 || fail "$key did not save"
    sleep 4
    kill -0 "$pid" 2>/dev/null || fail "one $key quit the game"
    [ "$(notices)" -eq "$1" ] || fail "one $key told more than once"
}

# quits_on_two: two presses in a row quit, with the game saved.
quits_on_two() {
    rm "$saves/userinfo4_6.json"
    press
    press
    finish
    saved exit_game_check 0 || fail "quitting with $key did not save"
    saved passLevel 2 || fail "quitting with $key lost the level reached"
}

# On the bare hall.
start
press
pressed_once 1
press
pressed_once 2
quits_on_two

# Over the skill selection, which the second level's button opens.
start
eventually clicked 156,590 'event(start_game, First_Game)'
sleep 1
press
pressed_once 1
quits_on_two
