#!/usr/bin/env bash
# Every way of closing the calculator ends the process promptly with status 0
# when it runs as a native Wayland client: nested in a virtual X server under
# Weston or Mutter, the program is started again and again in one compositor
# session and closed each time with Escape, Enter, a click on OK or a click on
# Close, each of them ROUNDS times. The keys are held a moment, as a hand
# holds them, so the window goes while its key is still down. Every start
# must end within two seconds of the close with status 0.
# Usage: run-closes.sh nested|mutter RARUVID [ROUNDS]
# Exits 77 (skipped) when the program is not built or the compositor cannot run here.
set -euo pipefail

mode=$1
program=$2
rounds=${3:-20}
here=$(cd "$(dirname "$0")" && pwd)
case "$mode" in
    nested) needed=(weston dbus-daemon Xvfb xdotool) ;;
    mutter) needed=(mutter dbus-daemon Xvfb xdotool) ;;
    *) echo "usage: run-closes.sh nested|mutter RARUVID [ROUNDS]" >&2; exit 2 ;;
esac

# shellcheck source=tests/lib/outcome.sh
. "$here/../lib/outcome.sh"
# shellcheck source=tests/lib/x11-session.sh
. "$here/../lib/x11-session.sh"
# shellcheck source=tests/lib/wayland-session.sh
. "$here/../lib/wayland-session.sh"
# shellcheck source=tests/lib/calculator-layout.sh
. "$here/../lib/calculator-layout.sh"
[ -x "$program" ] || skip "$program is not built"
require_commands "${needed[@]}"

begin_session
work=$session_work
start_compositor "$mode"
# The sanitizer build checks for leaks at exit: those of the system libraries
# are not the program's.
export LSAN_OPTIONS="suppressions=$here/../e2e/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Mesa's EGL unloads its software driver as the program exits, before that
# check, which then finds the driver's own memory with no library to name
# (Debian 12, Mesa 22.3: 128 bytes from realloc in "<unknown module>"). Loaded
# from the start, the driver stays to the end and its memory is its own.
mesa_driver=$(find /usr/lib/*/dri -name swrast_dri.so 2>/dev/null | head -n 1)
log=$work/raruvid.log

# Starts the program and waits until its window has the keyboard focus.
# WAYLAND_DEBUG logs the program's connection, where the focus shows.
start_program() {
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-raruvid WAYLAND_DEBUG=1 LD_PRELOAD=$mesa_driver "$program" >"$log" 2>&1 &
    app_pid=$!
    # The log may not be there yet: -s keeps grep quiet about that.
    has_focus() {
        grep -qs 'wl_keyboard[@#][0-9]*\.enter(' "$log"
    }
    wait_for has_focus
}

# Clicks the named control of the window, found with the pointer.
click_control() {
    local surface origin left top x y
    surface=$(window_surface "$log")
    origin=$(locate_window "$log" "$surface") || return 1
    read -r left top <<<"$origin"
    read -r x y <<<"$(control_centre "$1")"
    pointer mousemove $((left + x)) $((top + y))
    sleep 0.1
    pointer click 1
}

# close_with HOW: closes the window as HOW says.
close_with() {
    case "$1" in
        Escape | Return)
            # The focus is announced before the window is drawn: a moment for that.
            sleep 0.2
            pointer keydown "$1"
            sleep 0.2
            pointer keyup "$1"
            ;;
        ok | close) click_control "$1" ;;
    esac
}

# ended_within TENTHS: waits that many tenths of a second for the program's
# end; sets outcome to "status N".
ended_within() {
    local status _
    for _ in $(seq "$1"); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            status=0
            wait "$app_pid" || status=$?
            outcome="status $status"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# A click or key press the compositor never passed on (no button event, or
# only the key's release, in the program's connection) is the compositor's
# loss under load, not a close: click or press again.
press_never_arrived() {
    case "$1" in
        ok | close) ! grep -q 'wl_pointer[@#][0-9]*\.button(' "$log" ;;
        *) ! grep -q 'wl_keyboard[@#][0-9]*\.key([0-9]*, [0-9]*, [0-9]*, 1)' "$log" ;;
    esac
}

# A window the pointer never found, in a program that still answers its
# keyboard: Escape ends it with status 0 (within ten seconds, as a loaded
# machine may be that late: no test of time). The miss then lay on the
# pointer's way to the window (once in a CI run): not a close, so the round is
# tried again, twice at most. A program that does not answer fails the round.
answers_its_keyboard() {
    kill -0 "$app_pid" 2>/dev/null && close_with Escape && ended_within 100 && [ "$outcome" = "status 0" ]
}

# Sets outcome to how the program ended: "status N", or that it still runs
# two seconds after the close, or what kept the close from happening. A
# program that did not end is stopped.
close_once() {
    local how=$1
    outcome="no window"
    if start_program; then
        outcome="the pointer never entered the window"
        if close_with "$how"; then
            ended_within 20 && return
            if press_never_arrived "$how" && close_with "$how"; then
                ended_within 20 && return
            fi
            outcome="the window did not close"
            if grep -q 'xdg_toplevel[@#][0-9]*\.destroy()' "$log"; then
                outcome="still running 2 s after its window closed"
            fi
        elif answers_its_keyboard; then
            outcome="the pointer never entered the window; Escape then ended the program with status 0"
            return
        fi
    fi
    kill -0 "$app_pid" 2>/dev/null || outcome="$outcome (the program had ended)"
    kill -9 "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
}

# What the program said, and the last of what its connection brought.
show_log() {
    grep -v "^\[" "$log" | tail -n 5 || true
    grep -E "(wl_pointer|wl_keyboard|xdg_toplevel|xdg_surface)[@#][0-9]+\.[a-z_]+\(" "$log" | tail -n 8 || true
}

retries=0
for how in Escape Return ok close; do
    ended=0
    for round in $(seq "$rounds"); do
        close_once "$how"
        if [[ "$outcome" == *"Escape then ended"* ]] && [ "$retries" -lt 2 ]; then
            retries=$((retries + 1))
            echo "note: close $round with $how: $outcome; once more"
            show_log
            close_once "$how"
        fi
        if [ "$outcome" = "status 0" ]; then
            ended=$((ended + 1))
        else
            fail "close $round with $how: $outcome"
            show_log
        fi
    done
    [ "$ended" -lt "$rounds" ] || echo "ok: all $rounds closes with $how ended with status 0"
done

exit $((failures > 0))
