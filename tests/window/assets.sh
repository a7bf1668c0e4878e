#!/usr/bin/env bash
# A damaged asset stops the start with one line that names it, and the check alone names every damaged one; the intact
# assets pass. Each case spoils one file of a copy of the assets, which is mended after it.
source "$(dirname "$0")/common.sh"
cp "$build/vork" "$scratch/"
cp -r "$build/assets" "$scratch/"
assets=$scratch/assets
saves=$scratch/saves

# garble FILE: overwrites bytes in the middle of the file, keeping its size.
garble() {
    head -c 64 /dev/urandom | dd of="$1" bs=1 seek=$(($(stat -c %s "$1") / 2)) conv=notrunc status=none
}
replace() { head -c "$(stat -c %s "$1")" /dev/urandom >"$1.new" && mv "$1.new" "$1"; }
cut_short() { truncate -s "${2:-300}" "$1"; }
cut_half() { cut_short "$1" $(($(stat -c %s "$1") / 2)); }
remove() { rm "$1"; }

# start: the program as a player starts it; without a display it gets no further than its window.
start() {
    env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/vork" --save-dir "$saves" 2>&1
}

check_alone() {
    "$scratch/vork" --check-assets
}

starts_as_intact() {
    local said
    said=$(check_alone) || fail "the intact assets failed their check: $said"
    said=$(start) && fail "started without a display"
    [[ $said == *"no display"* ]] || fail "the intact assets stopped the start: $said"
}

starts_as_intact
while read -r spoil file problem; do
    "$spoil" "$assets/$file"
    said=$(start) && fail "started with $file spoilt by $spoil"
    [[ $said == *"asset $file $problem, in $assets "* && $said != *$'\n'* ]] ||
        fail "$spoil on $file gave: $said"
    listed=$(check_alone) && fail "the check passed $file spoilt by $spoil"
    grep -qxF "$file $problem" <<<"$listed" || fail "the check did not list $file: $listed"
    cp "$build/assets/$file" "$assets/$file"
done <<'CASES'
replace fonts/chn_words.txt has the wrong content
cut_short image/Plist_board-bars_0.png has the wrong size
garble image/Plist_board-effects_0.png has the wrong content
cut_half image/Plist.plist has the wrong size
garble sound/bg1.mp3 has the wrong content
garble ui/hall_menu/hall_menu_v2.json has the wrong content
garble image/map/pass_1.tmx has the wrong content
remove ui/window_icon.png is missing or cannot be read
CASES
starts_as_intact

# The first damaged file is named, and the others counted; the check alone lists them all.
garble "$assets/sound/bg1.mp3"
remove "$assets/fonts/LevelName.txt"
garble "$assets/image/map/pass_2.tmx"
said=$(start) && fail "started with three spoilt files"
[[ $said == *"asset fonts/LevelName.txt is missing or cannot be read, and 2 more are missing or damaged"* ]] ||
    fail "three spoilt files gave: $said"
[ "$(check_alone | grep -c ' has the wrong content$\| is missing or cannot be read$')" -eq 3 ] ||
    fail "the check did not list three files: $(check_alone)"
rm -rf "$assets" && cp -r "$build/assets" "$scratch/"

# Without its manifest, or with one that is not whole, nothing can be checked.
mv "$assets/manifest.txt" "$scratch/manifest.txt"
said=$(start) && fail "started without a manifest"
[[ $said == *"cannot be checked: there is no manifest.txt"* ]] || fail "a missing manifest gave: $said"
head -c 100 "$scratch/manifest.txt" >"$assets/manifest.txt"
said=$(start) && fail "started with a manifest cut short"
[[ $said == *"cannot be checked: line 3 of manifest.txt"* ]] || fail "a manifest cut short gave: $said"
head -n 5 "$scratch/manifest.txt" >"$assets/manifest.txt"
said=$(start) && fail "started with a manifest cut short between two lines"
[[ $said == *"cannot be checked: manifest.txt is not whole"* ]] || fail "a manifest cut between lines gave: $said"
