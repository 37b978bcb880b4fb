#pragma once
// A main window on the test platform, with a record of the operations of
// other features that its function keys reach.
#include "core/frm_ostrel.h"
#include "support/test_platform.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>


namespace vel::test {

using Call = std::pair<QString, double>;

struct KeypadFixture {
    TestPlatform p;
    frm_Ostrel w{p};
    VarPub &v = w.vp();
    std::vector<Call> calls;
    std::set<QString> allowed; // operations that really run

    KeypadFixture()
    {
        // The keypads' information boxes have been shown in earlier runs.
        v.settings.EngInfoCount = 7;
        v.settings.MagInfoCount = 7;
        w.keyOperationHook = [this](const QString &op, double arg) {
            calls.emplace_back(op, arg);
            return allowed.count(op) > 0;
        };
    }

    void type(const QString &number)
    {
        const bool negative = number.startsWith(QLatin1Char('-'));
        for (QChar c : number.mid(negative ? 1 : 0))
            w.calc().typeDigit(c == QLatin1Char('.') ? 10 : c.digitValue());
        if (negative)
            w.calc().changeSign();
    }
    void enter(const QString &number)
    {
        type(number);
        w.calc().enter();
    }
    void press(int keypad, int button, int shift = 0)
    {
        v.KeypadId = keypad;
        v.ShiftState = uint8_t(shift);
        w.cmdFunctions_Click(button);
    }
    // The entry at the top of the stack, and the number of entries.
    Value x() const { return v.Stack[size_t(v.StackDepth - 1)]; }
    int entries() const { return v.StackDepth - 1; }
    QString lastTapeLine() const { return v.tape.line(v.tape.count() - 1); }
    // The tape lines that carry text (the padding at the top is blank).
    std::vector<QString> tapeText() const
    {
        std::vector<QString> lines;
        for (int i = 0; i < v.tape.count(); ++i)
            if (!v.tape.line(i).trimmed().isEmpty())
                lines.push_back(v.tape.line(i));
        return lines;
    }
    // A 23-character tape line: label, blanks, value.
    static QString line(const QString &label, const QString &value)
    {
        return label + QString(23 - label.size() - value.size(), QLatin1Char(' ')) + value;
    }
    std::vector<QString> names() const
    {
        std::vector<QString> n;
        for (const Call &c : calls)
            n.push_back(c.first);
        return n;
    }
};

} // namespace vel::test
