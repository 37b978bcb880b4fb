#pragma once
// What computations (key functions, solvers, base-number conversions) ask of
// the calculator: its state and engine, messages and the few window services
// they need. The main window implements it; tests implement it on a bare
// state with a real engine.
#include "platform/value.h"

#include <QDate>
#include <QString>

namespace vel {

class Calculator;
struct VarPub;

class Host {
public:
    virtual ~Host() = default;
    virtual VarPub &vp() = 0;
    // The stack, the entry, Enter and the tape.
    virtual Calculator &calc() = 0;
    virtual int msgBox(const QString &text, int style, const QString &title) = 0;
    virtual void SetModifierIndicators(int state) = 0;
    // The focus in the entry box with the caret at its end.
    virtual void focusEntry() = 0;
    // Releases a held or latched modifier.
    virtual void ClearModifier() = 0;
    // Stores the sales-tax rate text (at most 5 characters) in the settings file.
    virtual void SaveTaxRate(const QString &rateText) = 0;
    // Today from the platform clock (the date keys).
    virtual QDate today() = 0;
    // Lays the letter drills on the function buttons (Shift on the drill key).
    virtual void LetterDrillKeypad() = 0;
};

} // namespace vel
