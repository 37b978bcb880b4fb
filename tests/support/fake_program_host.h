#pragma once
// A keystroke program's host on FakeHost: the program's keys, numbers and
// entry on the real engine, and records of what only a window shows (the
// program keypad's captions and marks, the trace colour, the tips, the
// default program's name) and of the keys it presses (Reset, STO, the digits
// key) before they run on the engine. A pause does
// not wait; a run stops when stopAsked says so at one of its breaths.
#include "calc/registers.h"
#include "core/varpub.h"
#include "keypads/reset.h"
#include "programs/keywords.h"
#include "programs/programhost.h"
#include "programs/programstate.h"
#include "support/fake_host.h"

#include <array>
#include <functional>
#include <vector>

namespace vel::test {

class FakeProgramHost : public ProgramHost {
public:
    explicit FakeProgramHost(FakeHost &host) : h_(host) {}

    ProgramState programs;
    std::array<QString, 24> captions{};
    std::array<bool, 24> bold{};
    std::vector<uint32_t> traceColours;
    int tips = 0;
    std::vector<QString> savedDefaults;
    std::vector<double> pauses;
    std::vector<int> resets; // the modifier each press of Reset saw
    // The register number each STO or RCL found typed, and its modifier.
    std::vector<std::pair<QString, int>> stoPresses;
    std::vector<QString> digits; // typed for the digits key
    int breaths = 0;
    std::function<bool()> stopAsked; // none: a run is never stopped
    bool windowClosing = false;

    KeyHost &keys() override { return h_; }
    void pressF11() override
    {
        // Program mode changes only without a modifier, as on the F11 button.
        if (vp().ShiftState == 0)
            programMode();
    }
    // Reset spends its modifier, as the window's Reset does; without one it
    // resets the engine (the modifiers' variants save and undo through the
    // window's files).
    void pressReset() override
    {
        resets.push_back(vp().ShiftState);
        if (vp().ShiftState == 0)
            resetCalculator(h_);
        keys().ClearModifier();
    }
    void pressSto() override
    {
        stoPresses.emplace_back(calc().entry(), vp().ShiftState);
        registerKey(h_);
    }
    void pressDigits() override
    {
        digits.push_back(calc().entry());
        calc().digits();
    }
    void selectAngleMode(KeyStep mode) override
    {
        vp().DegMode = mode != KeyStep::Rad;
        vp().GradMode = mode == KeyStep::Grad;
    }
    void selectFormat(int index) override { vp().DisplayMode = int16_t(index); }
    QString caption(int button) override { return captions[size_t(button)]; }
    void setCaption(int button, const QString &caption) override { captions[size_t(button)] = caption; }
    void setBold(int button, bool on) override { bold[size_t(button)] = on; }
    void setTraceColour(uint32_t bgr) override { traceColours.push_back(bgr); }
    void programTips() override { ++tips; }
    void programMode() override
    {
        const bool on = !vp().ProgramModeOn;
        switchProgramMode(vp(), programs, on);
        for (int i = 0; i < 24; ++i) {
            captions[size_t(i)] = on ? programButtonCaption(programs, i) : QString();
            bold[size_t(i)] = on && programs.ButtonFlag[size_t(i)];
        }
    }
    bool saveDefaultProgram(const QString &name) override
    {
        savedDefaults.push_back(name);
        return true;
    }
    bool pause(double seconds) override
    {
        pauses.push_back(seconds);
        return !breathe();
    }
    bool breathe() override
    {
        ++breaths;
        return (stopAsked && stopAsked()) || windowClosing;
    }
    bool closing() override { return windowClosing; }

private:
    FakeHost &h_;
};

} // namespace vel::test
