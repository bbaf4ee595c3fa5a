#!/usr/bin/env bash
# Hover in a calculator window that does not have the keyboard, the program a
# native Wayland client of a compositor nested in a virtual X server and
# driven with a real pointer; the faces are read from screenshots of the X
# server. Two calculators run side by side, and the second one is active:
# a walk over the first one's keys, one move from key to key, lights each key
# as the pointer enters it and puts the key left back to normal, as in the
# active window. (That a window blocked by its message box shows no hover is
# checked on X, where the box's place is known.)
# Usage: run-inactive-hover.sh nested|mutter|kwin|sway RARUVID
# Exits 77 (skipped) when the program is not built or the compositor cannot run here.
set -euo pipefail

mode=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
case "$mode" in
    nested) compositor_tool=weston ;;
    mutter) compositor_tool=mutter ;;
    kwin) compositor_tool=kwin_wayland ;;
    sway) compositor_tool=sway ;;
    *) echo "usage: run-inactive-hover.sh nested|mutter|kwin|sway RARUVID" >&2; exit 2 ;;
esac

# shellcheck source=tests/lib/outcome.sh
. "$here/../lib/outcome.sh"
# shellcheck source=tests/lib/x11-session.sh
. "$here/../lib/x11-session.sh"
# shellcheck source=tests/lib/wayland-session.sh
. "$here/../lib/wayland-session.sh"
# shellcheck source=tests/lib/calculator-layout.sh
. "$here/../lib/calculator-layout.sh"
# shellcheck source=tests/lib/skin-faces.sh
. "$here/../lib/skin-faces.sh"
skin_bitmaps=$here/../../res/bitmaps
[ -x "$program" ] || skip "$program is not built"
require_commands "$compositor_tool" dbus-daemon Xvfb xdotool import convert

begin_session
work=$session_work
start_compositor "$mode"
export LSAN_OPTIONS="suppressions=$here/../e2e/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The width of the compositor's output (see start_compositor).
case "$mode" in
    nested | kwin) output_width=1000 ;;
    mutter) output_width=800 ;;
    sway) output_width=1024 ;;
esac

# start_on LOG: starts a calculator, its WAYLAND_DEBUG log in LOG, and waits
# for its window.
start_on() {
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$wayland_display WAYLAND_DEBUG=1 "$program" >"$1" 2>&1 &
    track $!
    pids+=($!)
    wait_for grep -q 'get_xdg_surface' "$1" || { tail -n 20 "$1"; echo "FAIL: no window"; exit 1; }
    sleep 1
}

# Drags a window by its caption so that its top-left corner lands at X Y.
drag_window() {
    local from_left=$1 from_top=$2 to_left=$3 to_top=$4 step
    pointer mousemove $((from_left + 100)) $((from_top + 10)) mousedown 1
    for step in 1 2 3 4 5; do
        pointer mousemove $((from_left + 100 + step * (to_left - from_left) / 5)) \
            $((from_top + 10 + step * (to_top - from_top) / 5))
        sleep 0.05
    done
    pointer mouseup 1
    sleep 0.3
}

pids=()
start_on "$work/first.log"
first_surface=$(window_surface "$work/first.log")
start_on "$work/second.log"
second_surface=$(window_surface "$work/second.log")

# The second window, on top, to the right edge; the first one to the left edge;
# then a click on the second one's caption makes it the active one.
# place_of WHICH LOG SURFACE: sets at_left and at_top to the window's top-left
# corner, or ends the test.
place_of() {
    local origin
    origin=$(locate_window "$2" "$3") || { echo "FAIL: the pointer never entered the $1 window"; exit 1; }
    read -r at_left at_top <<<"$origin"
}
# move_window WHICH LOG SURFACE LEFT TOP: drags the window until its corner is
# within a pixel of LEFT,TOP, at most three times, and leaves its place in
# at_left and at_top. A loaded machine may lose a drag, and both windows open
# in the same place: the first one is found only once the second has moved.
move_window() {
    local _
    for _ in 1 2 3; do
        place_of "$1" "$2" "$3"
        [ $(((at_left - $4) ** 2 + (at_top - $5) ** 2)) -gt 2 ] || return 0
        drag_window "$at_left" "$at_top" "$4" "$5"
    done
    place_of "$1" "$2" "$3"
}
move_window second "$work/second.log" "$second_surface" $((output_width - 354)) 40
move_window first "$work/first.log" "$first_surface" 10 40
left=$at_left top=$at_top
place_of second "$work/second.log" "$second_surface"
second_left=$at_left second_top=$at_top
if [ $((left + 344)) -gt "$second_left" ]; then
    fail "the windows overlap: the first at $left,$top, the second at $second_left,$second_top"
fi
pointer mousemove $((second_left + 200)) $((second_top + 10)) click 1
sleep 0.3
# The keyboard focus of each window, from its last wl_keyboard enter or leave.
has_keyboard() {
    grep -E 'wl_keyboard[@#][0-9]+\.(enter|leave)\(' "$1" | tail -n 1 | grep -q '\.enter('
}
has_keyboard "$work/second.log" || fail "the second calculator is not active"
has_keyboard "$work/first.log" && fail "the first calculator is active"

move_to() {
    pointer mousemove $((left + $1)) $((top + $2))
}

move_onto() {
    local x y
    read -r x y <<<"$(control_centre "$1")"
    move_to "$x" "$y"
}

expect_face() {
    local wanted=$1 name=$2 what=$3 shown control_left control_top
    read -r control_left control_top _ <<<"$(control_rect "$name")"
    if shown=$(DISPLAY=$display_of_x wait_for_face "$wanted" key $((left + control_left)) $((top + control_top))); then
        echo "ok: $what: \"$name\" shows $wanted"
    else
        fail "$what: \"$name\" shows $shown, expected $wanted"
    fi
}

# One move from each key onto the next: 8, 9, down to 6, back over 5 to 4,
# down to 1, over 2 to 3.
walk=(8 9 6 5 4 1 2 3)
move_onto 7
sleep 0.1
read -r x y <<<"$(control_centre 7)"
move_to $((x + 1)) "$y"
expect_face hover 7 "the pointer rests on the inactive window's key"
previous=7
for key in "${walk[@]}"; do
    move_onto "$key"
    expect_face hover "$key" "one move from \"$previous\""
    expect_face normal "$previous" "one move onto \"$key\""
    previous=$key
done
has_keyboard "$work/first.log" && fail "the walk made the first calculator active"

# WAYLAND_DEBUG's lines start with a time stamp in brackets; any other line
# is the program's own.
printed=$(grep -hv '^\[' "$work/first.log" "$work/second.log" || true)
[ -z "$printed" ] || fail "the calculators printed: $printed"
for pid in "${pids[@]}"; do
    stop_process "$pid"
done
exit $((failures > 0))
