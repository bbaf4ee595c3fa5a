# shellcheck shell=bash
# Sourced by the scripts that run the program as a native Wayland client: a
# session bus and a compositor, headless or nested in a virtual X server, and
# the nested setups' pointer. Needs x11-session.sh (begin_session already
# called) and outcome.sh.
# The program's WAYLAND_DEBUG log names each object by its interface and id:
# libwayland before 1.23 writes wl_surface@14, from 1.23 on wl_surface#14, so
# the patterns that read it take either ([@#]).

# start_compositor headless|nested|mutter|kwin|sway: starts the session bus
# and the compositor, nested in a virtual X server but for headless, on the
# socket wayland-raruvid in the scratch folder (sway names its own socket),
# and sets display_of_x (the virtual X server, for the nested setups),
# wayland_display (the socket's name) and compositor_mode (the setup). Skips
# when the compositor cannot run here.
#   kwin   kwin_wayland: a copy of the binary, which drops the file
#          capabilities the installed one is given and that it refuses here.
#   sway   sway with its X11 backend, run as an ordinary user (nobody), as it
#          asks; the scratch folder, its runtime folder too, becomes that
#          user's, and wayland_display is the socket's path. The programs get
#          a runtime folder of their own user's in it. Focus stays where it
#          is clicked, as on the other desktops.
start_compositor() {
    # shellcheck disable=SC2154 # begin_session (x11-session.sh) sets session_work
    local mode=$1 work=$session_work weston_options compositor
    # The compositors want a runtime folder of their own user, closed to
    # others: the session's is. Their settings and caches stay in it too.
    export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
    unset WAYLAND_DISPLAY WAYLAND_SOCKET
    display_of_x=${DISPLAY-}
    unset DISPLAY
    if [ "$mode" != headless ]; then
        start_xvfb 5 || skip "Xvfb did not start"
        display_of_x=$DISPLAY
        unset DISPLAY
    fi

    dbus-daemon --session --nofork --address="unix:path=$work/bus" >"$work/dbus.log" 2>&1 &
    track $!
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
    wait_for test -S "$work/bus" || { cat "$work/dbus.log"; echo "FAIL: no session bus"; exit 1; }

    weston_options=(--socket=wayland-raruvid --idle-time=0 --no-config --log="$work/compositor.log")
    case "$mode" in
        headless) compositor=(weston "${weston_options[@]}" --backend=headless-backend.so) ;;
        # An output smaller than the X screen leaves room beside it for the pointer to leave it.
        nested) compositor=(weston "${weston_options[@]}" --backend=x11-backend.so --use-pixman --width=1000 --height=740) ;;
        # Mutter's nested output is 800 x 600.
        mutter) compositor=(mutter --nested --wayland --no-x11 --wayland-display=wayland-raruvid) ;;
        kwin)
            cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
            compositor=("$work/kwin_wayland" --socket wayland-raruvid --width 1000 --height 740
                        --x11-display "$display_of_x")
            ;;
        sway)
            printf 'xwayland disable\nfocus_follows_mouse no\noutput * bg #000000 solid_color\n' >"$work/sway.config"
            chown -R nobody "$work"
            compositor=(runuser -u nobody -- env HOME="$work" WLR_BACKENDS=x11 WLR_X11_OUTPUTS=1 WLR_RENDERER=pixman
                        sway -c "$work/sway.config")
            ;;
    esac
    wayland_display=wayland-raruvid
    compositor_mode=$mode
    if ! DISPLAY=$display_of_x start_server_client compositor_is_up "$work/compositor.out" "${compositor[@]}"; then
        cat "$work/compositor.out" "$work/compositor.log" 2>/dev/null || true
        skip "${compositor[0]} ($mode) did not start here"
    fi
    echo "ok: ${compositor[0]} runs ($mode)"
    if [ "$mode" = sway ]; then
        wayland_display=$work/$wayland_display
        mkdir -m 700 "$work/runtime"
        export XDG_RUNTIME_DIR=$work/runtime
    fi
    if [ "$mode" = mutter ]; then
        # Nested Mutter (43) passes pointer moves on to its clients only after a
        # first button press on its output; before it, a click lands where the
        # pointer last entered a window, whichever client it is. The press goes to
        # the empty desktop, before the program starts.
        sleep 1
        DISPLAY=$display_of_x xdotool mousemove 400 300 click 1
    fi
}

