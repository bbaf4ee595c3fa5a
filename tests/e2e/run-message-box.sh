#!/usr/bin/env bash
# "Please enter a number." on a virtual X server, bare or under a window
# manager, driven from outside with xdotool:
# - the box is centred on the calculator: the middles of their client areas
#   lie within a pixel of each other;
# - closed with Enter, or with a click on OK, and the pointer then moved off
#   the calculator, the box gives the keyboard back: what is typed next
#   replaces the text of a1, which the failed exchange gave the focus to with
#   its text selected.
# Usage: run-message-box.sh bare|openbox|xfwm4|kwin_x11|i3 RARUVID
# Exits 77 (skipped) only when the program or a tool is not there.
set -euo pipefail

wm=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/outcome.sh
. "$here/../lib/outcome.sh"
# shellcheck source=tests/lib/x11-session.sh
. "$here/../lib/x11-session.sh"
# shellcheck source=tests/lib/calculator-layout.sh
. "$here/../lib/calculator-layout.sh"
[ -x "$program" ] || skip "$program is not built"
require_commands Xvfb xdotool xclip xwininfo
[ "$wm" = bare ] || require_commands "$wm"
begin_session
work=$session_work

start_xvfb 5 || { echo "FAIL: Xvfb did not start"; exit 1; }
start_window_manager "$wm" || { echo "FAIL: $wm did not start"; exit 1; }
export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
start_calculator "$work/raruvid.log" "$program" || { echo "FAIL: no calculator window"; exit 1; }
read -r left top <<<"$(settled_origin "$window")"

# "left top width height" of a window's client area on the screen.
client_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# Whether the X server gives the keyboard to the calculator's window.
keyboard_on_calculator() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]
}

# Off the calculator, where no window of the program lies.
pointer_away() {
    xdotool mousemove 5 5
}

# a1's text, copied from inside the program with the keys alone.
a1_text() {
    printf 'nothing copied' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

# close_box HOW BOX: Enter, or a click on OK in the box's bottom-right corner.
close_box() {
    local box_left box_top box_width box_height
    if [ "$1" = enter ]; then
        xdotool key Return
    else
        read -r box_left box_top box_width box_height <<<"$(client_area "$2")"
        xdotool mousemove $((box_left + box_width - 52)) $((box_top + box_height - 24)) click 1
    fi
}

read -r x y <<<"$(control_centre a1)"
for how in enter click; do
    xdotool mousemove $((left + x)) $((top + y)) click 1 key ctrl+a type xyz
    pointer_away
    xdotool key Return
    box=$(find_window '^raruvid$') || { fail "$how: Enter with xyz in a1 brought up no box"; continue; }
    settled_origin "$box" >/dev/null || true
    read -r _ _ width height <<<"$(client_area "$window")"
    read -r box_left box_top box_width box_height <<<"$(client_area "$box")"
    # Twice the distance between the middles, in whole pixels.
    dx=$((2 * box_left + box_width - 2 * left - width))
    dy=$((2 * box_top + box_height - 2 * top - height))
    if [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; then
        echo "ok: the box is centred on the calculator ($box_width x $box_height at $box_left,$box_top)"
    else
        fail "the box's middle lies $((dx / 2)),$((dy / 2)) from the calculator's"
    fi
    close_box "$how" "$box"
    box_is_gone() {
        ! xwininfo -id "$box" 2>/dev/null | grep -q IsViewable
    }
    wait_for box_is_gone || fail "$how did not close the box"
    pointer_away
    # A window manager hands the keyboard over a moment after the box went.
    wait_for keyboard_on_calculator || true
    xdotool type --delay 20 5
    shown=$(a1_text)
    if [ "$shown" = 5 ]; then
        echo "ok: closed with $how, the box gave the keyboard back to a1"
    else
        fail "closed with $how, the box left the keyboard elsewhere: a1 holds '$shown' after typing 5"
    fi
done

xdotool key Escape
program_ended() {
    ! kill -0 "$app_pid" 2>/dev/null
}
if wait_for program_ended; then
    status=0
    wait "$app_pid" || status=$?
    if [ "$status" -eq 0 ]; then
        echo "ok: Escape ended the program"
    else
        fail "the program ended with status $status"
    fi
else
    fail "Escape did not end the program"
fi

exit $((failures > 0))
