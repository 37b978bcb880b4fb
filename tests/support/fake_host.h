#pragma once
// A bare calculator for key functions and windows: a fresh state, the
// scripted platform, and records of what the main window would have drawn
// (messages, entered results with their running-tape lines, imposed display
// formats, stored tax rates, saved units defaults, dialog positions).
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

class FakeHost : public DialogHost {
public:
    VarPub state;
    std::vector<Message> messages;
    std::vector<Entered> entered;
    // The running tape the entered results would write.
    TapeModel &tape = state.tape;
    std::vector<int> formats; // SaveDisplay digits, in order
    std::vector<QString> taxRates;
    std::vector<UnitsWordId> resolved;
    struct UnitsDefault {
        int32_t oldBits, newBits;
        int record, which;
    };
    std::vector<UnitsDefault> unitsDefaults;
    int letterDrillKeypads = 0;
    QString entry;

    // The scripted platform, made when first asked for.
    TestPlatform &testPlatform()
    {
        if (!platform_)
            platform_ = std::make_unique<TestPlatform>();
        return *platform_;
    }

    // Host
    VarPub &vp() override { return state; }
    int msgBox(const QString &text, int style, const QString &title) override
    {
        messages.push_back({text, style, title});
        return Mb::OK;
    }
    void SetModifierIndicators(int) override {}
    void cmdEnter_Click() override {}
    void EnterResult() override
    {
        entered.push_back({state.XReg, state.XLabel, state.NoAutoFormat});
        writeTape();
        state.XLabel.clear();
        ++state.StackDepth;
        state.PushPending = false;
        state.XIsSet = true;
    }
    void LoadX() override {}
    void BeginEntry() override {}
    void SaveDisplay(int digits) override
    {
        formats.push_back(digits);
        state.DisplaySaved = true;
    }
    void ResetDisplay() override { state.DisplaySaved = false; }
    void AutoEngDisplay() override {}
    void SaveTaxRate(const QString &rateText) override { taxRates.push_back(rateText); }
    QDate today() override { return QDate(2026, 12, 14); }
    QString entryText() const override { return entry; }
    void setEntryText(const QString &text) override { entry = text; }
    void focusEntry() override {}
    void ClearModifier() override { state.ShiftState = 0; }
    void LetterDrillKeypad() override { ++letterDrillKeypads; }

    // DialogHost
    Platform &platform() override { return testPlatform(); }
    QWidget *dialogParent() override { return nullptr; }
    void push(const Value &value, const QString &label) override
    {
        state.XReg = value;
        state.XLabel = label;
        EnterResult();
    }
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
        state.PushPending = false;
        state.XIsSet = true;
    }
    double x() const { return state.XReg.toDouble(); }

private:
    // The tape lines of XReg as the main window writes them, in the
    // display format in force; the format itself is left as it was.
    void writeTape()
    {
        VarPub &v = state;
        if (v.XReg.isEmpty())
            return;
        const QString proc = v.CurrentProc;
        const Value x = v.XReg;
        DisplayFormat f = displayFormat(v);
        f.hint = v.XHint;
        if (!v.NoAutoFormat)
            f = autoEngFormat(f, x);
        try {
            const QString text = x.isBaseNumber() ? x.text() : format(x, f, int(v.XLabel.size()));
            for (const QString &line : tapeEntryLines(*this, text))
                tape.append(line, x);
        } catch (const VbError &) {
            tape.append(QStringLiteral("?"), x);
        }
        v.XReg = x;
        v.CurrentProc = proc;
    }

    std::unique_ptr<TestPlatform> platform_;
};

} // namespace vel::test
