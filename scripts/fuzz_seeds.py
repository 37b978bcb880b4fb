#!/usr/bin/env python3
"""Writes the long seeds of the fuzz corpora: sessions of a few hundred to a
few thousand keys such as a user types, so that the fuzzer starts deep instead
of growing a dozen keys at a time. Fixed random seeds: the files repeat.
Usage: python3 scripts/fuzz_seeds.py (from anywhere)."""
import pathlib
import random

CORPUS = pathlib.Path(__file__).resolve().parent.parent / "fuzz" / "corpus"

# fuzz/entrykeys.cpp: three bytes a key (action, key, modifiers); the key
# table's indices.
K = {c: i for i, c in enumerate(
    ["0", "1", "2", "5", "6", "9", ".", ",", "E", "A", "B", "D", "F", "H", "M", "O", "P", "X", "C", "V", "#",
     "+", "-", "*", "/", "\\", "<", ">", "^", "!", "%", "`", "Backspace", "Delete", "End", "Insert", "Escape",
     "Return", "F9", "F10", "F11", "F12", "Left", "Right", "Up", "Down", "Shift", "Control", "Alt"])}
SHIFT, CTRL, ALT = 1, 2, 4
DIGITS = "012569"


class Keys:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.out = bytearray()

    def key(self, name, mods=0, action=2):
        self.out += bytes([action, K[name], mods])

    def screen(self, button, extra=0):
        # 0-10 number pad, 11-14 arithmetic, 15 Enter, 16 Drop, 17 x<>y,
        # 18 Last x, 19 CHS, 20 EEX, 21 a modifier latch (extra % 8)
        self.out += bytes([3, button, extra])

    def number(self):
        r = self.r
        for _ in range(r.randint(1, 7)):
            self.key(r.choice(DIGITS))
        if r.random() < 0.4:
            self.key(".")
            for _ in range(r.randint(1, 4)):
                self.key(r.choice(DIGITS))
        if r.random() < 0.15:
            self.key("E", SHIFT if r.random() < 0.5 else 0)
            if r.random() < 0.3:
                self.key("\\")
            for _ in range(r.randint(1, 3)):
                self.key(r.choice(DIGITS))

    def base_number(self):
        r = self.r
        self.key("#", SHIFT)
        letter = r.choice("BDHO")
        digits = {"B": "01", "D": DIGITS, "O": "0125", "H": DIGITS + "ABCDF"}[letter]
        for _ in range(r.randint(1, 16)):
            d = r.choice(digits)
            self.key(d, SHIFT if d.isalpha() else 0)
        self.key(letter)

    def session(self, count, weights):
        r = self.r
        steps = {
            "enter": lambda: (self.number(), self.key("Return")),
            "operator": lambda: (self.number(), self.key(r.choice("+-*/"), SHIFT if r.random() < 0.3 else 0)),
            "letter op": lambda: (self.number(), self.key(r.choice("ADMXP"), r.choice([0, SHIFT, CTRL, ALT]))),
            "stack": lambda: self.key(r.choice(["Delete", "End", "Insert", "Backspace", "Escape", "\\"])),
            "screen": lambda: self.screen(r.randrange(22), r.randrange(8)),
            "modifier": lambda: (self.key(r.choice(["Shift", "Control", "Alt"]), 0, 0),
                                 self.screen(r.randrange(11, 15)),
                                 self.key(r.choice(["Shift", "Control", "Alt"]), 0, 1)),
            "base": lambda: (self.base_number(), self.key("Return")),
            "keypad": lambda: self.key(r.choice(["Left", "Right", "Up", "Down", "F9", "F10", "F12"])),
            "special": lambda: self.key(r.choice(["<", ">", "^", "!", "%", "`", "C", "V"]),
                                        r.choice([0, SHIFT, CTRL])),
        }
        names = list(weights)
        while len(self.out) < count * 3:
            steps[r.choices(names, [weights[n] for n in names])[0]]()
        return bytes(self.out)


def roundtrip(seed, ops, tape):
    """fuzz/roundtrip.cpp: typed numbers, arithmetic, stack keys, registers
    saved and named, the display format; the last byte picks the file."""
    r = random.Random(seed)
    out = bytearray()
    for _ in range(ops):
        op = r.choices(range(8), [6, 6, 6, 3, 2, 2, 1, 1])[0]
        out.append(op)
        if op <= 2:
            keys = [r.choice([0, 1, 2, 3, 4, 5, 6, 7, 8, 9]) for _ in range(r.randint(1, 6))]
            if r.random() < 0.3:
                keys += [10] + [r.randrange(10) for _ in range(r.randint(1, 3))]
            if r.random() < 0.1:
                keys += [12, r.randint(1, 9)]
            if r.random() < 0.1:
                keys += [11]
            keys = keys[:11]
            out.append(len(keys))
            out += bytes(keys)
        elif op == 3:
            out.append(r.randrange(4))
        elif op == 4:
            out.append(r.randrange(3))
        elif op in (5, 6):
            out.append(r.randint(1, 24))
            name = r.choice(["", "Tax", "Rate", "ab c", "Volt", "x2"])
            out.append(len(name))
            out += bytes(ord(c) - 0x20 for c in name)
        else:
            out.append(r.randrange(3))
    out.append(0 if tape else 1)
    return bytes(out)


