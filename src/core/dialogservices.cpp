/*
 * Free procedures that the dialogs call, with the calculator's shared VarPub passed in, so they
 * keep no state of their own. FilterDialogKey reads and updates SeparatorState, ExpEntered and
 * ExpSignEntered across calls. It must therefore see each key of a number box in the order typed,
 * with the box's current text, for its answers to match that text. dialogHandover works the same
 * hand-over as the main window's DialogHandover, but on a KeyHost, with the caller keeping
 * handedOver between its -1 and 0 calls.
 */
#include "core/dialogservices.h"

#include "core/keyhost.h"
#include "core/varpub.h"
#include "platform/platform.h"

namespace vel {

void OpenUrl(Platform &platform, const QString &address)
{
    platform.shell().openUrl(address);
}

// The scan uses 1-based positions and stops at the first character of the three swapped pairs, so
// only that one is replaced. A ³ sets r to "^3" with w 2, and a trailing "^3" becomes ³. For
// example, "m²" stops at i 2 and gives left(1) + "ý" = "mý", "m³" ends with i 3 and gives left(1)
// + "^3" = "m^3", and "m^3" gives "m³".
void MapUnitSymbol(QString &label)
{
    QString r;
    qsizetype w = 1;
    const qsizetype n = label.size();
    qsizetype i = 1;
    for (; i <= n; ++i) {
        if (i > label.size())
            continue;
        const char16_t c = label[i - 1].unicode();
        bool found = true;
        switch (c) {
        case u'\u00B2': r = QStringLiteral("\u00FD"); break; // ² -> ý
        case u'\u00FD': r = QStringLiteral("\u00B2"); break;
        case u'\u00B5': r = QStringLiteral("\u00E6"); break; // µ -> æ
        case u'\u00E6': r = QStringLiteral("\u00B5"); break;
        case u'\u00B0': r = QStringLiteral("\u00F8"); break; // ° -> ø
        case u'\u00F8': r = QStringLiteral("\u00B0"); break;
        default: found = false; break;
        }
        if (found)
            break;
        if (c == u'\u00C5') {
            // Code page 437 draws Å from code 143, the ² from ý.
            label = QStringLiteral(" ") + QChar(0x8F) + QStringLiteral("\u00FD");
        } else if (c == u'\u00B3') {
            r = QStringLiteral("^3");
            w = 2;
        }
    }
    if (label.endsWith(QStringLiteral("^3")))
        label = label.left(label.size() - 2) + QStringLiteral("\u00B3");
    if (!r.isEmpty())
        label = label.left(i - w) + r + label.mid(i);
}

int typedDecimalSeparator(const VarPub &v, int key)
{
    return key == '.' ? v.DecimalSep : key;
}

QString FilterDialogKey(VarPub &v, int key, const QString &text)
{
    // The separator is tested first, so where it is a comma a typed "." counts as the comma.
    // SeparatorState goes from 0 to 2 on the first separator, which passes. A box that already
    // holds one sets 4, and that key is dropped with the state back at 0.
    key = typedDecimalSeparator(v, key);
    if (key == v.DecimalSep) {
        if (v.settings.SeparatorState == 0)
            v.settings.SeparatorState = 2;
        if (text.contains(QChar(ushort(v.DecimalSep))))
            v.settings.SeparatorState = 4;
        if (v.settings.SeparatorState == 2)
            return QString::number(key);
        v.settings.SeparatorState = 0;
        return QStringLiteral("0");
    }
    switch (key) {
    case 8:
        // Backspace takes back the flag of the character it deletes, and deleting the last
        // character clears both flags.
        if (text.endsWith(QLatin1Char('-')))
            v.ExpSignEntered = false;
        else if (text.endsWith(QLatin1Char('e')))
            v.ExpEntered = false;
        if (text.size() == 1) {
            v.ExpEntered = false;
            v.ExpSignEntered = false;
        }
        return QStringLiteral("8");
    case 27:
        v.ExpEntered = false;
        v.ExpSignEntered = false;
        return QStringLiteral("esc");
    case 43:
        // A "+" right after the exponent mark makes the exponent positive:
        // it takes back a "-" typed there.
        if (v.ExpEntered && text.endsWith(QLatin1String("e-"), Qt::CaseInsensitive)) {
            v.ExpSignEntered = false;
            return QStringLiteral("8");
        }
        return QStringLiteral("0");
    case 69:
    case 101:
    case 45:
    case 92:
        // Inside an exponent, one "-" or "\" gives its sign as "45", and any further sign or
        // exponent mark is dropped. Before an exponent, "-" is dropped, "\" changes sign, and e or
        // E opens the exponent, as "1e" on an empty box so that the mantissa is 1.
        if (v.ExpEntered) {
            if (key == 45 || key == 92) {
                if (v.ExpSignEntered)
                    return QStringLiteral("0");
                v.ExpSignEntered = true;
                return QStringLiteral("45");
            }
            return QStringLiteral("0");
        }
        if (key == 45)
            return QStringLiteral("0");
        if (key == 92)
            return QStringLiteral("chs");
        v.ExpEntered = true;
        return text.isEmpty() ? QStringLiteral("1e") : QStringLiteral("101");
    default:
        if (key >= 48 && key <= 57)
            return QString::number(key);
        return QStringLiteral("0");
    }
}

Value AngleModeLabel(const VarPub &v, int caption)
{
    if (caption != -1 && caption != 0)
        return Value();
    // Grad needs both DegMode and GradMode; GradMode without DegMode still reads as rad.
    const bool asCaption = caption == -1;
    if (v.DegMode && !v.GradMode)
        return Value(asCaption ? QStringLiteral("Deg") : QStringLiteral("(\u00F8)"));
    if (!v.DegMode)
        return Value(asCaption ? QStringLiteral("rad") : QStringLiteral("(rad)"));
    return Value(asCaption ? QStringLiteral("Grad") : QStringLiteral("(Gr)"));
}

void ClearDialogResults(VarPub &v)
{
    for (Value &d : v.dialog.DialogValues)
        d = Value(QString());
    v.dialog.DialogResult1 = Value(QString());
    v.XLabel.clear();
    v.dialog.DialogState = 0;
}

void dialogHandover(KeyHost &h, int flag, bool &handedOver)
{
    VarPub &v = h.vp();
    if (flag == -1) {
        if (!handedOver)
            h.ToggleTopMost();
        handedOver = true;
        // The modifier is moved, not copied: ShiftState is zeroed once it is in DialogState.
        v.dialog.DialogResult1 = v.XReg;
        v.dialog.DialogState = v.ShiftState;
        v.ShiftState = 0;
    } else if (flag == 0) {
        v.XReg = Value::noResult();
        if (handedOver)
            h.ToggleTopMost();
        handedOver = false;
    }
}

void ShowCharLimitMessage(Host &h, const QString &boxText)
{
    h.msgBox(QStringLiteral("You've exceeded 15 characters! The \r\npreviously entered number will be used.\r\n") + boxText +
                 QStringLiteral(". Or press Esc or\r\n Click Clear to re-enter."),
             Mb::Information, QStringLiteral("Character Limit Reached!"));
}

} // namespace vel
