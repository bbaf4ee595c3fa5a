#!/usr/bin/env bash
# The monkey test (monkey.py) on a private virtual X server without a window
# manager: random mouse and keyboard events against the real program.
# Usage: run-monkey.sh RARUVID (--events N | --seconds N) [--seed N]
# Exits 77 (skipped) only when the program has not been built.
set -euo pipefail

program=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/outcome.sh
. "$here/../lib/outcome.sh"
# shellcheck source=tests/lib/x11-session.sh
. "$here/../lib/x11-session.sh"
[ -x "$program" ] || skip "$program is not built"
begin_session

start_xvfb 10 || { echo "FAIL: Xvfb did not start"; exit 1; }
command xdotool mousemove 0 0 || true
# A sanitizer build reports leaks at exit; those of the system libraries are not ours.
export LSAN_OPTIONS="suppressions=$here/../e2e/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Freed memory the allocators keep would look like growth to the memory check.
# AddressSanitizer keeps up to 256 MB poisoned before reusing it; 16 MB still
# holds the recent frees. glibc raises its threshold for giving blocks their own
# mapping to the largest block freed, so after a 100,000-character paste such
# blocks stay in the heap; a fixed threshold hands them back when they are freed.
export ASAN_OPTIONS="quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export GLIBC_TUNABLES="glibc.malloc.mmap_threshold=65536:glibc.malloc.trim_threshold=65536${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}"
python3 "$here/monkey.py" "$program" --work "$session_work" "$@"
