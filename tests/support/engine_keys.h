#pragma once
// The function keys pressed on the engine without the main window: operands
// typed, a button pressed as the window's press does, and the stack, the
// tape, the messages and the operations the test hook saw read back. The
// state starts as the window's first run leaves it (units words resolved,
// tax rate 7.75, word size 64), without the tape's blank padding.
#include "core/settingsfile.h"
#include "core/varpub.h"
#include "keypads/dispatch.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace vel::test {

using Call = std::pair<QString, double>;

// What a key fixture types and reads back, on the calculator and the state
// of Fixture (its calc() and v), with a test hook that records every
// operation and runs the allowed ones.
template <class Fixture>
struct KeyFixtureBase {
    std::vector<Call> calls;
    std::set<QString> allowed; // operations that really run

    bool hook(const QString &op, double arg)
    {
        calls.emplace_back(op, arg);
        return allowed.count(op) > 0;
    }
    void type(const QString &number)
    {
        const bool negative = number.startsWith(QLatin1Char('-'));
        for (QChar c : number.mid(negative ? 1 : 0))
            self().calc().typeDigit(c == QLatin1Char('.') ? 10 : c.digitValue());
        if (negative)
            self().calc().changeSign();
    }
    void enter(const QString &number)
    {
        type(number);
        self().calc().enter();
    }
    // The entry at the top of the stack, and the number of entries.
    Value x() { return *self().calc().peek(1); }
    int entries() { return self().calc().depth() - 1; }
    QString lastTapeLine() const { return state().tape.line(state().tape.count() - 1); }
    // The tape lines that carry text (the window pads the top with blanks).
    std::vector<QString> tapeText() const
    {
        std::vector<QString> lines;
        for (int i = 0; i < state().tape.count(); ++i)
            if (!state().tape.line(i).trimmed().isEmpty())
                lines.push_back(state().tape.line(i));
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

protected:
    // The keypads' information boxes have been shown in earlier runs.
    static void infoBoxesSeen(VarPub &v)
    {
        v.settings.EngInfoCount = 7;
        v.settings.MagInfoCount = 7;
    }

private:
    Fixture &self() { return static_cast<Fixture &>(*this); }
    const VarPub &state() const { return static_cast<const Fixture &>(*this).v; }
};

struct EngineKeys : KeyFixtureBase<EngineKeys> {
    FakeHost h;
    TestPlatform &p = h.testPlatform();
    VarPub &v = h.state;

    EngineKeys()
    {
        h.platformMessages = true;
        h.runResolvers = true;
        // The state the window starts with on a fresh machine.
        v.settings.UnitsWord = FirstRunUnits::UnitsWord;
        v.settings.UnitsF3_1 = FirstRunUnits::UnitsF3_1;
        v.settings.UnitsPW_1 = FirstRunUnits::UnitsPW_1;
        v.settings.UnitsF0_3 = FirstRunUnits::UnitsF0_3;
        v.settings.UnitsF3_3 = FirstRunUnits::UnitsF3_3;
        for (UnitsWordId word : {UnitsWordId::UnitsWord, UnitsWordId::UnitsF3_1, UnitsWordId::UnitsPW_1,
                                 UnitsWordId::UnitsF0_3, UnitsWordId::UnitsF3_3})
            h.ResolveUnitsWord(word);
        h.resolved.clear();
        v.settings.TaxRate = 7.75;
        v.WordSize = 64;
        infoBoxesSeen(v);
        h.keyOperationHook = [this](const QString &op, double arg) { return hook(op, arg); };
    }

    Calculator &calc() { return h.calc(); }
    void press(int keypad, int button, int shift = 0)
    {
        v.ShiftState = uint8_t(shift);
        pressFunctionKey(h, keypad, button);
    }
};

} // namespace vel::test
