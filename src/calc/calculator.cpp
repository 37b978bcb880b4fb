// Enter, the stack keys, the number entry and the running tape's writer.
#include "calc/calculator.h"
#include "core/basenum.h"
#include "core/formatter.h"
#include "core/host.h"
#include "core/state/resetbits.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>

namespace vel {

namespace {

// The 16-bit depth is the stack's only bound.
constexpr int kMaxDepth = std::numeric_limits<int16_t>::max() - 1;

const QString kOverflowText = QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324");
const QString kBaseLetterText = QStringLiteral("Binary indicator (b, d, h, o) required");

// A base number as the entry holds it ends in its letter; without one the
// display would refuse it.
bool closedByItsLetter(const QString &held)
{
    return held.size() >= 2 && QStringLiteral("bdho").contains(held.back());
}

// Runs the steps of a procedure whose error handler continues with the next
// step after the one that failed.
void runSteps(std::initializer_list<std::function<void()>> steps, const std::function<void(int err)> &handler)
{
    for (const auto &step : steps) {
        try {
            step();
        } catch (const VbError &e) {
            handler(e.number());
        }
    }
}

} // namespace

int CalcView::message(const QString &, int, const QString &)
{
    return Mb::OK;
}

Calculator::Calculator(Host &host, CalcView &view) : host_(host), view_(view) {}

VarPub &Calculator::v()
{
    return host_.vp();
}

int Calculator::message(const QString &text, int style, const QString &title)
{
    return view_.message(text, style, title);
}

// ---- the entry ----

void Calculator::setEntry(const QString &text)
{
    // The entry box's own limit.
    constexpr qsizetype kLongest = 32767;
    entry_ = text.size() > kLongest ? text.left(kLongest) : text;
    view_.entryChanged(entry_);
}

void Calculator::beginEntry()
{
    if (!pushPending_) {
        pushPending_ = true;
        setEntry(QString());
    }
    if (!v().KeyStepActive) {
        StackKeys keys = keys_;
        keys.store = true;
        setStackKeys(keys);
    }
}

void Calculator::typeDigit(int index)
{
    // A base number closed by its letter takes nothing more, as from the keyboard.
    if (baseNumberDone_) {
        view_.focusEntry();
        return;
    }
    beginEntry();
    QString t = entry_;
    if (index >= 0 && index <= 9) {
        t += QString::number(index);
    } else if (index == 10) {
        const QChar sep(ushort(v().DecimalSep));
        if (!t.contains(sep))
            t += sep;
    }
    setEntry(t);
    view_.focusEntry();
    active_ = true;
    digitTyped_ = true;
}

void Calculator::backspace()
{
    const QString old = entry_;
    if (old.isEmpty())
        return;
    beginEntry();
    const QChar last = old.back();
    if (last == QLatin1Char('E') || last == QLatin1Char('e')) {
        expEntered_ = false;
    } else if (QStringLiteral("bdho").contains(last)) {
        baseDigitEntry_ = true;
        baseNumberDone_ = false;
    }
    setEntry(old.left(old.size() - 1));
    abandonEmptyEntry();
}

void Calculator::abandonEmptyEntry()
{
    // Enter then pushes x once, instead of pushing past a stale slot.
    if (!entry_.isEmpty())
        return;
    pushPending_ = false;
    active_ = false;
    expEntered_ = false;
    baseDigitEntry_ = false;
    baseNumberDone_ = false;
}

void Calculator::changeSign()
{
    VarPub &v = this->v();
    if (v.ShiftState != 0) {
        view_.focusEntry();
        return;
    }
    if (v.BinaryMode) {
        const Value x = v.XReg;
        const QString label = v.XLabel;
        const int depth = stack_.depth;
        v.XReg = v.base.BinaryRemainder.isEmpty() ? Value(QStringLiteral("0")) : Value(v.base.BinaryRemainder);
        v.XLabel = QStringLiteral("Mod");
        enter();
        // Refused (a typed number Enter cannot take, a full stack), nothing
        // was entered: x is still the entry the stack lists.
        if (stack_.depth == depth) {
            v.XReg = x;
            v.XLabel = label;
        }
        return;
    }
    const QString t = entry_;
    if (!expEntered_) {
        if (t.isEmpty()) {
            if (stack_.depth != 0) {
                try {
                    // Every digit x needs, so that its sign is all that changes.
                    setEntry(numToTextExact(0.0 - v.XReg.toDouble()));
                } catch (const VbError &) {
                    // x is not a number (a base number): nothing to negate.
                    view_.focusEntry();
                    return;
                }
                v.XLabel = QStringLiteral("CHS");
                enter();
            }
        } else {
            // Only the sign changes: the text keeps every character typed
            // (a trailing separator or zero, the sign of a zero), so the
            // digits typed next go on with the same number. A base number
            // has no sign.
            if (!t.startsWith(QLatin1Char('#'))) {
                setEntry(t.startsWith(QLatin1Char('-')) ? t.mid(1) : QLatin1Char('-') + t);
                abandonEmptyEntry();
            }
            view_.focusEntry();
        }
        return;
    }
    const qsizetype e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    const QString mantissa = t.left(e);
    QString exponent = t.mid(e + 1);
    if (exponent.startsWith(QLatin1Char('-')))
        exponent.remove(0, 1);
    else
        exponent.prepend(QLatin1Char('-'));
    setEntry(mantissa + QLatin1Char('e') + exponent);
    view_.focusEntry();
}

void Calculator::exponent()
{
    // A base number has no exponent.
    if (v().ShiftState != 0 || baseDigitEntry_ || baseNumberDone_) {
        view_.focusEntry();
        return;
    }
    if (!expEntered_) {
        expEntered_ = true;
        beginEntry();
        const QString t = entry_;
        setEntry(t.isEmpty() ? QStringLiteral("1e") : t + QLatin1Char('e'));
        view_.focusEntry();
    }
}

void Calculator::escape()
{
    discardEntry();
    digitTyped_ = false;
    view_.focusEntry();
}

void Calculator::discardEntry()
{
    setEntry(QString());
    abandonEmptyEntry();
}

void Calculator::enterNumber(const QString &text)
{
    setEntry(text);
    pushPending_ = true;
    enter();
}

void Calculator::offerX()
{
    xIsSet_ = true;
    setEntry(v().XReg.toString());
    pushPending_ = true;
}

void Calculator::setStackKeys(const StackKeys &keys)
{
    keys_ = keys;
    view_.stackKeysChanged();
}

void Calculator::stackKeysUsable(bool on)
{
    StackKeys keys = keys_;
    if (on) {
        keys = {true, true, true};
    } else {
        keys.dropSwap = false;
    }
    setStackKeys(keys);
    if (!on)
        view_.stackEmptied();
}

void Calculator::resetEntry()
{
    pushPending_ = false;
    expEntered_ = false;
    keepEntryText_ = false;
    xIsSet_ = false;
    skipEnterDisplay_ = false;
    active_ = false;
    baseDigitEntry_ = false;
    baseNumberDone_ = false;
}

// ---- Enter and the stack ----

void Calculator::enter()
{
    enterAs(v().XLabel, entry_);
}

void Calculator::enterAs(const QString &label, const QString &typed)
{
    VarPub &v = this->v();
    label_ = label;
    const bool boxEmpty = typed.isEmpty();
    // Refuse a value that would pass the bound instead of wrapping the count.
    const bool grows = pushPending_ || (!xIsSet_ && boxEmpty);
    if (grows && stack_.depth >= kMaxDepth) {
        v.CurrentProc = QStringLiteral("cmdEnter");
        message(QStringLiteral("The stack is full (%1 entries).\rDrop entries or Reset to make room.")
                    .arg(stack_.depth - 1),
                Mb::Critical, v.CurrentProc + QStringLiteral(" Error!"));
        return;
    }

    stack_.values.resize(size_t(stack_.depth) + 2);
    v.CurrentProc = QStringLiteral("cmdEnter");
    const int16_t depthBefore = stack_.depth;
    bool typedEntry = false;
    Value previousLastX;
    int overwrittenSlot = -1;
    Value overwrittenValue;
    bool takeBack = false;
    // A typed number refused (past the range, not a number, a base number's
    // digits or size) stays in the box, so that the user can mend it, and
    // the key that closed it finds the entry still pending and stops.
    bool keepTyped = false;

    auto handler = [&](int err) {
        // A typed number is refused by Enter, whichever step of it failed
        // (the formatter's, for a number past the range).
        if (typedEntry)
            v.CurrentProc = QStringLiteral("cmdEnter");
        if (err == ErrTypeMismatch && v.XReg.isText() && v.XReg.text().endsWith(QLatin1Char('e'))) {
            // An exponent mark without digits means an exponent of 0.
            v.XReg = Value(v.XReg.text() + QLatin1Char('0'));
            stack_.values[size_t(stack_.depth - 1)] = v.XReg;
            try {
                show(v.XReg);
            } catch (const VbError &e2) {
                refusalMessage(e2.number(), typed);
                takeBack = true;
                keepTyped = typedEntry;
            }
            return;
        }
        refusalMessage(err, typedEntry ? typed : v.XReg.toString());
        view_.modifierIndicators(0);
        // A value that cannot be read as a number never stays on the stack.
        takeBack = true;
        keepTyped = typedEntry;
    };

    runSteps({
        [&] { baseDigitEntry_ = false; },
        [&] {
            if (v.XReg.isEmptyText())
                v.XReg = stack_.depth == 0 ? Value(0.0) : stack_.lastX;
        },
        [&] {
            if (!pushPending_) {
                stack_.depth = int16_t(stack_.depth - 1);
                if (stack_.depth <= 0)
                    stack_.depth = 0;
            }
        },
        [&] {
            if (xIsSet_) {
                xIsSet_ = false;
            } else if (typed.isEmpty()) {
                setEntry(v.XReg.toString());
                stack_.depth = int16_t(stack_.depth + 1);
                stack_.lastX = v.XReg;
            } else {
                typedEntry = true;
                previousLastX = stack_.lastX;
                stack_.lastX = v.XReg;
                if (v.KeepFullPrecision && !(v.XReg.isNumber() && v.XReg.number() == 0)) {
                    const double full = textToNum(numToText(v.XReg.toDouble()));
                    const double shown = textToNum(numToText(textToNum(typed)));
                    if (full != shown)
                        v.XReg = Value(typed);
                } else {
                    v.XReg = Value(typed);
                }
            }
        },
        [&] {
            // A number the quiet commit does not show is read all the same,
            // so that it is refused as a shown one is.
            if (!typedEntry || !skipEnterDisplay_ || v.XReg.isBaseNumber())
                return;
            if (typed.endsWith(QLatin1Char('e'), Qt::CaseInsensitive))
                v.XReg = Value(typed + QLatin1Char('0'));
            (void)v.XReg.toDouble();
        },
        [&] {
            overwrittenSlot = stack_.depth;
            overwrittenValue = stack_.values[size_t(stack_.depth)];
            // A base number enters as the word holds it, so that the stack,
            // the tape and every later key work on the one cut value.
            if (v.XReg.isBaseNumber()) {
                const std::optional<QString> held = enteredBaseNumber(host_, v.XReg.text());
                if (!held) {
                    takeBack = true;
                    keepTyped = typedEntry;
                    return;
                }
                // Without its letter the display refuses the number; a quiet
                // commit shows nothing, so it is refused here in the same words.
                if (skipEnterDisplay_ && !closedByItsLetter(*held)) {
                    message(kBaseLetterText, Mb::Critical, QStringLiteral("Error!"));
                    takeBack = true;
                    keepTyped = typedEntry;
                    return;
                }
                v.XReg = Value(*held);
            }
            stack_.values[size_t(stack_.depth)] = v.XReg;
        },
        [&] {
            if (stack_.depth == 0) {
                stack_.y = Value(0.0);
                stackKeysUsable(false);
            } else {
                stack_.y = stack_.values[size_t(stack_.depth - 1)];
                if (!v.KeyStepActive)
                    stackKeysUsable(true);
            }
        },
        [&] {
            stack_.depth = int16_t(stack_.depth + 1);
            pushPending_ = false;
            expEntered_ = false;
        },
    }, handler);

    // A quiet commit writes no tape line, but a refused value is still taken back.
    if (skipEnterDisplay_) {
        skipEnterDisplay_ = false;
        if (!takeBack) {
            xLeftTheTape();
            return;
        }
    }

    runSteps({
        [&] {
            if (takeBack)
                return;
            show(v.XReg);
            v.CurrentProc = QStringLiteral("cmdEnter");
        },
        [&] {
            if (rejected_ || takeBack) {
                if (rejected_)
                    keepTyped = typedEntry;
                rejected_ = false;
                // Put the stack back exactly as it was before this Enter.
                if (overwrittenSlot >= 0 && size_t(overwrittenSlot) < stack_.values.size())
                    stack_.values[size_t(overwrittenSlot)] = overwrittenValue;
                stack_.depth = depthBefore;
                if (typedEntry) {
                    v.XReg = stack_.lastX;
                    stack_.lastX = previousLastX;
                } else {
                    v.XReg = stack_.depth >= 2 ? stack_.values[size_t(stack_.depth - 1)] : Value(0.0);
                }
                stack_.y = stack_.depth >= 2 ? stack_.values[size_t(stack_.depth - 2)] : Value(0.0);
                if (stack_.depth <= 1)
                    stackKeysUsable(false);
                stackChanged();
            } else {
                trimPadding();
                v.CurrentProc = QStringLiteral("cmdEnter");
            }
        },
        [&] {
            readoutsChanged();
            baseNumberDone_ = false;
        },
        [&] {
            if (keepTyped) {
                setEntry(typed);
                pushPending_ = true;
                xIsSet_ = false;
                active_ = true;
                if (typed.startsWith(QLatin1Char('#'))) {
                    baseNumberDone_ = QStringLiteral("bdho").contains(typed.back());
                    baseDigitEntry_ = !baseNumberDone_;
                } else {
                    expEntered_ = typed.contains(QLatin1Char('e'), Qt::CaseInsensitive);
                }
                return;
            }
            if (!keepEntryText_)
                setEntry(QString());
            else
                keepEntryText_ = false;
            active_ = false;
        },
    }, handler);
}

void Calculator::refusalMessage(int err, const QString &text)
{
    const QString title = v().CurrentProc + QStringLiteral(" Error!");
    if (err == ErrOverflow) {
        message(kOverflowText, Mb::Critical, title);
    } else if (err == ErrTypeMismatch) {
        // Told as the entry tells a base number's wrong digit, with numbers
        // written as the box takes them.
        const QString example = QStringLiteral("12") + numLocale().decimal + QLatin1Char('5');
        message(QStringLiteral("\"%1\" is no number.\r\nType one number, such as %2 or -3e-4: correct the text in "
                               "the box, or clear it with Esc.")
                    .arg(text, example),
                Mb::Critical, QStringLiteral("Syntax Error"));
    } else {
        message(QStringLiteral("The number could not be entered: %1.").arg(errorWords(err)),
                Mb::Critical, title);
    }
}

std::optional<Value> Calculator::typedValue(const QString &typed)
{
    v().CurrentProc = QStringLiteral("cmdEnter");
    if (typed.startsWith(QLatin1Char('#'))) {
        const std::optional<QString> held = enteredBaseNumber(host_, typed);
        if (!held)
            return std::nullopt;
        if (!closedByItsLetter(*held)) {
            message(kBaseLetterText, Mb::Critical, QStringLiteral("Error!"));
            return std::nullopt;
        }
        return Value(*held);
    }
    const Value value(withExponentDigits(typed));
    try {
        (void)value.toDouble();
    } catch (const VbError &e) {
        refusalMessage(e.number(), typed);
        return std::nullopt;
    }
    return value;
}

void Calculator::pushResult(const Value &value, const QString &label, DisplayHint hint, ResultPlace place)
{
    // A held typed number is entered before the key's first result.
    settleTypedEntry();
    VarPub &v = this->v();
    v.XReg = value;
    if (place == ResultPlace::Above) {
        if (hint == DisplayHint::AutoEng ? !v.NoAutoFormat : hint != DisplayHint::None)
            hint_ = hint;
        pushPending_ = true;
        xIsSet_ = true;
        enterAs(label, QString());
        xIsSet_ = true;
    } else {
        if (hint != DisplayHint::None)
            hint_ = hint;
        // A result on an empty stack (or after a key consumed more than the
        // stack held) becomes the only entry.
        if (stack_.depth <= 1) {
            stack_.depth = 1;
            resultAbove();
        }
        // Where x is not set, Enter reads the result as it reads a typed entry.
        enterAs(label, value.toString());
    }
    // An Enter that wrote no number leaves no format for the next one.
    if (hint_ == DisplayHint::AutoEng)
        hint_ = DisplayHint::None;
}

void Calculator::holdHint(DisplayHint hint)
{
    if (hint != DisplayHint::None)
        hint_ = hint;
}

void Calculator::resultAbove()
{
    settleTypedEntry();
    pushPending_ = true;
    xIsSet_ = true;
}

void Calculator::enterX()
{
    resultAbove();
    enter();
}

void Calculator::keyPressDone()
{
    active_ = false;
    v().CtrlDown = false;
    v().CtrlShiftDown = false;
}

void Calculator::noResult()
{
    discardEntry();
    xIsSet_ = false;
}

void Calculator::xFromStack()
{
    v().XReg = stack_.depth >= 2 ? stack_.values[size_t(stack_.depth - 1)] : Value(0.0);
}

void Calculator::loadX(bool quietly)
{
    skipEnterDisplay_ = quietly;
    // Quiet for this commit only, also when it raises.
    const auto done = qScopeGuard([this] { skipEnterDisplay_ = false; });
    loadX();
}

void Calculator::replaceX()
{
    pushPending_ = false;
    xIsSet_ = true;
    enter();
}

void Calculator::loadX()
{
    VarPub &v = this->v();
    if (pushPending_) {
        enter();
        // Refused, the typed number waits in the box: Enter reads it again.
        if (pushPending_)
            return;
    } else if (stack_.depth == 1) {
        if (v.XReg.isEmptyText())
            v.XReg = Value(0.0);
        return;
    } else if (v.BinaryMode && tapeLineHoldsX() && v.tape.holdsEntry(v.tape.current(), v.TapePadding)) {
        v.XReg = v.tape.recall(v.tape.current(), v.TapePadding);
        // An Enter on an empty box wrote an empty value: the stack lists it as 0.
        if (v.XReg.isEmptyText())
            v.XReg = Value(0.0);
    } else {
        v.XReg = stack_.values[size_t(stack_.depth - 1)];
    }
    xIsSet_ = true;
    skipEnterDisplay_ = false;
}

void Calculator::holdTypedEntry(bool quietly)
{
    held_.reset();
    if (!pushPending_ || entry_.isEmpty()) {
        loadX(quietly);
        return;
    }
    EntrySnapshot before = snapshot();
    loadX(true);
    // Refused, the typed number waits in the box: the key does not run.
    if (pushPending_)
        return;
    held_ = HeldEntry{std::move(before), quietly};
}

void Calculator::settleTypedEntry()
{
    if (!held_)
        return;
    const HeldEntry held = std::move(*held_);
    held_.reset();
    if (held.quietly)
        return;
    // The key's commit writes its tape line before the window's values: it
    // is made again from the state the key found, and what the key and the
    // window have done since is laid over it.
    VarPub &v = this->v();
    const Value x = v.XReg;
    const QString xLabel = v.XLabel;
    const Value operand = stack_.lastX;
    restore(held.before, false);
    loadX(false);
    stack_.lastX = operand;
    v.XReg = x;
    v.XLabel = xLabel;
}

void Calculator::keepTypedEntry()
{
    if (!held_)
        return;
    const HeldEntry held = std::move(*held_);
    held_.reset();
    restore(held.before, true);
}

bool Calculator::recoverFromFailure()
{
    VarPub &v = this->v();
    auto finite = [](Value &value) {
        if (value.isNumber() && !std::isfinite(value.number()))
            value = Value(0.0);
    };
    finite(v.XReg);
    finite(stack_.lastX);
    finite(stack_.y);
    for (Value &slot : stack_.values)
        finite(slot);
    if (keysRunning_ > 0)
        return false;
    const bool keyUnwound = std::exchange(keyUnwound_, false);
    skipEnterDisplay_ = false;
    keepEntryText_ = false;
    label_.clear();
    if (held_) {
        keepTypedEntry();
    } else {
        xFromStack();
        xIsSet_ = false;
    }
    // No label of the failed work waits for the next value.
    v.XLabel.clear();
    stackChanged();
    readoutsChanged();
    return keyUnwound;
}

Calculator::EntrySnapshot Calculator::snapshot()
{
    const VarPub &v = this->v();
    return {entry_,  pushPending_, xIsSet_, keepEntryText_, active_, digitTyped_, expEntered_, baseDigitEntry_,
            baseNumberDone_, label_, v.XReg, v.XLabel, stack_, xOffTapeAt_, keys_};
}

void Calculator::restore(const EntrySnapshot &s, bool tell)
{
    VarPub &v = this->v();
    pushPending_ = s.pushPending;
    xIsSet_ = s.xIsSet;
    keepEntryText_ = s.keepEntryText;
    active_ = s.active;
    digitTyped_ = s.digitTyped;
    expEntered_ = s.expEntered;
    baseDigitEntry_ = s.baseDigitEntry;
    baseNumberDone_ = s.baseNumberDone;
    label_ = s.label;
    v.XReg = s.x;
    v.XLabel = s.xLabel;
    stack_ = s.stack;
    xOffTapeAt_ = s.xOffTapeAt;
    if (!tell) {
        entry_ = s.entry;
        keys_ = s.keys;
        return;
    }
    setEntry(s.entry);
    setStackKeys(s.keys);
    if (stack_.depth <= 1)
        view_.stackEmptied();
    stackChanged();
    readoutsChanged();
}

void Calculator::xLeftTheTape()
{
    xOffTapeAt_ = v().tape.selections();
}

bool Calculator::tapeLineHoldsX() const
{
    return !xOffTapeAt_ || *xOffTapeAt_ != host_.vp().tape.selections();
}

void Calculator::drop()
{
    VarPub &v = this->v();
    if (v.ShiftState != 0 || stack_.depth < 2) {
        view_.focusEntry();
        return;
    }
    // x is the value the stack lists, whatever a key left in XReg.
    stack_.lastX = stack_.values[size_t(stack_.depth - 1)];
    stack_.depth = int16_t(stack_.depth - 2);
    v.XReg = stack_.y;
    stack_.y = stack_.values[size_t(stack_.depth)];
    v.XLabel = QStringLiteral("Drop");
    enterX();
}

void Calculator::swap()
{
    VarPub &v = this->v();
    if (v.ShiftState != 0) {
        view_.focusEntry();
        return;
    }
    if (!entry_.isEmpty()) {
        enter();
        // Refused, the typed number waits in the box: nothing is exchanged.
        if (pushPending_)
            return;
    }
    // Exchanging needs two entries.
    if (stack_.depth < 3) {
        view_.focusEntry();
        return;
    }
    // The two values the stack lists change places, whatever a key left in XReg.
    const Value oldX = stack_.values[size_t(stack_.depth - 1)];
    v.XReg = stack_.y;
    stack_.values[size_t(stack_.depth - 1)] = stack_.y;
    stack_.values[size_t(stack_.depth - 2)] = oldX;
    stack_.y = oldX;
    stack_.depth = int16_t(stack_.depth - 1);
    v.XLabel = QStringLiteral("x<>y");
    enterX();
}

void Calculator::lastX()
{
    VarPub &v = this->v();
    if (v.ShiftState != 0) {
        view_.focusEntry();
        return;
    }
    keepEntryText_ = true;
    v.XReg = stack_.lastX;
    v.XLabel = QStringLiteral("Lastx");
    enterX();
}

void Calculator::push(const Value &value, const QString &label)
{
    settleTypedEntry();
    VarPub &v = this->v();
    // A window pushes: the focus stays with it, also when a step raises.
    const QScopedValueRollback posting(fromWindow_, true);
    // A typed number is entered first: that Enter writes a line of its own.
    if (!entry_.isEmpty()) {
        v.XReg = value;
        v.XLabel.clear();
        // A refused entry has said so; the window's value is pushed all the
        // same, in its place.
        try {
            enter();
        } catch (const VbError &) {
        }
        if (pushPending_)
            discardEntry();
    }
    v.XReg = value;
    v.XLabel = label;
    // A window's value is a new entry: it goes above x, also above the
    // typed number its key's commit has just entered.
    xIsSet_ = false;
    try {
        pushRecalled();
    } catch (const VbError &e) {
        if (e.number() == ErrTypeMismatch)
            v.XReg = Value(0.0);
    }
}

void Calculator::recallTapeLine()
{
    VarPub &v = this->v();
    // The line and its value are taken before a typed number is entered:
    // that Enter writes and selects a line of its own.
    const int row = v.tape.current();
    // The blank lines above the first hold nothing to recall.
    if (!v.tape.holdsEntry(row, v.TapePadding))
        return;
    QString line;
    qsizetype p = 0;
    std::optional<Value> recalled;
    bool refused = false;
    auto handler = [&](int err) {
        if (err == ErrTypeMismatch)
            v.XReg = Value(0.0);
    };
    runSteps({
        [&] { v.CurrentProc = QStringLiteral("lstDisplayReg"); },
        [&] { line = v.tape.line(row); },
        [&] {
            if (v.BinaryMode)
                while (line.startsWith(QLatin1Char('#')) && line.endsWith(QLatin1Char(' ')))
                    line.chop(1);
        },
        [&] { p = line.lastIndexOf(QStringLiteral("  ")) + 1; },
        [&] { recalled = v.tape.recall(row, v.TapePadding); },
        [&] {
            if (entry_.isEmpty())
                return;
            v.XLabel.clear();
            enter();
            refused = pushPending_;
        },
        [&] {
            // Refused, the typed number waits in the box: nothing is recalled.
            if (refused)
                return;
            runSteps({
                [&] {
                    if (recalled)
                        v.XReg = *recalled;
                },
                [&] { v.XLabel = p == 0 ? QStringLiteral("Rtrv") : line.mid(p - 1); },
                [&] { view_.focusEnterKey(); },
                [&] { pushRecalled(); },
            }, handler);
        },
    }, handler);
}

void Calculator::recallStackEntry(int entry)
{
    VarPub &v = this->v();
    std::optional<Value> recalled;
    bool refused = false;
    runSteps({
        [&] {
            if (entry < 0 || entry >= stack_.depth)
                vel::raise(ErrSubscript);
            recalled = stack_.values[size_t(entry)];
        },
        [&] {
            if (!entry_.isEmpty()) {
                enter();
                refused = pushPending_;
            }
        },
        [&] {
            // Refused, the typed number waits in the box: nothing is recalled.
            if (refused)
                return;
            if (!recalled)
                vel::raise(ErrSubscript);
            v.XReg = *recalled;
            v.XLabel = QStringLiteral("Rtrv");
            view_.focusEnterKey();
            pushRecalled();
        },
    }, [&](int err) {
        if (err == ErrTypeMismatch)
            v.XReg = Value(0.0);
    });
}

// Pushes XReg as a new entry the way a recall does: one slot down, and Enter's
// empty-box rule raises the depth again. A value Enter refuses leaves the
// stack as it was, not one entry short.
void Calculator::pushRecalled()
{
    const int16_t before = stack_.depth;
    if (stack_.depth != 0)
        stack_.depth = int16_t(stack_.depth - 1);
    pushPending_ = true;
    enter();
    if (stack_.depth < before) {
        stack_.depth = before;
        stack_.y = before >= 2 ? stack_.values[size_t(before - 2)] : Value(0.0);
        stackChanged();
    }
}

void Calculator::takeXOff()
{
    VarPub &v = this->v();
    if (stack_.depth <= 1)
        return;
    // x leaves the stack; x, y, the stack list and the read-outs follow at
    // once, so that they agree with the stack.
    stack_.depth = int16_t(stack_.depth - 1);
    xLeftTheTape();
    v.XReg = stack_.depth > 1 ? stack_.values[size_t(stack_.depth - 1)] : Value(0.0);
    stack_.y = stack_.depth > 2 ? stack_.values[size_t(stack_.depth - 2)] : Value(0.0);
    stackChanged();
    if (stack_.depth <= 1)
        stackKeysUsable(false);
    readoutsChanged();
}

int Calculator::firstListedEntry() const
{
    const int rows = host_.vp().LargeLayout ? 5 : 7;
    return stack_.depth > rows + 1 ? stack_.depth - (rows + 1) : 1;
}

void Calculator::fillListedEntries()
{
    for (int i = firstListedEntry(); i < stack_.depth && size_t(i) < stack_.values.size(); ++i)
        if (stack_.values[size_t(i)].isEmptyText())
            stack_.values[size_t(i)] = Value(0.0);
}

// ---- the stack's state ----

const Value *Calculator::peek(int place) const
{
    const int slot = stack_.depth - place;
    if (slot < 0 || size_t(slot) >= stack_.values.size())
        return nullptr;
    return &stack_.values[size_t(slot)];
}

void Calculator::pop(int entries)
{
    stack_.depth = int16_t(stack_.depth - entries);
    xLeftTheTape();
}

void Calculator::cutTo(int depth)
{
    stack_.depth = int16_t(std::min(depth, kMaxDepth));
    xLeftTheTape();
}

void Calculator::replace(int place, const Value &value)
{
    const int slot = stack_.depth - place;
    if (slot >= 0 && size_t(slot) < stack_.values.size())
        stack_.values[size_t(slot)] = value;
    if (place == 1)
        xLeftTheTape();
}

void Calculator::setLastX(const Value &value)
{
    stack_.lastX = value;
}

void Calculator::emptyStack()
{
    stack_ = StackState{};
    xOffTapeAt_.reset();
}

void Calculator::restoreStack(StackState stack)
{
    stack.depth = int16_t(std::min<int>(stack.depth, kMaxDepth));
    if (stack.values.size() < size_t(std::max<int16_t>(stack.depth, 0)))
        stack.values.resize(size_t(stack.depth));
    stack_ = std::move(stack);
    xOffTapeAt_.reset();
}

void Calculator::stackChanged()
{
    fillListedEntries();
    view_.stackChanged();
}

void Calculator::redraw()
{
    stackChanged();
    readoutsChanged();
}

void Calculator::readoutsChanged()
{
    if (stack_.y.isEmpty())
        stack_.y = Value(0.0);
    view_.readoutsChanged();
}

// ---- the display ----

void Calculator::show(const Value &value)
{
    VarPub &v = this->v();
    v.CurrentProc = QStringLiteral("DspFmat");
    if (value.isBaseNumber()) {
        const QString t = value.text();
        const QChar last = t.back();
        if (t.size() > 1 && QStringLiteral("bdho").contains(last)) {
            writeTapeText(t);
            return;
        }
        bool hex = false;
        for (qsizetype i = 1; i < t.size(); ++i)
            hex = hex || (t[i] >= QLatin1Char('A') && t[i] <= QLatin1Char('F'));
        if (hex) {
            const Value h(cutToWordSize(host_, t + QLatin1Char('h')));
            stack_.values[size_t(stack_.depth - 1)] = h;
            v.XReg = h;
            show(h);
            return;
        }
        message(kBaseLetterText, Mb::Critical, QStringLiteral("Error!"));
        rejected_ = true;
        return;
    }
    v.CurrentProc = QStringLiteral("numDisplay");
    DisplayFormat f = displayFormat(v);
    f.hint = hint_;
    if (f.hint == DisplayHint::AutoEng)
        f = autoEngFormat(f, value);
    const QString text = format(value, f, int(label_.size()));
    // The hint is spent by the value it came with, but the plain-text one
    // waits for a value that reaches fixed notation.
    if (f.hint != DisplayHint::Raw || reachesFixed(value, f))
        hint_ = DisplayHint::None;
    writeTapeText(text);
}

void Calculator::writeTapeText(const QString &text)
{
    VarPub &v = this->v();
    v.CurrentProc = QStringLiteral("SetUpDisplay");
    view_.shown(v.XReg, label_);
    if (!fromWindow_)
        view_.focusEntry();
    const QStringList lines = tapeEntryLines(text, label_);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            trimPadding();
        appendTapeLine(lines[i]);
    }
}

