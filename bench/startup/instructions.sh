#!/usr/bin/env bash
# Instructions raruvid executes from exec until it is idle, beside the toolkit
# probe's (ToolkitProbe.cpp: Qt Widgets alone showing a window like the
# calculator's), counted by callgrind on one virtual X server without a window
# manager. Unlike times, the counts hardly change between runs or with the
# machine's load.
# Usage: instructions.sh FIRST_PAINT_TOOL PROBE RARUVID [RUNS [PRESSES]]
# Each program runs RUNS times (default 3, taking turns), is left to settle for
# 20 seconds after its window appears, then ended. Prints the median count of
# each and their ratio. With PRESSES (default 20, 0 for none) raruvid also runs
# twice more per run: moved to its "1/x" key as bench/keyecho/key-echo.py does,
# with no screen reader, then ended after no press and after PRESSES presses;
# the difference gives the instructions one press costs. The profiles stay in
# OUTPUT_DIR (default a folder of its own, printed) for
# `callgrind_annotate --inclusive=yes`.
set -euo pipefail

tool=$1
probe=$2
raruvid=$3
runs=${4:-3}
presses=${5:-20}
settle_ms=20000

for command in Xvfb valgrind xdotool; do
    command -v "$command" >/dev/null || { echo "instructions: $command is missing (tools/install-deps.sh bench)" >&2; exit 2; }
done

# shellcheck source=tests/lib/x11-session.sh
. "$(dirname "$0")/../../tests/lib/x11-session.sh"
begin_session
work=$session_work
start_xvfb 5 || { echo "instructions: Xvfb did not start" >&2; exit 2; }
profiles=${OUTPUT_DIR:-$(mktemp -d -t raruvid-instructions.XXXXXX)}
mkdir -p "$profiles"

# The instructions a profile counted.
total() {
    awk '/^(summary|totals):/ { print $2; exit }' "$1"
}

# count NAME RUN PROGRAM: runs PROGRAM under callgrind until it has settled and
# appends its instruction count to $work/NAME.
count() {
    local name=$1 run=$2 program=$3 out="$profiles/$1.$2.callgrind"
    if ! "$tool" "$settle_ms" valgrind --tool=callgrind --callgrind-out-file="$out" "$program" \
        >/dev/null 2>"$work/$name.log" || [ ! -s "$out" ]; then
        echo "instructions: a run of $name failed:" >&2
        tail -n 3 "$work/$name.log" >&2
        return
    fi
    total "$out" >>"$work/$name"
}

# count_presses NAME RUN N: raruvid under callgrind, settled, then moved to
# "1/x" and N presses of it, then ended; appends the count to $work/NAME.
count_presses() {
    local name=$1 n=$3 out="$profiles/$1.$2.callgrind" window='' _
    valgrind --tool=callgrind --callgrind-out-file="$out" "$raruvid" >/dev/null 2>"$work/$name.log" &
    local pid=$!
    track "$pid"
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name '^Raruvid Udodidevud$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "instructions: raruvid showed no window under callgrind" >&2
        kill "$pid" 2>/dev/null || true
        return
    fi
    sleep $((settle_ms / 1000))
    # The focus starts on "7": Space shows 7, and 18 Tabs reach "1/x", whose
    # presses then change the field each time (0.142857142857143, 7, ...).
    xdotool key space
    for _ in $(seq 18); do
        xdotool key Tab
        sleep 0.3
    done
    sleep 2
    for _ in $(seq "$n"); do
        xdotool key space
        sleep 1
    done
    sleep 2
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -s "$out" ]; then
        total "$out" >>"$work/$name"
    else
        echo "instructions: a run of $name failed:" >&2
        tail -n 3 "$work/$name.log" >&2
    fi
}

touch "$work/raruvid" "$work/probe" "$work/keys-0" "$work/keys-$presses"
for run in $(seq "$runs"); do
    count raruvid "$run" "$raruvid"
    count probe "$run" "$probe"
    if [ "$presses" -gt 0 ]; then
        count_presses keys-0 "$run" 0
        count_presses "keys-$presses" "$run" "$presses"
    fi
done

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.0f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

declare -A instructions
printf '%-8s %6s %22s\n' program runs "instructions to idle"
for name in raruvid probe; do
    count=$(wc -l <"$work/$name")
    [ "$count" -gt 0 ] || { echo "instructions: no run of $name succeeded" >&2; exit 1; }
    instructions[$name]=$(median <"$work/$name")
    printf '%-8s %6d %22s\n' "$name" "$count" "${instructions[$name]}"
done
awk -v a="${instructions[raruvid]}" -v b="${instructions[probe]}" \
    'BEGIN { printf "ratio raruvid / probe instructions to idle: %.3f\n", a / b }'
if [ "$presses" -gt 0 ] && [ -s "$work/keys-0" ] && [ -s "$work/keys-$presses" ]; then
    without=$(median <"$work/keys-0")
    with=$(median <"$work/keys-$presses")
    awk -v with="$with" -v without="$without" -v n="$presses" \
        'BEGIN { printf "raruvid instructions per press of a key: %.0f (%d presses)\n", (with - without) / n, n }'
fi
echo "profiles: $profiles"
