"""How the Python checks report: a line for each check, and an exit status of 1
when any check failed."""
import sys

failures = 0


def ok(message):
    print(f"ok: {message}", flush=True)


def fail(message):
    global failures
    failures += 1
    print(f"FAIL: {message}", flush=True)


def exit_with_outcome():
    sys.exit(1 if failures else 0)
