#!/usr/bin/env bash
# Screen readers' view of the program, on a virtual X server inside a D-Bus
# session of its own with the accessibility bus and its registry, in one of
# three setups:
#   reader   the real program, started before anything says a screen reader
#            is there, then driven and read only through the accessibility bus
#            (screen-reader.py); it must end with status 0 when closed.
#   bus-fuzz the real program called by a hostile or buggy assistive tool
#            (bus-fuzz.py): random calls of every method of every interface on
#            every object; it must survive them all, answer each within a
#            second, print nothing and end with status 0 when closed. The
#            number of calls and the seed come from BUS_FUZZ_CALLS (10000)
#            and BUS_FUZZ_SEED (a new one each run, printed first); the
#            resident memory the program may gain from BUS_FUZZ_MEMORY_MB (64).
#   qt-test  a test program that checks inside Qt what reaches screen readers;
#            Qt's accessibility is active only with the bus up.
#   orca     the real program, then the Orca screen reader with openbox and
#            speech-dispatcher's dummy output, driven from the keyboard
#            (orca-drive.py, or the driver given, told Orca's process in
#            ORCA_PID) and heard in Orca's debug log; the program must end
#            with status 0 on Escape.
# In both setups with the real program it must print nothing at all.
# The session has a home of its own: the bus keeps its status in the settings
# of the home, Orca its preferences and speech-dispatcher its setup, and no run
# may change the user's.
# Usage: run-a11y.sh reader RARUVID | run-a11y.sh bus-fuzz RARUVID | run-a11y.sh qt-test TEST_PROGRAM
#        | run-a11y.sh orca RARUVID [DRIVER]
# Exits 77 (skipped) only when the program is not built, or a tool is missing
# for a mode other than orca: without Orca and its company that mode fails.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher

# shellcheck source=tests/lib/outcome.sh
. "$here/../lib/outcome.sh"
# shellcheck source=tests/lib/x11-session.sh
. "$here/../lib/x11-session.sh"

accessibility_bus_is_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

reader() {
    timeout 60 /usr/bin/python3 "$here/screen-reader.py" "$@"
}

# What a screen reader does as it starts.
enable_accessibility() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}

app_pid=
program_ended() {
    ! kill -0 "$app_pid" 2>/dev/null
}

# Waits, bounded, for the program's end and checks its status.
check_program_ended() {
    local what=$1 status=0
    if wait_for program_ended; then
        wait "$app_pid" || status=$?
        if [ "$status" -eq 0 ]; then
            echo "ok: $what ended the program"
        else
            echo "FAIL: the program ended with status $status"
            return 1
        fi
    else
        echo "FAIL: $what did not end the program"
        return 1
    fi
}

# Starts the program, waits until it is on the accessibility bus and has the
# bus enabled.
start_on_bus() {
    local program=$1 work=$2
    "$program" >"$work/raruvid.log" 2>&1 &
    app_pid=$!
    track "$app_pid"
    reader wait "$app_pid" ||
        { cat "$work/raruvid.log"; echo "FAIL: the program did not come up on the accessibility bus"; return 1; }
    enable_accessibility || { echo "FAIL: the accessibility bus refused to be enabled"; return 1; }
}

# The real program, then the reader's checks, then its end.
run_reader() {
    local program=$1 work=$2 failures=0
    start_on_bus "$program" "$work" || return 1
    reader check || failures=$((failures + 1))
    check_program_ended close || failures=$((failures + 1))
    check_program_quiet "$work/raruvid.log" || failures=$((failures + 1))
    [ "$failures" -eq 0 ] || tail -n 20 "$work/raruvid.log"
    return $((failures > 0))
}

# The real program, then the fuzzer's calls, then its end.
run_bus_fuzz() {
    local program=$1 work=$2 failures=0
    start_on_bus "$program" "$work" || return 1
    timeout 1200 /usr/bin/python3 "$here/bus-fuzz.py" "$app_pid" "${BUS_FUZZ_CALLS:-10000}" \
        "${BUS_FUZZ_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}" "${BUS_FUZZ_MEMORY_MB:-64}" ||
        failures=$((failures + 1))
    check_program_ended close || failures=$((failures + 1))
    check_program_quiet "$work/raruvid.log" || failures=$((failures + 1))
    [ "$failures" -eq 0 ] || tail -n 40 "$work/raruvid.log"
    return $((failures > 0))
}

# The program prints nothing in a normal run, with a screen reader too.
check_program_quiet() {
    local log=$1
    if [ -s "$log" ]; then
        echo "FAIL: the program printed $(wc -l <"$log") lines, among them:"
        sort "$log" | uniq -c | sort -rn | head -n 5
        return 1
    fi
    echo "ok: the program printed nothing"
}

# speech-dispatcher, which Orca starts itself, speaks through its dummy module
# into ALSA's null device: no synthesizer and no sound card are needed.
prepare_speech() {
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    printf '%s\n' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' 'AudioOutputMethod "alsa"' \
        >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
}

