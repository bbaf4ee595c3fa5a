#!/usr/bin/env bash
# The skinned buttons under a real pointer on a virtual X server, bare or under
# a window manager. What the user sees is read from screenshots of the server:
# - a click with the pointer held still ends the pressed face: the release
#   gives the capture back, and the key under the pointer, told at once,
#   shows hover without another move;
# - leaving a key or Close in any direction, also out of the window, shows
#   its normal face, and a key reached in that one move shows hover;
# - "Please enter a number." opening while the pointer rests on a key ends the
#   hover, and a click on the box's OK closes it: the key's capture does not
#   keep the mouse from the box. The same click with the pointer on the
#   background shows that the click lands on OK.
# Usage: run-pointer.sh bare|openbox|xfwm4 RARUVID
# Exits 77 (skipped) only when the program has not been built.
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
begin_session
work=$session_work

start_xvfb 5 || { echo "FAIL: Xvfb did not start"; exit 1; }

case "$wm" in
    bare | openbox | xfwm4) ;;
    *) echo "usage: run-pointer.sh bare|openbox|xfwm4 RARUVID" >&2; exit 2 ;;
esac
start_window_manager "$wm" || { echo "FAIL: $wm did not start"; exit 1; }
[ "$wm" = bare ] || echo "ok: $wm manages the windows"

xdotool mousemove 0 0
export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
start_calculator "$work/raruvid.log" "$program" || { echo "FAIL: no calculator window"; exit 1; }
sleep 0.5
read -r origin_x origin_y <<<"$(window_origin "$window")"
echo "ok: the window's client area lies at $origin_x,$origin_y"

# Window coordinates to the screen's.
move_to() {
    xdotool mousemove $((origin_x + $1)) $((origin_y + $2))
}

# The face the named control shows on the screen now.
face_of() {
    local kind=key left top
    [ "$1" = close ] && kind=close
    read -r left top _ <<<"$(control_rect "$1")"
    face_shown "$kind" $((origin_x + left)) $((origin_y + top))
}

expect_face() {
    local wanted=$1 name=$2 what=$3 shown kind=key left top
    [ "$name" = close ] && kind=close
    read -r left top _ <<<"$(control_rect "$name")"
    if shown=$(wait_for_face "$wanted" "$kind" $((origin_x + left)) $((origin_y + top))); then
        echo "ok: $what: \"$name\" shows $wanted"
    else
        fail "$what: \"$name\" shows $shown, expected $wanted"
    fi
}

# Rests the pointer on a control: the first move over it may only end another
# key's hover, the second lights this one. Qt merges moves that queue up, so
# the second waits until the first has been handled.
rest_on() {
    local x y
    read -r x y <<<"$(control_centre "$1")"
    move_to "$x" "$y"
    sleep 0.1
    move_to $((x + 1)) "$y"
}

# A click with the pointer held still: pressed while the button is down, hover
# after the release with no move.
rest_on 8
expect_face hover 8 "the pointer on the key"
xdotool mousedown 1
expect_face pressed 8 "the button held down"
xdotool mouseup 1
expect_face hover 8 "the release with the pointer held still"

# Leaving in every direction, onto a neighbour or out of the window, in one
# jump: control, the jump from its centre, and the key it lands on (- for none).
leaving=(
    "5 0 -29 8 up onto 8"
    "5 0 29 2 down onto 2"
    "5 -39 0 4 left onto 4"
    "5 39 0 6 right onto 6"
    "sinh -40 0 - left out of the window"
    "equals 40 0 - right out of the window"
    "close 0 -20 - up out of the window"
    "close 20 0 - right out of the window"
    "close 20 -20 - through the top-right corner"
    "close -40 0 - left over the caption"
    "close 0 30 - down over the result field"
)
for row in "${leaving[@]}"; do
    read -r name dx dy landing how <<<"$row"
    rest_on "$name"
    expect_face hover "$name" "before leaving $how"
    read -r x y <<<"$(control_centre "$name")"
    move_to $((x + dx)) $((y + dy))
    expect_face normal "$name" "left $how"
    [ "$landing" = - ] || expect_face hover "$landing" "one move $how"
done

# Out of the window after a click and straight back onto the same key.
rest_on 8
xdotool click 1
read -r x y <<<"$(control_centre 8)"
move_to $((x + 2)) -30
sleep 0.1
move_to "$x" "$y"
expect_face hover 8 "out after a click and straight back onto the key"

# Clicks at the box's OK: the button sits in the box's bottom-right corner.
# Prints whether the box closed; a box still open is dismissed with the
# keyboard, which the trapped mouse left working.
click_ok() {
    local box box_x box_y box_width box_height
    box=$(find_window '^raruvid$') || { echo "no box"; return; }
    read -r box_x box_y <<<"$(settled_origin "$box")"
    read -r box_width box_height <<<"$(xwininfo -id "$box" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')"
    xdotool mousemove $((box_x + box_width - 52)) $((box_y + box_height - 24)) click 1
    box_is_gone() {
        ! xwininfo -id "$box" 2>/dev/null | grep -q IsViewable
    }
    if wait_for box_is_gone; then
        echo "closed"
    else
        echo "open"
        xdotool windowfocus --sync "$box" key Return
        wait_for box_is_gone || true
    fi
}

# a1 holds xyz, so Enter brings up "Please enter a number." and gives a1 the
# focus with its text selected again: each Enter below brings up the box.
read -r x y <<<"$(control_centre a1)"
move_to "$x" "$y"
xdotool click 1 key ctrl+a type xyz
move_to 150 10
move_to 151 10
xdotool key Return
outcome=$(click_ok)
if [ "$outcome" = closed ]; then
    echo "ok: with the pointer on the background a click on OK closes the box"
else
    fail "with the pointer on the background the click on OK left the box $outcome"
fi

rest_on sinh
expect_face hover sinh "the pointer resting on the key"
xdotool key Return
find_window '^raruvid$' >/dev/null || fail "Enter with xyz in a1 brought up no box"
expect_face normal sinh "the box has opened"
outcome=$(click_ok)
if [ "$outcome" = closed ]; then
    echo "ok: with the pointer on a key a click on OK closes the box"
else
    fail "with the pointer on a key the click on OK left the box $outcome"
fi
rest_on sinh
expect_face hover sinh "the box has closed and the pointer moved onto the key"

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
        cat "$work/raruvid.log"
    fi
else
    fail "Escape did not end the program"
fi

exit $((failures > 0))
