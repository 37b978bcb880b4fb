#pragma once
// The few main-window procedures that computations (key functions, solvers,
// base-number conversions) call. The main window implements it; a test may
// implement it on a bare state.
#include "platform/value.h"

#include <QDate>
#include <QString>

namespace vel {

struct VarPub;

class Host {
public:
    virtual ~Host() = default;
    virtual VarPub &vp() = 0;
    virtual int msgBox(const QString &text, int style, const QString &title) = 0;
    virtual void SetModifierIndicators(int state) = 0;
    virtual void cmdEnter_Click() = 0;
    virtual void EnterResult() = 0;
    virtual void LoadX() = 0;
    virtual void BeginEntry() = 0;
    virtual void SaveDisplay(int digits) = 0;
    virtual void ResetDisplay() = 0;
    virtual void AutoEngDisplay() = 0;
    // The entry box: its text (as typed), the focus with the caret at its end.
    virtual QString entryText() const = 0;
    virtual void setEntryText(const QString &text) = 0;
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
