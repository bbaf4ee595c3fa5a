"""The calculator as the monkey runs it: started, watched and ended, one run
at a time, each with a log of its own. Everything the monkey sends it goes
through the X server; only its exit status, its log and its resident memory
are read from outside."""
import pathlib
import subprocess
import time

import xtools

WINDOW_NAME = "Raruvid Udodidevud"
# A sanitizer's report, or the toolkit giving up: each fails the run.
REPORT_MARKERS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                  "SUMMARY: UndefinedBehaviorSanitizer", "QFATAL", "Segmentation fault")


class Failure(Exception):
    """A finding: the run stops and reports it."""


class Program:
    def __init__(self, path, work):
        self.path = pathlib.Path(path)
        self.work = pathlib.Path(work)
        self.process = None
        self.window = None
        self.log = None
        self.starts = 0
        self.events = 0

    def message_boxes(self):
        """The message boxes that show now: windows of the program captioned with
        the executable's name that are not popups (a context menu is named so too)."""
        done = xtools.xdotool("search", "--all", "--onlyvisible", "--pid", self.process.pid,
                              "--name", f"^{self.path.stem}$")
        candidates = [int(line) for line in done.stdout.split()]
        return [window for window in candidates if xtools.window_state(window) == ("viewable", False)]

    def window_shows(self):
        return xtools.window_state(self.window)[0] == "viewable"

    def start(self):
        self.starts += 1
        self.log = self.work / f"raruvid-{self.starts}.log"
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen([str(self.path)], stdout=log, stderr=subprocess.STDOUT)
        self.window = self._wait_for_window()
        self.events = 0
        if self.window is None:
            raise Failure(f"start {self.starts} showed no calculator window")

    def _wait_for_window(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and self.running():
            done = xtools.xdotool("search", "--all", "--onlyvisible", "--pid", self.process.pid,
                                  "--name", f"^{WINDOW_NAME}$")
            if done.stdout.split():
                return int(done.stdout.split()[0])
            time.sleep(0.1)
        return None

    def running(self):
        return self.process is not None and self.process.poll() is None

    def wait_for_end(self, seconds):
        """True once the program has ended, False if it still runs after the seconds given."""
        try:
            self.process.wait(timeout=seconds)
            return True
        except subprocess.TimeoutExpired:
            return False

    def check_end(self):
        """The program has ended: by a status of 0 and with a clean log, or it fails the run."""
        status = self.process.wait()
        report = [marker for marker in REPORT_MARKERS if marker in self.log_text()]
        if status != 0 or report:
            raise Failure(f"run {self.starts} ended with status {status}{', reporting ' if report else ''}"
                          f"{', '.join(report)}")

    def stop(self):
        """Ends a program still running at the end of a failed run (ours, by its id);
        a hung one may not heed the request to terminate."""
        if self.running():
            self.process.terminate()
            if not self.wait_for_end(10):
                self.process.kill()
                self.process.wait()

    def resident_kib(self):
        try:
            status = pathlib.Path(f"/proc/{self.process.pid}/status").read_text()
        except OSError:
            return None
        for line in status.splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
        return None

    def log_text(self):
        return self.log.read_text(errors="replace") if self.log is not None else ""

    def log_tail(self, lines=60):
        return "\n".join(self.log_text().splitlines()[-lines:])
