#!/usr/bin/env bash
# Checks who may include what under src/, and prints each include that breaks a rule:
# - the engine includes nothing of the game, and the shell no screen, shop, lottery or level;
# - the board reaches the level run only through its interface, so it includes nothing of level/;
# - only the engine's drawing, sound and files and the desktop platform include SDL, and only the JNI platform jni.h;
# - the drawing points one way: the frame's drawing (engine/render/frame/) reads the scene, and nodes include only
#   pictures, text and the drawing's shared words (engine/render/ itself), which know no node; the shared words
#   include none of the drawing's folders, and pictures and text nothing of the frame's drawing;
# - the software path's pixel laying (engine/render/frame/laying/) reaches, through everything it includes, no SDL
#   and nothing of the engine but engine/base and the drawing's shared words;
# - the rules folders reach, through everything they include, no part of the engine beyond engine/base: no node.
set -euo pipefail
cd "$(dirname "$0")/../src"
mapfile -t sources < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
broken=0

# broke FILE WHAT WHY: reports one break of the rules.
broke() {
    echo "src/$1: $2: $3" >&2
    broken=1
}

# forbid WHO EXCEPT HEADER WHY: no source whose path matches WHO but not EXCEPT includes a header that matches HEADER.
# Each is an extended regular expression; HEADER is matched against what follows `#include` with its quote or bracket.
forbid() {
    local who=$1 except=$2 header=$3 why=$4 file line
    while IFS=: read -r file line; do
        if [[ $file =~ $who && ! $file =~ $except ]]; then broke "$file:${line%%:*}" "${line#*:}" "$why"; fi
    done < <(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*($header)" "${sources[@]}" || true)
}

# included FILE: the project's headers that FILE includes, as paths under src/.
included() {
    sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$1" | while IFS= read -r header; do
        [ ! -f "$header" ] || echo "$header"
    done
}

# reach FILE BARRED EXCEPT WHY: nothing that FILE includes, directly or through other headers, matches BARRED but
# not EXCEPT.
reach() {
    local file=$1 barred=$2 except=$3 why=$4 header next
    local -A via=([$file]=$file)
    local queue=("$file")
    while [ ${#queue[@]} -gt 0 ]; do
        header=${queue[0]}
        queue=("${queue[@]:1}")
        if [[ $header =~ $barred && ! $header =~ $except ]]; then
            broke "$file" "reaches ${via[$header]}" "$why"
            continue
        fi
        for next in $(included "$header"); do
            [ -z "${via[$next]+known}" ] || continue
            via[$next]="${via[$header]} > $next"
            queue+=("$next")
        done
    done
}

game=$(find . -mindepth 1 -maxdepth 1 -type d ! -name engine -printf '%f|')
forbid '^engine/' '^$' "\"(${game%|})/" "the engine knows nothing of the game"
forbid '^shell/' '^$' '"(app|screens|shop|lottery|level)/' "the shell includes no screen; app/ fills its tables"
forbid '^board/' '^$' '"level/' "the board knows the level only through board/LevelRun.h"
forbid '' '^(engine/(render|audio|files)|platform/desktop)/' '[<"](SDL2/)?SDL' \
    "only the engine's drawing, sound and files and the desktop platform include SDL"
forbid '' '^platform/jni/' '[<"]jni(_md)?\.h' "only the JNI platform includes jni.h"
nodes='"engine/(scene|ui|anim|action)/'
forbid '^engine/render/[^/]+$' '^$' "$nodes|\"engine/render/[^\"]+/" \
    "the drawing's shared words know no node and include none of the drawing's folders"
forbid '^engine/render/(pictures|text)/' '^$' "$nodes|\"engine/render/frame/" \
    "pictures and text know no node and include nothing of the frame's drawing"
forbid '^engine/(scene|ui|anim|action)/' '^$' '"engine/render/frame/' \
    "nodes draw on a Canvas and include nothing of how a frame reaches the window"
forbid '^engine/render/frame/laying/' '^$' '[<"](SDL2/)?SDL' "the pixel laying includes no SDL"
for file in "${sources[@]}"; do
    [[ ! $file =~ ^engine/render/frame/laying/ ]] ||
        reach "$file" '^engine/' '^engine/(base/|render/[^/]+$|render/frame/laying/)' \
            "the pixel laying reaches nothing of the engine but engine/base and the drawing's shared words"
    [[ ! $file =~ /rules/ ]] || reach "$file" '^(engine|screens)/' '^engine/base/' \
        "rules hold no nodes: they include nothing of the engine beyond engine/base"
done

[ $broken -eq 0 ] && echo "Includes: every rule holds over ${#sources[@]} files"
exit $broken
