#pragma once
// What a keystroke program may ask of the calculator: the keys it presses,
// the entry, the display format and the program keypad. The keys, the entry
// and the stack are the engine's, reached through a key host and shared by
// every program host; what only a window has (the keypad's captions and
// fonts, program mode, the radio buttons, the pause) each host gives. The
// main window implements it; tests implement it on the engine alone.
#include "platform/value.h"

#include <QString>
#include <cstdint>

namespace vel {

class Calculator;
class KeyHost;
class Platform;
enum class KeyStep;
struct Keyword;
struct ProgramState;
struct VarPub;

class ProgramHost {
public:
    virtual ~ProgramHost() = default;
    // The calculator the program's keys press.
    virtual KeyHost &keys() = 0;

    VarPub &vp();
    Calculator &calc();
    Platform &platform();
    int msgBox(const QString &text, int style, const QString &title);
    void focusEntry();
    // Releases the modifier and clears its indicators.
    void modifiersOff();
    // Presses the key of a keyword row with its modifier; reg is the register
    // number of sto and rcl.
    void press(const Keyword &k, int reg);
    // Types a number into the entry and enters it.
    void pushNumber(double value);
    // The display format option (0 FIX, 1 SCI, 2 ENG).
    int formatIndex();
    // Types the digits into the entry and presses the digits key.
    void setDigits(const QString &digits);
    QString numDisplay(const Value &value);

    // The F11 button (program mode on or off).
    virtual void pressF11() = 0;
    // The Reset key, with the modifier the keyword set.
    virtual void pressReset() = 0;
    // The STO key, the register's number typed in the entry.
    virtual void pressSto() = 0;
    // The digits key, the digits typed in the entry.
    virtual void pressDigits() = 0;
    // The angle option of KeyStep::Deg, Rad or Grad.
    virtual void selectAngleMode(KeyStep mode) = 0;
    virtual void selectFormat(int index) = 0;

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

// A program's key step: function button index of a keypad pressed as a key,
// not as a program button, whatever keypad is on show.
void pressProgramKey(KeyHost &h, int keypad, int index);

// Program mode's state, switched on (the program keypad over the keypad of
// before) or off (that keypad back).
void switchProgramMode(VarPub &v, ProgramState &s, bool on);
// The caption of button i of the program keypad.
QString programButtonCaption(const ProgramState &s, int i);

} // namespace vel
