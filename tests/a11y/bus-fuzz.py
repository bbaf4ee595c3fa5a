"""Calls the running calculator's accessible objects as a hostile or buggy
assistive tool would: every method of every interface, on every object the
program puts on the accessibility bus, with random arguments and their edges
(negative, huge, reversed, past the end, non-ASCII, 70,000 characters), wrong
signatures, unknown names and paths. Fails on a death of the program, a call
unanswered after a second, or resident memory that grows past its idle figure
by more than the bound given. The calls that once ended or swelled the
program run first, as fixed cases.

Usage (run with /usr/bin/python3, which has the GLib bindings):
  bus-fuzz.py PID CALLS SEED [MEMORY_MB]
The program must be on the bus already (screen-reader.py wait). It prints its
seed first; the same seed replays the same calls against a program in the same
state. With BUS_FUZZ_CASE=N[,M...] in the environment it makes only those
fixed cases (counted from 0), in that order, and says how each was answered.
"""
import os
import random
import sys
import time

from gi.repository import Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from check_report import exit_with_outcome, fail, ok  # noqa: E402

ANSWER_MS = 1000
ROOT = "/org/a11y/atspi/accessible/root"
PREFIX = "/org/a11y/atspi/accessible/"
ATSPI = "org.a11y.atspi."
WINDOW_NAME = "Raruvid Udodidevud"
# The calculator's keys that end it, whose presses the fuzzer leaves out.
ENDING_KEYS = ("close", "OK")
PROPERTIES = "org.freedesktop.DBus.Properties"

# Every method of the interfaces a toolkit's objects offer, with the D-Bus
# signature of its arguments, and every property by its type.
METHODS = {
    "Accessible": {
        "GetChildAtIndex": "i", "GetChildren": "", "GetIndexInParent": "", "GetRelationSet": "",
        "GetRole": "", "GetRoleName": "", "GetLocalizedRoleName": "", "GetState": "",
        "GetAttributes": "", "GetApplication": "", "GetInterfaces": "",
    },
    "Action": {
        "GetDescription": "i", "GetName": "i", "GetLocalizedName": "i", "GetKeyBinding": "i",
        "GetActions": "", "DoAction": "i",
    },
    "Application": {
        "GetLocale": "u", "RegisterEventListener": "s", "DeregisterEventListener": "s",
        "GetApplicationBusAddress": "",
    },
    "Component": {
        "Contains": "iiu", "GetAccessibleAtPoint": "iiu", "GetExtents": "u", "GetPosition": "u",
        "GetSize": "", "GetLayer": "", "GetMDIZOrder": "", "GrabFocus": "", "GetAlpha": "",
        "SetExtents": "iiiiu", "SetPosition": "iiu", "SetSize": "ii", "ScrollTo": "u",
        "ScrollToPoint": "uii",
    },
    "Text": {
        "GetStringAtOffset": "iu", "GetText": "ii", "SetCaretOffset": "i", "GetTextBeforeOffset": "iu",
        "GetTextAtOffset": "iu", "GetTextAfterOffset": "iu", "GetCharacterAtOffset": "i",
        "GetAttributeValue": "is", "GetAttributes": "i", "GetDefaultAttributes": "",
        "GetCharacterExtents": "iu", "GetOffsetAtPoint": "iiu", "GetNSelections": "",
        "GetSelection": "i", "AddSelection": "ii", "RemoveSelection": "i", "SetSelection": "iii",
        "GetRangeExtents": "iiu", "GetBoundedRanges": "iiiiuuu", "GetAttributeRun": "ib",
        "GetDefaultAttributeSet": "", "ScrollSubstringTo": "iiu", "ScrollSubstringToPoint": "iiuii",
    },
    "EditableText": {
        "SetTextContents": "s", "InsertText": "isi", "CopyText": "ii", "CutText": "ii",
        "DeleteText": "ii", "PasteText": "i",
    },
    "Value": {"SetCurrentValue": "d"},
    "Selection": {
        "GetSelectedChild": "i", "SelectChild": "i", "DeselectSelectedChild": "i", "IsChildSelected": "i",
        "SelectAll": "", "ClearSelection": "", "DeselectChild": "i",
    },
    "Table": {
        "GetAccessibleAt": "ii", "GetIndexAt": "ii", "GetRowAtIndex": "i", "GetColumnAtIndex": "i",
        "GetRowDescription": "i", "GetColumnDescription": "i", "GetRowExtentAt": "ii",
        "GetColumnExtentAt": "ii", "GetRowHeader": "i", "GetColumnHeader": "i", "GetSelectedRows": "",
        "GetSelectedColumns": "", "IsRowSelected": "i", "IsColumnSelected": "i", "IsSelected": "ii",
        "AddRowSelection": "i", "AddColumnSelection": "i", "RemoveRowSelection": "i",
        "RemoveColumnSelection": "i", "GetRowColumnExtentsAtIndex": "i",
    },
    "Image": {"GetImageExtents": "u", "GetImagePosition": "u", "GetImageSize": ""},
}
PROPERTY_TYPES = {
    "Accessible": {"Name": "s", "Description": "s", "Parent": "(so)", "ChildCount": "i", "Locale": "s",
                   "AccessibleId": "s", "HelpText": "s"},
    "Action": {"NActions": "i"},
    "Application": {"ToolkitName": "s", "Version": "s", "AtspiVersion": "s", "Id": "i"},
    "Text": {"CharacterCount": "i", "CaretOffset": "i"},
    "Value": {"MinimumValue": "d", "MaximumValue": "d", "MinimumIncrement": "d", "CurrentValue": "d",
              "Text": "s"},
    "Table": {"NRows": "i", "NColumns": "i", "Caption": "(so)", "Summary": "(so)"},
    "Selection": {"NSelectedChildren": "i"},
}

