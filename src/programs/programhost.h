#pragma once
// What a keystroke program may ask of the calculator: the keys it presses,
// the entry box, the display format and the program keypad. The main window
// implements it; tests implement it on a bare state.
#include "platform/value.h"

#include <QString>
#include <cstdint>

namespace vel {

class Calculator;
class Platform;
struct Keyword;
struct VarPub;

class ProgramHost {
public:
    virtual ~ProgramHost() = default;
    virtual VarPub &vp() = 0;
    virtual Calculator &calc() = 0;
    virtual Platform &platform() = 0;
    virtual int msgBox(const QString &text, int style, const QString &title) = 0;

    // Presses the key of a keyword row with its modifier; reg is the register
    // number of sto and rcl.
    virtual void press(const Keyword &k, int reg) = 0;
    // The F11 button (program mode on or off).
    virtual void pressF11() = 0;
    // Types a number into the entry box and enters it.
    virtual void pushNumber(double value) = 0;
    virtual void focusEntry() = 0;
    virtual void modifiersOff() = 0;

    // The display format option (0 FIX, 1 SCI, 2 ENG) and the digits.
    virtual int formatIndex() = 0;
    virtual void selectFormat(int index) = 0;
    virtual void setDigits(const QString &digits) = 0;
    virtual QString numDisplay(const Value &value) = 0;

    // The program keypad.
    virtual QString caption(int button) = 0;
    virtual void setCaption(int button, const QString &caption) = 0;
    virtual void setBold(int button, bool bold) = 0;
    // Button 0's back colour as &HBBGGRR; 0 for the button face.
    virtual void setTraceColour(uint32_t bgr) = 0;
    virtual void programTips() = 0;

    // Program mode on or off (the keypad with it).
    virtual void programMode() = 0;
    // Writes the default program's name into the settings file.
    virtual bool saveDefaultProgram(const QString &name) = 0;

    // Waits that many seconds; the window keeps painting and takes Esc.
    // False when the user stopped the run during the wait.
    virtual bool pause(double seconds) = 0;
    // Lets the window paint and answer; true when the user asked the run to
    // stop (Esc, or closing the window). Called every few milliseconds of a run.
    virtual bool breathe() = 0;
    // The window is being closed: a stopped run ends without its message.
    virtual bool closing() = 0;
};

} // namespace vel
