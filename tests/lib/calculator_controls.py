"""The calculator's controls where its window shows them, read from dialog
template 258 among the program's resources, for the scripts that drive the
real window from outside.

As a command: calculator_controls.py centre CAPTION_OR_ID prints the x and y of
the control's middle in window pixels."""
import pathlib
import re
import sys
from dataclasses import dataclass

TEMPLATE = pathlib.Path(__file__).resolve().parents[2] / "res" / "DialogTemplate258.cpp"
# {id, class, "caption", x, y, width, height, style}; a long caption may start a new line.
ROW = re.compile(r'\{(-?\d+),\s*([BES]),\s*"((?:[^"\\]|\\.)*)",\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(k\w+)\}')
KINDS = {"B": "button", "E": "edit", "S": "static"}

# The dialog lays out in units of its font's cell, 6 x 13 pixels: 4 units across
# and 8 down per cell, halves rounded up.
CELL_WIDTH, CELL_HEIGHT = 6, 13
# The program moves Close from its template place into the top-right corner.
CLOSE_ID, CLOSE_SIZE = 1064, (25, 21)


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


def controls():
    """Every control of the template in template order, placed in window pixels."""
    width, _ = window_size()
    found = []
    for row in ROW.finditer(TEMPLATE.read_text()):
        control_id = int(row[1])
        left, top, w, h = (_pixels(int(row[i]), cell, per)
                           for i, cell, per in ((4, CELL_WIDTH, 4), (5, CELL_HEIGHT, 8),
                                                (6, CELL_WIDTH, 4), (7, CELL_HEIGHT, 8)))
        if control_id == CLOSE_ID:
            left, top, (w, h) = width - CLOSE_SIZE[0], 0, CLOSE_SIZE
        found.append(Control(control_id, KINDS[row[2]], row[8], row[3], left, top, w, h))
    if not found:
        raise ValueError(f"no controls read from {TEMPLATE}: has the template's layout changed?")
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