# The toolkit's other objects on the bus, called as any other.
OTHER_OBJECTS = {
    "/org/a11y/atspi/cache": ("org.a11y.atspi.Cache", {"GetItems": ""}),
    "/org/a11y/atspi/registry/deviceeventcontroller": ("org.a11y.atspi.DeviceEventController", {
        "RegisterKeystrokeListener": "oa(iisi)uau(bbb)", "DeregisterKeystrokeListener": "oa(iisi)uu",
        "RegisterDeviceEventListener": "ou", "DeregisterDeviceEventListener": "ou",
        "GenerateKeyboardEvent": "isu", "GenerateMouseEvent": "iis",
        "NotifyListenersSync": "(uinnisb)", "NotifyListenersAsync": "(uinnisb)",
    }),
}

INT_EDGES = [0, 1, -1, -2, 2, 3, 5, 9, 30, 100, 32767, 32768, 65535, 70000, 2**31 - 1, -2**31, -2**31 + 1,
             2**30, -2**30]
UINT_EDGES = [0, 1, 2, 3, 4, 5, 6, 7, 8, 2**31, 2**32 - 1, 2**16]
DOUBLE_EDGES = [0.0, -0.0, 1.0, -1.0, 1e308, -1e308, 5e-324, float("inf"), float("-inf"), float("nan")]
# Text as users and tools send it: numbers, words, scripts the field's font lacks, and a flood.
STRING_EDGES = [
    "", "7", "30", "-1", "inf", "-inf", "nan", "1e308", "1e-400", "0x10", " 45 ", "a1", "exp(", "Ω≈ç√",
    "٣٤٥", "१२३", "ⅷ", "𝟙𝟚", "漢字", "ᠮᠣᠩ", "ཀཁག", "ꦲꦏ", "\u200f\u202e", "\ufeff", "e\u0301",
    "x" * 70000, "9" * 400, "😀" * 50,
]
SCRIPT_TEXT = "Ωπ ٣٤٥ १२३ ᠮᠣᠩ ཀཁག ꦲꦏ ሀሁ ᎠᎡ ᐁᐂ ꓐꓑ 𐌰𐌱 ✓"


