#!/usr/bin/env bash
# Kills the running game at random moments of play and starts it again on the same saves. Each time the saves load
# without a complaint, nothing is set aside as damaged, and the level reached never goes back. Then, for half as many
# kills, the save is damaged and the game killed while it restores the copy: the next start has the copy's level, and
# the damaged bytes are kept. After every kill, and every start after one, each copy of a save is a file of its own.
#   tests/kill/kills.sh BUILD_DIR [KILLS [SEED]]
set -euo pipefail
build=$1 kills=${2:-20}
RANDOM=${3:-1}
scratch=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
saves=$scratch/saves
export TZ=UTC
# 2026-01-05, 10:00 UTC; each start comes a day after the one before.
first_now=1767607200 day=86400
passed=0 highest=0 copies=0

fail() {
    echo "FAILED after $passed kills: $*" >&2
    exit 1
}

# The previous copy and the copy from the start of each document are regular files with one name each, never the save
# under a second name, nor a link.
ownCopies() {
    local save copy
    for save in "$saves"/*.json "$saves"/settings.txt; do
        for copy in "$save.bak" "$save.start"; do
            [ -e "$copy" ] || [ -L "$copy" ] || continue
            [ -f "$copy" ] && [ ! -L "$copy" ] || fail "$1: ${copy##*/} is no file of its own"
            [ "$(stat -c %h "$copy")" = 1 ] || fail "$1: ${copy##*/} has $(stat -c %h "$copy") names"
            [ ! "$copy" -ef "$save" ] || fail "$1: ${copy##*/} is the save itself"
            copies=$((copies + 1))
        done
    done
}

# The level reached, as a file on the disk holds it; 0 before the first save.
levelIn() {
    grep -soE '"passLevel":"[0-9]+"' "$1" | grep -oE '[0-9]+' || echo 0
}
committed() {
    levelIn "$saves/userinfo4_6.json"
}

# Levels won by the automatic player, with the monkey's restlessness in between, for as long as it is let.
play() {
    while printf 'escape\nautoplay\nmonkey 30\n'; do :; done
}

for ((kill = 1; kill <= kills; ++kill)); do
    now=$((first_now + 2 * kill * day))
    play | "$build/vork-drive" --save-dir "$saves" --seed "$kill" --now "$now" >"$scratch/played" 2>&1 &
    pid=$!
    sleep "$((RANDOM % 3)).$(printf %03d $((RANDOM % 1000)))"
    before=$(committed)
    kill -9 "$pid" 2>/dev/null || fail "the game ended by itself: $(tail -c 2000 "$scratch/played")"
    wait "$pid" 2>/dev/null || true
    pid=
    ! grep -m 1 -e '"ok":false' -e '^vork' "$scratch/played" || fail "the game complained while playing (kill $kill)"
    ownCopies "kill $kill"

    # The next start after a kill.
    answer=$(printf 'wait 2\nvalue passLevel\n' |
        "$build/vork-drive" --save-dir "$saves" --seed "$kill" --now "$((now + day))" 2>"$scratch/complaints") ||
        fail "the restart after kill $kill ended with status $?: $(cat "$scratch/complaints")"
    [ ! -s "$scratch/complaints" ] || fail "the restart after kill $kill complained: $(cat "$scratch/complaints")"
    loaded=$(grep -oE '"value":"[0-9]+"' <<<"$answer" | grep -oE '[0-9]+') || fail "no level in: $answer"
    [ "$loaded" -ge "$before" ] || fail "kill $kill lost progress: level $before was saved, $loaded came back"
    [ "$loaded" -ge "$highest" ] || fail "kill $kill went back from level $highest to $loaded"
    ownCopies "the restart after kill $kill"
    damaged=$(find "$saves" -name '*.damaged-*')
    [ -z "$damaged" ] || fail "kill $kill left damaged saves: $damaged"
    highest=$loaded passed=$kill
done

# The next start loads the copy; no kill during that may lose it.
damage='{"passLevel":"12","passLevel":"1"}'
restores=0
for ((kill = 1; kill <= kills / 2; ++kill)); do
    now=$((first_now + 2 * (kills + kill) * day))
    copied=$(levelIn "$saves/userinfo4_6.json.bak")
    [ "$copied" -gt 0 ] || fail "no copy to restore from before restore kill $kill"
    printf '%s' "$damage" >"$saves/userinfo4_6.json"
    play | "$build/vork-drive" --save-dir "$saves" --seed "$kill" --now "$now" >"$scratch/played" 2>&1 &
    pid=$!
    sleep "0.$(printf %03d $((RANDOM % 1000)))"
    kill -9 "$pid" 2>/dev/null || fail "the game ended by itself: $(tail -c 2000 "$scratch/played")"
    wait "$pid" 2>/dev/null || true
    pid=
    ownCopies "restore kill $kill"

    # A kill before the restore leaves it to this start, which then tells of it and ends with status 1.
    answer=$(printf 'wait 2\nvalue passLevel\n' |
        "$build/vork-drive" --save-dir "$saves" --seed "$kill" --now "$((now + day))" 2>"$scratch/complaints") ||
        ! grep -v -e ' is not sound: ' -e ' is missing; the copy takes its place' "$scratch/complaints" ||
        fail "the restart after restore kill $kill complained of more than the restore"
    loaded=$(grep -oE '"value":"[0-9]+"' <<<"$answer" | grep -oE '[0-9]+') || fail "no level in: $answer"
    [ "$loaded" -ge "$copied" ] || fail "restore kill $kill lost progress: the copy held level $copied, $loaded came back"
    ownCopies "the restart after restore kill $kill"
    grep -qxF "$damage" "$saves"/userinfo4_6.json.damaged-* || fail "restore kill $kill lost the damaged save"
    rm "$saves"/userinfo4_6.json.damaged-*
    restores=$kill
done
echo "$passed kills and $restores during restores; the last save had reached level $highest;" \
    "$copies copies were each found a file of their own"
