// Copy and Paste of x through the clipboard.
#include "calc/clipboard.h"
#include "calc/calculator.h"
#include "core/basenum.h"
#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <algorithm>

namespace vel {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A plain number written with `sep` as its decimal separator and nothing
// else: sign, digits, separator, exponent. Thousands separators are refused,
// so that "1,000" is never taken for 1 or for 1000 by mistake.
bool isPlainNumber(const QString &t, QChar sep)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    for (; i < n && isDigit(t[i]); ++i)
        ++digits;
    if (i < n && t[i] == sep)
        for (++i; i < n && isDigit(t[i]); ++i)
            ++digits;
    if (digits == 0)
        return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        int expDigits = 0;
        for (; i < n && isDigit(t[i]); ++i)
            ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

// A base number as typing it and Return would leave it: a capital H or O
// closes it as its letter does.
QString typedBaseNumber(const QString &t)
{
    if (t.size() > 1 && (t.back() == QLatin1Char('H') || t.back() == QLatin1Char('O')))
        return t.left(t.size() - 1) + t.back().toLower();
    return t;
}

bool hasLowerCaseHexDigit(const QString &t)
{
    const bool closed = QStringLiteral("bdho").contains(t.back());
    return std::any_of(t.begin() + 1, closed ? t.end() - 1 : t.end(),
                       [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('f'); });
}

} // namespace

std::optional<QString> pastedText(const QString &clip)
{
    const QString t = clip.trimmed();
    if (t.startsWith(QLatin1Char('#')))
        return typedBaseNumber(t);
    const QChar sep = numLocale().decimal;
    if (isPlainNumber(t, sep))
        return t;
    if (isPlainNumber(t, QLatin1Char('.')))
        return QString(t).replace(QLatin1Char('.'), sep);
    return std::nullopt;
}

void copyX(const VarPub &v, const Calculator &calc, Clipboard &clipboard)
{
    clipboard.setText(QString());
    // A key that entered its results itself (a dialog's "Add to Xreg") leaves
    // x on the stack only.
    const Value *top = calc.depth() > 1 ? calc.peek(1) : nullptr;
    clipboard.setText((v.XReg.isEmptyText() && top ? *top : v.XReg).toString());
}

void Calculator::paste(const QString &clip)
{
    VarPub &v = this->v();
    try {
        if (!entry().isEmpty()) {
            enter();
            // Refused, the typed number waits in the box to be mended.
            if (pushPending_)
                return;
        }
        // A text that is not taken leaves x as it was, and says why.
        const std::optional<QString> text = pastedText(clip);
        if (!text) {
            host_.msgBox(QStringLiteral("The clipboard holds no number.\r\nPaste takes one number, such as 12.5 or "
                                        "-3e-4, or one base number, such as #FFh."),
                         Mb::Critical, QStringLiteral("mnuPaste Error!"));
            return;
        }
        QString value = *text;
        v.CurrentProc = QStringLiteral("cmdEnter");
        // A number the entry would refuse is told as typing it and Return tells.
        if (value.startsWith(QLatin1Char('#'))) {
            if (hasLowerCaseHexDigit(value)) {
                hexCapitalsMessage(host_);
                return;
            }
            const std::optional<QString> held = enteredBaseNumber(host_, value);
            if (!held)
                return;
            value = *held;
            // Still without its letter: no digit told its base.
            if (!QStringLiteral("bdho").contains(value.back())) {
                const bool digits = std::all_of(value.begin() + 1, value.end(), isDigit);
                baseSyntaxMessage(host_, digits ? QChar() : QLatin1Char('h'));
                return;
            }
        } else if (!tryTextToNum(value, nullptr)) {
            refusalMessage(ErrOverflow, value);
            return;
        }
        v.XReg = Value(value);
        v.XLabel = QStringLiteral("Paste");
        stack_.depth = int16_t(stack_.depth - 1);
        view_.focusEnterKey();
        pushPending_ = true;
        enter();
        // Typing goes on in the entry box.
        host_.focusEntry();
    } catch (const VbError &) {
        // Paste ends silently on any error.
    }
}

} // namespace vel