def tape_file(seed, count):
    """A running-tape file as the program writes it (kind 255), count lines,
    behind the first byte that picks the tape reader."""
    r = random.Random(seed)
    lines = ["255"]
    register_order = [23, 22, 21, 12, 8, 7, 17, 13, 16, 15, 14, 5, 4, 3, 2, 1, 20, 19, 18, 24, 11, 10, 9, 6]
    for n in register_order:
        value = f" {r.randint(1, 999)}.{r.randint(0, 99)} " if r.random() < 0.3 else ""
        lines.append(f"{n:<4}{value},Register {n}")
    values = [round(r.uniform(-1e4, 1e4), 2) for _ in range(count)]
    depth = 4
    lines += [f" {values[0]} ", f" {values[-2]} ", f" {depth} ", f"{values[-1]}"]
    lines += [f"{v}" for v in values[-depth:-1]] + [""]
    for v in values:
        lines.append(f"{'lbl':<8}{v:>20,.2f}" if r.random() < 0.2 else f"{v:.2f}")
    lines += ["OSTREL", " 0 ", ""]
    lines += [f" {v} " if v >= 0 else f"{v} " for v in values]
    return b"\x00" + "".join(line + "\r\n" for line in lines).encode("latin-1")


# fuzz/windows.cpp: keypad (index in its table), button, how the key is
# clicked (the modifiers 1 Shift, 2 Ctrl, 4 Alt; TYPED: x typed and not
# entered; RIGHT: the right button), the x (index in the text table), then
# two bytes an action (a row's value takes a third: its text).
WINDOW_KEYPADS = ["Standard", "Engineering", "Trigonometry", "Convert", "Magnetics", "Binary", "Tables"]
WINDOW_TEXTS = ["0", "1", "-1", "2", "10", "20", "70", "100", "120", "1e-300", "1e300", "1e30", "1e-30", ".", "1e",
                "1e-", "-", "e", "abc", "0.00393", "2.5", "-5", "\\", "1,5", "99999999999999999", "#5d", "50",
                "3.3e-9", "1e308", "4.9e-324", "12", "6", "10000", "0.5", "-0", "1e-45", "3.4e39", "360", "90", "7"]
TYPE, KEY, CLICK, OPTION, ROW, CLOSE, SELECT_ALL, ROW_VALUE, LIST_ROW = range(9)
RETURN, TAB, ESC = 0, 1, 3
SHIFT, CTRL, ALT, TYPED, RIGHT = 1, 2, 4, 8, 16


def window(keypad, button, how=0, x="0", rows=(), then=()):
    """The key that opens a window, rows given their values (row, text) each
    with Return, then further actions."""
    out = bytearray([WINDOW_KEYPADS.index(keypad), button, how, WINDOW_TEXTS.index(x)])
    for row, text in rows:
        out += row_value(row, text)
    for action in then:
        out += bytes(action)
    return bytes(out)


def row_value(row, text):
    return bytes([ROW_VALUE, row, WINDOW_TEXTS.index(text)])


# The calculator windows and the failures their test keeps
# (tests/dialogs/leave_after_failure_test.cpp): rows given in turn; then a
# choice in the Calc column and rows given again; an option clicked first.
REFUSED = {"rows": [(0, ".")]}
CALC_WINDOWS = [
    ("frmRt", "Engineering", 21, [
        {"rows": [(1, "100"), (2, "120"), (3, "20"), (4, "20")]},
        {"rows": [(1, "1e-300"), (2, "1e300"), (3, "1"), (4, "2")]},
        {"rows": [(1, "100"), (2, "120"), (3, "20"), (4, "70")], "calc": 0, "again": [(4, "20")]},
        {"rows": [(0, "0"), (1, "100"), (2, "120"), (3, "20")]},
        REFUSED]),
    ("frmLvsLo", "Magnetics", 5, [{"rows": [(0, "1e-300"), (1, "1")]}, REFUSED]),
    ("frmOhmsLaw", "Engineering", 7, [{"rows": [(0, "1e300"), (1, "1e-300")]}, REFUSED]),
    ("frmResFreq", "Engineering", 6, [{"rows": [(1, "1e-300"), (2, "1e-300")]}, REFUSED]),
    ("frmFo", "Engineering", 11, [REFUSED]),
    ("frmSeriesRes", "Engineering", 18, [{"rows": [(0, "10"), (1, "1e-300"), (2, "1e-300")]}, REFUSED]),
    ("frmParaRes", "Engineering", 17, [REFUSED]),
    ("frmZn", "Engineering", 16, [REFUSED]),
    ("frmLvsMu", "Magnetics", 6, [{"rows": [(0, "1e30"), (1, "1e-30"), (2, "1e-30"), (3, "1e30")]}, REFUSED]),
    ("frmHdc", "Magnetics", 22, [REFUSED]),
    ("frmBm", "Magnetics", 7, [REFUSED]),
    ("frmCcore", "Magnetics", 16, [REFUSED]),
    ("frmCmpdInt", "Standard", 18, [REFUSED]),
    ("frmpoly", "Engineering", 10, [{"rows": [(1, "1e-")], "first": 1}]),
    ("frmArc", "Trigonometry", 8, [REFUSED]),
]

