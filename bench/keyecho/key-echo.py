"""Times the echo of a key while Orca runs: from sending the key to the X
server until the calculator's result field shows the new value, as the
field reports it on the accessibility bus.

Usage (run with /usr/bin/python3, which has pyatspi), inside the session of
tests/a11y/run-a11y.sh orca, which starts the calculator and Orca:
  key-echo.py ORCA_DEBUG_LOG [PRESSES]

Waits for Orca to present the window, moves the focus to "1/x" and presses
Space PRESSES times (default 40), each once the last one has shown, so the
field changes each time (7, 0.142857142857143, 7, ...). Prints the median,
the 90th percentile and the largest delay in milliseconds, the processor
time the calculator and Orca spent per press, and how many times the toolkit
gave up waiting for Orca's answer to a key and let it through (its
"keyEventError" lines in raruvid.log beside Orca's log); exits 1 when a press
shows nothing within 10 seconds.
"""
import os
import statistics
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "lib"))
from calculator_window import find_window  # noqa: E402

TIMEOUT_SECONDS = 10


def wait_for_orca(log_path):
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            if "7 push button" in log.read():
                return True
        time.sleep(0.1)
    return False


def processor_ms(pid):
    """User and system time of the process so far."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")


def process_of(name):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == name:
            return application.get_process_id()
    return None


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)


def main(arguments):
    if len(arguments) not in (1, 2):
        sys.exit(__doc__)
    presses = int(arguments[1]) if len(arguments) == 2 else 40
    if not wait_for_orca(arguments[0]) or find_window() is None:
        sys.exit("key-echo: Orca did not present the calculator")
    press("space")
    press(*["Tab"] * 18)
    time.sleep(1)

    # run-a11y.sh tells the driver Orca's process.
    pids = {"raruvid": process_of("raruvid"), "Orca": int(os.environ.get("ORCA_PID", "0"))}
    spent = {name: processor_ms(pid) for name, pid in pids.items() if pid}
    delays = []
    loop = GLib.MainLoop()
    sent = [0.0]

    def shown(event):
        if event.source.name == "Result" and sent[0]:
            delays.append((time.monotonic() - sent[0]) * 1000)
            sent[0] = 0.0
            GLib.idle_add(next_press)

    def next_press():
        if len(delays) == presses:
            loop.quit()
            return False
        sent[0] = time.monotonic()
        subprocess.Popen(["xdotool", "key", "space"])
        GLib.timeout_add_seconds(TIMEOUT_SECONDS, lambda count=len(delays): late(count))
        return False

    def late(count):
        if len(delays) == count:
            print(f"key-echo: press {count + 1} showed nothing in {TIMEOUT_SECONDS} s", file=sys.stderr)
            loop.quit()
        return False

    pyatspi.Registry.registerEventListener(shown, "object:text-changed:insert")
    GLib.idle_add(next_press)
    loop.run()
    if len(delays) < presses:
        sys.exit(1)
    spent = {name: (processor_ms(pids[name]) - before) / presses for name, before in spent.items()}
    delays.sort()
    with open(os.path.join(os.path.dirname(arguments[0]), "raruvid.log"), encoding="utf-8", errors="replace") as log:
        timeouts = log.read().count("keyEventError")
    print(f"key echo over {presses} presses: median {statistics.median(delays):.0f} ms, "
          f"90% {delays[int(0.9 * (presses - 1))]:.0f} ms, largest {delays[-1]:.0f} ms; processor time per press: "
          + ", ".join(f"{name} {ms:.1f} ms" for name, ms in spent.items())
          + f"; keys let through unanswered: {timeouts}")
    press("Escape")


if __name__ == "__main__":
    main(sys.argv[1:])
