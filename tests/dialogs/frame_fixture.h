#pragma once
// A calculator dialog's frame on a bare calculator: message boxes answer
// from a script, the units resolvers really run, and what the dialog enters,
// saves and opens is recorded.
#include "dialogs/calcspecs.h"
#include "engineering/engineeringkeys.h"
#include "support/fake_host.h"

#include <deque>
#include <gtest/gtest.h>

namespace vel::test {

class DialogTestHost : public FakeHost {
public:
    std::deque<int> answers; // for the next message boxes, in order

    int msgBox(const QString &text, int style, const QString &title) override
    {
        FakeHost::msgBox(text, style, title);
        if (answers.empty())
            return Mb::OK;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void ResolveUnitsWord(UnitsWordId word) override
    {
        FakeHost::ResolveUnitsWord(word);
        resolve(word);
    }
    void resolve(UnitsWordId word)
    {
        switch (word) {
        case UnitsWordId::UnitsWord: ResolveUnits(*this); break;
        case UnitsWordId::UnitsF3_1: resolveF3_1Units(*this); break;
        case UnitsWordId::UnitsF0_3: ResolveF0_3Units(*this); break;
        case UnitsWordId::UnitsF3_3: ResolveF3_3Units(*this); break;
        case UnitsWordId::UnitsPW_1: resolvePW_1Units(*this); break;
        }
    }
    std::vector<int> &helpShown() { return testPlatform().help_.shown; }
};

// Types a text into a row key by key, as the window hands them over.
inline void typeInto(CalcFrame &frame, int row, const QString &text)
{
    for (QChar c : text) {
        const int take = frame.typeInRow(row, c.unicode());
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
    frame.typeInRow(row, 13);
}

} // namespace vel::test
