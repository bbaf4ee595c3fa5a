#!/usr/bin/env bash
# The real program as a native Wayland client, in one of three setups:
#   headless  Weston's headless backend, which has no input devices: the keys are
#             pressed through the accessibility bus.
#   nested    Weston's X11 backend inside a virtual X server: xdotool's pointer
#             reaches the program as Wayland pointer events, so real clicks press
#             the keys and a caption drag is carried out by the compositor.
#   mutter    Mutter as a nested Wayland compositor inside a virtual X server,
#             driven with the pointer like the nested Weston.
# All press "1" "+" "1" "=" (with a pointer "1" "1" "+" "1" "="), read the result
# field, and close the program.
# With a pointer, what the user sees of the skinned buttons is also checked on
# screenshots of the X server. Wayland gives ordinary windows no pointer grab,
# yet a key or Close left out of the window, also through the top-right
# corner, shows its normal face; a click ends on the hover face; one move from
# key to key lights the key landed on; and hovering and pressing print nothing
# on stderr. The message box is a window tied to the calculator's, with a
# title bar and a close box of its own.
# Usage: run-wayland.sh headless|nested|mutter RARUVID
# Exits 77 (skipped) when the program is not built or the compositor cannot run here.
set -euo pipefail

mode=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
case "$mode" in
    headless) needed=(weston dbus-daemon dbus-send) ;;
    nested) needed=(weston dbus-daemon dbus-send Xvfb xdotool import convert) ;;
    mutter) needed=(mutter dbus-daemon dbus-send Xvfb xdotool import convert) ;;
    *) echo "usage: run-wayland.sh headless|nested|mutter RARUVID" >&2; exit 2 ;;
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
require_commands "${needed[@]}"
require_pyatspi

begin_session
work=$session_work
start_compositor "$mode"

# The accessibility bus is up before the program looks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

# WAYLAND_DEBUG logs every request and event on the program's connection, each
# line starting with a time stamp in brackets; anything else in the log is the
# program's own output.
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-raruvid WAYLAND_DEBUG=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" >"$work/raruvid.log" 2>&1 &
app_pid=$!
track "$app_pid"

calculator() {
    timeout 20 /usr/bin/python3 "$here/calculator-atspi.py" "$@"
}

expect_result() {
    local expected=$1 what=$2 shown=
    for _ in $(seq 25); do
        shown=$(calculator result) || break
        [ "$shown" = "$expected" ] && { echo "ok: $what shows $expected"; return; }
        sleep 0.2
    done
    fail "$what shows '$shown', expected '$expected'"
}

calculator result >/dev/null || { tail -n 40 "$work/raruvid.log"; echo "FAIL: the program did not come up"; exit 1; }
if grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("org.raruvid.Raruvid")' "$work/raruvid.log"; then
    echo "ok: a native xdg-shell window named after the desktop entry"
else
    fail "no xdg-shell window with the app id org.raruvid.Raruvid"
fi

# Window coordinates to the screen's.
move_to() {
    pointer mousemove $((left + $1)) $((top + $2))
}

click_key() {
    local x y
    read -r x y <<<"$(control_centre "$1")"
    move_to "$x" "$y"
    pointer click 1
    sleep 0.1
}

# Rests the pointer on a control: the first move over it may only end another
# key's hover, the second lights this one. Moves that queue up may be merged,
# so the second waits until the first has been handled.
rest_on() {
    local x y
    read -r x y <<<"$(control_centre "$1")"
    move_to "$x" "$y"
    sleep 0.1
    move_to $((x + 1)) "$y"
}

# Out of the window beside it, on whichever side the output has room.
leave_window_sideways() {
    if [ "$left" -ge 40 ]; then
        pointer mousemove $((left - 20)) $((top + 100))
    else
        pointer mousemove $((left + 364)) $((top + 100))
    fi
}

expect_face() {
    local wanted=$1 name=$2 what=$3 shown kind=key control_left control_top
    [ "$name" = close ] && kind=close
    read -r control_left control_top _ <<<"$(control_rect "$name")"
    if shown=$(DISPLAY=$display_of_x wait_for_face "$wanted" "$kind" $((left + control_left)) $((top + control_top))); then
        echo "ok: $what: \"$name\" shows $wanted"
    else
        fail "$what: \"$name\" shows $shown, expected $wanted"
    fi
}

# The program's own lines in its log from line $1 on.
program_output_since() {
    tail -n +"$1" "$work/raruvid.log" | grep -v '^\[' || true
}

if [ "$mode" = headless ]; then
    calculator press 1 plus 1 equals || fail "could not press the keys"
    expect_result 2 '"1" "+" "1" "=" pressed through the accessibility bus'
