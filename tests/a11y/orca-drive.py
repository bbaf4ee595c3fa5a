"""Works the running calculator with the keyboard alone, as a blind user does
with Orca, and checks what Orca speaks, read from Orca's debug log.

Usage (run with /usr/bin/python3):
  orca-drive.py ORCA_DEBUG_LOG

Waits for Orca, started after the calculator, to present its window; then:
the window's accessible children, which Orca reads, come in the Tab order
with the Angle/Radian pair inside its group; "7" "+" "2" "=" and "x^2" each
speak the new result, "+" the operation that waits ("7 plus") and a second
"=" the value it left ("Still 9"); Shift+Tab reaches the Angle/Radian pair,
whose group, name and state are spoken, and the arrow keys select the other
unit, spoken as selected; entering Express speaks the switch to Radian; a1 and
a2 are read whole, once, as the focus enters them, and nothing is said of
their selection as it leaves; Ctrl+Left and Ctrl+Right at both ends of a1, a2
and Express leave the program answering; text typed into a1 that entering
Express replaces is spoken ("a1 back to 30"); after the message box of a field
that is not a number the window comes back with the field read once, and
without its help line read as loose text; no announcement is preceded by the name of the role it comes
from ("notification"); Escape ends the program. Prints "ok:" and "FAIL:"
lines, with what Orca said, and exits 1 if any check failed.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from calculator_window import find_window  # noqa: E402
from check_report import exit_with_outcome, fail, ok  # noqa: E402

# An utterance in Orca's debug log: SPEECH OUTPUT: 'Result 9.'{'established': False}
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")
# Orca 43 (Debian 12) and Orca 48 (Debian 13) word some things apart, and the
# patterns take either: "push button" or "button", a final period or none, a
# radio button's name and state as two utterances or as one.
# Orca is slow to start under load; a key's speech follows within a second.
START_SECONDS = 40
STEP_SECONDS = 10
# The dialog's children in the Tab order, by name, a group with its members;
# the help line under the formula is the formula field's description.
TAB_ORDER = [
    "7", "8", "9", "divide", "4", "5", "6", "multiply", "1", "2", "3", "minus", "0", "change sign",
    "decimal point", "plus", "square", "percent", "reciprocal", "equals", "backspace", "clear entry", "clear",
    "Result", "OK", "a1", "a1", "a2", "a2", "Express", "expression", "calculate", "close", "sine",
    "x to the power of y", "cosine", "cube", "tangent", "natural logarithm", "common logarithm", "factorial",
    ("Angle unit", ["Angle", "Radian"]), "inverse", "pi", "hyperbolic sine", "hyperbolic cosine",
    "hyperbolic tangent", "e",
]
# An utterance of its own, not a word inside a longer one.
ALONE = r"(?:^|\| ){}(?: \||$)"


class OrcaLog:
    """What Orca has spoken since a mark in its debug log."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def mark(self):
        self.offset = os.path.getsize(self.path)

    def spoken(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            return UTTERANCE.findall(log.read())

    def text(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def wait_for(self, pattern, seconds):
        """The utterances since the mark, once they match pattern (joined by
        " | "), or None when the time is up."""
        deadline = time.monotonic() + seconds
        while True:
            heard = " | ".join(self.spoken())
            if re.search(pattern, heard):
                return heard
            if time.monotonic() > deadline:
                return None
            time.sleep(0.1)


def press(*keys):
    if subprocess.run(["xdotool", "key", "--delay", "120", *keys], check=False).returncode != 0:
        fail(f"xdotool could not press {keys}")


def step(log, what, keys, pattern, seconds=STEP_SECONDS):
    """Presses the keys and waits for Orca to say what matches pattern."""
    log.mark()
    press(*keys)
    heard = log.wait_for(pattern, seconds)
    if heard is None:
        fail(f"{what}: Orca said '{' | '.join(log.spoken())}', nothing matching /{pattern}/")
    else:
        ok(f"{what}: Orca said '{heard}'")
    return heard is not None


def check_start(log):
    heard = log.wait_for(r"Raruvid Udodidevud dialog.*\| 7 (?:push )?button", START_SECONDS)
    if heard is None:
        fail(f"Orca did not present the calculator started before it: '{' | '.join(log.spoken())}'")
        return False
    ok(f"Orca, started second, found the calculator: '{heard}'")
    text = log.text()
    if "SPEECH DISPATCHER: Speaking" in text and "Speech Dispatcher service failed" not in text:
        ok("Orca speaks through speech-dispatcher")
    else:
        fail("Orca has no speech: speech-dispatcher did not start")
    return True


def tree_of(accessible):
    """The children's names; a child with children of its own as (name, names)."""
    names = []
    for child in accessible:
        if child.getRole() == pyatspi.ROLE_PANEL and child.childCount:
            names.append((child.name, tree_of(child)))
        else:
            names.append(child.name)
    return names


def check_tree():
    window = find_window()
    if window is None:
        fail("the calculator's window is not on the accessibility bus")
        return
    tree = tree_of(window)
    if tree == TAB_ORDER:
        ok("the window's accessible children come in the Tab order, Angle and Radian inside their group")
    else:
        fail(f"the window's accessible children are {tree}, not in the Tab order {TAB_ORDER}")


def check_results(log):
    step(log, '"7"', ["space"], r"Result 7\.?")
    step(log, "Tab to plus", ["Tab"] * 15, r"plus (?:push )?button")
    step(log, '"+" after "7", which leaves 7 shown', ["space"], r"7 plus\.?")
    step(log, "Shift+Tab to 2", ["shift+Tab"] * 6, r"2 (?:push )?button")
    step(log, '"2"', ["space"], r"Result 2\.?")
    step(log, "Tab to equals", ["Tab"] * 10, r"equals (?:push )?button")
    step(log, '"=" after "7" "+" "2"', ["space"], r"Result 9\.?")
    step(log, 'a second "=", which leaves 9 shown', ["space"], r"Still 9\.?")
    step(log, "Shift+Tab to x^2", ["shift+Tab"] * 3, r"square (?:push )?button")
    step(log, '"x^2", a one-operand key', ["space"], r"Result 81\.?")


def check_angle_unit(log):
    # Back round from x^2 through the keys, "7", E, tanh, cosh, sinh, PI and Inv.
    step(log, "Shift+Tab onto the Angle/Radian pair", ["shift+Tab"] * 23,
         r"Angle unit\.? \| Angle\.?(?: \|)? selected radio button")
    step(log, "Right arrow on Angle", ["Right"], r"Radian\.?(?: \|)? selected radio button")
    step(log, "Left arrow on Radian", ["Left"], r"Angle\.?(?: \|)? selected radio button")


def step_in_once(log, what, keys, pattern, value):
    """Moves the focus into a field: Orca reads its value once and says
    nothing of the selection of the field left behind."""
    log.mark()
    press(*keys)
    heard = log.wait_for(pattern, STEP_SECONDS)
    if heard is None:
        fail(f"{what}: Orca said '{' | '.join(log.spoken())}', nothing matching /{pattern}/")
    elif len(re.findall(rf"\b{value}\b", heard)) != 1 or "unselected" in heard:
        fail(f"{what}: Orca said '{heard}', the value more than once or the selection left behind")
    else:
        ok(f"{what}: Orca said '{heard}'")


def step_word(log, what, word):
    """End, then Ctrl+Left: Orca reads the field's last word. Under load the
    toolkit's bridge lets a key through once Orca is slow to answer, and Orca
    can then take Ctrl+Left for Left; the keys are pressed a second time
    before the check fails."""
    log.mark()
    press("End", "ctrl+Left")
    heard = log.wait_for(word, STEP_SECONDS)
    if heard is None:
        first = " | ".join(log.spoken())
        log.mark()
        press("End", "ctrl+Left")
        heard = log.wait_for(word, STEP_SECONDS)
        if heard is not None:
            heard = f"{first}', then '{heard}"
    if heard is None:
        fail(f"{what}: Orca said '{' | '.join(log.spoken())}', nothing matching /{word}/")
    else:
        ok(f"{what}: Orca said '{heard}'")


def check_fields(log):
    # Back from the pair through n!, log, ln, tan, x^3, cos, x^y, sin, Close and Cal.
    step(log, "Shift+Tab into Express, which switches the keypad from Angle to Radian", ["shift+Tab"] * 11,
         r"expression text\.?.*" + ALONE.format(r"Radian\.?"))
    step_in_once(log, "Shift+Tab into a2", ["shift+Tab"], r"a2 text\.? \| 45 selected\.?", "45")
    step_in_once(log, "Shift+Tab into a1", ["shift+Tab"], r"a1 text\.? \| 30 selected\.?", "30")
    fields = [("a1", "30", ["Tab"], r"a2 text\.? \| 45 selected\.?"),
              ("a2", "45", ["Tab"], r"expression text\.?.*a1 back to 30\.?"),
              ("Express", r"\)", ["Tab"], r"calculate (?:push )?button")]
    for name, last_word, onward, answer in fields:
        step_word(log, f"End, then Ctrl+Left in {name}", last_word)
        press("ctrl+Right", "Home", "ctrl+Left", "ctrl+Right")
        if name == "a1":
            # Typed and not read back: entering Express puts 30 back.
            press("ctrl+a", "5", "0")
        step(log, f"after Ctrl+Left and Ctrl+Right at both ends of {name}, Tab", onward, answer)


def check_window_return(log):
    step(log, "Shift+Tab from Cal into a2", ["shift+Tab"] * 2, r"a2 text\.?")
    step(log, "Enter with a2 not a number", ["x", "Return"], r"Please enter a number")
    log.mark()
    press("Return")
    heard = log.wait_for(r"Raruvid Udodidevud dialog.*a2 text\.? \| x selected", STEP_SECONDS)
    if heard is None:
        fail(f"the window and a2 did not come back after the message box: Orca said '{' | '.join(log.spoken())}'")
    elif "Variable and Function" in heard:
        fail(f"the help line was read as loose text as the window came back: '{heard}'")
    elif len(re.findall(r"\bx\b", heard)) != 1:
        fail(f"a2's value was read more than once as the window came back: '{heard}'")
    else:
        ok(f"the window came back after the message box, a2 read once, without the help line: Orca said '{heard}'")


def check_announcements_alone(log):
    """News is spoken by itself: Orca 48 would say the role of a notification
    shown for it first."""
    spoken = UTTERANCE.findall(log.text())
    roles = spoken.count("notification")
    if roles:
        fail(f'Orca said "notification" {roles} times, before announcements')
    else:
        ok("Orca spoke every announcement alone, without its role")


def main(arguments):
    if len(arguments) != 1:
        sys.exit(__doc__)
    log = OrcaLog(arguments[0])
    if check_start(log):
        check_tree()
        check_results(log)
        check_angle_unit(log)
        check_fields(log)
        check_window_return(log)
        check_announcements_alone(log)
        press("Escape")
    exit_with_outcome()


if __name__ == "__main__":
    main(sys.argv[1:])
