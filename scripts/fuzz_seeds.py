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


# fuzz/windows.cpp: keypad (index in its table), button, modifier, the x
# typed (index in the text table), then two bytes an action.
WINDOW_KEYPADS = ["Standard", "Engineering", "Trigonometry", "Convert", "Magnetics", "Binary", "Tables"]
WINDOW_TEXTS = ["0", "1", "-1", "2", "10", "20", "70", "100", "120", "1e-300", "1e300", "1e30", "1e-30", ".", "1e",
                "1e-", "-", "e", "abc", "0.00393", "2.5", "-5", "\\", "1,5", "99999999999999999", "#5d", "50",
                "3.3e-9", "1e308", "4.9e-324", "12", "6", "10000", "0.5", "-0", "1e-45", "3.4e39", "360", "90", "7"]
TYPE, KEY, CLICK, ROW, CLOSE, SELECT_ALL = range(6)
RETURN, TAB, ESC = 0, 1, 3


def window(keypad, button, shift=0, x="0", rows=(), then=()):
    """The key that opens a window, rows typed (row, text) each with Return,
    then further actions."""
    out = bytearray([WINDOW_KEYPADS.index(keypad), button, shift, WINDOW_TEXTS.index(x)])
    for row, text in rows:
        out += bytes([ROW, row, TYPE, WINDOW_TEXTS.index(text), KEY, RETURN])
    for action in then:
        out += bytes(action)
    return bytes(out)


def window_seeds():
    """A session in each calculator window and converter, and the failures
    whose clearing once ended the program, each followed by every button."""
    seeds = {}
    same_temperature = [(1, "100"), (2, "120"), (3, "20"), (4, "20")]
    tiny_lo = [(0, "1e-300"), (1, "1")]
    for k in range(8):
        seeds[f"windows/rt_same_temperature_button_{k}"] = window("Engineering", 21, rows=same_temperature,
                                                                   then=[(CLICK, k), (CLICK, 0), (CLOSE, 0)])
        seeds[f"windows/lvslo_tiny_lo_button_{k}"] = window("Magnetics", 5, rows=tiny_lo, then=[(CLICK, k), (CLOSE, 0)])
    seeds["windows/rt_overflow"] = window("Engineering", 21, rows=[(1, "1e-300"), (2, "1e300"), (3, "1"), (4, "2")],
                                          then=[(KEY, ESC), (KEY, ESC)])
    seeds["windows/rt_calc_alpha_then_same_temperature"] = window(
        "Engineering", 21, rows=[(1, "100"), (2, "120"), (3, "20"), (4, "70")],
        then=[(CLICK, 0), (ROW, 4), (SELECT_ALL, 0), (TYPE, WINDOW_TEXTS.index("20")), (KEY, RETURN), (CLICK, 1)])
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
    }
    for name, (keypad, button, rows) in sessions.items():
        seeds[f"windows/{name}"] = window(keypad, button, rows=rows,
                                          then=[(CLICK, 0), (CLICK, 2), (ROW, 1), (KEY, TAB), (CLOSE, 0)])
    # The converters and tables of the Convert and Tables keypads: an option
    # of each side, then OK.
    for button in range(24):
        for keypad in ("Convert", "Tables"):
            seeds[f"windows/{keypad.lower()}_{button}"] = window(
                keypad, button, x="2.5", then=[(CLICK, 1), (CLICK, 9), (TYPE, 4), (CLICK, 0), (CLOSE, 0)])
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
    for name, data in seeds.items():
        path = CORPUS / name
        path.parent.mkdir(exist_ok=True)
        path.write_bytes(data)
        print(f"{path.relative_to(CORPUS.parent.parent)}: {len(data)} bytes")


if __name__ == "__main__":
    main()
