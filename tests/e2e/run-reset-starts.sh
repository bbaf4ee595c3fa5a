#!/usr/bin/env bash
# Quick starts on an X server that resets whenever its last client leaves, as
# Xvfb and an X server started without a display manager do by default; bare,
# where the server resets again and again, or under openbox, whose connection
# keeps it from resetting.
# - Bare, the program's start does not make the server reset: a connection
#   left in its setup, which the server drops only as it resets, outlives the
#   start and goes once the program has ended, its last client leaving.
# - The program is started STARTS times (40 unless given) while another client
#   connects and leaves every 20 ms. Every start must end as a window closed
#   with status 0 and nothing on stderr, or as one line naming the display
#   with status 1; each other end (an abort, the toolkit's lines, a hang) is
#   counted and fails the test.
# Usage: run-reset-starts.sh bare|openbox RARUVID [STARTS]
# Exits 77 (skipped) only when the program or a tool is not there.
set -euo pipefail

wm=$1
program=$2
starts=${3:-40}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/outcome.sh
. "$here/../lib/outcome.sh"
# shellcheck source=tests/lib/x11-session.sh
. "$here/../lib/x11-session.sh"
[ -x "$program" ] || skip "$program is not built"
require_commands Xvfb xdotool python3
[ "$wm" = bare ] || require_commands "$wm"
begin_session
work=$session_work
x_clients=$here/../lib/x_clients.py
export XDG_RUNTIME_DIR=$work
# A sanitizer build reports leaks at exit; those of the system libraries are
# not ours, and the list of them would be a line on stderr.
export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

start_xvfb 5 -reset || { echo "FAIL: Xvfb did not start"; exit 1; }
start_window_manager "$wm" || { echo "FAIL: $wm did not start"; exit 1; }

# The window of the program started last, waiting up to twenty seconds while
# the program runs; xdotool may fail while the server resets.
calculator_window() {
    local found _
    for _ in $(seq 400); do
        kill -0 "$app_pid" 2>/dev/null || return 1
        found=$(xdotool search --onlyvisible --name '^Raruvid Udodidevud$' 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.05
    done
    return 1
}

# Escape until the program has ended, for up to ten seconds.
close_calculator() {
    local _
    for _ in $(seq 50); do
        kill -0 "$app_pid" 2>/dev/null || return 0
        timeout 2 xdotool windowfocus --sync "$1" key Escape 2>/dev/null || true
        sleep 0.2
    done
    ! kill -0 "$app_pid" 2>/dev/null
}

if [ "$wm" = bare ]; then
    python3 "$x_clients" reset-watch "$DISPLAY" >"$work/resets" &
    track $!
    sleep 0.2
    "$program" >/dev/null 2>"$work/first.err" &
    app_pid=$!
    track "$app_pid"
    # The start needs no X client of the test's: one leaving before the program
    # has connected would make the server reset itself.
    sleep 1
    if window=$(calculator_window); then
        if [ -s "$work/resets" ]; then
            fail "the server reset while the program started"
        else
            echo "ok: the program's start left the server without a reset"
        fi
        close_calculator "$window" || fail "Escape did not end the first program"
        wait_for test -s "$work/resets" || fail "the server did not reset after the program, its last client, ended"
    else
        fail "no window at the first start: $(cat "$work/first.err")"
    fi
fi

python3 "$x_clients" churn "$DISPLAY" 0.02 &
track $!

line="$(basename "$program"): cannot connect to display \"$DISPLAY\""
windows=0 lines=0 others=0
for run in $(seq "$starts"); do
    "$program" >"$work/out" 2>"$work/err" &
    app_pid=$!
    track "$app_pid"
    window=
    if window=$(calculator_window); then
        close_calculator "$window" || kill -KILL "$app_pid" 2>/dev/null || true
    fi
    status=0
    wait "$app_pid" || status=$?
    if [ -n "$window" ] && [ "$status" -eq 0 ] && [ ! -s "$work/err" ] && [ ! -s "$work/out" ]; then
        windows=$((windows + 1))
    elif [ -z "$window" ] && [ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "$line" ] && [ ! -s "$work/out" ]; then
        lines=$((lines + 1))
    else
        others=$((others + 1))
        fail "start $run: ${window:+a window, then }status $status, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
    fi
done
echo "$starts starts: $windows windows closed with status 0, $lines one-line ends with status 1, $others other ends"
[ "$others" -eq 0 ] && echo "ok: every start ended in a window or one line"

exit $((failures > 0))
