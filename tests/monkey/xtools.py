"""The X tools the monkey drives the program with: xdotool for the pointer and
the keyboard, xclip for the clipboard."""
import subprocess
import time

def _run(tool, *arguments):
    return subprocess.run([tool, *map(str, arguments)], capture_output=True, text=True, timeout=60)


def xdotool(*arguments):
    """Runs xdotool; a failure (a window gone meanwhile, say) is left to the caller."""
    return _run("xdotool", *arguments)


def window_state(window):
    """"viewable", "unmapped" or "gone", and whether the window is override-redirect
    (a menu or other popup rather than a window of its own)."""
    done = _run("xwininfo", "-id", window)
    if done.returncode != 0:
        return "gone", False
    viewable = "Map State: IsViewable" in done.stdout
    return "viewable" if viewable else "unmapped", "Override Redirect State: yes" in done.stdout


def window_position(window):
    done = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in done.stdout.split() if "=" in line)
    return int(values.get("X", 0)), int(values.get("Y", 0))


def screen_size():
    width, height = xdotool("getdisplaygeometry").stdout.split()
    return int(width), int(height)


class Clipboard:
    """The clipboard, owned by one xclip process at a time (the monkey's own)."""

    def __init__(self):
        self._owner = None

    def put(self, data):
        self.close()
        # -quiet keeps xclip in the foreground, so it can be ended by its id.
        self._owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t", "UTF8_STRING", "-i"],
                                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        self._owner.stdin.write(data)
        self._owner.stdin.close()
        # It owns the selection once it has read its input.
        time.sleep(0.05)

    def close(self):
        if self._owner is not None:
            if self._owner.poll() is None:
                self._owner.terminate()
            self._owner.wait()
            self._owner = None
