#pragma once
// A bare calculator for key functions and windows: a fresh state with the
// real engine, the scripted platform, and records of what the main window
// would have drawn (messages, the values shown with their labels, imposed
// display formats, stored tax rates, saved units defaults, dialog positions)
// and done around a function key (hand-overs, always on top, Convert marks).
#include "calc/calculator.h"
#include "calc/clipboard.h"
#include "core/dialogservices.h"
#include "core/formatter.h"
#include "core/keyhost.h"
#include "core/runrefusal.h"
#include "core/varpub.h"
#include "engineering/engineeringkeys.h"
#include "keypads/dispatch.h"
#include "mathfn/quiz.h"
#include "platform/vberror.h"
#include "support/test_platform.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vel::test {

struct Entered {
    Value x;
    QString label;
    bool noAutoFormat = false;
};

// What the arithmetic quiz asks of the window, recorded by name.
struct FakeQuizWindow : QuizWindow {
    Host &h;
    Platform &p;
    std::vector<QString> calls;
    bool skins = false;
    FakeQuizWindow(Host &host, Platform &platform) : h(host), p(platform) {}
    Host &host() override { return h; }
    Platform &platform() override { return p; }
    bool skinsShown() override { return skins; }
    void showSkins(bool on) override { skins = on; }
    void selectDisplayMode(int mode) override { calls.push_back(QStringLiteral("mode %1").arg(mode)); }
    void pressDigits(int digits) override { calls.push_back(QStringLiteral("digits %1").arg(digits)); }
    void narrowToQuizKey(bool division) override { calls.push_back(division ? QStringLiteral("narrow /") : QStringLiteral("narrow")); }
    void askOnQuizKey() override { calls.push_back(QStringLiteral("ask")); }
    void enableArithmetic() override { calls.push_back(QStringLiteral("arithmetic")); }
    void restoreAfterQuiz() override { calls.push_back(QStringLiteral("restore")); }
};

class FakeHost : public KeyHost, private CalcView {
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
    // Message boxes go to the scripted platform, answered as it is told.
    bool platformMessages = false;
    // A units word's resolver runs when asked for, as on the window.
    bool runResolvers = false;
    // The registers and the Mod key as the window would draw them.
    bool remainderKey = false;
    int registersClearedTimes = 0;
    std::vector<int> namedButtons;
    void remainderKeyEnabled(bool on) override { remainderKey = on; }
    void registersCleared() override { ++registersClearedTimes; }
    void registerNamed(int button) override { namedButtons.push_back(button); }

