#!/usr/bin/env bash
# The real program on a virtual X server without a window manager, checked on
# screenshots of the server and driven only from outside (xdotool, xclip):
#   centring   with a 40-pixel top panel (the work area a window manager
#              publishes) the window is centred on the whole screen;
#   group-box  the Angle/Radian group shows the dialog colour inside its frame;
#   arguments  Qt's own command-line options change nothing: the window is the
#              same pixel for pixel as without them;
#   fonts      a font configuration that prefers another face for sans-serif
#              (and so for "Verdana" and "MS Sans Serif") changes nothing either;
#   undo       text a refresh replaced comes back with Ctrl+Z in its field.
# Usage: run-window-details.sh MODE RARUVID
# Exits 77 (skipped) only when the program has not been built.
set -euo pipefail

mode=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/outcome.sh
. "$here/../lib/outcome.sh"
# shellcheck source=tests/lib/x11-session.sh
. "$here/../lib/x11-session.sh"
[ -x "$program" ] || skip "$program is not built"
begin_session
work=$session_work

start_xvfb 10 || { echo "FAIL: Xvfb did not start"; exit 1; }
xdotool mousemove 0 0
export LSAN_OPTIONS="suppressions=$here/../e2e/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

window=
app_pid=
# start [ENVIRONMENT=VALUE...] [-- ARGUMENT...]: starts the program and waits
# for its window.
start() {
    local environment=() arguments=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    [ $# -eq 0 ] || { shift; arguments=("$@"); }
    start_calculator "$work/raruvid.log" env "${environment[@]}" "$program" "${arguments[@]}" ||
        { echo "FAIL: no calculator window"; exit 1; }
}

# Ends the program with Escape and checks it ended with status 0.
finish() {
    xdotool key Escape
    for _ in $(seq 50); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    local status=0
    wait "$app_pid" || status=$?
    [ "$status" -eq 0 ] || { cat "$work/raruvid.log"; fail "the program ended with status $status"; }
}

# screenshot FILE: the window as the server shows it, once it is painted (the
# background between the caption bar and the result field shows the dialog
# colour) and two grabs in a row agree.
screenshot() {
    local previous=$1.previous
    rm -f "$previous"
    for _ in $(seq 50); do
        import -window "$window" "png:$1"
        if [ "$(convert "$1" -format '%[hex:p{5,25}]' info:)" = CCEBFF ] && [ -f "$previous" ] &&
            compare -metric AE "$1" "$previous" null: 2>/dev/null; then
            return 0
        fi
        mv "$1" "$previous"
        sleep 0.2
    done
    fail "the window did not settle"
    mv "$previous" "$1"
}

# same_picture WHAT REFERENCE OTHER
same_picture() {
    local differing
    differing=$(compare -metric AE "$2" "$3" null: 2>&1) || true
    if [ "$differing" = 0 ]; then
        echo "ok: $1: the same window pixel for pixel"
    else
        compare -compose src "$2" "$3" "$work/difference.png" 2>/dev/null || true
        fail "$1: $differing pixels differ, within $(convert "$work/difference.png" -trim -format '%wx%h%O' info:)"
    fi
}

centre_of() {
    python3 "$here/../lib/calculator_controls.py" centre "$1"
}

click() {
    local x y
    read -r x y <<<"$(centre_of "$1")"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.1
}

# Clicks into a field and selects its text, so typing replaces it.
select_field() {
    click "$1"
    xdotool key ctrl+a
}

# field_text CAPTION_OR_ID: the field's text, copied to the clipboard from inside the program.
field_text() {
    select_field "$1"
    xdotool key ctrl+c
    sleep 0.1
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

# expect_text ID NAME EXPECTED WHAT
expect_text() {
    local shown
    shown=$(field_text "$1")
    if [ "$shown" = "$3" ]; then
        echo "ok: $4: $2 shows $3"
    else
        fail "$4: $2 shows '$shown', expected '$3'"
    fi
}

# The colours of a window area with the number of pixels of each, most first:
# "756 #CAE8FC, 6 #C6E5F8".
colours_in() {
    convert "$1" -crop "$2" +repage -format %c histogram:info:- | sort -rn |
        awk '{ sub(":", "", $1); print $1, $3 }' | paste -sd, | sed 's/,/, /g'
}

case "$mode" in
centring)
    xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA 0,40,1024,728
    start
    position=$(xdotool getwindowgeometry "$window" | awk '/Position/ { print $2 }')
    # 1024 x 768 screen, 344 x 345 window.
    if [ "$position" = 340,211 ]; then
        echo "ok: centred on the screen at 340,211 below a 40-pixel top panel"
    else
        fail "the window is at $position, expected 340,211 (centred on the screen)"
    fi
    finish
    ;;
group-box)
    start
    screenshot "$work/window.png"
    # The group box spans 8,208 to 138,246; its frame's top line runs through the
    # middle of the first text line. Between the frame and the radio buttons
    # (15,223 to 130,238) the inside shows the dialog's colour alone.
    for strip in 127x6+10+216 127x6+10+240 4x22+10+217 6x22+131+217; do
        colours=$(colours_in "$work/window.png" "$strip")
        size=${strip%%+*}
        if [ "$colours" = "$((${size%x*} * ${size#*x})) #CCEBFF" ]; then
            echo "ok: the inside of the group box at $strip is RGB(204, 235, 255)"
        else
            fail "the inside of the group box at $strip holds: $colours"
        fi
    done
    for edge in 1x30+8+216 1x30+138+216 120x1+12+246; do
        colours=$(colours_in "$work/window.png" "$edge")
        if [[ "$colours" != *,* && "$colours" != *'#CCEBFF' ]]; then
            echo "ok: the frame runs along $edge in one colour, ${colours#* }"
        else
            fail "the frame along $edge holds: $colours"
        fi
    done
    finish
    ;;
