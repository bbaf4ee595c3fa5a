"""Texts a person might type or paste into the calculator's fields: numbers
short and 40 digits long, formulas plain, long and deeply nested, and the
characters a field should survive: tabs, line breaks, NUL, non-ASCII and
bytes that are not UTF-8 at all."""

NAMES = ["a1", "a2", "A1", "pi", "x", "a_1", "MOD", "mod"]
FUNCTIONS = ["ABS", "ATAN", "COS", "EXP", "LN", "ROUND", "SIN", "SQRT", "SQR", "TRUNC", "NOT", "BOOL", "SGN",
             "sin", "Sqrt", "sinh", "log"]
OPERATORS = ["+", "-", "*", "/", "^", " MOD ", "MOD", "!", "%", ",", "="]
ODD_CHARACTERS = ["\t", "\n", "\r\n", " ", "é", "€", "日本", "\U0001d538", "\u200b", "\u00a0", "١٢", "\\", "'", '"']


def number(rng):
    kind = rng.randrange(7)
    if kind == 0:
        return "".join(rng.choice("0123456789") for _ in range(40))
    if kind == 1:
        return rng.choice(["-0", ".5e", "1e308", "1e309", "-1e-320", "0x10", "inf", "nan", "1,5", " 12.5 ",
                           "4294967296", "-2147483649", "170", "171", "1e9", "1.2.3", "1E12345", "."])
    if kind == 2:
        return f"{rng.uniform(-1e6, 1e6):.{rng.randrange(1, 17)}g}"
    if kind == 3:
        return str(rng.randrange(-1000, 1000))
    if kind == 4:
        return f"{rng.choice(['', '-', '+'])}{rng.randrange(10)}.{rng.randrange(10**6)}e{rng.randrange(-400, 400)}"
    if kind == 5:
        return "".join(rng.choice("0123456789.-+eE ") for _ in range(rng.randrange(1, 12)))
    return str(rng.randrange(10))


def formula(rng, depth=0):
    """A random formula, mostly well formed; now and then it breaks a rule."""
    kind = rng.randrange(6) if depth < 6 else rng.randrange(2)
    if kind == 0:
        return number(rng)
    if kind == 1:
        return rng.choice(NAMES)
    if kind == 2:
        return f"{rng.choice(FUNCTIONS)}({formula(rng, depth + 1)})"
    if kind == 3:
        return f"({formula(rng, depth + 1)})"
    if kind == 4:
        return f"-{formula(rng, depth + 1)}"
    return f"{formula(rng, depth + 1)}{rng.choice(OPERATORS)}{formula(rng, depth + 1)}"


def long_formula(rng, length):
    terms = []
    size = 0
    while size < length:
        term = rng.choice(["a1", "a2", "1", "SIN(a1)", "2^0.5", "a1 MOD 7"]) + rng.choice("+-*/")
        terms.append(term)
        size += len(term)
    return "".join(terms) + "1"


def nested(rng, levels):
    opening, closing = rng.choice([("(", ")"), ("SIN(", ")"), ("-(", ")"), ("ABS(", ")")])
    text = opening * levels + rng.choice(["1", "a1", "a2*2"]) + closing * levels
    # Sometimes one parenthesis too few or too many.
    return text[:-1] if rng.random() < 0.2 else text


def odd(rng):
    pieces = [rng.choice([formula(rng), number(rng), rng.choice(ODD_CHARACTERS)]) for _ in range(rng.randrange(1, 6))]
    return "".join(pieces)


def typed(rng):
    """A short text for typing key by key (no NUL: keys cannot make one)."""
    kind = rng.randrange(5)
    if kind == 0:
        text = number(rng)
    elif kind == 1:
        text = formula(rng)[:80]
    elif kind == 2:
        text = nested(rng, rng.randrange(1, 12))
    elif kind == 3:
        text = odd(rng)[:60]
    else:
        text = long_formula(rng, rng.randrange(20, 120))
    # A typed line break is Enter, which may end the program: now and then only.
    if rng.random() < 0.9:
        text = text.replace("\r", "").replace("\n", "")
    return text


def pasted(rng):
    """Bytes for the clipboard, from one number to a 100,000-character formula."""
    kind = rng.randrange(8)
    if kind == 0:
        text = number(rng)
    elif kind == 1:
        text = formula(rng)
    elif kind == 2:
        text = long_formula(rng, rng.choice([1000, 32768, 65536, 100000]))
    elif kind == 3:
        text = nested(rng, rng.choice([20, 97, 98, 150, 1000]))
    elif kind == 4:
        text = odd(rng)
    elif kind == 5:
        return odd(rng).encode() + b"\x00" + number(rng).encode()
    elif kind == 6:
        return rng.choice([b"\xff\xfe1", b"1\x802", b"\xc3", b"\xed\xa0\x80", b"\x00", b"a1\x00+1"])
    else:
        text = "\n".join(formula(rng) for _ in range(3))
    return text.encode()