else
    surface=$(window_surface "$work/raruvid.log")
    origin=$(locate_window "$work/raruvid.log" "$surface") || { echo "FAIL: the pointer never entered the window"; exit 1; }
    read -r left top <<<"$origin"
    echo "ok: the window lies at $left,$top on the output"
    first_pointer_line=$(($(wc -l <"$work/raruvid.log") + 1))
    # "1" twice without a move between: Qt delivers the second press itself.
    for key in 1 1 plus 1 equals; do
        click_key "$key"
    done
    expect_result 12 '"1" "1" "+" "1" "=" clicked with the pointer'

    # Out of the window beside it, on the output.
    rest_on 7
    expect_face hover 7 "the pointer on the key"
    leave_window_sideways
    expect_face normal 7 "the pointer jumped out of the window"

    # Up and out through the window's top-right corner: past the right edge
    # whatever room the output leaves above the window.
    rest_on close
    expect_face hover close "the pointer on Close"
    read -r x y <<<"$(control_centre close)"
    move_to $((x + 8)) $((y - 6))
    pointer mousemove $((left + 354)) $((top > 10 ? top - 10 : 0))
    expect_face normal close "the pointer left through the top-right corner"

    rest_on 8
    pointer click 1
    expect_face hover 8 "a click with the pointer held still"
    # One move from key to key: the capture changes hands and the key landed on
    # shows hover without another move.
    read -r x y <<<"$(control_centre 7)"
    move_to "$x" "$y"
    expect_face normal 8 "one move onto the neighbour"
    expect_face hover 7 "one move onto the key"
    # Out of the window, then straight back onto the key in one move.
    leave_window_sideways
    expect_face normal 7 "the pointer out of the window again"
    move_to "$x" "$y"
    expect_face hover 7 "straight back onto the key"

    printed=$(program_output_since "$first_pointer_line")
    if [ -z "$printed" ]; then
        echo "ok: hovering and pressing printed nothing"
    else
        fail "hovering and pressing printed: $(echo "$printed" | sort | uniq -c)"
    fi

    # Towards the middle of the output, so the window stays on it.
    dx=150 dy=120
    [ "$left" -lt 328 ] || dx=-150
    [ "$top" -lt 198 ] || dy=-120
    pointer mousemove $((left + 100)) $((top + 10)) mousedown 1
    for step in 1 2 3 4 5; do
        pointer mousemove $((left + 100 + step * dx / 5)) $((top + 10 + step * dy / 5))
        sleep 0.05
    done
    pointer mouseup 1
    sleep 0.3
    if grep -q 'xdg_toplevel[@#][0-9]*\.move(' "$work/raruvid.log"; then
        echo "ok: the caption drag asked the compositor to move the window"
    else
        fail "the caption drag did not ask the compositor to move the window"
    fi
    origin=$(locate_window "$work/raruvid.log" "$surface") || { echo "FAIL: the window is gone after the drag"; exit 1; }
    read -r moved_left moved_top <<<"$origin"
    if [ "$moved_left" -eq $((left + dx)) ] && [ "$moved_top" -eq $((top + dy)) ]; then
        echo "ok: the caption drag moved the window by $dx,$dy"
    else
        fail "the caption drag moved the window from $left,$top to $moved_left,$moved_top, expected $((left + dx)),$((top + dy))"
    fi

    # "Please enter a number." comes as a window tied to the calculator's (its
    # transient parent, which compositors keep it above), and Escape closes it.
    left=$moved_left top=$moved_top
    read -r x y <<<"$(control_centre a1)"
    move_to "$x" "$y"
    pointer click 1 key ctrl+a type xyz
    box_line=$(($(wc -l <"$work/raruvid.log") + 1))
    pointer key Return
    calculator_toplevel=$(sed -n 's/.*\(xdg_toplevel[@#][0-9]*\)\.set_app_id(.*/\1/p' "$work/raruvid.log" | head -n 1)
    box_parent() {
        tail -n +"$box_line" "$work/raruvid.log" | grep -q "xdg_toplevel[@#][0-9]*\.set_parent($calculator_toplevel)"
    }
    if wait_for box_parent; then
        echo "ok: the message box is a window tied to the calculator's"
    else
        fail "no message box tied to the calculator's window after Enter with xyz in a1"
    fi
    # A title bar with a close box, the box's own: the toolkit's frame would
    # bring minimise and maximise buttons, and where it draws none (software
    # rendering) the box would have no bar at all.
    # The bar may reach the bus a little after the box.
    box_has_close_box() {
        for _ in $(seq 10); do
            box_buttons=$(calculator box-buttons | tr '\n' ' ')
            [[ " $box_buttons" == *" Close "* ]] && return 0
            sleep 0.3
        done
        return 1
    }
    if box_has_close_box; then
        echo "ok: the message box has a title bar with a close box"
    else
        fail "the message box has no close box of its own; its buttons: $box_buttons"
    fi
    box_toplevel=$(tail -n +"$box_line" "$work/raruvid.log" |
        sed -n 's/.*\(xdg_toplevel[@#][0-9]*\)\.set_parent(.*/\1/p' | head -n 1)
    sleep 0.3
    pointer key Escape
    box_closed() {
        tail -n +"$box_line" "$work/raruvid.log" | grep -q "${box_toplevel:-none}\.destroy()"
    }
    if wait_for box_closed && kill -0 "$app_pid" 2>/dev/null; then
        echo "ok: Escape closed the message box and the calculator runs on"
    else
        fail "Escape did not close the message box, or ended the calculator"
    fi
fi

calculator press close || fail "could not press close"
program_ended() {
    ! kill -0 "$app_pid" 2>/dev/null
}
if wait_for program_ended; then
    echo "ok: Close ended the program"
else
    fail "Close did not end the program"
fi

[ "$failures" -eq 0 ] || tail -n 20 "$work/raruvid.log"
exit $((failures > 0))
