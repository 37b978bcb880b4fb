#pragma once
// What the main window shows against what its calculator holds: the stack
// list, the entry box, the y, last x and register read-outs and the tape,
// read from the widgets; and what a key that entered nothing may change.
// Each check gives its faults in words (none: sound), so that a test can
// fail with them and a fuzz target abort on them.
#include "calc/clipboard.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "window/frm_ostrel.h"
#include "window/tapelist.h"

#include <QLineEdit>
#include <QListWidget>
#include <cmath>
#include <optional>
#include <vector>

namespace vel::test {

inline bool isFinite(const Value &v) { return !v.isNumber() || std::isfinite(v.number()); }

// A value as a number where it reads as one (a number, or a text of one).
inline std::optional<double> numberOf(const Value &v)
{
    if (v.isNumber())
        return v.number();
    double d = 0;
    if (v.isText() && !v.isBaseNumber() && tryTextToNum(v.text(), &d))
        return d;
    return std::nullopt;
}

// Two values the user cannot tell apart: the same number, or the same text.
inline bool sameValue(const Value &a, const Value &b)
{
    const auto na = numberOf(a), nb = numberOf(b);
    if (na && nb)
        return *na == *nb;
    return !na && !nb && a.toString() == b.toString();
}

inline std::string text(const Value &v)
{
    if (v.isEmpty())
        return "(empty)";
    if (v.isNumber())
        return QString::number(v.number(), 'g', 17).toStdString();
    return '"' + v.text().toStdString() + '"';
}

// A value written as the window writes it with `decimals` after the point:
// a text that is no number as it stands.
inline QString shownAs(const Value &v, int decimals, int16_t decimalSep)
{
    if (v.isEmpty())
        return {};
    const auto n = numberOf(v);
    if (!n)
        return v.toString();
    QString t;
    try {
        t = formatSci(*n, decimals);
    } catch (...) {
        // A value past the range has no text: whatever the window shows for it differs.
        return QStringLiteral("(no text for %1)").arg(*n);
    }
    if (decimalSep != 46)
        t.replace(QLatin1Char('.'), QChar(ushort(decimalSep)));
    return t;
}

// A read-out shows `v` when it writes it as the window does, or gives its
// number exactly (Reset writes a plain 0).
inline bool readoutShows(const QString &shown, const Value &v, int decimals, int16_t decimalSep)
{
    if (shown == shownAs(v, decimals, decimalSep))
        return true;
    double d = 0;
    const auto n = numberOf(v);
    return n && tryTextToNum(shown, &d) && d == *n;
}

// What File > Copy x-reg would put on the clipboard.
class CopiedText : public Clipboard {
public:
    QString text() override { return text_; }
    void setText(const QString &t) override { text_ = t; }

private:
    QString text_;
};

// The value the calculator holds as x when nothing is being typed: what
// Enter would duplicate and what Copy x-reg would copy (the program's own
// copy, to 15 digits). Both must be the entry the stack lists on top (0 on
// an empty stack).
struct HeldX {
    Value enter, copy, listed;
};

inline HeldX heldX(frm_Ostrel &w)
{
    const VarPub &v = w.vp();
    const StackState &s = w.calc().stack();
    HeldX h;
    const bool empty = v.XReg.isEmptyText();
    h.enter = !empty ? v.XReg : s.depth == 0 ? Value(0.0) : s.lastX;
    CopiedText copied;
    copyX(v, w.calc(), copied);
    h.copy = Value(copied.text());
    h.listed = s.depth > 1 ? s.values[size_t(s.depth - 1)] : Value(0.0);
    return h;
}

// The faults of what the window shows against what the calculator holds,
// after any key or command.
inline std::vector<std::string> shownFaults(frm_Ostrel &w)
{
    std::vector<std::string> faults;
    const VarPub &v = w.vp();
    Calculator &calc = w.calc();
    const StackState &s = calc.stack();
    auto fault = [&](std::string f) { faults.push_back(std::move(f)); };

    if (s.depth < 1 || size_t(s.depth) > s.values.size() + 1) {
        fault("stack depth " + std::to_string(s.depth) + " with " + std::to_string(s.values.size()) + " slots");
        return faults;
    }
    if (!isFinite(v.XReg))
        fault("x is " + text(v.XReg));
    if (!isFinite(s.y))
        fault("y is " + text(s.y));
    if (!isFinite(s.lastX))
        fault("last x is " + text(s.lastX));
    for (int i = 1; i < s.depth; ++i)
        if (!isFinite(s.values[size_t(i)]))
            fault("stack entry " + std::to_string(i) + " is " + text(s.values[size_t(i)]));
    const TapeModel &tape = v.tape;
    for (int i = 0; i < tape.count(); ++i)
        if (tape.hasValue(i) && !isFinite(tape.value(i)))
            fault("tape line " + std::to_string(i) + " holds " + text(tape.value(i)));

    // The entry box shows the number being typed.
    if (w.txtXreg->text() != calc.entry())
        fault("the entry box shows \"" + w.txtXreg->text().toStdString() + "\", the calculator types \"" +
              calc.entry().toStdString() + '"');

    // Once nothing is being typed, x is the entry listed on top.
    if (!calc.entering()) {
        const HeldX x = heldX(w);
        if (!sameValue(x.enter, x.listed))
            fault("Enter would duplicate " + text(x.enter) + " where the stack lists " + text(x.listed));
        // Copy writes a number to 15 digits, as its text conversion does.
        if (!sameValue(x.copy, Value(x.listed.toString())))
            fault("Copy x-reg would copy " + text(x.copy) + " where the stack lists " + text(x.listed));
    }
    const Value listedY = s.depth > 2 ? s.values[size_t(s.depth - 2)] : Value(0.0);
    if (!sameValue(s.y, listedY))
        fault("y holds " + text(s.y) + " where the stack lists " + text(listedY) + " below x");

    // The stack list's rows are the last entries, as the window writes them.
    const int first = calc.firstListedEntry();
    const int listed = std::max(0, int(s.depth) - first);
    if (w.lstStack->count() != listed) {
        fault("the stack list has " + std::to_string(w.lstStack->count()) + " rows for " + std::to_string(listed) +
              " listed entries of " + std::to_string(s.depth - 1));
    } else {
        for (int r = 0; r < listed; ++r) {
            const int i = first + r;
            const QString row = w.lstStack->item(r)->data(Qt::UserRole).toString();
            const QString index = row.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            const QString shown = row.mid(index.size()).trimmed();
            const Value &entry = s.values[size_t(i)];
            if (index != QString::number(i) || shown != shownAs(entry, 2, v.DecimalSep).trimmed())
                fault("stack list row " + std::to_string(r) + " reads \"" + row.toStdString() + "\" for entry " +
                      std::to_string(i) + " = " + text(entry));
        }
    }

    if (!readoutShows(w.txty_Reg->text(), s.y, 3, v.DecimalSep))
        fault("the y read-out shows \"" + w.txty_Reg->text().toStdString() + "\", y holds " + text(s.y));
    if (!readoutShows(w.txtLastx->text(), s.lastX, 3, v.DecimalSep))
        fault("the Last x read-out shows \"" + w.txtLastx->text().toStdString() + "\", the Last x key enters " +
              text(s.lastX));
    for (int r = 1; r <= 24; ++r) {
        const Value &held = v.MemReg[size_t(r)];
        const QString shown = w.txtReg_m[size_t(r - 1)]->text();
        // An empty read-out stands for a register at 0 (start-up, Reset).
        const auto n = numberOf(held);
        if (shown.isEmpty() && (held.isEmptyText() || (n && *n == 0)))
            continue;
        if (!readoutShows(shown, held, 1, v.DecimalSep))
            fault("register " + std::to_string(r) + "'s read-out shows \"" + shown.toStdString() + "\", it holds " +
                  text(held));
    }
    if (w.lstDisplayReg->count() != tape.count())
        fault("the tape shows " + std::to_string(w.lstDisplayReg->count()) + " lines of " +
              std::to_string(tape.count()));
    return faults;
}

// What a key found, to tell what it changed.
struct HeldState {
    StackState stack;
    Value enterX; // what Enter would have duplicated
    QString entry;
    bool entering = false;
    std::vector<QString> tape; // the lines that carry text
    std::vector<Value> tapeValues;

