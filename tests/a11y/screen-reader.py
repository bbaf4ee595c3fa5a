"""Uses the running calculator as a screen reader does, through the accessibility
bus only.

Usage (run with /usr/bin/python3, which has pyatspi):
  screen-reader.py wait PID   wait, bounded, for the program's window on the bus;
                              exits 2 at once if the process PID has ended
  screen-reader.py check      list the controls and check their names, the
                              window's role, the group's name and Express's
                              description; ask every field for every piece of
                              its text at every offset, each answered at once;
                              press "7" "plus" "2" "equals", hear the result
                              field change to 9 and the announcement "Result 9",
                              read 9 in the field, press "close"
"""
import os
import re
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from calculator_window import NOT_ON_BUS, WAIT_SECONDS, find_window  # noqa: E402
from check_report import exit_with_outcome, fail, ok  # noqa: E402

# The events that carry the program's announcements.
ANNOUNCEMENTS = ("object:state-changed:showing", "object:announcement")
# The names a person says for the keys whose captions are glyphs or letters.
SPOKEN_NAMES = [
    "x to the power of y", "change sign", "reciprocal", "factorial", "percent",
    "clear", "clear entry", "pi", "e", "inverse", "close",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "plus", "minus", "multiply", "divide", "equals", "decimal point", "Result",
]
BUTTON_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX}
CONTROL_ROLES = BUTTON_ROLES | {pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL}
# Buttons are named in lower-case words, a digit, or OK; the radio buttons keep
# their captions. Glyphs ("x^y", "+/-") and captions such as "CE" or "Cal" do not fit.
BUTTON_NAME = re.compile(r"[0-9]|OK|Angle|Radian|[a-z]+( [a-z]+)*")
# Captions that fit the pattern but are abbreviations, not words.
ABBREVIATIONS = {"sin", "cos", "tan", "sinh", "cosh", "tanh", "ln", "log"}

# Every boundary a reader asks by, and every way of asking.
BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
REQUESTS = ("getTextBeforeOffset", "getTextAtOffset", "getTextAfterOffset")
# A request not answered within this time means the program is stuck.
ANSWER_MS = 2000


def wait_for_window(pid):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            sys.exit(2)
        if find_window() is not None:
            return
        time.sleep(0.2)
    sys.exit(NOT_ON_BUS)


def list_controls(window):
    found = []

    def walk(node):
        for child in node:
            if child is None:
                continue
            if child.getRole() in CONTROL_ROLES:
                found.append(child)
            walk(child)

    walk(window)
    return found


