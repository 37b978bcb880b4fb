#pragma once
// A calculator dialog's frame on a main window of the test platform, with a
// record of what it enters, saves and opens.
#include "dialogs/calcspecs.h"
#include "engineering/keyfunctions.h"
#include "keypads/keypad_fixture.h"

#include <utility>
#include <vector>

namespace vel::test {

struct FakeFrameHost : FrameHost {
    explicit FakeFrameHost(KeypadFixture &f) : f(f) {}
    Host &host() override { return f.w; }
    void addDialogValue() override { added.emplace_back(f.v.XReg, f.v.XLabel); }
    Value saveUnitsDefault(int32_t oldBits, int32_t newBits, int record, int which) override
    {
        saved.push_back({oldBits, newBits, record, which});
        return f.w.SaveUnitsDefault(oldBits, newBits, record, which);
    }
    void resolveUnits(UnitsFamily family) override
    {
        resolved.push_back(family);
        switch (family) {
        case UnitsFamily::Word: ResolveUnits(f.w); break;
        case UnitsFamily::F3_1: resolveF3_1Units(f.w); break;
        case UnitsFamily::F0_3: ResolveF0_3Units(f.w); break;
        case UnitsFamily::F3_3: ResolveF3_3Units(f.w); break;
        case UnitsFamily::PW_1: resolvePW_1Units(f.w); break;
        }
    }
    void showHelp(int id) override { help.push_back(id); }

    KeypadFixture &f;
    std::vector<std::pair<Value, QString>> added;
    std::vector<std::vector<int32_t>> saved;
    std::vector<UnitsFamily> resolved;
    std::vector<int> help;
};

// Types a text into a row key by key, as the window hands them over.
inline void typeInto(CalcFrame &frame, int row, const QString &text)
{
    for (QChar c : text) {
        const int take = frame.txtVal_KeyPress(row, c.unicode());
        QString t = frame.row(row).text;
        if (take == 8)
            t.chop(1);
        else if (take > 0)
            t += QChar(take);
        frame.setRowText(row, t);
    }
}

inline void enterRow(CalcFrame &frame, int row, const QString &text)
{
    typeInto(frame, row, text);
    frame.txtVal_KeyPress(row, 13);
}

} // namespace vel::test
