#include "targets.h"

#include "fuzz_platform.h"
#include "support/fake_host.h"

#include <QKeyEvent>

namespace vel::fuzz {

namespace {

// The engine on a bare state, its windows' boxes answered at once.
struct Engine : test::FakeHost {
    FuzzPlatform fuzzPlatform;
    Platform &platform() override { return fuzzPlatform; }
    // As on the window, a latched modifier is released too.
    void ClearModifier() override
    {
        state.ShiftState = 0;
        state.ModifierLatched = false;
    }
};

const int kKeys[] = {
    Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_6, Qt::Key_9, Qt::Key_Period, Qt::Key_Comma, Qt::Key_E,
    Qt::Key_A, Qt::Key_B, Qt::Key_D, Qt::Key_F, Qt::Key_H, Qt::Key_M, Qt::Key_O, Qt::Key_P, Qt::Key_X,
    Qt::Key_C, Qt::Key_V, Qt::Key_NumberSign, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash,
    Qt::Key_Backslash, Qt::Key_Less, Qt::Key_Greater, Qt::Key_AsciiCircum, Qt::Key_Exclam, Qt::Key_Percent,
    Qt::Key_QuoteLeft, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_End, Qt::Key_Insert, Qt::Key_Escape,
    Qt::Key_Return, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
};

// The character a key gives with the modifiers held, Ctrl+letter as its
// control code; 0 for none.
int charOf(int key, int shift)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (shift & Mod::Ctrl)
            return key - Qt::Key_A + 1;
        if (shift & Mod::Alt)
            return 0;
        return key - Qt::Key_A + ((shift & Mod::Shift) ? 'A' : 'a');
    }
    if (key >= 0x20 && key < 0x7f)
        return key;
    return key == Qt::Key_Escape ? 27 : 0;
}

// A key going down in the entry box, as the window hands it on: the
// modifiers it holds, then the engine's key-down and the character.
void press(Engine &h, int key, int shift)
{
    VarPub &v = h.state;
    if (key == Qt::Key_Return) {
        h.engine.enter();
        return;
    }
    if (!v.ModifierLatched) {
        v.CtrlDown = false;
        v.CtrlShiftDown = false;
        v.ShiftState = uint8_t(shift);
        h.keyDown(key, shift);
    } else if (key == Qt::Key_Escape) {
        h.ClearModifier();
        h.engine.escape();
    }
    const int ch = charOf(key, shift);
    if (ch != 0 && key != Qt::Key_Backspace)
        h.typeKey(ch);
}

} // namespace

void entryKeys(const uint8_t *data, size_t size)
{
    ensureApplication();
    Engine h;
    VarPub &v = h.state;
    v.WordSize = 64;
    // An odd first byte starts on the Binary keypad, where base numbers are typed.
    if (size > 0 && (data[0] & 1)) {
        v.BinaryMode = true;
        v.KeypadId = Keypad::Binary;
    }
    // Three bytes a key; the fuzzer's length limit bounds the sequence.
    for (size_t i = 1; i + 2 < size; i += 3) {
        const uint8_t action = data[i] % 4;
        const int sel = data[i + 1];
        const int shift = data[i + 2] & 7;
        if (action == 3) {
            // An on-screen key instead of the keyboard.
            const int b = sel % 22;
            if (b < 11) h.engine.typeDigit(b);
            else if (b < 15) h.engine.arithmetic(b - 11);
            else if (b == 15) h.engine.enter();
            else if (b == 16) h.engine.drop();
            else if (b == 17) h.engine.swap();
            else if (b == 18) h.engine.lastX();
            else if (b == 19) h.engine.changeSign();
            else if (b == 20) h.engine.exponent();
            else {
                // A modifier latched on screen, or released.
                v.ShiftState = uint8_t(shift);
                v.ModifierLatched = shift != 0;
            }
        } else {
            const int key = kKeys[size_t(sel) % (sizeof kKeys / sizeof kKeys[0])];
            if (action != 1)
                press(h, key, shift);
            if (action != 0 && !v.ModifierLatched)
                v.ShiftState = 0; // the key comes up
        }
        checkInvariants(h.engine);
    }
}

} // namespace vel::fuzz
