#pragma once
// What a window (a calculator dialog, option dialog, converter, list table,
// chart, the tip or the about box) may ask of the calculator. The main
// window implements it; tests use vel::test::FakeHost (tests/support). A
// window is shown by a free function show::frmName(DialogHost &) in its
// subsystem's folder, and never sees the main window itself.
#include "core/host.h"
#include "core/unitswords.h"

#include <cstdint>

class QWidget;

namespace vel {

class Platform;

class DialogHost : public Host {
public:
    virtual Platform &platform() = 0;
    // The parent of a window being shown (null when there is no main window).
    virtual QWidget *dialogParent() = 0;

    // Places a dialog of the given size (twips) beside the main window, in
    // DialogLeft and DialogTop.
    virtual void PositionDialog(float width, float height) = 0;
    // Replaces one dialog's group bits in a units word of the settings file
    // (which: 1 L2, 2 L1, 3 C) and answers the field's new value; empty for
    // another selector. Raises 53 when the file cannot be read, 75 when it
    // cannot be written and 6 when the stored value is out of range.
    virtual Value SaveUnitsDefault(int32_t oldBits, int32_t newBits, int record, int which) = 0;
    // Runs a units word's resolver (labels, factors, key tooltips) and lays
    // what it wrote on the keypad on show.
    virtual void ResolveUnitsWord(UnitsWordId word) = 0;

    // Stores value in memory register reg; the main window also shows it in
    // the register's read-out and enables STO.
    virtual void StoreInRegister(int reg, const Value &value);

    // value as the running tape shows it, in the notation in force.
    QString numDisplay(const Value &value);
    // A dialog's answer: as numDisplay, with at least 4 digits.
    QString answerText(const Value &value);
};

} // namespace vel