# shellcheck disable=SC2154 # start_server_client (x11-session.sh) sets client_pid
compositor_is_up() {
    local socket
    kill -0 "$client_pid" 2>/dev/null || return 1
    if [ "$mode" = sway ]; then
        socket=$(find "$session_work" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
        [ -n "$socket" ] || return 1
        wayland_display=$socket
    fi
    [ -S "$session_work/$wayland_display" ]
}

# The nested setups' pointer: xdotool positions on the X screen, where the
# compositor's output begins at the top left corner.
pointer() {
    DISPLAY=$display_of_x xdotool "$@"
}

# window_surface LOG: the program's window surface (wl_surface@N or #N) in its
# WAYLAND_DEBUG log.
window_surface() {
    sed -n 's/.*get_xdg_surface(new id xdg_surface[@#][0-9]*, \(wl_surface[@#][0-9]*\)).*/\1/p' "$1" | head -n 1
}

# pointer_within LOG SURFACE: the compositor last told the program that the
# pointer entered SURFACE, not that it left.
pointer_within() {
    local last
    last=$(grep -E "wl_pointer[@#][0-9]+\.(enter|leave)\(" "$1" | tail -n 1 || true)
    [[ "$last" == *".enter("*", $2, "* ]]
}

# motion_since LOG LINE: "x y", the surface coordinates of the last pointer
# motion in the log after line LINE, if one came.
motion_since() {
    tail -n +$(($2 + 1)) "$1" |
        sed -n 's/.*wl_pointer[@#][0-9]*\.motion([0-9]*, \([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*).*/\1 \2/p' | tail -n 1
}

# corner_holds LOG LEFT TOP: two moves inside a window whose corner lies at
# LEFT,TOP do not contradict it: the last pointer event they bring, if any, is
# no leave, and an entry or motion comes at the surface coordinates expected,
# to the pixel (Sway may place a window half a pixel off the grid, so a point
# comes as 30.5).
# A compositor slowed by a busy machine may pass an entry on late, when the
# pointer has gone on to another point: a corner worked out from it is wrong,
# and this tells. (Nested Weston may pass on no motion at all.)
corner_holds() {
    local log=$1 left=$2 top=$3 lines last
    lines=$(wc -l <"$log")
    pointer mousemove $((left + 10)) $((top + 10))
    pointer mousemove $((left + 20)) $((top + 30))
    sleep 0.2
    last=$(tail -n +$((lines + 1)) "$log" | grep -E "wl_pointer[@#][0-9]+\.(enter|leave|motion)\(" | tail -n 1 || true)
    case "$last" in
        "") return 0 ;;
        *".leave("*) return 1 ;;
        *) [[ "$last" =~ ,\ (19|20)\.[0-9]+,\ (29|30)\.[0-9]+\) ]] ;;
    esac
}

# pointer_off_window LOG SURFACE: takes the pointer off the window: outside
# the output. KWin keeps the pointer on the window then: there it goes on to
# a corner of the output that the window does not cover; no window covers
# both the top-left one and one 790,590 away.
pointer_off_window() {
    local corner
    pointer mousemove 1010 760
    [ "$compositor_mode" = kwin ] || return 0
    for corner in "1 1" "790 590"; do
        sleep 0.1
        pointer_within "$1" "$2" || return 0
        # shellcheck disable=SC2086 # x and y
        pointer mousemove $corner
    done
}

# entry_since LOG LINE SURFACE TENTHS: "x y", the surface coordinates of the
# pointer's first entry into SURFACE after line LINE of the log, waiting up to
# TENTHS tenths of a second for it.
entry_since() {
    local entry _
    for _ in $(seq "$4"); do
        sleep 0.1
        entry=$(tail -n +$(($2 + 1)) "$1" |
            sed -n "s/.*wl_pointer[@#][0-9]*\.enter([0-9]*, $3, \([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*).*/\1 \2/p" | head -n 1)
        [ -z "$entry" ] || break
    done
    echo "$entry"
}

# locate_window LOG SURFACE: finds the window on the output. The pointer comes
# from off the window (see pointer_off_window) to each point of a grid finer
# than the window, and the surface coordinates in the program's WAYLAND_DEBUG
# log give the window's corner: those of the entry or, where the compositor
# never saw the pointer leave its output (nested Mutter 48) and so sends no new
# entry, of the motion. Mutter may report the entry at a stale point, so a
# motion one pixel further, where one comes, gives the coordinates. A corner
# counts once two moves inside the window do not contradict it; the grid is
# tried three times, each time waiting longer for the entry (0.2, 1 and 3
# seconds), as a loaded machine passes it on late. Prints "left top".
locate_window() {
    local log=$1 surface=$2 x y lines entry motion local_x local_y corner patience _
    for patience in 2 10 30; do
        for y in 330 50 610; do
            for x in 330 610 50 890; do
                pointer_off_window "$log" "$surface"
                lines=$(wc -l <"$log")
                pointer mousemove "$x" "$y"
                entry=$(entry_since "$log" "$lines" "$surface" "$patience")
                [ -n "$entry" ] || pointer_within "$log" "$surface" || continue
                lines=$(wc -l <"$log")
                pointer mousemove $((x + 1)) $((y + 1))
                # A loaded machine may take its time to pass the motion on.
                for _ in $(seq 10); do
                    sleep 0.1
                    motion=$(motion_since "$log" "$lines")
                    [ -z "$motion" ] || break
                done
                if [ -n "$motion" ]; then
                    read -r local_x local_y <<<"$motion"
                    corner="$((x + 1 - local_x)) $((y + 1 - local_y))"
                elif [ -n "$entry" ]; then
                    read -r local_x local_y <<<"$entry"
                    corner="$((x - local_x)) $((y - local_y))"
                else
                    continue
                fi
                # shellcheck disable=SC2086 # corner is "left top"
                if corner_holds "$log" $corner; then
                    echo "$corner"
                    return 0
                fi
            done
        done
    done
    return 1
}
