#!/usr/bin/env bash
# Hover in a calculator window that does not have the keyboard, on a virtual
# X server under a window manager, read from screenshots of the server. Two
# calculators run side by side and the second one is active:
# - a walk over the first one's keys, one move from key to key, lights each
#   key as the pointer enters it and puts the key left back to normal, as in
#   the active window;
# - while "Please enter a number." blocks the first one, its keys show no
#   hover.
# Usage: run-inactive-hover.sh openbox|xfwm4 RARUVID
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
# shellcheck source=tests/lib/skin-faces.sh
. "$here/../lib/skin-faces.sh"
skin_bitmaps=$here/../../res/bitmaps
[ -x "$program" ] || skip "$program is not built"
require_commands Xvfb xdotool xwininfo import convert "$wm"
begin_session
work=$session_work

start_xvfb 5 || { echo "FAIL: Xvfb did not start"; exit 1; }
start_window_manager "$wm" || { echo "FAIL: $wm did not start"; exit 1; }
export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
xdotool mousemove 0 0

# The first calculator to the left, the second, started last and so active, to
# the right.
start_calculator "$work/first.log" "$program" || { echo "FAIL: no first calculator"; exit 1; }
first=$window
first_pid=$app_pid
xdotool windowmove --sync "$first" 10 100
start_calculator "$work/second.log" "$program" || { echo "FAIL: no second calculator"; exit 1; }
second=$window
second_pid=$app_pid
xdotool windowmove --sync "$second" 600 100
xdotool windowactivate --sync "$second"
read -r left top <<<"$(settled_origin "$first")"

expect_face() {
    local wanted=$1 name=$2 what=$3 shown control_left control_top
    read -r control_left control_top _ <<<"$(control_rect "$name")"
    if shown=$(wait_for_face "$wanted" key $((left + control_left)) $((top + control_top))); then
        echo "ok: $what: \"$name\" shows $wanted"
    else
        fail "$what: \"$name\" shows $shown, expected $wanted"
    fi
}

move_onto() {
    local x y
    read -r x y <<<"$(control_centre "$1")"
    xdotool mousemove $((left + x)) $((top + y))
}

second_is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$second" ]
}
second_is_active || fail "the second calculator is not the active window"

# One move from each key onto the next: 8, 9, down to 6, back over 5 to 4,
# down to 1, over 2 to 3.
walk=(8 9 6 5 4 1 2 3)
move_onto 7
sleep 0.1
move_onto 7
expect_face hover 7 "the pointer rests on the inactive window's key"
previous=7
for key in "${walk[@]}"; do
    move_onto "$key"
    expect_face hover "$key" "one move from \"$previous\""
    expect_face normal "$previous" "one move onto \"$key\""
    previous=$key
done
second_is_active || fail "the walk made the first calculator active"

# The first calculator blocked by its box, the second active again.
read -r x y <<<"$(control_centre a1)"
xdotool mousemove $((left + x)) $((top + y)) click 1 key ctrl+a type xyz
xdotool key Return
box=$(find_window '^raruvid$' "$first_pid") || { echo "FAIL: no box over the first calculator"; exit 1; }
xdotool windowactivate --sync "$second"
move_onto 7
sleep 0.1
move_onto 8
sleep 0.1
move_onto 9
expect_face normal 8 "the inactive window under its box, the pointer passed over"
expect_face normal 9 "the inactive window under its box, the pointer on"
xdotool windowactivate --sync "$box" key Escape

for pid in "$first_pid" "$second_pid"; do
    stop_process "$pid"
done
exit $((failures > 0))