    // What the window does around a function key.
    std::function<bool(const QString &op, double arg)> keyOperationHook; // none: everything runs
    std::vector<int> convertMarks; // MarkConvertButton, in order
    std::vector<int> convertStored;
    int topMostToggles = 0;
    int programLoads = 0;
    int keysDone = 0;
    bool topMostDropped = false;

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
        if (keptForRun(state, text, style))
            return Mb::OK;
        if (platformMessages)
            return testPlatform().ui_.msgBox(text, style, title);
        messages.push_back({text, style, title});
        return Mb::OK;
    }
    void SetModifierIndicators(int) override {}
    void SaveTaxRate(const QString &rateText) override { taxRates.push_back(rateText); }
    QDate today() override { return testPlatform().clock_.now().date(); }
    void focusEntry() override {}
    void ClearModifier() override { state.ShiftState = 0; }
    void LetterDrillKeypad() override { ++letterDrillKeypads; }
    const QString &entry() const { return engine.entry(); }

    // Keys typed into the entry box as the window hands them to the engine,
    // and what they press run as the window runs it.
    void typeKey(int ch) { run(engine.type(ch)); }
    void typeKeys(const QString &text)
    {
        for (const QChar c : text)
            typeKey(c.unicode());
    }
    void keyDown(int key, int shift = 0) { run(engine.keyDown(key, shift)); }
    void run(const KeyCommand &c)
    {
        using Kind = KeyCommand::Kind;
        switch (c.kind) {
        case Kind::None: break;
        case Kind::Button:
        case Kind::RegisterButton: pressFunctionKey(*this, state.KeypadId, c.button); break;
        case Kind::OtherKeypad: pressOnKeypad(c.keypad, c.button, c.shift); break;
        case Kind::Pi:
            if (state.BinaryMode) {
                state.BinarySuspended = 99;
                state.BinaryMode = false;
                pressOnKeypad(Keypad::Standard, 3, c.shift);
                state.BinaryMode = true;
                state.BinarySuspended = 0;
            } else {
                pressOnKeypad(Keypad::Standard, 3, c.shift);
            }
            break;
        case Kind::Copy: copyX(state, engine, testPlatform().clipboard()); break;
        case Kind::Paste: engine.paste(testPlatform().clipboard().text()); break;
        }
    }
    void pressOnKeypad(int keypad, int button, int shift)
    {
        const int saved = state.KeypadId;
        state.ShiftState = uint8_t(shift);
        pressFunctionKey(*this, keypad, button);
        state.KeypadId = saved;
    }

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
        for (UnitsWordId word : kUnitsWords)
            if (const UnitsWordSlot slot = unitsWordSlot(word); slot.record == record && slot.which == which)
                field = &(state.settings.*unitsWordField(word));
        if (!field)
            return Value();
        *field = (*field & ~(oldBits | newBits)) | newBits;
        return Value(double(*field));
    }
    void ResolveUnitsWord(UnitsWordId word) override
    {
        resolved.push_back(word);
        if (!runResolvers)
            return;
        switch (word) {
        case UnitsWordId::UnitsWord: ResolveUnits(*this); break;
        case UnitsWordId::UnitsF3_1: resolveF3_1Units(*this); break;
        case UnitsWordId::UnitsPW_1: resolvePW_1Units(*this); break;
        case UnitsWordId::UnitsF0_3: ResolveF0_3Units(*this); break;
        case UnitsWordId::UnitsF3_3: ResolveF3_3Units(*this); break;
        }
    }

    // KeyHost: the window's hand-over, without its held display to draw.
    void DialogHandover(int flag) override { dialogHandover(*this, flag, handedOver_); }
    void ToggleTopMost() override
    {
        if (!keyOperation("ToggleTopMost"))
            return;
        ++topMostToggles;
        topMostDropped = !topMostDropped;
    }
    void MarkConvertButton(int index) override
    {
        if (index > 2 && state.convert.NoConvertMark)
            return;
        convertMarks.push_back(index);
        if (index > 2)
            state.convert.ConvertKeyMask |= int32_t(1) << index;
    }
    void mnuProgram_Click() override
    {
        if (keyOperation("mnuProgram_Click"))
            ++programLoads;
    }
    // The window keeps the stored conversion for the button's next press.
    void convertKeyStored(int index) override
    {
        convertStored.push_back(index);
        if (index != 3 && index != 16) {
            MarkConvertButton(index);
            state.convert.ConvertLabels[size_t(index)] = state.XLabel;
            state.convert.ConvertFactors[size_t(index)] = state.convert.ConvertFactor;
        }
    }
    void functionKeyDone() override { ++keysDone; }
    bool keyOperation(const char *op, double arg = -1) override
    {
        return !keyOperationHook || keyOperationHook(QString::fromLatin1(op), arg);
    }
    QuizWindow &quizWindow() override
    {
        if (!quiz_)
            quiz_ = std::make_unique<FakeQuizWindow>(*this, testPlatform());
        return *quiz_;
    }
    FakeQuizWindow &quiz() { return static_cast<FakeQuizWindow &>(quizWindow()); }

    // The engine's stack changed as a test sets it up.
    template <class Change>
    void editStack(Change change)
    {
        StackState s = engine.stack();
        change(s);
        engine.restoreStack(std::move(s));
    }
    const StackState &stack() const { return engine.stack(); }

    // x on top of y, as the dispatcher hands them to a key.
    void load(double x, double y = 0, int shift = 0)
    {
        editStack([&](StackState &s) {
            s.values = {Value(), Value(y), Value(x), Value(), Value()};
            s.depth = 3;
            s.y = Value(y);
            s.lastX = Value(x);
        });
        state.XReg = Value(x);
        state.AuxDouble = x;
        state.ShiftState = uint8_t(shift);
        // Nothing typed or pending: x is loaded from the stack.
        engine.escape();
        engine.loadX();
    }
    double x() const { return state.XReg.toDouble(); }

private:
    // CalcView: messages and the values the engine shows are recorded.
    int message(const QString &text, int style, const QString &title) override { return msgBox(text, style, title); }
    void shown(const Value &x, const QString &label) override { entered.push_back({x, label, state.NoAutoFormat}); }
    void displayFormatChanged(bool restored) override
    {
        if (!restored)
            formats.push_back(state.DisplayDigits);
    }

    std::unique_ptr<TestPlatform> platform_;
    std::unique_ptr<FakeQuizWindow> quiz_;
    bool handedOver_ = false;
};

} // namespace vel::test