    explicit HeldState(frm_Ostrel &w)
        : stack(w.calc().stack()), enterX(heldX(w).enter), entry(w.calc().entry()), entering(w.calc().entering())
    {
        const TapeModel &t = w.vp().tape;
        for (int i = 0; i < t.count(); ++i)
            if (!t.line(i).trimmed().isEmpty()) {
                tape.push_back(t.line(i));
                tapeValues.push_back(t.value(i));
            }
    }
    int entries() const { return stack.depth - 1; }
};

// How a key treats a number being typed when it enters no result.
enum class TypedNumber {
    StaysTyped, // taken quietly (or held for a window): back in the box
    Entered,    // entered visibly, with its tape line, before the key runs
    Typing,     // a key that types into the box (the Binary keypad's digits)
};

// The faults of a press that found `before`: one that entered no result
// (no tape line but a typed number's own) left the stack, the tape, last x
// and the typed text as they were, but for a typed number it enters first.
// `resultLines`: the tape lines the press added past that entry.
inline std::vector<std::string> noResultFaults(frm_Ostrel &w, const HeldState &before, TypedNumber typed,
                                               int *resultLines = nullptr)
{
    std::vector<std::string> faults;
    const HeldState after(w);
    auto fault = [&](std::string f) { faults.push_back(std::move(f)); };
    // A text Enter refuses (past the range, no number) stays in the box to be
    // mended, entered by no key.
    double typedNumber = 0;
    const bool enterable = before.entry.startsWith(QLatin1Char('#')) ||
                           (tryTextToNum(before.entry, &typedNumber) && std::isfinite(typedNumber));
    const bool enters = typed == TypedNumber::Entered && before.entering && !before.entry.isEmpty() && enterable;
    // The tape only grows, line by line.
    const size_t kept = before.tape.size();
    for (size_t i = 0; i < kept; ++i)
        if (i >= after.tape.size() || after.tape[i] != before.tape[i]) {
            fault("the tape's line " + std::to_string(i) + ", \"" + before.tape[i].toStdString() + "\", became \"" +
                  (i < after.tape.size() ? after.tape[i].toStdString() : std::string("(gone)")) + '"');
            return faults;
        }
    int added = int(after.tape.size() - kept);
    if (enters) {
        if (added == 0) {
            fault("the number typed, " + before.entry.toStdString() + ", was not entered with its tape line");
            return faults;
        }
        if (!before.entry.startsWith(QLatin1Char('#')) && !sameValue(after.tapeValues[kept], Value(typedNumber)))
            fault("the first tape line the key wrote holds " + text(after.tapeValues[kept]) + ", not the number typed, " +
                  before.entry.toStdString());
        --added;
    }
    if (resultLines)
        *resultLines = added;
    if (added > 0)
        return faults;

    // Nothing entered past the typed number.
    StackState expected = before.stack;
    Value expectedLastX = before.stack.lastX;
    QString expectedEntry = before.entry;
    // A base number enters as the word holds it: its slot is not compared.
    int uncompared = -1;
    if (enters) {
        if (before.entry.startsWith(QLatin1Char('#')))
            uncompared = expected.depth;
        expected.values.resize(size_t(expected.depth) + 1);
        expected.values[size_t(expected.depth)] = Value(typedNumber);
        ++expected.depth;
        expectedLastX = before.enterX;
        expectedEntry.clear();
    }
    const StackState &now = after.stack;
    bool sameStack = now.depth == expected.depth;
    for (int i = 1; sameStack && i < now.depth; ++i)
        sameStack = i == uncompared || sameValue(now.values[size_t(i)], expected.values[size_t(i)]);
    if (!sameStack) {
        std::string was, is;
        for (int i = 1; i < expected.depth; ++i)
            was += ' ' + text(expected.values[size_t(i)]);
        for (int i = 1; i < now.depth; ++i)
            is += ' ' + text(now.values[size_t(i)]);
        fault("no result entered, yet the stack holds [" + is + " ] where it held [" + was + " ]");
    }
    if (!sameValue(now.lastX, expectedLastX))
        fault("no result entered, yet last x is " + text(now.lastX) + " where it was " + text(expectedLastX));
    if (typed != TypedNumber::Typing && after.entry != expectedEntry)
        fault("no result entered, yet the entry box holds \"" + after.entry.toStdString() + "\" where it held \"" +
              expectedEntry.toStdString() + '"');
    return faults;
}

inline std::string joined(const std::vector<std::string> &faults)
{
    std::string all;
    for (const std::string &f : faults)
        all += (all.empty() ? "" : "; ") + f;
    return all;
}

} // namespace vel::test
