#!/usr/bin/env bash
# Start-up time and idle memory of raruvid beside the toolkit probe
# (ToolkitProbe.cpp: Qt Widgets alone showing a window like the calculator's)
# and xcalc, measured in the same run on one virtual X server without a window
# manager.
# Usage: startup.sh FIRST_PAINT_TOOL PROBE RARUVID [RUNS]
# For each program: median time from exec to the settled first frame over RUNS
# runs (default 15, the programs taking turns), and the median resident memory
# once idle; then raruvid's time as a ratio of the others' and its memory less
# theirs. The probe is the floor: what any window of this kind costs.
set -euo pipefail

tool=$1
probe=$2
raruvid=$3
runs=${4:-15}
settle_ms=1500

command -v Xvfb >/dev/null || { echo "startup: Xvfb is missing (tools/install-deps.sh bench)" >&2; exit 2; }
command -v xcalc >/dev/null || { echo "startup: xcalc is missing (tools/install-deps.sh bench)" >&2; exit 2; }

# shellcheck source=tests/lib/x11-session.sh
. "$(dirname "$0")/../../tests/lib/x11-session.sh"
begin_session
work=$session_work
start_xvfb 5 || { echo "startup: Xvfb did not start" >&2; exit 2; }

# A run that fails (no window, a picture that never settles) is reported and
# left out of the medians.
measure() {
    local name=$1
    shift
    if ! "$tool" "$settle_ms" "$@" >>"$work/$name" 2>>"$work/$name.log"; then
        echo "startup: a run of $name failed:" >&2
        tail -n 3 "$work/$name.log" >&2
    fi
}

programs=(raruvid probe xcalc)
for name in "${programs[@]}"; do
    touch "$work/$name"
done
for _ in $(seq "$runs"); do
    measure raruvid "$raruvid"
    measure probe "$probe"
    measure xcalc xcalc
done

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

declare -A paint rss
printf '%-8s %6s %18s %16s\n' program runs "first paint (ms)" "idle RSS (MB)"
for name in "${programs[@]}"; do
    count=$(wc -l <"$work/$name")
    [ "$count" -gt 0 ] || { echo "startup: no run of $name succeeded" >&2; exit 1; }
    paint[$name]=$(cut -d' ' -f1 <"$work/$name" | median)
    rss[$name]=$(cut -d' ' -f2 <"$work/$name" | median)
    printf '%-8s %6d %18s %16.1f\n' "$name" "$count" "${paint[$name]}" "$(awk -v kb="${rss[$name]}" 'BEGIN { print kb / 1024 }')"
done
for peer in probe xcalc; do
    awk -v a="${paint[raruvid]}" -v b="${paint[$peer]}" -v ra="${rss[raruvid]}" -v rb="${rss[$peer]}" -v peer="$peer" \
        'BEGIN { printf "raruvid / %s: first paint %.2f times, idle RSS %+.1f MB\n", peer, a / b, (ra - rb) / 1024 }'
done
