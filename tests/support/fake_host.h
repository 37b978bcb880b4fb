#pragma once
// A bare calculator for key functions and windows: a fresh state with the
// real engine, the scripted platform, and records of what the main window
// would have drawn (messages, the values shown with their labels, imposed
// display formats, stored tax rates, saved units defaults, dialog positions).
#include "calc/calculator.h"
#include "core/dialoghost.h"
#include "core/formatter.h"
#include "core/varpub.h"
#include "platform/vberror.h"
#include "support/test_platform.h"

#include <memory>
#include <vector>

namespace vel::test {

struct Entered {
    Value x;
    QString label;
    bool noAutoFormat = false;
};

class FakeHost : public DialogHost, private CalcView {
public:
    VarPub state;
    // The real engine on the bare state.
    Calculator engine{*this, *this};
    std::vector<Message> messages;
    std::vector<Entered> entered;
    // The running tape the entered results write.
    TapeModel &tape = state.tape;
    std::vector<int> formats; // saveDisplay digits, in order
    std::vector<QString> taxRates;
    std::vector<UnitsWordId> resolved;
    struct UnitsDefault {
        int32_t oldBits, newBits;
        int record, which;
    };
    std::vector<UnitsDefault> unitsDefaults;
    int letterDrillKeypads = 0;
    // Drop and x<>y usable, as the engine last told the window.
    bool stackKeys = false;

    // A tape without the window's blank padding lines above its first entry.
    FakeHost() { state.TapeLinesMaxSet = true; }

    // The scripted platform, made when first asked for.
    TestPlatform &testPlatform()
    {
        if (!platform_)
            platform_ = std::make_unique<TestPlatform>();
        return *platform_;
    }

    // Host
    VarPub &vp() override { return state; }
    Calculator &calc() override { return engine; }
    int msgBox(const QString &text, int style, const QString &title) override
    {
        messages.push_back({text, style, title});
        return Mb::OK;
    }
    void SetModifierIndicators(int) override {}
    void SaveTaxRate(const QString &rateText) override { taxRates.push_back(rateText); }
    QDate today() override { return QDate(2026, 12, 14); }
    void focusEntry() override {}
    void ClearModifier() override { state.ShiftState = 0; }
    void LetterDrillKeypad() override { ++letterDrillKeypads; }
    const QString &entry() const { return engine.entry(); }

    // DialogHost
    Platform &platform() override { return testPlatform(); }
    QWidget *dialogParent() override { return nullptr; }
    void PositionDialog(float, float) override
    {
        state.dialog.DialogLeft = 0;
        state.dialog.DialogTop = 0;
    }
    // Keeps the units words in the state instead of the settings file.
    Value SaveUnitsDefault(int32_t oldBits, int32_t newBits, int record, int which) override
    {
        unitsDefaults.push_back({oldBits, newBits, record, which});
        int32_t *field = nullptr;
        if (record == 1)
            field = which == 2 ? &state.settings.UnitsWord : which == 1 ? &state.settings.UnitsF3_1 : &state.settings.UnitsPW_1;
        else if (record == 3 && (which == 1 || which == 2))
            field = which == 2 ? &state.settings.UnitsF0_3 : &state.settings.UnitsF3_3;
        if (!field || which < 1 || which > 3)
            return Value();
        *field = (*field & ~(oldBits | newBits)) | newBits;
        return Value(double(*field));
    }
    void ResolveUnitsWord(UnitsWordId word) override { resolved.push_back(word); }

    // x on top of y, as the dispatcher hands them to a key.
    void load(double x, double y = 0, int shift = 0)
    {
        state.Stack = {Value(), Value(y), Value(x), Value(), Value()};
        state.StackDepth = 3;
        state.XReg = Value(x);
        state.YReg = Value(y);
        state.AuxDouble = x;
        state.LastX = state.XReg;
        state.ShiftState = uint8_t(shift);
        engine.setEntering(false);
        engine.takeX();
    }
    double x() const { return state.XReg.toDouble(); }

private:
    // CalcView: messages and the values the engine shows are recorded.
    int message(const QString &text, int style, const QString &title) override { return msgBox(text, style, title); }
    void shown(const Value &x, const QString &label) override { entered.push_back({x, label, state.NoAutoFormat}); }
    void stackKeysEnabled(bool on) override { stackKeys = on; }
    void displayFormatChanged(bool restored) override
    {
        if (!restored)
            formats.push_back(state.DisplayDigits);
    }

    std::unique_ptr<TestPlatform> platform_;
};

} // namespace vel::test