void Calculator::appendTapeLine(const QString &line)
{
    VarPub &v = this->v();
    runSteps({
        [&] { v.CurrentProc = QStringLiteral("Add2Display"); },
        [&] {
            // Once the tape holds an entry, the padding line that holds
            // entry 0 recalls an empty value.
            if (v.TapePadding > 0 && !v.tape.hasValue(v.TapePadding - 1))
                v.tape.setValue(v.TapePadding - 1, Value());
            v.tape.append(line, v.XReg);
            v.tape.select(v.tape.count() - 1);
        },
        [&] { stackChanged(); },
        [&] {
            // A label is used once.
            label_.clear();
            v.XLabel.clear();
        },
    }, [&](int err) {
        message(QStringLiteral("The line could not be written on the tape: %1!").arg(errorWords(err)),
                Mb::Exclamation, v.CurrentProc + QStringLiteral(" Error!"));
    });
}

void Calculator::trimPadding()
{
    VarPub &v = this->v();
    v.CurrentProc = QStringLiteral("DisplayChg");
    v.TapeLinesMax = v.LargeLayout ? 5 : 7;
    if (!v.TapeLinesMaxSet) {
        v.TapeLinesMaxSet = true;
        v.TapePadding = uint8_t(v.TapeLinesMax);
    }
    if (v.TapePadding > 0) {
        v.tape.removeFirst();
        --v.TapePadding;
    }
}

