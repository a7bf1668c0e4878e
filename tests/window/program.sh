#!/usr/bin/env bash
# The game's program: what it refuses, and that it says so in a message box too; that it runs once installed, and that
# a signal saves before it quits.
source "$(dirname "$0")/common.sh"

# refuses WORDS COMMAND...: the command fails with one line that holds the words.
refuses() {
    local said
    said=$("${@:2}" 2>&1) && fail "accepted: ${*:2}"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "expected one line with \"$1\", got: $said"
}

# Sets $box to the message box that the program shows.
find_box() {
    local candidate
    kill -0 "$pid" 2>/dev/null || fail "the program ended without showing a message box"
    # SDL names its message boxes in a form that a search by name does not read.
    for candidate in $(xdotool search --onlyvisible --class '' 2>/dev/null); do
        [ "$(xdotool getwindowname "$candidate" 2>/dev/null)" != "Vork cannot start" ] || { box=$candidate && return; }
    done
    return 1
}

# refuses_in_box WORDS COMMAND...: as refuses, and the command waits for its message box to be closed before it fails.
refuses_in_box() {
    "${@:2}" 2>"$scratch/said" &
    pid=$!
    eventually find_box
    xdotool windowfocus --sync "$box" key Return
    wait "$pid" && fail "accepted: ${*:2}"
    pid=
    local said
    said=$(<"$scratch/said")
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "expected one line with \"$1\", got: $said"
}

saves=$scratch/saves
refuses --fast "$build/vork" --fast
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$build/vork" --save-dir "$saves"
cp "$build/vork" "$scratch/"
refuses_in_box "assets are missing" "$scratch/vork" --save-dir "$saves"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
[[ $("$scratch/prefix/bin/vork" --version) == "Vork "[0-9]* ]] || fail "the installed program does not tell its version"
cd /
for signal in TERM INT; do
    rm -rf "$saves"
    # A background job starts with SIGINT ignored.
    # Until the hall opens there is nothing of the player's to save. Started from elsewhere, it still reaches the hall
    # with every asset it asks for.
    launch_log=$scratch/log launch Vork env --default-signal=INT "$scratch/prefix/bin/vork" --save-dir "$saves" --verbose
    eventually grep -qs 'event(First_Map)' "$scratch/log"
    ! grep 'missing asset' "$scratch/log" || fail "the installed game misses assets"
    game=$pid
    refuses_in_box "$saves" "$build/vork" --save-dir "$saves"
    # The folder is refused before a window would open, so without a display it is still the folder that is refused.
    refuses "already running with the saves in $saves" env -u DISPLAY -u WAYLAND_DISPLAY "$build/vork" --save-dir "$saves"
    pid=$game
    kill -$signal "$pid"
    finish
    grep -qE '"exit_game_check": ?"0"' "$saves/userinfo4_6.json" || fail "SIG$signal did not save"
done

# A machine whose sound cannot be opened plays on in silence, and the sound libraries' own errors stay unprinted.
rm -rf "$saves"
launch Vork env SDL_AUDIODRIVER=alsa AUDIODEV=no_such_card sh -c 'exec "$0" --save-dir "$1" 2>"$2"' \
    "$build/vork" "$saves" "$scratch/said"
eventually grep -qsE '"first_load": ?"1"|"exit_game_check": ?"1"' "$saves/userinfo4_6.json"
kill -TERM "$pid"
finish
[ ! -s "$scratch/said" ] || fail "a start without sound printed: $(head -n 3 "$scratch/said")"