# The ways to clear or leave a window, or to go on in it, as that test takes
# them: each push button (Clear, Exit, Enter), Esc, the close box, Enter in
# the row again, a Calc choice, every unit option. The target closes a window
# still open when the input ends.
WAYS = {
    "button_0": [(CLICK, 0)],
    "button_1": [(CLICK, 1)],
    "button_2": [(CLICK, 2)],
    "esc": [(KEY, ESC)] * 4,
    "close_box": [(CLOSE, 0)],
    "enter_again": [(KEY, RETURN)],
    "calc_choice": [(OPTION, 0)],
    "unit_options": [(OPTION, k) for k in range(16)],
}


def failure_seeds():
    """Each calculator window's failures, each then taken every way."""
    seeds = {}
    for name, keypad, button, failures in CALC_WINDOWS:
        for n, f in enumerate(failures):
            actions = []
            if "first" in f:
                actions.append((OPTION, f["first"]))
            actions += [row_value(row, text) for row, text in f["rows"]]
            if "calc" in f:
                actions.append((OPTION, f["calc"]))
                actions += [row_value(row, text) for row, text in f["again"]]
            for way, steps in WAYS.items():
                seeds[f"windows/{name[3:].lower()}_failure_{n}_{way}"] = window(keypad, button,
                                                                                 then=actions + steps)
    return seeds


# The keys that open a window (tests/keypads/window_keys_test.cpp): keypad,
# button, how the key is clicked.
WINDOW_KEYS = [("Convert", b, 0) for b in range(3, 19)] + [
    ("Convert", 5, CTRL), ("Convert", 15, SHIFT), ("Convert", 15, ALT), ("Convert", 16, CTRL),
] + [("Convert", b, 0) for b in (20, 21, 22, 23)] + [
    ("Standard", 18, 0), ("Engineering", 6, 0), ("Engineering", 7, SHIFT), ("Engineering", 10, 0),
    ("Engineering", 11, 0), ("Engineering", 16, 0), ("Engineering", 17, 0), ("Engineering", 18, 0),
    ("Engineering", 21, 0), ("Trigonometry", 8, 0), ("Magnetics", 5, 0), ("Magnetics", 6, 0),
    ("Magnetics", 7, 0), ("Magnetics", 16, 0), ("Magnetics", 22, 0),
] + [("Tables", b, 0) for b in (5, 6, 11, 16, 18, 22, 23)] + [("Tables", 16, CTRL)] + [
    # The option windows: Ctrl and a right-click on a light-blue key.
    ("Engineering", b, CTRL | RIGHT) for b in (9, 20, 22)] + [
    ("Magnetics", b, CTRL | RIGHT) for b in (11, 12, 13, 15, 23)] + [("Convert", 19, CTRL | RIGHT)]


def window_key_seeds():
    """Each window key with a number typed and not entered: options and rows
    worked, then left with nothing entered (Esc, the close box); and with x
    entered, the same work closed by the first button (OK, Select)."""
    seeds = {}
    work = [(OPTION, 1), (OPTION, 9), (ROW, 0), (TYPE, WINDOW_TEXTS.index("10")), (LIST_ROW, 2)]
    leave = [[(KEY, ESC)] * 3, [(CLOSE, 0)]]
    for n, (keypad, button, how) in enumerate(WINDOW_KEYS):
        name = f"windows/key_{keypad.lower()}_{button}_{how}"
        seeds[name + "_typed"] = window(keypad, button, how | TYPED, x="7", then=work + leave[n % 2])
        seeds[name + "_entered"] = window(keypad, button, how, x="2.5", then=work + [(CLICK, 0), (CLOSE, 0)])
    seeds.update(rho_typical_seeds())
    return seeds


