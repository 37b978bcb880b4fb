#include "targets.h"

#include "calculator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <cstdlib>

namespace vel::fuzz {

namespace {

const int kKeys[] = {
    Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_6, Qt::Key_9, Qt::Key_Period, Qt::Key_Comma, Qt::Key_E,
    Qt::Key_A, Qt::Key_B, Qt::Key_D, Qt::Key_F, Qt::Key_H, Qt::Key_M, Qt::Key_O, Qt::Key_P, Qt::Key_X,
    Qt::Key_C, Qt::Key_V, Qt::Key_NumberSign, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash,
    Qt::Key_Backslash, Qt::Key_Less, Qt::Key_Greater, Qt::Key_AsciiCircum, Qt::Key_Exclam, Qt::Key_Percent,
    Qt::Key_QuoteLeft, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_End, Qt::Key_Insert, Qt::Key_Escape,
    Qt::Key_Return, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
    Qt::Key_Down, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
};

QString textOf(int key, Qt::KeyboardModifiers mods)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (mods & (Qt::ControlModifier | Qt::AltModifier))
            return {};
        const char c = char(key - Qt::Key_A + ((mods & Qt::ShiftModifier) ? 'A' : 'a'));
        return QString(QLatin1Char(c));
    }
    if (key >= 0x20 && key < 0x7f)
        return QString(QChar(key));
    if (key == Qt::Key_Escape)
        return QString(QChar(27));
    return {};
}

} // namespace

void entryKeys(const uint8_t *data, size_t size)
{
    frm_Ostrel &w = Calculator::fresh();
    // Three bytes a key; the fuzzer's length limit bounds the sequence.
    for (size_t i = 0; i + 2 < size; i += 3) {
        const uint8_t action = data[i] % 4;
        const int sel = data[i + 1];
        Qt::KeyboardModifiers mods;
        if (data[i + 2] & 1) mods |= Qt::ShiftModifier;
        if (data[i + 2] & 2) mods |= Qt::ControlModifier;
        if (data[i + 2] & 4) mods |= Qt::AltModifier;
        if (action == 3) {
            // An on-screen key instead of the keyboard.
            const int b = sel % 22;
            if (b < 11) w.calc().typeDigit(b);
            else if (b < 15) w.calc().arithmetic(b - 11);
            else if (b == 15) w.calc().enter();
            else if (b == 16) w.calc().drop();
            else if (b == 17) w.calc().swap();
            else if (b == 18) w.calc().lastX();
            else if (b == 19) w.calc().changeSign();
            else if (b == 20) w.calc().exponent();
            else w.optKey_Click(data[i + 2] % 8);
        } else {
            const int key = kKeys[size_t(sel) % (sizeof kKeys / sizeof kKeys[0])];
            const QString text = textOf(key, mods);
            if (action != 1) {
                QKeyEvent press(QEvent::KeyPress, key, mods, text);
                QApplication::sendEvent(w.txtXreg, &press);
            }
            if (action != 0) {
                QKeyEvent release(QEvent::KeyRelease, key, mods, text);
                QApplication::sendEvent(w.txtXreg, &release);
            }
        }
        checkInvariants(w.vp());
    }
}

} // namespace vel::fuzz