# Orca gets SIGTERM first, to shut down as it does; a reader stuck in a call
# to the program gets SIGKILL. Orca kills itself when its own shutdown fails,
# which the shell would report.
stop_orca() {
    local orca_pid=$1
    kill "$orca_pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$orca_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
    # speech-dispatcher, which Orca started, is stopped by the number it records.
    local speech_pid
    speech_pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
    [ -z "$speech_pid" ] || kill "$speech_pid" 2>/dev/null || true
}

# The calculator first, as on a desktop where the screen reader is turned on
# later; then Orca, which must find it and speak it.
run_orca() {
    local program=$1 work=$2 driver=$3 failures=0 orca_pid
    prepare_speech
    start_server_client window_manager_is_up "$work/openbox.log" openbox ||
        { cat "$work/openbox.log"; echo "FAIL: openbox did not start"; return 1; }
    local window
    start_calculator "$work/raruvid.log" "$program" || { echo "FAIL: no calculator window"; return 1; }
    # The keys go to the calculator.
    xdotool windowactivate --sync "$window"
    /usr/bin/python3 "$here/orca-launch.py" "$work/orca-debug.log" "$work/orca-prefs" >"$work/orca.log" 2>&1 &
    orca_pid=$!
    track "$orca_pid"
    wait_for test -s "$work/orca-debug.log" || { cat "$work/orca.log"; echo "FAIL: Orca did not start"; return 1; }
    ORCA_PID=$orca_pid timeout 240 /usr/bin/python3 "$driver" "$work/orca-debug.log" || failures=$((failures + 1))
    check_program_ended Escape || failures=$((failures + 1))
    check_program_quiet "$work/raruvid.log" || failures=$((failures + 1))
    stop_orca "$orca_pid" 2>/dev/null
    if [ "$failures" -ne 0 ]; then
        tail -n 20 "$work/raruvid.log"
        tail -n 20 "$work/orca.log"
    fi
    return $((failures > 0))
}

run_qt_test() {
    local test_program=$1 work=$2 status=0
    timeout 60 "$test_program" >"$work/qt-test.log" 2>&1 || status=$?
    cat "$work/qt-test.log"
    return "$status"
}

# Inside the D-Bus session: the accessibility bus, then what runs on it.
in_session() {
    local mode=$1 binary=$2 work=$3 driver=$4
    # Processes started inside the session, stopped before it ends.
    trap stop_all EXIT
    # The bus is up before the program starts, as on a desktop.
    "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
    track $!
    wait_for accessibility_bus_is_up || { cat "$work/launcher.log"; echo "FAIL: no accessibility bus"; return 1; }
    case "$mode" in
        reader) run_reader "$binary" "$work" ;;
        bus-fuzz) run_bus_fuzz "$binary" "$work" ;;
        qt-test) run_qt_test "$binary" "$work" ;;
        orca) run_orca "$binary" "$work" "$driver" ;;
    esac
}

if [ "${1-}" = --in-session ]; then
    in_session "$2" "$3" "$4" "$5"
    exit
fi

mode=${1-}
binary=${2-}
driver=$(realpath "${3-$here/orca-drive.py}")
case "$mode" in
    reader | bus-fuzz | qt-test | orca) ;;
    *) echo "usage: run-a11y.sh reader|bus-fuzz RARUVID | run-a11y.sh qt-test TEST_PROGRAM | run-a11y.sh orca RARUVID [DRIVER]" >&2
       exit 2 ;;
esac
[ -x "$binary" ] || skip "$binary is not built"
if [ "$mode" = orca ]; then
    for tool in Xvfb dbus-run-session dbus-send timeout "$launcher" openbox xdotool xprop speech-dispatcher; do
        command -v "$tool" >/dev/null || { echo "FAIL: no $tool here (tools/install-deps.sh e2e installs it)"; exit 1; }
    done
    /usr/bin/python3 -c 'import importlib.util as u, sys; sys.exit(not (u.find_spec("orca.orca") and u.find_spec("pyatspi")))' ||
        { echo "FAIL: Orca cannot start here (tools/install-deps.sh e2e installs it)"; exit 1; }
else
    require_commands Xvfb dbus-run-session dbus-send timeout "$launcher"
    require_pyatspi
fi

begin_session
work=$session_work
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
start_xvfb 5 || { echo "FAIL: Xvfb did not start"; exit 1; }
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
# A sanitizer build reports leaks at exit; those of the system libraries are not ours.
# Nor is the copy of a key event that Qt's accessibility bridge keeps while the
# screen reader has not yet answered: the key that closes the program (Escape's
# release) can still be waiting when it ends, and the bridge never frees it. The
# leak checker is asked not to list what it suppressed: the test reads the
# program's stderr, which must stay empty.
{
    cat "$here/../e2e/lsan-suppressions.txt"
    echo "leak:libQt6Gui.so"
} >"$work/lsan-suppressions.txt"
export LSAN_OPTIONS="suppressions=$work/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

dbus-run-session -- "$0" --in-session "$mode" "$binary" "$work" "$driver"
