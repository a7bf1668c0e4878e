#!/usr/bin/env bash
# A real click reaches a button, through the letterbox of a window that has been made wide.
source "$(dirname "$0")/common.sh"

click_until_closed() {
    # At 1000 x 400 the game is half size and 380 from the left, so the button at (360, 480) is here.
    kill -0 "$pid" 2>/dev/null || return 0
    window=$(xdotool search --name Showcase | tail -n 1) &&
        xdotool windowsize "$window" 1000 400 mousemove --window "$window" 560 160 click 1 || true
    return 1
}

launch Showcase "$build/showcase-window"
eventually click_until_closed
finish