void Calculator::saveDisplay(int digits)
{
    VarPub &v = this->v();
    v.CurrentProc = QStringLiteral("SaveDisplay");
    // A second call before resetDisplay keeps the user's format saved by the first.
    if (!v.DisplaySaved) {
        v.SavedDisplayMode = v.DisplayMode;
        v.DisplaySaved = true;
        v.UserDigits = v.DisplayDigits;
    }
    v.DisplayMode = 0;
    v.DisplayDigits = uint8_t(digits);
    view_.displayFormatChanged(false);
}

void Calculator::resetDisplay()
{
    VarPub &v = this->v();
    if (!v.DisplaySaved)
        return;
    v.DisplaySaved = false;
    v.DisplayDigits = uint8_t(v.UserDigits);
    v.DisplayMode = v.SavedDisplayMode;
    view_.displayFormatChanged(true);
}

// ---- Digits ----

bool Calculator::digits()
{
    VarPub &v = this->v();
    const QString typed = entry_;
    if (typed.isEmpty() && stack_.depth == 1) {
        message(QStringLiteral("Please enter a number."), Mb::Critical, QStringLiteral("Nothing to do!"));
        view_.focusEntry();
        return false;
    }
    const bool binary = v.BinaryMode;
    auto outOfRange = [&] {
        message(binary ? QStringLiteral("4 to 64 only for this function") : QStringLiteral("0 to 12 only for this function"),
                Mb::Critical, QStringLiteral("Out of Range!"));
        view_.focusEntry();
        return false;
    };
    double count = 0;
    if (typed.isEmpty()) {
        count = roundHalfEven(v.XReg.toDouble());
    } else {
        // A text that is no number (one Enter refused, kept to be mended)
        // stays in the box.
        try {
            count = std::floor(textToNum(typed));
        } catch (const VbError &e) {
            if (e.number() == ErrOverflow)
                return outOfRange();
            message(QStringLiteral("Please enter a number."), Mb::Critical, QStringLiteral("Nothing to do!"));
            view_.focusEntry();
            return false;
        }
        // A number is consumed whatever follows.
        setEntry(QString());
        abandonEmptyEntry();
    }
    view_.focusEntry();
    if (binary ? count < 4 || count > 64 : count < 0 || count > 12)
        return outOfRange();
    const int n = int(count);
    // x leaves the stack only as a count taken.
    if (typed.isEmpty())
        takeXOff();
    if (binary) {
        v.WordSize = float(n);
    } else {
        v.DisplayDigits = uint8_t(n);
        v.UserDigits = int16_t(n);
    }
    pushPending_ = false;
    return true;
}

