/*
 * Keys reach all state through vp(), which returns the public state member, so tests set and
 * inspect the registers, stack and flags directly. EnterResult acts like a push: it records X with
 * its label and NoAutoFormat flag, clears the label and raises StackDepth. load prepares the stack
 * and registers the way a key expects before it runs.
 */
#pragma once
// A bare host for key functions: it records messages, extra results,
// imposed display formats and stored tax rates instead of drawing them.
#include "core/host.h"
#include "core/varpub.h"
#include "support/test_platform.h"

#include <vector>

namespace vel::test {

// One record for each EnterResult call, captured before the label is cleared.
struct Entered {
    Value x;
    QString label;
    bool noAutoFormat = false;
};

class FakeHost : public Host {
public:
    VarPub state;
    std::vector<Message> messages;
    std::vector<Entered> entered;
    std::vector<int> formats; // SaveDisplay digits, in order
    std::vector<QString> taxRates;

    VarPub &vp() override { return state; }
    // Every box answers OK, so a key that asks a question always sees OK. The style is kept so
    // tests can check the icon.
    int msgBox(const QString &text, int style, const QString &title) override
    {
        messages.push_back({text, style, title});
        return Mb::OK;
    }
    void SetModifierIndicators(int) override {}
    void cmdEnter_Click() override {}
    // The depth rises by one for each extra result, so tests can count what a key pushed.
    void EnterResult() override
    {
        entered.push_back({state.XReg, state.XLabel, state.NoAutoFormat});
        state.XLabel.clear();
        ++state.StackDepth;
        state.PushPending = false;
        state.XIsSet = true;
    }
    void LoadX() override {}
    void BeginEntry() override {}
    // DisplaySaved tells whether a format is still imposed, and ResetDisplay clears it again.
    void SaveDisplay(int digits) override
    {
        formats.push_back(digits);
        state.DisplaySaved = true;
    }
    void ResetDisplay() override { state.DisplaySaved = false; }
    void AutoEngDisplay() override {}
    QString numDisplay(const Value &value) override { return value.toString(); }
    void SaveTaxRate(const QString &rateText) override { taxRates.push_back(rateText); }
    // A fixed date keeps date-based keys repeatable.
    QDate today() override { return QDate(2026, 12, 14); }
    QString entryText() const override { return entry; }
    void setEntryText(const QString &text) override { entry = text; }
    void focusEntry() override {}
    void ClearModifier() override { state.ShiftState = 0; }
    QString entry;

    // x on top of y, as the dispatcher hands them to a key.
    void load(double x, double y = 0, int shift = 0)
    {
        // Slot 2 holds x and slot 1 holds y, with depth 3, so x is the top entry. AuxDouble and
        // LastX also take x, as they would after a real keypress.
        state.Stack = {Value(), Value(y), Value(x), Value(), Value()};
        state.StackDepth = 3;
        state.XReg = Value(x);
        state.YReg = Value(y);
        state.AuxDouble = x;
        state.LastX = state.XReg;
        state.ShiftState = uint8_t(shift);
        state.PushPending = false;
        state.XIsSet = true;
    }
    double x() const { return state.XReg.toDouble(); }
};

} // namespace vel::test
