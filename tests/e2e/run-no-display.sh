#!/usr/bin/env bash
# Started where no display answers, the program says so in one line on stderr
# and ends with status 1, without an abort: with neither DISPLAY nor
# WAYLAND_DISPLAY set, with DISPLAY naming a server that is not there, and
# with QT_QPA_PLATFORM=wayland and no compositor. Where both Wayland and X are
# named and only X answers, the window opens on X and nothing is printed about
# Wayland. When the X server or the Wayland compositor goes away while the
# program runs, it says so in one line and ends with status 1.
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
require_commands Xvfb xdotool weston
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

program_ended() {
    ! kill -0 "$app_pid" 2>/dev/null
}
# The toolkit's runtime folder: without one it says so on stderr.
export XDG_RUNTIME_DIR=$work
# A sanitizer build reports leaks at exit; those of the system libraries are
# not ours, and the list of them would be a line on stderr.
export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Wayland first, then X: no compositor answers, so the program starts on X.
start_xvfb 5 || { echo "FAIL: Xvfb did not start"; exit 1; }
x_server_pid=${session_pids[-1]}
env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET QT_QPA_PLATFORM="wayland;xcb" \
    "$program" >"$work/fallback.log" 2>&1 &
app_pid=$!
track "$app_pid"
if window=$(find_window '^Raruvid Udodidevud$'); then
    echo "ok: with QT_QPA_PLATFORM=\"wayland;xcb\" and no compositor the window opens on X"
    xdotool windowfocus --sync "$window" key Escape || true
    wait_for program_ended || fail "Escape did not end the program started on X"
    if [ -s "$work/fallback.log" ]; then
        fail "starting on X after Wayland printed: $(cat "$work/fallback.log")"
    else
        echo "ok: nothing printed about the Wayland that did not answer"
    fi
else
    fail "with QT_QPA_PLATFORM=\"wayland;xcb\" and no compositor no window opened: $(cat "$work/fallback.log")"
fi

# expect_lost WHAT EXPECTED_LINE: the program, whose window is up, has lost its
# display: it ends with status 1 and the one line (WAYLAND_DEBUG's lines, which
# start with a time stamp in brackets, aside).
expect_lost() {
    local what=$1 expected=$2 status=0 printed
    wait_for program_ended || { fail "$what: the program still runs"; return; }
    wait "$app_pid" || status=$?
    printed=$(grep -v '^\[' "$work/lost.err" || true)
    if [ "$status" -eq 1 ] && [ "$printed" = "$expected" ]; then
        echo "ok: $what: status 1 and \"$expected\""
    else
        fail "$what: status $status, stderr '$printed'"
    fi
}

"$program" >/dev/null 2>"$work/lost.err" &
app_pid=$!
track "$app_pid"
if find_window '^Raruvid Udodidevud$' >/dev/null; then
    kill "$x_server_pid"
    expect_lost "the X server went away" "$name: lost the connection to display \"$DISPLAY\""
else
    fail "no window on X: $(cat "$work/lost.err")"
fi

weston --socket=wayland-raruvid --backend=headless-backend.so --idle-time=0 --no-config \
    --log="$work/weston.log" >"$work/weston.out" 2>&1 &
compositor_pid=$!
track "$compositor_pid"
wait_for test -S "$work/wayland-raruvid" || fail "weston did not start: $(cat "$work/weston.out" "$work/weston.log")"
env -u DISPLAY WAYLAND_DISPLAY=wayland-raruvid WAYLAND_DEBUG=1 \
    "$program" >/dev/null 2>"$work/lost.err" &
app_pid=$!
track "$app_pid"
window_shown() {
    grep -q 'xdg_toplevel[@#][0-9]*\.set_title' "$work/lost.err" && grep -q 'wl_surface[@#][0-9]*\.commit' "$work/lost.err"
}
if wait_for window_shown; then
    kill "$compositor_pid"
    expect_lost "the Wayland compositor went away" "$name: lost the connection to display \"wayland-raruvid\""
else
    fail "no window on Wayland: $(grep -v '^\[' "$work/lost.err")"
fi

exit $((failures > 0))