// ---- Reset ----

void Calculator::clearStack()
{
    VarPub &v = this->v();
    stack_.values.resize(size_t(std::max<int16_t>(stack_.depth, 0)) + 1);
    std::fill(stack_.values.begin(), stack_.values.end(), Value(0));
    stack_.depth = 1;
    xOffTapeAt_.reset();
    v.base.BinaryRemainder.clear();
    v.XReg = Value(0);
    v.AuxDouble = 0;
    v.XLabel.clear();
    stack_.y = Value(0);
    stack_.lastX = Value(0);
    v.ShiftState = 0;
    v.tri.TriSide1 = v.tri.TriSide2 = v.tri.TriSide3 = 0;
    v.tri.TriAngle1 = v.tri.TriAngle2 = v.tri.TriAngle3 = 0;
    v.tri.RtAngleKeyDisabled = false;
    // Every accumulating key forgets its operands the next time it runs.
    v.PendingReset = ResetBit::All;
}

void Calculator::restartTape(int padding, const std::optional<Value> &entryZero)
{
    VarPub &v = this->v();
    v.TapePadding = uint8_t(padding);
    v.tape.clear();
    for (int k = 0; k < padding; ++k)
        v.tape.append(QString());
    if (entryZero)
        v.tape.setValue(padding - 1, *entryZero);
}

} // namespace vel