def split_types(signature):
    """The complete types of a signature: "ia(ii)s" gives "i", "a(ii)", "s"."""
    types = []
    index = 0
    while index < len(signature):
        end = index
        while signature[end] == "a":
            end += 1
        if signature[end] == "(":
            depth = 0
            while True:
                depth += {"(": 1, ")": -1}.get(signature[end], 0)
                if depth == 0:
                    break
                end += 1
        types.append(signature[index:end + 1])
        index = end + 1
    return types


def random_value(rng, kind, lengths):
    """A random value of one D-Bus type, its edges more often than not."""
    if kind.startswith("a"):
        return [random_value(rng, kind[1:], lengths) for _ in range(rng.choice([0, 1, 2, 5]))]
    if kind.startswith("("):
        return tuple(random_value(rng, inner, lengths) for inner in split_types(kind[1:-1]))
    if kind == "n":
        return rng.choice([0, 1, -1, 32767, -32768])
    if kind == "o":
        return rng.choice(["/", ROOT, PREFIX + "1", "/org/a11y/atspi/listeners/0"])
    if kind == "i":
        choices = INT_EDGES + [length + delta for length in lengths for delta in (-1, 0, 1)]
        return rng.choice(choices) if rng.random() < 0.8 else rng.randint(-2**31, 2**31 - 1)
    if kind == "u":
        return rng.choice(UINT_EDGES) if rng.random() < 0.8 else rng.randint(0, 2**32 - 1)
    if kind == "d":
        return rng.choice(DOUBLE_EDGES) if rng.random() < 0.8 else rng.uniform(-1e9, 1e9)
    if kind == "b":
        return rng.random() < 0.5
    if kind == "s":
        return rng.choice(STRING_EDGES) if rng.random() < 0.8 else "".join(
            chr(rng.choice([rng.randint(32, 126), rng.randint(0xA0, 0xD7FF), rng.randint(0xE000, 0x10FFFF)]))
            for _ in range(rng.randint(0, 40)))
    if kind == "v":
        inner = rng.choice("iudsb")
        return GLib.Variant(inner, random_value(rng, inner, lengths))
    raise ValueError(kind)


def wrong_signature(rng, signature):
    """The signature of a buggy caller: an argument missing, one too many, or of another type."""
    kinds = split_types(signature)
    choice = rng.randrange(3)
    if choice == 0 and kinds:
        kinds.pop(rng.randrange(len(kinds)))
    elif choice == 1:
        kinds.insert(rng.randrange(len(kinds) + 1), rng.choice("iusdb"))
    elif kinds:
        kinds[rng.randrange(len(kinds))] = rng.choice("iusdb")
    return "".join(kinds)


class Accessible:
    def __init__(self, interfaces, name, window):
        self.interfaces = interfaces
        self.name = name
        # The name of the window it is in; None for the application and the windows.
        self.window = window


