#pragma once
// What the function-key routes (keypads/dispatch_table.cpp) may ask of the
// main window besides what any window may: the hand-over around a dialog,
// always on top, the Convert keypad's marks, the program loader and the
// test hook that sees each operation a key reaches.
#include "core/dialoghost.h"

namespace vel {

class QuizWindow;

class KeyHost : public DialogHost {
public:
    // Before (-1) and after (0) a calculator dialog: x and the modifier are
    // handed over, always on top is dropped and restored.
    virtual void DialogHandover(int flag) = 0;
    virtual void ToggleTopMost() = 0;
    // Underlines a Convert button whose conversion is stored; -1 clears them.
    virtual void MarkConvertButton(int index) = 0;
    virtual void mnuProgram_Click() = 0;
    // A Convert key stored its conversion on button index: the button is
    // marked and shows the stored conversion's tooltip.
    virtual void convertKeyStored(int index) = 0;
    // A function key's press is over (not a program's key step): the focus
    // goes to Enter and a modifier's face gives way to the plain keypad.
    virtual void functionKeyDone() = 0;
    // Asks the test hook whether to run an operation (name and argument).
    virtual bool keyOperation(const char *op, double arg = -1) = 0;
    // The window as the arithmetic quiz changes it.
    virtual QuizWindow &quizWindow() = 0;
};

} // namespace vel