arguments)
    start
    screenshot "$work/plain.png"
    finish
    echo 'QWidget { background: red; font: 20px serif; }' >"$work/red.qss"
    for options in "-reverse" "-style windows" "-platform offscreen" "-stylesheet $work/red.qss" \
                   "-qwindowtitle Other -geometry 100x100+0+0 --help x y"; do
        # shellcheck disable=SC2086 # the options are words
        start -- $options
        screenshot "$work/with-options.png"
        same_picture "raruvid $options" "$work/plain.png" "$work/with-options.png"
        finish
    done
    ;;
fonts)
    # The other face must be there, or the check would prove nothing.
    other=$(fc-list --format '%{family[0]}\n' 'Nimbus Sans' | head -n 1)
    [ "$other" = "Nimbus Sans" ] || { echo "FAIL: Nimbus Sans is not installed (tools/install-deps.sh e2e)"; exit 1; }
    start
    screenshot "$work/plain.png"
    finish
    # Read after the system's own rules, so it wins over their preferences.
    cat >"$work/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Nimbus Sans</string></edit>
  </match>
</fontconfig>
EOF
    for name in sans-serif Verdana 'MS Sans Serif'; do
        chosen=$(FONTCONFIG_FILE=$work/fonts.conf fc-match --format '%{family[0]}' "$name")
        [ "$chosen" = "Nimbus Sans" ] || fail "the configuration picks $chosen for $name, not Nimbus Sans"
    done
    start "FONTCONFIG_FILE=$work/fonts.conf"
    screenshot "$work/other-fonts.png"
    same_picture "Nimbus Sans preferred" "$work/plain.png" "$work/other-fonts.png"
    finish
    ;;
undo)
    start
    select_field 1004
    xdotool type --delay 20 123
    click 7
    expect_text 1004 a1 30 '"7" after typing 123'
    xdotool key ctrl+z
    expect_text 1004 a1 123 'Ctrl+Z'
    select_field 1006
    xdotool type --delay 20 'a1*a2'
    click 7
    expect_text 1006 Express 'exp(sin(a1)*cos(a2)+cos(a1)*sin(a2))' '"7" after typing a1*a2'
    xdotool key ctrl+z
    expect_text 1006 Express 'a1*a2' 'Ctrl+Z'
    click Cal
    expect_text 1002 result 1350 'Cal of the formula Ctrl+Z brought back'
    finish
    ;;
*)
    echo "usage: run-window-details.sh centring|group-box|arguments|fonts|undo RARUVID" >&2
    exit 2
    ;;
esac

exit $((failures > 0))
