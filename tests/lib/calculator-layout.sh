# shellcheck shell=bash
# Sourced by the scripts that point at the calculator's controls: where each
# lies in the window, in pixels. The template gives rectangles in dialog units,
# 6 pixels per 4 units across and 13 per 8 down, halves rounded up.

px_x() { echo $((($1 * 6 + 2) / 4)); }
px_y() { echo $((($1 * 13 + 4) / 8)); }

# control_rect NAME: "left top width height" of the control in the window.
control_rect() {
    local x y w h
    case "$1" in
        7) read -r x y w h <<<"92 57 27 15" ;;
        8) read -r x y w h <<<"118 57 27 15" ;;
        9) read -r x y w h <<<"144 57 27 15" ;;
        4) read -r x y w h <<<"92 75 27 15" ;;
        5) read -r x y w h <<<"118 75 27 15" ;;
        6) read -r x y w h <<<"144 75 27 15" ;;
        1) read -r x y w h <<<"92 93 27 15" ;;
        2) read -r x y w h <<<"118 93 27 15" ;;
        3) read -r x y w h <<<"144 93 27 15" ;;
        plus) read -r x y w h <<<"170 111 27 15" ;;
        equals) read -r x y w h <<<"196 111 27 15" ;;
        sinh) read -r x y w h <<<"5 75 27 15" ;;
        cal) read -r x y w h <<<"35 194 38 11" ;;
        ok) read -r x y w h <<<"141 194 38 11" ;;
        result) read -r x y w h <<<"5 20 218 14" ;;
        a1) read -r x y w h <<<"119 136 43 12" ;;
        express) read -r x y w h <<<"38 156 185 14" ;;
        # Placed when the window starts: the client area's top-right corner, 25 x 21 pixels.
        close) echo "319 0 25 21"; return ;;
        *) echo "control_rect: no control '$1'" >&2; return 1 ;;
    esac
    echo "$(px_x "$x") $(px_y "$y") $(px_x "$w") $(px_y "$h")"
}

# control_centre NAME: "x y" of the control's middle in the window.
control_centre() {
    local left top width height
    read -r left top width height <<<"$(control_rect "$1")"
    echo $((left + width / 2)) $((top + height / 2))
}
