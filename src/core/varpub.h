#pragma once
// The shared state of the calculator: one plain struct owned by the host
// (the main window, or a test's FakeHost) and reached through Host::vp() by
// every computation that reads or writes it. The calculator's own state is
// here, except the stack and the entry being typed, which the engine
// (calc/calculator.h) keeps to itself; a subsystem's working values sit in a
// small struct of its own (core/state/), held here by one member.
#include "core/formatter.h"
#include "core/state/basestate.h"
#include "core/state/convertmemory.h"
#include "core/state/dialogexchange.h"
#include "core/state/dialogmemory.h"
#include "core/state/engkeys.h"
#include "core/state/magkeys.h"
#include "core/state/quizstate.h"
#include "core/state/scikeys.h"
#include "core/state/settings.h"
#include "core/state/solverstate.h"
#include "core/state/tipmemory.h"
#include "core/state/unitsstate.h"
#include "core/tapemodel.h"
#include "platform/value.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace vel {

// The register (1 to 24) that memory-array button 0 to 23 shows; 0 otherwise.
inline int RegisterOfButton(int button)
{
    static constexpr int kRegisterOfButton[24] = {23, 22, 21, 12, 8, 7, 17, 13, 16, 15, 14, 5,
                                                  4, 3, 2, 1, 20, 19, 18, 24, 11, 10, 9, 6};
    return button >= 0 && button < 24 ? kRegisterOfButton[button] : 0;
}

// The registers' notes until a file brings others (index 0 unused).
inline std::array<QString, 25> defaultRegisterTips()
{
    std::array<QString, 25> tips;
    tips[1] = QStringLiteral("Register 1 - Register arithmetic");
    tips[2] = QStringLiteral("Register 2 - math constant");
    for (int r = 3; r <= 24; ++r)
        tips[size_t(r)] = QStringLiteral("Register %1").arg(r);
    return tips;
}

// Keypad codes.
namespace Keypad {
enum : int {
    Standard = 0, Engineering = 1, Trigonometry = 2, Convert = 4, PercentShortcut = 5,
    Magnetics = 8, Binary = 10, Program = 11, MemoryArray = 12, Tables = 20, LetterDrills = 21,
};
}

// Modifier codes held in ShiftState.
namespace Mod {
enum : int { None = 0, Shift = 1, Ctrl = 2, ShiftCtrl = 3, Alt = 4, ShiftAlt = 5, CtrlAlt = 6,
             ShiftCtrlAlt = 7, SaveNamed = 8 };
}

struct VarPub {
    // x as keys read and leave it, the next tape line's label and the
    // registers (the stack itself is the engine's).
    Value XReg;
    QString XLabel;
    QString CurrentProc;
    double AuxDouble = 0;

    // Enter's rules the user sets, and the exponent marks of a dialog's row
    // (the entry's own state is the engine's).
    bool KeepFullPrecision = false;
    bool ExpEntered = false;
    bool ExpSignEntered = false;
    bool KeyStepActive = false;
    bool NoAutoFormat = false;

    // Display format.
    int16_t DisplayMode = 0;    // 0 FIX, 1 SCI, 2 ENG
    uint8_t DisplayDigits = 2;
    int16_t UserDigits = 2;
    int16_t SavedDisplayMode = 0; // the notation saved by SaveDisplay
    bool DisplaySaved = false;
    int16_t DecimalSep = 46;

    // Running tape: its lines and values. TapePadding blank lines lie above
    // the first entry; line i recalls entry i + 1 - TapePadding.
    TapeModel tape;
    uint8_t TapePadding = 0;
    int16_t TapeLinesMax = 0;
    bool TapeLinesMaxSet = false;
    bool TapeRestored = false;
    bool LargeLayout = false;

    // Keyboard and modifiers.
    uint8_t ShiftState = 0;
    bool ModifierLatched = false;
    bool CtrlDown = false;
    bool CtrlShiftDown = false;
    bool KeypadNavigating = false; // the arrow keys just changed the keypad
    bool KeypadJustShown = false;  // a keypad was just shown anew

    // Keypads.
    int KeypadId = Keypad::Standard;
    bool SkinsOff = false;
    bool TablesActive = false;
    bool ProgramModeOn = false;
    bool ProgramRunning = false;
    bool MemoryArrayMode = false;
    // Runs of a keystroke program under way (a nested run counts too). While
    // one is, a message a key or the engine gives is kept in RunRefusal
    // instead of shown, and the run ends on it; RunOwnBox marks the run's own
    // boxes, which are shown.
    int RunDepth = 0;
    bool RunOwnBox = false;
    bool RunRefused = false;
    QString RunRefusal;

    // Base numbers.
    bool BinaryMode = false;
    int BinarySuspended = 0;
    float WordSize = 0;
    BaseState base;

    // Memory registers 1 to 24 (index 0 unused).
    std::array<Value, 25> MemReg{};
    std::array<QString, 24> MemRegName{}; // by memory-array button
    // Each register's note, its read-out's tooltip: kept in the files beside its value.
    std::array<QString, 25> MemRegTip = defaultRegisterTips();

    // Angle mode.
    bool DegMode = true;
    bool GradMode = false;

    // Views and window.
    bool ExtendedView = false;
    bool TallWindow = false;
    bool LastXBox = false;
    bool YRegBox = false;
    int32_t FittedHeight = 0;
    bool WindowActivated = false;

    // Dialog exchange.
    DialogExchange dialog;

    // Data folder (ends with the separator).
    QString DataFolder;

    // Function keys: the dispatcher and keypad history.
    bool KeyUsedSinceReset = false;
    std::vector<uint8_t> KeypadHistory; // most recent first, at most 255 codes
    int16_t KeypadHistoryCount = 0;
    bool LoadProgramDirect = false;
    // The Convert keys' memory.
    ConvertMemory convert;
    // The tip window's memory for the run.
    TipMemory tip;
    // The settings file as start-up read it.
    SettingsState settings;


    // Memory registers, Reset and the tape and register files.
    bool RegistersUsed = false;
    uint8_t TapeSaveKind = 0; // 0 menu, 255 menu write, 1-3 Reset's snapshot, 4 read it back
    QString RetrieveKind;     // the kind line of the tape file being read

    // ---- Scientific keys: triangles, fractions/board feet, statistics, dates ----
    // One bit per accumulating key; Reset sets them all and each key forgets
    // its collected operands the next time it runs.
    uint32_t PendingReset = 0;
    TriangleState tri;
    BoardFeetState board;
    StatState stat;
    DateState dates;

    // The units resolvers' outputs.
    UnitsState units;

    // The engineering dialogs' solvers and what their windows keep between openings.
    SolverState Solvers;
    DialogMemory CalcDialogs;
    // ---- Engineering keys: operand cycles and working values ----
    EngineeringKeys eng;
    // ---- Magnetics keys ----
    MagneticsKeys mag;
    // ---- The arithmetic quiz ----
    QuizState quiz;
};

} // namespace vel