def pump(seconds):
    """Delivers the events that arrive within this time to the listeners."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


def check_names(controls):
    unnamed = [control.getRoleName() for control in controls if not control.name]
    if unnamed:
        fail(f"controls without a name: {unnamed}")
    buttons = [control.name for control in controls if control.getRole() in BUTTON_ROLES]
    captions = sorted(name for name in buttons if name in ABBREVIATIONS or not BUTTON_NAME.fullmatch(name))
    if captions:
        fail(f"buttons named by their captions: {captions}")
    missing = [name for name in SPOKEN_NAMES if name not in {control.name for control in controls}]
    if missing:
        fail(f"no control named {missing}")
    if not unnamed and not captions and not missing:
        ok(f"{len(controls)} controls, each named in words: {sorted(buttons)}")


def check_window(window, controls):
    if window.getRole() == pyatspi.ROLE_DIALOG:
        ok("the window is a dialog")
    else:
        fail(f"the window is a {window.getRoleName()}, not a dialog")
    panels = []

    def walk(node):
        for child in node:
            if child is not None:
                if child.getRole() == pyatspi.ROLE_PANEL:
                    panels.append(child.name)
                walk(child)

    walk(window)
    if "Angle unit" in panels:
        ok("the Angle/Radian group is named 'Angle unit'")
    else:
        fail(f"no group named 'Angle unit' among the panels {panels}")
    express = [control for control in controls if control.name == "expression"]
    described = express[0].description if express else ""
    if described.startswith("Variable and Function include") and "switches the keypad to Radian" in described:
        ok(f"Express is described as '{described}'")
    else:
        fail(f"Express is described as '{described}'")


def check_text_pieces(controls):
    """Every field answers every piece of its text at every offset, the end
    included, and one attribute run covers its text."""
    fields = [control for control in controls if control.getRole() == pyatspi.ROLE_TEXT]
    pyatspi.setTimeout(ANSWER_MS, ANSWER_MS)
    slowest = 0.0
    for field in fields:
        text = field.queryText()
        content = text.getText(0, -1)
        partial_runs = []
        for offset in range(len(content) + 1):
            for boundary_name, boundary in BOUNDARIES.items():
                for request in REQUESTS:
                    asked = time.monotonic()
                    try:
                        piece, start, end = getattr(text, request)(offset, boundary)
                    except Exception as error:  # a timeout or a dead program
                        fail(f"'{field.name}' {request}({offset}, {boundary_name}) got no answer: {error}")
                        return
                    slowest = max(slowest, time.monotonic() - asked)
                    if start >= 0 and piece != content[start:end]:
                        fail(f"'{field.name}' {request}({offset}, {boundary_name}) gave '{piece}' for [{start}, {end})")
            _attributes, start, end = text.getAttributeRun(offset, False)
            if (start, end) != (0, len(content)):
                partial_runs.append((offset, start, end))
        if partial_runs:
            fail(f"'{field.name}' attribute runs (offset, start, end) that miss part of the text: {partial_runs[:3]}")
    ok(f"{len(fields)} fields answered every piece at every offset, the slowest in {slowest * 1000:.0f} ms")


def press(control):
    action = control.queryAction()
    actions = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in actions:
        fail(f"'{control.name}' offers {actions}, no Press")
        return
    action.doAction(actions.index("Press"))
    # A pressed button releases itself after a tenth of a second; a press
    # before then is lost.
    pump(0.25)


def check_keys(controls):
    by_name = {control.name: control for control in controls}
    # A missing name has been reported already.
    if any(name not in by_name for name in ("7", "plus", "2", "equals", "Result", "close")):
        return
    result = by_name["Result"]
    heard = []
    announced = []

    def listen(event):
        if event.source is not None and event.source.name == "Result":
            heard.append((event.type, str(event.any_data)))

    # Qt 6.8 and later send their announcement event; older versions show a
    # notification named with the news.
    def listen_announcements(event):
        if event.type == "object:announcement":
            announced.append(str(event.any_data))
        elif event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            announced.append(event.source.name)

    # Qt's bridge passes value changes on only for controls with a numeric
    # value, such as sliders: a reader hears a field's new text as a text
    # change. The value change sent as well is checked inside Qt (a11y_tests).
    pyatspi.Registry.registerEventListener(listen, "object:text-changed")
    pyatspi.Registry.registerEventListener(listen_announcements, *ANNOUNCEMENTS)
    # The program learns of the new listener from the registry before it sends anything.
    pump(0.5)
    for name in ("7", "plus", "2"):
        press(by_name[name])
    pump(0.3)
    heard.clear()
    announced.clear()
    press(by_name["equals"])
    inserted = ("object:text-changed:insert", "9")
    deadline = time.monotonic() + 3
    while (inserted not in heard or "Result 9" not in announced) and time.monotonic() < deadline:
        pump(0.1)
    if inserted in heard:
        ok(f"pressing equals changed the result field: {heard}")
    else:
        fail(f"pressing equals changed the result field by {heard}, not the insertion of 9")
    if announced == ["Result 9"]:
        ok("pressing equals announced 'Result 9'")
    else:
        fail(f"pressing equals announced {announced}, not 'Result 9'")
    pyatspi.Registry.deregisterEventListener(listen, "object:text-changed")
    pyatspi.Registry.deregisterEventListener(listen_announcements, *ANNOUNCEMENTS)

    shown = result.queryText().getText(0, -1)
    if shown == "9":
        ok('"7" "plus" "2" "equals" pressed through the accessibility bus shows 9')
    else:
        fail(f'"7" "plus" "2" "equals" shows \'{shown}\', expected 9')
    press(by_name["close"])


def main(arguments):
    if arguments[:1] == ["wait"] and len(arguments) == 2:
        wait_for_window(int(arguments[1]))
        return
    if arguments != ["check"]:
        sys.exit(__doc__)
    window = find_window()
    if window is None:
        sys.exit(NOT_ON_BUS)
    controls = list_controls(window)
    check_names(controls)
    check_window(window, controls)
    check_text_pieces(controls)
    check_keys(controls)
    exit_with_outcome()


if __name__ == "__main__":
    main(sys.argv[1:])
