#!/usr/bin/env bash
# Started where no display answers, the program says so in one line on stderr
# and ends with status 1, without an abort: with neither DISPLAY nor
# WAYLAND_DISPLAY set, with DISPLAY naming a server that is not there, and
# with QT_QPA_PLATFORM=wayland and no compositor. Where both Wayland and X are
# named and only X answers, the toolkit's fallback to X still starts the window.
# Usage: run-no-display.sh RARUVID
# Exits 77 (skipped) when the program is not built.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/outcome.sh
. "$here/../lib/outcome.sh"
# shellcheck source=tests/lib/x11-session.sh
. "$here/../lib/x11-session.sh"
[ -x "$program" ] || skip "$program is not built"
require_commands Xvfb xdotool
begin_session
work=$session_work
name=$(basename "$program")

# A display number with no server: the first free one from 97 on.
absent=97
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do
    absent=$((absent + 1))
done

# case: environment | the one line expected
cases=(
    "|$name: cannot connect to a display: DISPLAY and WAYLAND_DISPLAY are not set"
    "DISPLAY=:$absent|$name: cannot connect to display \":$absent\""
    "QT_QPA_PLATFORM=wayland|$name: cannot connect to display \"wayland-0\""
    "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-raruvid|$name: cannot connect to display \"wayland-raruvid\""
)
for row in "${cases[@]}"; do
    settings=${row%%|*}
    expected=${row#*|}
    status=0
    # shellcheck disable=SC2086 # the settings are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" $settings \
        timeout 10 "$program" >"$work/out" 2>"$work/err" </dev/null || status=$?
    what="started with ${settings:-no display set}"
    if [ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "$expected" ] && [ ! -s "$work/out" ]; then
        echo "ok: $what: status 1 and \"$expected\""
    else
        fail "$what: status $status, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
    fi
done

# Wayland first, then X: no compositor answers, so the toolkit falls back to X.
start_xvfb 5 || { echo "FAIL: Xvfb did not start"; exit 1; }
env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM="wayland;xcb" \
    "$program" >"$work/fallback.log" 2>&1 &
app_pid=$!
track "$app_pid"
if window=$(find_window '^Raruvid Udodidevud$'); then
    echo "ok: with QT_QPA_PLATFORM=\"wayland;xcb\" and no compositor the window opens on X"
    program_ended() {
        ! kill -0 "$app_pid" 2>/dev/null
    }
    xdotool windowfocus --sync "$window" key Escape || true
    wait_for program_ended || fail "Escape did not end the program started on X"
else
    fail "with QT_QPA_PLATFORM=\"wayland;xcb\" and no compositor no window opened: $(cat "$work/fallback.log")"
fi

exit $((failures > 0))
