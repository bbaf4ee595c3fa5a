# shellcheck shell=bash
# Sourced by the scripts that check what the user sees of a skinned button:
# the face it shows, read from a screenshot of the X server's root window. A
# real screen keeps whatever was last drawn, so a stale face shows there, where
# a grab of the widget would paint it afresh. Needs ImageMagick and
# skin_bitmaps, the folder of the skin's bitmaps.

# "R G B" of one pixel of the root window.
screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

declare -A skin_face_pixels=()
# "R G B" of one pixel of a skin bitmap, read once.
bitmap_pixel() {
    local key="$1 $2 $3"
    if [ -z "${skin_face_pixels[$key]-}" ]; then
        skin_face_pixels[$key]=$(convert "${skin_bitmaps:?the folder of the skin bitmaps}/$1.bmp" -crop "1x1+$2+$3" -depth 8 txt:- |
            sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p')
    fi
    echo "${skin_face_pixels[$key]}"
}

# Where a face is told apart: a point in the button, away from the caption, and
# the bitmap pixel drawn there. Keys stretch their 48 x 21 faces over 41 x 24
# pixels; Close shows its faces unscaled.
face_sample() {
    case "$1" in
        key) echo "4 4 4 3 KEY" ;;
        close) echo "10 4 10 4 CLOSE" ;;
    esac
}

# face_shown KIND LEFT TOP: the face (normal, hover or pressed) that the button
# of this kind (key or close) with its top-left corner at LEFT,TOP on the
# screen shows: the one whose colour is nearest, or "other (R G B)" when none
# comes near.
face_shown() {
    local kind=$1 left=$2 top=$3 dx dy bx by prefix r g b face fr fg fb distance best='' best_distance=''
    read -r dx dy bx by prefix <<<"$(face_sample "$kind")"
    read -r r g b <<<"$(screen_pixel $((left + dx)) $((top + dy)))"
    for face in normal hover pressed; do
        read -r fr fg fb <<<"$(bitmap_pixel "IDB_${prefix}_${face^^}" "$bx" "$by")"
        distance=$(((r - fr) ** 2 + (g - fg) ** 2 + (b - fb) ** 2))
        if [ -z "$best" ] || [ "$distance" -lt "$best_distance" ]; then
            best=$face
            best_distance=$distance
        fi
    done
    # Further than 40 in each channel from every face: something else is there.
    if [ "$best_distance" -gt 4800 ]; then
        echo "other ($r $g $b)"
    else
        echo "$best"
    fi
}

# wait_for_face FACE KIND LEFT TOP: waits up to a second for the face; prints
# the face shown last and fails if it never came.
wait_for_face() {
    local wanted=$1 shown _
    shift
    for _ in $(seq 10); do
        shown=$(face_shown "$@")
        [ "$shown" = "$wanted" ] && break
        sleep 0.1
    done
    echo "$shown"
    [ "$shown" = "$wanted" ]
}
