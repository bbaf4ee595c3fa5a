"""The events the monkey sends, each a function of the random source, the
running program and the clipboard that does one thing a person might do and
returns a line that says what it did. Every event reaches the program through
the X server only."""
import time

import calculator_controls  # from tests/lib, which monkey.py puts on the path
import texts
import xtools

CONTROLS = calculator_controls.controls()
WIDTH, HEIGHT = calculator_controls.window_size()
OK, CAL = 1, 1008
ENDING = (OK, calculator_controls.CLOSE_ID)
MODES = [control for control in CONTROLS if control.id in (1090, 1091, 1092)]
FIELDS = [control for control in CONTROLS if control.kind == "edit"]
BUTTONS = [control for control in CONTROLS if control.style in ("kKey", "kButton")]
# OK and Close end the program: they are pressed by the ending events alone.
CLICKABLE = [control for control in CONTROLS if control.id not in ENDING]
# Static texts and the group box let the mouse through to the background.
SOLID = [control for control in CONTROLS if control.kind != "static" and control.style != "kGroupBox"]
# The caption bar runs from the left edge to Close, as high as Close.
CLOSE_WIDTH, CAPTION_HEIGHT = calculator_controls.CLOSE_SIZE
SIDE_EDGE = 3

KEYS = ["Tab", "shift+Tab", "space", "BackSpace", "Delete", "Left", "Right", "Home", "End", "shift+Home",
        "shift+End", "shift+Left", "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v", "ctrl+z", "ctrl+y", "ctrl+shift+z",
        "Up", "Down", "Insert", "shift+Insert", "ctrl+Left", "ctrl+BackSpace", "Menu", "F1", "a", "1", "period"]


def _point_in(rng, control):
    """The middle of the control, or a point at or just beyond one of its edges."""
    if rng.random() < 0.4:
        return control.centre
    xs = [control.left - 1, control.left, control.left + 1, control.centre[0],
          control.left + control.width - 2, control.left + control.width - 1, control.left + control.width]
    ys = [control.top - 1, control.top, control.top + 1, control.centre[1],
          control.top + control.height - 2, control.top + control.height - 1, control.top + control.height]
    return rng.choice(xs), rng.choice(ys)


def _move(program, point):
    return ["mousemove", "--window", program.window, *point]


def click_control(rng, program, clipboard):
    control = rng.choice(CLICKABLE)
    point = _point_in(rng, control)
    button = rng.choices([1, 3, 2], weights=[90, 5, 5])[0]
    repeat = 2 if rng.random() < 0.1 else 1
    xtools.xdotool(*_move(program, point), "click", "--repeat", repeat, button)
    return f"click {button} x{repeat} on {control.caption or control.id} at {point}"


def hover(rng, program, clipboard):
    control = rng.choice(CONTROLS)
    point = _point_in(rng, control)
    xtools.xdotool(*_move(program, point))
    time.sleep(rng.choice([0.0, 0.05, 0.2]))
    return f"hover over {control.caption or control.id} at {point}"


def press_and_release_elsewhere(rng, program, clipboard):
    pressed, released = rng.sample(BUTTONS, 2)
    xtools.xdotool(*_move(program, pressed.centre), "mousedown", 1, *_move(program, _point_in(rng, released)),
                   "mouseup", 1)
    return f"press on {pressed.caption}, release on {released.caption}"


def _background_point(rng):
    while True:
        x, y = rng.randrange(WIDTH), rng.randrange(HEIGHT)
        if not any(c.left <= x < c.left + c.width and c.top <= y < c.top + c.height for c in SOLID):
            return x, y


def drag(rng, program, clipboard):
    """Drags the window by its caption or background to another place on the screen."""
    if rng.random() < 0.5:
        start, where = (rng.randrange(SIDE_EDGE, WIDTH - CLOSE_WIDTH), rng.randrange(CAPTION_HEIGHT)), "caption"
    else:
        start, where = _background_point(rng), "background"
    left, top = xtools.window_position(program.window)
    screen_width, screen_height = xtools.screen_size()
    target = rng.randrange(max(1, screen_width - WIDTH)), rng.randrange(max(1, screen_height - HEIGHT))
    steps = rng.randrange(1, 5)
    step = ((target[0] - left) // steps, (target[1] - top) // steps)
    moves = []
    for _ in range(steps):
        moves += ["mousemove_relative", "--", *step, "sleep", 0.02]
    xtools.xdotool(*_move(program, start), "mousedown", 1, *moves, "mouseup", 1)
    return f"drag by the {where} at {start} towards {target}"


def press_keys(rng, program, clipboard):
    keys = [rng.choice(KEYS) for _ in range(rng.randrange(1, 4))]
    xtools.xdotool("key", "--delay", 5, *keys)
    return "keys " + " ".join(keys)


def _enter_field(rng, program):
    field = rng.choice(FIELDS)
    xtools.xdotool(*_move(program, _point_in(rng, field)), "click", 1)
    if rng.random() < 0.6:
        xtools.xdotool("key", "ctrl+a")
    return field


def type_into_field(rng, program, clipboard):
    field = _enter_field(rng, program)
    text = texts.typed(rng)
    xtools.xdotool("type", "--delay", 2, "--", text)
    return f"type into {field.id}: {text!r}"


def paste_into_field(rng, program, clipboard):
    data = texts.pasted(rng)
    clipboard.put(data)
    field = _enter_field(rng, program)
    xtools.xdotool("key", rng.choice(["ctrl+v", "shift+Insert"]))
    shown = data if len(data) <= 60 else data[:40] + f"... ({len(data)} bytes)".encode()
    return f"paste into {field.id}: {shown!r}"


def click_cal(rng, program, clipboard):
    cal = next(control for control in CONTROLS if control.id == CAL)
    point = _point_in(rng, cal)
    xtools.xdotool(*_move(program, point), "click", 1)
    return f"Cal at {point}"


def click_mode(rng, program, clipboard):
    mode = rng.choice(MODES)
    xtools.xdotool(*_move(program, _point_in(rng, mode)), "click", 1)
    return f"mode {mode.caption}"


def end_somehow(rng, program, clipboard):
    """Enter, Escape, OK or Close: the program ends, or shows why it cannot."""
    how = rng.choice(["Return", "KP_Enter", "Escape", "OK", "Close"])
    if how in ("OK", "Close"):
        control = next(control for control in CONTROLS if control.caption == how)
        xtools.xdotool(*_move(program, control.centre), "click", 1)
    else:
        xtools.xdotool("key", how)
    # Time for the window to close, or for the box that says why it cannot.
    time.sleep(0.3)
    return f"end with {how}"


# Weights: how often each happens among a hundred events.
EVENTS = [
    (30, click_control),
    (8, hover),
    (5, press_and_release_elsewhere),
    (4, drag),
    (20, press_keys),
    (10, type_into_field),
    (8, paste_into_field),
    (5, click_cal),
    (5, click_mode),
    (0.05, end_somehow),
]