# Resistivity's options (Ctrl and a right-click on rho): Typical Values, the
# first push button, opens the list of 29 materials, whose first push button
# is Select; a list row's byte past the count double-clicks it.
RHO_ROWS = 29
RHO_TYPICAL = [(CLICK, 0)]
RHO_WAYS = {
    "select": [(LIST_ROW, 8), (CLICK, 0)],       # Copper, then Select
    "double_click": [(LIST_ROW, RHO_ROWS + 3)],  # Brass 85/15
    "esc": [(LIST_ROW, 0)] + [(KEY, ESC)] * 3,   # a row clicked, then nothing chosen
}


def rho_typical_seeds():
    """Resistivity's Typical Values with a number being typed (ordinary, tiny,
    huge, 0, a bare exponent mark, a text Enter refuses) and with x entered:
    a row chosen by Select or a double-click, or the list left by Esc."""
    seeds = {}
    typed = {"7": "7", "2_5": "2.5", "tiny": "1e-30", "huge": "1e300", "zero": "0",
             "exponent_mark": "1e", "point_alone": "."}
    for name, x in typed.items():
        for way, steps in RHO_WAYS.items():
            seeds[f"windows/rho_typical_typed_{name}_{way}"] = window("Engineering", 20, CTRL | RIGHT | TYPED, x=x,
                                                                      then=RHO_TYPICAL + steps)
    for way, steps in RHO_WAYS.items():
        seeds[f"windows/rho_typical_entered_{way}"] = window("Engineering", 20, CTRL | RIGHT, x="2.5",
                                                             then=RHO_TYPICAL + steps)
    return seeds


def window_seeds():
    """A session in each calculator window, each calculator window's
    failures then a way out, and each window key with x typed or entered."""
    seeds = {}
    sessions = {
        "ohms": ("Engineering", 7, [(0, "10"), (1, "2")]),
        "resfreq": ("Engineering", 6, [(1, "1"), (2, "1")]),
        "fo": ("Engineering", 11, [(0, "1"), (1, "10")]),
        "poly": ("Engineering", 10, [(1, "2"), (2, "1"), (0, "2")]),
        "ladder": ("Engineering", 16, [(0, "1"), (1, "100")]),
        "parares": ("Engineering", 17, [(0, "10"), (1, "1"), (2, "1")]),
        "seriesres": ("Engineering", 18, [(0, "10"), (1, "1e-300"), (2, "1e-300")]),
        "rt": ("Engineering", 21, [(0, "0.00393"), (1, "100"), (3, "20"), (4, "70")]),
        "loan": ("Standard", 18, [(0, "10000"), (1, "7"), (2, "12"), (3, "6")]),
        "arc": ("Trigonometry", 8, [(0, "10"), (1, "2")]),
        "lvsmu": ("Magnetics", 6, [(0, "1"), (1, "10"), (2, "1"), (3, "10")]),
        "bm": ("Magnetics", 7, [(1, "100"), (2, "50"), (3, "2"), (4, "50")]),
        "ccore": ("Magnetics", 16, [(0, "1"), (1, "1"), (2, "2"), (3, "12")]),
        "hdc": ("Magnetics", 22, [(1, "100"), (2, "1"), (3, "10")]),
        "lvslo": ("Magnetics", 5, [(0, "100"), (1, "12")]),
    }
    for name, (keypad, button, rows) in sessions.items():
        first = [(OPTION, 1)] if name == "poly" else []
        seeds[f"windows/{name}"] = window(keypad, button, then=first + [row_value(r, t) for r, t in rows] + [
            (CLICK, 0), (OPTION, 2), (ROW, 1), (KEY, TAB), (CLICK, 1), (CLOSE, 0)])
    seeds.update(failure_seeds())
    seeds.update(window_key_seeds())
    return seeds


def main():
    everyday = {"enter": 8, "operator": 5, "letter op": 2, "stack": 3, "screen": 3, "modifier": 1, "base": 1,
                "keypad": 1, "special": 1}
    binary = dict(everyday, base=8, keypad=2)
    seeds = {
        "entrykeys/session_1500": Keys(11).session(1500, everyday),
        "entrykeys/session_base_800": Keys(12).session(800, binary),
        "entrykeys/session_keypads_600": Keys(13).session(600, dict(everyday, keypad=6, modifier=4, special=4)),
        "roundtrip/session_tape_400": roundtrip(21, 400, True),
        "roundtrip/session_registers_300": roundtrip(22, 300, False),
        "tapefiles/tape_250": tape_file(31, 250),
    }
    seeds.update(window_seeds())
    # The window seeds are all written here: those of an older layout go.
    for old in (CORPUS / "windows").glob("*"):
        if f"windows/{old.name}" not in seeds:
            old.unlink()
    for name, data in seeds.items():
        path = CORPUS / name
        path.parent.mkdir(exist_ok=True)
        path.write_bytes(data)
        print(f"{path.relative_to(CORPUS.parent.parent)}: {len(data)} bytes")


if __name__ == "__main__":
    main()
