# shellcheck shell=bash
# Sourced by the scripts that run programs on a private virtual X server: a
# scratch folder, a server on a free display, and every started process
# stopped on exit. The sourcing script runs under `set -euo pipefail`.

# The private session has no desktop portal. Qt 6.8 asks the portal for its
# version as a program starts and frees what waits for the answer only when the
# answer comes: a program that ends first would show that as a leak under the
# sanitizers. Qt 6.4 asks nothing.
export QT_NO_XDG_DESKTOP_PORTAL=1

# Processes to stop on exit, in the order they were started.
session_pids=()

# Remembers a started process, so stop_all ends it.
track() {
    session_pids+=("$1")
}

# stop_process PID: ends a started process, asked first (SIGTERM) and, after
# five seconds, forced (SIGKILL), saying so on stderr. A client that traps
# SIGTERM to quit cleanly (xfwm4) may never get there; an unbounded wait then
# held a test until ctest's timeout, after every check of it had passed.
stop_process() {
    local pid=$1 _
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "note: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)(pid $pid) did not end within 5 s of SIGTERM; killed" >&2
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

# Stops the started processes last first, so a program goes before the server
# or bus it talks to; then removes the scratch folder, if begin_session made one.
stop_all() {
    local i
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        stop_process "${session_pids[i]}"
    done
    session_pids=()
    [ -z "${session_work-}" ] || rm -rf "$session_work"
}

# Makes the scratch folder session_work (mktemp's, closed to other users) and
# has everything cleaned up however the script ends.
begin_session() {
    session_work=$(mktemp -d)
    trap stop_all EXIT
}

# Waits up to five seconds for a command to succeed.
wait_for() {
    local _
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# start_xvfb SECONDS [OPTION...]: starts Xvfb on a display it picks itself, so
# parallel runs do not collide, and exports DISPLAY. Waits up to SECONDS for the
# display; fails showing the server's log if none comes. Options go to Xvfb.
# -noreset: by default the server resets whenever its last client leaves, and a
# connection opened meanwhile is dropped; a tool that comes and goes (the
# accessibility library reads the bus address from the root window, xdotool
# runs once per step) would now and then cut off the program as it starts.
# Without the reset, the root window's properties also stay. A test of the
# reset itself passes -reset, which comes later and so wins.
start_xvfb() {
    local seconds=$1 _
    shift
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset "$@" 5>"$session_work/display" 2>"$session_work/xvfb.log" &
    track $!
    for _ in $(seq $((seconds * 10))); do
        [ -s "$session_work/display" ] && break
        sleep 0.1
    done
    [ -s "$session_work/display" ] || { cat "$session_work/xvfb.log"; return 1; }
    DISPLAY=":$(cat "$session_work/display")"
    export DISPLAY
}

# start_server_client CHECK LOG COMMAND...: starts a client that serves the
# session (a window manager, a nested compositor), its output going to LOG, and
# waits up to twenty seconds, as a busy machine may need, for CHECK to succeed;
# sets client_pid. Fails at once when the client ends before that.
start_server_client() {
    local check=$1 log=$2 _
    shift 2
    "$@" >"$log" 2>&1 &
    client_pid=$!
    track "$client_pid"
    for _ in $(seq 200); do
        "$check" && return 0
        kill -0 "$client_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# A window manager that follows the desktop conventions says it is there on the
# root window.
window_manager_is_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# find_window NAME_REGEX [PID]: the first visible window with a matching name,
# of the process PID if given, waiting up to ten seconds.
find_window() {
    local found _ process=()
    [ -z "${2-}" ] || process=(--all --pid "$2")
    for _ in $(seq 50); do
        found=$(command xdotool search --onlyvisible "${process[@]}" --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.2
    done
    return 1
}

# window_origin WINDOW: "x y" of the window's client area on the screen, also
# when a window manager has framed it.
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }'
}

# settled_origin WINDOW: window_origin once the window has kept it for a fifth
# of a second, waiting up to five seconds: a window manager may map a new
# window first and place it afterwards.
settled_origin() {
    local origin previous='' _
    for _ in $(seq 25); do
        origin=$(window_origin "$1")
        [ "$origin" = "$previous" ] && { echo "$origin"; return 0; }
        previous=$origin
        sleep 0.2
    done
    echo "$origin"
    return 1
}

# start_calculator LOG COMMAND...: starts the program (COMMAND may set its
# environment with env, and give it arguments), its output going to LOG, and
# waits for its window (the one of this process, when several run), setting
# app_pid and window. Fails, showing the log,
# when no window comes.
# shellcheck disable=SC2034 # window is the caller's
start_calculator() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 &
    app_pid=$!
    track "$app_pid"
    window=$(find_window '^Raruvid Udodidevud$' "$app_pid") && return 0
    cat "$log"
    return 1
}

# start_window_manager bare|openbox|xfwm4|kwin_x11|i3: starts that window
# manager on the virtual X server (none for bare), its settings and caches in
# the scratch folder, and waits until it manages windows. xfwm4 reads its
# settings from xfconfd and kwin_x11 wants a session bus too: they get one.
# Fails, showing the manager's output, when it does not come up.
start_window_manager() {
    local wm=$1 work=$session_work command
    export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work
    case "$wm" in
        bare) return 0 ;;
        openbox) command=(openbox --sm-disable) ;;
        xfwm4) command=(xfwm4 --compositor=off) ;;
        kwin_x11) command=(kwin_x11 --replace) ;;
        # A configuration of its own: the system's starts a status bar.
        i3)
            mkdir -p "$work/config/i3"
            printf '# i3 config file (v4)\nfont pango:DejaVu Sans 8\n' >"$work/config/i3/config"
            command=(i3 -c "$work/config/i3/config")
            ;;
        *) echo "start_window_manager: no window manager '$wm'" >&2; return 1 ;;
    esac
    if [ "$wm" = xfwm4 ] || [ "$wm" = kwin_x11 ]; then
        dbus-daemon --session --nofork --address="unix:path=$work/bus" >"$work/dbus.log" 2>&1 &
        track $!
        export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
        wait_for test -S "$work/bus" || { cat "$work/dbus.log"; return 1; }
    fi
    start_server_client window_manager_is_up "$work/wm.log" "${command[@]}" || { cat "$work/wm.log"; return 1; }
}
