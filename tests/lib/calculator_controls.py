"""The calculator's controls where its window shows them, read from dialog
template 258 among the program's resources, for the scripts that drive the
real window from outside.

As a command: calculator_controls.py centre CAPTION_OR_ID prints the x and y of
the control's middle in window pixels."""
import pathlib
import re
import sys
from dataclasses import dataclass

SOURCE = pathlib.Path(__file__).resolve().parents[2]
TEMPLATE = SOURCE / "res" / "DialogTemplate258.h"
# {id, class, caption, x, y, width, height, style, ...}: the id is a named
# constant, the caption a text in quotes or the name of a text constant.
ROW = re.compile(r'\{([A-Z][A-Z0-9_]*),\s*([BES]),\s*(?:"((?:[^"\\]|\\.)*)"|(\w+)),'
                 r'\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(k\w+)[,}]')
# Where the named constants of the control numbers and the frame's sizes stand.
CONSTANTS = ("engine/KeypadKeyIds.h", "res/CalcDlgIds.h", "platform/dialog/MessageBox.h",
             "platform/dialog/DialogTemplate.h", "ui/WindowFrame.h")
CONSTANT = re.compile(r'\b([A-Za-z][A-Za-z0-9_]*) = (-?\d+)[,;]')
# The table's rows, each on a line that starts with "{"; a row may go on over more lines.
TABLE = re.compile(r'kControls258 = std::to_array<DialogControlTemplate>\(\{\n(.*?)\n\}\);', re.S)
ROW_START = re.compile(r'^\s*\{', re.M)
KINDS = {"B": "button", "E": "edit", "S": "static"}

# The dialog lays out in units of its font's cell, 6 x 13 pixels: 4 units across
# and 8 down per cell, halves rounded up.
CELL_WIDTH, CELL_HEIGHT = 6, 13


def _constants():
    values = {}
    for header in CONSTANTS:
        values.update((name, int(value)) for name, value in CONSTANT.findall((SOURCE / header).read_text()))
    return values


_VALUES = _constants()
# The program moves Close from its template place into the top-right corner.
CLOSE_ID = _VALUES["IDC_CLOSE"]
CLOSE_SIZE = (_VALUES["kCloseButtonWidth"], _VALUES["kCaptionBarHeight"])


def _pixels(units, cell, per_cell):
    return (units * cell + per_cell // 2) // per_cell


@dataclass(frozen=True)
class Control:
    id: int
    kind: str
    style: str
    caption: str
    left: int
    top: int
    width: int
    height: int

    @property
    def centre(self):
        return self.left + self.width // 2, self.top + self.height // 2


def window_size():
    text = TEMPLATE.read_text()
    match = re.search(r'"MS Sans Serif", \d+, \d+, (\d+), (\d+)', text)
    return _pixels(int(match[1]), CELL_WIDTH, 4), _pixels(int(match[2]), CELL_HEIGHT, 8)


# Where the template's text constants stand: the template itself and the help line's header.
TEXT_CONSTANTS = (TEMPLATE, SOURCE / "res" / "FunctionHelp.h")


def _text_constant(name):
    for source in TEXT_CONSTANTS:
        match = re.search(rf'constexpr char {name}\[\] =\s*"((?:[^"\\]|\\.)*)";', source.read_text())
        if match:
            return match[1]
    return name


def controls():
    """Every control of the template in template order, placed in window pixels."""
    text = TEMPLATE.read_text()
    width, _ = window_size()
    found = []
    for row in ROW.finditer(text):
        control_id = _VALUES[row[1]]
        caption = row[3] if row[3] is not None else _text_constant(row[4])
        left, top, w, h = (_pixels(int(row[i]), cell, per)
                           for i, cell, per in ((5, CELL_WIDTH, 4), (6, CELL_HEIGHT, 8),
                                                (7, CELL_WIDTH, 4), (8, CELL_HEIGHT, 8)))
        if control_id == CLOSE_ID:
            left, top, (w, h) = width - CLOSE_SIZE[0], 0, CLOSE_SIZE
        found.append(Control(control_id, KINDS[row[2]], row[9], caption, left, top, w, h))
    table = TABLE.search(text)
    rows = len(ROW_START.findall(table[1])) if table else 0
    if rows == 0 or len(found) != rows:
        raise ValueError(f"read {len(found)} controls from {TEMPLATE}, which has {rows} rows: "
                         "has the template's layout changed?")
    return found


def find(caption_or_id):
    for control in controls():
        if control.caption == caption_or_id or str(control.id) == caption_or_id:
            return control
    raise KeyError(f"no control {caption_or_id!r} in {TEMPLATE.name}")


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "centre":
        sys.exit("usage: calculator_controls.py centre CAPTION_OR_ID")
    print(*find(sys.argv[2]).centre)
