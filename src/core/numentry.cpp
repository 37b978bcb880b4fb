// Number entry keys: the number pad, Backspace, change sign and EEX.
#include "core/frm_ostrel.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

#include <QPushButton>

namespace vel {

// Indexes 0 to 9 append that digit and 10 appends the decimal separator. The separator is appended
// only once, so "3.1" stays "3.1". Any other index changes no text but still marks the entry as
// active and typed.
void frm_Ostrel::cmdNumPad_Click(int index)
{
    VarPub &v = vp_;
    BeginEntry();
    QString t = entryText();
    if (index >= 0 && index <= 9) {
        t += QString::number(index);
    } else if (index == 10) {
        const QChar sep(ushort(v.DecimalSep));
        if (!t.contains(sep))
            t += sep;
    }
    setEntryText(t);
    focusEntry();
    v.EntryActive = true;
    v.DigitTyped = true;
}

void frm_Ostrel::cmdBackSpace_Click()
{
    VarPub &v = vp_;
    const QString old = entryText();
    if (old.isEmpty()) {
        focusEntry();
        return;
    }
    BeginEntry();
    const QChar last = old.back();
    // Deleting the 'e' lets EEX start an exponent again.
    if (last == QLatin1Char('E') || last == QLatin1Char('e')) {
        v.ExpEntered = false;
    } else if (QStringLiteral("bdho").contains(last)) {
        v.BaseDigitEntry = true;
        v.BaseNumberDone = false;
    }
    setEntryText(old.left(old.size() - 1));
    abandonEmptyEntry();
    focusEntry();
}

void frm_Ostrel::abandonEmptyEntry()
{
    // An entry emptied to nothing (deleted, consumed by a key or refused) is
    // no entry: Enter then pushes x once, instead of pushing past a stale slot.
    if (!entryText().isEmpty())
        return;
    VarPub &v = vp_;
    v.PushPending = false;
    v.EntryActive = false;
    v.ExpEntered = false;
    v.BaseDigitEntry = false;
    v.BaseNumberDone = false;
}

void frm_Ostrel::cmdChs_Click()
{
    VarPub &v = vp_;
    // While a modifier is held the key does nothing except return the focus.
    if (v.ShiftState != 0) {
        focusEntry();
        return;
    }
    if (v.BinaryMode) {
        // In binary mode the key does not change sign. It enters the binary remainder as x
        // labelled Mod, or "0" when there is none.
        v.XReg = v.base.BinaryRemainder.isEmpty() ? Value(QStringLiteral("0")) : Value(v.base.BinaryRemainder);
        v.XLabel = QStringLiteral("Mod");
        cmdEnter_Click();
        return;
    }
    const QString t = entryText();
    if (!v.ExpEntered) {
        // An empty entry negates x itself, and only when the stack holds something. The result is
        // entered as a CHS step.
        if (t.isEmpty()) {
            if (v.StackDepth != 0) {
                try {
                    setEntryText(numToText(v.XReg.toDouble() * -1));
                } catch (const VbError &) {
                    // x is not a number (a base number): nothing to negate.
                    focusEntry();
                    return;
                }
                v.XLabel = QStringLiteral("CHS");
                cmdEnter_Click();
            }
        } else {
            double d = 0;
            // Typed text that does not parse is left as it is.
            if (tryTextToNum(t, &d))
                setEntryText(numToText(d * -1));
            focusEntry();
        }
        return;
    }
    // With an exponent, only the part after the first 'e' changes sign: "2e5" becomes "2e-5" and
    // back again. The mantissa's sign is kept.
    const qsizetype e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    const QString mantissa = t.left(e);
    QString exponent = t.mid(e + 1);
    if (exponent.startsWith(QLatin1Char('-')))
        exponent.remove(0, 1);
    else
        exponent.prepend(QLatin1Char('-'));
    setEntryText(mantissa + QLatin1Char('e') + exponent);
    focusEntry();
}

void frm_Ostrel::cmdEex_Click()
{
    VarPub &v = vp_;
    if (v.ShiftState != 0) {
        focusEntry();
        return;
    }
    if (!v.ExpEntered) {
        v.ExpEntered = true;
        BeginEntry();
        const QString t = entryText();
        // An empty entry becomes "1e", so the mantissa is 1. A second EEX press does nothing while
        // ExpEntered stays set.
        setEntryText(t.isEmpty() ? QStringLiteral("1e") : t + QLatin1Char('e'));
        focusEntry();
    }
}

} // namespace vel