class Program:
    """The program on the accessibility bus: its connection name and process."""

    def __init__(self, pid):
        self.pid = pid
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.name = self.find_name()

    def find_name(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            names = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                       "ListNames", None, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
            for name in names:
                if not name.startswith(":"):
                    continue
                try:
                    pid = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                             "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), None,
                                             Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
                except GLib.Error:
                    continue
                if pid == self.pid and self.has_root(name):
                    return name
            time.sleep(0.2)
        raise SystemExit("FAIL: the program never came up on the accessibility bus")

    def has_root(self, name):
        try:
            self.bus.call_sync(name, ROOT, ATSPI + "Accessible", "GetChildren", None, None,
                               Gio.DBusCallFlags.NONE, 2000, None)
            return True
        except GLib.Error:
            return False

    def alive(self):
        try:
            with open(f"/proc/{self.pid}/stat", encoding="ascii") as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
        except OSError:
            return False

    def resident_kb(self):
        with open(f"/proc/{self.pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def call(self, path, interface, method, signature, args):
        """Returns (answered, reply or error text). A call unanswered within a second is not answered."""
        parameters = GLib.Variant(f"({signature})", tuple(args)) if signature else None
        try:
            reply = self.bus.call_sync(self.name, path, interface, method, parameters, None,
                                       Gio.DBusCallFlags.NO_AUTO_START, ANSWER_MS, None)
            return True, reply
        except GLib.Error as error:
            if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
                return False, error.message
            return True, error.message

    def walk(self):
        """Every object in the tree, by path: the interfaces it offers, its name and its window's name."""
        found = {}
        pending = [(ROOT, None)]
        while pending and len(found) < 500:
            path, window = pending.pop()
            if path in found:
                continue
            answered, interfaces = self.call(path, ATSPI + "Accessible", "GetInterfaces", "", [])
            if not answered or isinstance(interfaces, str):
                continue
            answered, name = self.call(path, PROPERTIES, "Get", "ss", [ATSPI + "Accessible", "Name"])
            name = name.unpack()[0] if not isinstance(name, str) else ""
            found[path] = Accessible(interfaces.unpack()[0], name, window)
            answered, children = self.call(path, ATSPI + "Accessible", "GetChildren", "", [])
            if answered and not isinstance(children, str):
                # The application's children are the windows.
                child_window = name if path != ROOT and window is None else window
                pending.extend((child, child_window) for _bus, child in children.unpack()[0])
        return found


# The calls that ended the program, made it take gigabytes or held the caller:
# by the name of the object they go to ("" for the application, "*" for the
# dialog; "label a1" is the label, "field a1" the field of that name).
FIXED_CASES = [
    ("*", "EditableText", "DeleteText", "ii", [0, -2147483647]),
    ("label a1", "EditableText", "DeleteText", "ii", [0, -2147483647]),
    ("7", "EditableText", "DeleteText", "ii", [0, -2147483647]),
    ("label a1", "EditableText", "CutText", "ii", [0, -2147483648]),
    ("field a1", "EditableText", "DeleteText", "ii", [0, -2147483647]),
    ("", "EditableText", "InsertText", "isi", [2147483647, "inf", 3]),
    ("7", "EditableText", "InsertText", "isi", [2147483647, "inf", 3]),
    ("Result", "EditableText", "InsertText", "isi", [0, "12", 2147483647]),
    ("Result", "Text", "GetRangeExtents", "iiu", [-2147483648, 2147483647, 0]),
    ("", PROPERTIES, "GetAll", "s", [ATSPI + "Accessible"]),
    ("", PROPERTIES, "Get", "s", [ATSPI + "Accessible"]),
    ("7", "Action", "DoAction", "", []),
    ("7", "Component", "Contains", "i", [1]),
    # Text in scripts the field's font cannot shape: the toolkit must say nothing of it.
    ("field a1", "EditableText", "SetTextContents", "s", [SCRIPT_TEXT]),
    # A mode key reads the fields back: with no number in a1 it shows a message box,
    # which must not hold the caller.
    ("Radian", "Action", "DoAction", "i", [0]),
]


class Fuzzer:
    def __init__(self, program, rng, memory_kb):
        self.program = program
        self.rng = rng
        self.memory_kb = memory_kb
        self.idle_kb = program.resident_kb()
        self.peak_kb = self.idle_kb
        self.calls = 0
        self.errors = 0
        self.slowest = 0.0
        self.box_walks = 0
        self.objects = program.walk()

    def object_named(self, name):
        if name == "":
            return ROOT
        kind, _space, bare = name.rpartition(" ") if name.startswith(("label ", "field ")) else ("", "", name)
        for path, found in self.objects.items():
            if name == "*":
                if found.window is None and found.name == WINDOW_NAME:
                    return path
            elif found.name == bare and (not kind or (kind == "field") == (ATSPI + "EditableText" in found.interfaces)):
                return path
        return None

    def one_call(self, path, interface, method, signature, args):
        asked = time.monotonic()
        answered, reply = self.program.call(path, interface, method, signature, args)
        took = time.monotonic() - asked
        self.slowest = max(self.slowest, took)
        self.calls += 1
        if isinstance(reply, str):
            self.errors += 1
        what = f"{interface.rsplit('.', 1)[-1]}.{method}({', '.join(repr(a)[:40] for a in args)}) on {path}"
        if not self.program.alive():
            fail(f"the program died after {what}")
            return False
        if not answered:
            fail(f"no answer within {ANSWER_MS} ms to {what}")
            return False
        if self.calls % 50 == 0 or took > 0.2:
            self.peak_kb = max(self.peak_kb, self.program.resident_kb())
            if self.peak_kb - self.idle_kb > self.memory_kb:
                fail(f"resident memory grew by {(self.peak_kb - self.idle_kb) // 1024} MB, up to {what}")
                return False
        return True

    def fixed_cases(self):
        for name, interface, method, signature, args in FIXED_CASES:
            path = self.object_named(name)
            if path is None:
                fail(f"no object named '{name}' for the fixed case {method}")
                return False
            interface = interface if "." in interface else ATSPI + interface
            if not self.one_call(path, interface, method, signature, args):
                return False
        ok(f"the program survived the {len(FIXED_CASES)} fixed cases")
        return self.dismiss_box()

    def one_fixed_case(self, index):
        name, interface, method, signature, args = FIXED_CASES[index]
        interface = interface if "." in interface else ATSPI + interface
        asked = time.monotonic()
        if self.one_call(self.object_named(name), interface, method, signature, args):
            ok(f"{method}{tuple(args)} on '{name}' answered in {(time.monotonic() - asked) * 1000:.0f} ms, "
               f"resident memory {(self.program.resident_kb() - self.idle_kb) // 1024} MB over its idle figure")

    def box_keys(self):
        """The OK keys of the message boxes standing."""
        return [path for path, found in self.objects.items()
                if found.window not in (None, WINDOW_NAME) and found.name == "OK"]

    def dismiss_box(self):
        """The fixed cases end with a message box: it shows, and its OK closes it."""
        for _ in range(20):
            time.sleep(0.1)
            self.objects = self.program.walk()
            boxes = self.box_keys()
            if boxes:
                break
        else:
            fail("a mode key with no number in a1 showed no message box")
            return False
        for path in boxes:
            self.one_call(path, ATSPI + "Action", "DoAction", "i", [0])
        ok("the mode key's message box answered at once, showed, and closed on its OK")
        return True

    def random_call(self):
        rng = self.rng
        paths = list(self.objects)
        roll = rng.random()
        if roll < 0.03:
            return self.other_object_call()
        if roll < 0.05:
            path = rng.choice([PREFIX + "0", PREFIX + str(2**31), PREFIX + "abc", ROOT + "/1", PREFIX[:-1],
                               PREFIX + str(2**32 - 1), PREFIX + str(rng.randint(0, 2**32 - 1))])
        else:
            path = rng.choice(paths)
        found = self.objects.get(path, Accessible([], "", None))
        offered = [name for name in found.interfaces if name.startswith(ATSPI)]
        # Mostly the interfaces the object offers; now and then any other, as the bridge serves them all.
        if offered and rng.random() < 0.7:
            short = rng.choice(offered)[len(ATSPI):]
        else:
            short = rng.choice(list(METHODS))
        if short not in METHODS:
            short = "Accessible"
        if rng.random() < 0.15 and short in PROPERTY_TYPES:
            return self.property_call(path, short)
        method, signature = rng.choice(list(METHODS[short].items()))
        if method == "DoAction" and found.window == WINDOW_NAME and found.name in ENDING_KEYS:
            return True
        if rng.random() < 0.1:
            signature = wrong_signature(rng, signature)
        if rng.random() < 0.01:
            method = rng.choice(["Frobnicate", "getText", method + "X"])
        lengths = [len(SCRIPT_TEXT), 2, 30]
        args = [random_value(rng, kind, lengths) for kind in split_types(signature)]
        return self.one_call(path, ATSPI + short, method, signature, args)

    def other_object_call(self):
        path = self.rng.choice(list(OTHER_OBJECTS))
        interface, methods = OTHER_OBJECTS[path]
        method, signature = self.rng.choice(list(methods.items()))
        if self.rng.random() < 0.1:
            signature = wrong_signature(self.rng, signature)
        args = [random_value(self.rng, kind, [2]) for kind in split_types(signature)]
        return self.one_call(path, interface, method, signature, args)

    def property_call(self, path, short):
        rng = self.rng
        name, kind = rng.choice(list(PROPERTY_TYPES[short].items()))
        choice = rng.random()
        if choice < 0.6:
            return self.one_call(path, PROPERTIES, "Get", "ss", [ATSPI + short, name])
        if choice < 0.85:
            value = GLib.Variant(kind, random_value(rng, kind, [2])) if kind in "iusdb" else \
                GLib.Variant("s", "x")
            return self.one_call(path, PROPERTIES, "Set", "ssv", [ATSPI + short, name, value])
        if choice < 0.95:
            return self.one_call(path, PROPERTIES, "GetAll", "s", [ATSPI + short])
        return self.one_call(path, PROPERTIES, rng.choice(["Get", "Set", "GetAll"]), "", [])

    def close_program(self):
        """Dismisses any message box, then presses close: the program must end as a user ends it."""
        for _ in range(10):
            self.objects = self.program.walk()
            boxes = self.box_keys()
            if not boxes:
                break
            for path in boxes:
                self.program.call(path, ATSPI + "Action", "DoAction", "i", [0])
            time.sleep(0.3)
        close = self.object_named("close")
        if close is None:
            fail("no close key to end the program with")
            return
        answered, _reply = self.program.call(close, ATSPI + "Action", "DoAction", "i", [0])
        if not answered:
            fail("pressing close got no answer")

    def run(self, calls):
        if not self.fixed_cases():
            return
        started = time.monotonic()
        while self.calls < calls:
            if self.calls % 400 == 0:
                # Message boxes come and go: their objects join the tree, and leave it.
                self.objects = self.program.walk() or self.objects
                boxes = self.box_keys()
                if boxes:
                    self.box_walks += 1
                    # Mostly the box goes, as a user closes it, and the calculator takes calls again.
                    if self.rng.random() < 0.75 and not self.one_call(boxes[0], ATSPI + "Action", "DoAction",
                                                                      "i", [0]):
                        return
            if not self.random_call():
                return
        seconds = time.monotonic() - started
        ok(f"{self.calls} calls in {seconds:.0f} s, {self.errors} answered with an error, "
           f"the slowest answer in {self.slowest * 1000:.0f} ms, resident memory at most "
           f"{(self.peak_kb - self.idle_kb) // 1024} MB over its idle {self.idle_kb // 1024} MB; "
           f"a message box stood at {self.box_walks} of {self.calls // 400 + 1} looks at the tree")


def main():
    pid = int(sys.argv[1])
    calls = int(sys.argv[2])
    seed = int(sys.argv[3])
    memory_kb = int(sys.argv[4]) * 1024 if len(sys.argv) > 4 else 64 * 1024
    print(f"bus fuzzer: seed {seed}, {calls} calls", flush=True)
    program = Program(pid)
    fuzzer = Fuzzer(program, random.Random(seed), memory_kb)
    ok(f"{len(fuzzer.objects)} objects on the bus")
    case = os.environ.get("BUS_FUZZ_CASE")
    if case is not None:
        for index in case.split(","):
            fuzzer.one_fixed_case(int(index))
    else:
        fuzzer.run(calls)
    if program.alive():
        fuzzer.close_program()
    exit_with_outcome()


if __name__ == "__main__":
    main()
