#pragma once
// The shared state of the calculator: one plain struct owned by the main
// window and handed to every computation that reads or writes it. The
// calculator's own state is here; a subsystem's working values sit in a
// small struct of its own (core/state/), held here by one member.
#include "core/state/convertmemory.h"
#include "core/state/dialogexchange.h"
#include "core/state/dialogmemory.h"
#include "core/state/solverstate.h"
#include "core/state/tipmemory.h"
#include "platform/value.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace vel {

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
    // Stack and registers.
    Value XReg;
    Value YReg = Value(0.0);
    Value LastX;
    std::vector<Value> Stack;   // slot 0 lies below the bottom entry
    int16_t StackDepth = 1;     // slots in use including slot 0
    QString XLabel;
    QString CurrentProc;
    double AuxDouble = 0;

    // Enter flags.
    bool PushPending = false;
    bool XIsSet = false;
    bool SkipEntryRead = false;
    bool SkipEnterDisplay = false;
    bool KeepFullPrecision = false;
    bool KeepEntryText = false;
    bool EntryRejected = false;
    bool EntryActive = false;
    bool DigitTyped = false;
    bool ExpEntered = false;
    bool ExpSignEntered = false;
    bool BaseDigitEntry = false;
    bool BaseNumberDone = false;
    bool KeyStepActive = false;
    bool NoAutoFormat = false;

    // Display format.
    int16_t DisplayMode = 0;    // 0 FIX, 1 SCI, 2 ENG
    uint8_t DisplayDigits = 2;
    int16_t UserDigits = 2;
    int16_t SavedDisplayMode = 0; // the notation saved by SaveDisplay
    bool DisplaySaved = false;
    bool HmsDisplay = false;
    bool RawDisplayOnce = false;
    uint8_t SavedDisplayDigits = 0;
    int16_t DecimalSep = 46;

    // Running tape.
    std::vector<Value> TapeValues;
    uint8_t TapePadding = 0;
    int32_t TapeEntryCount = 0;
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

    // Base numbers.
    bool BinaryMode = false;
    int BinarySuspended = 0;
    float WordSize = 0;
    QString EntryBase;
    QString ResultBase;
    QString BinaryRemainder;

    // Memory registers 1 to 24 (index 0 unused).
    std::array<Value, 25> MemReg{};
    std::array<QString, 24> MemRegName{};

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
    // Settings file, start-up and dialog services.
    QString SettingsPath;
    int16_t SettingsVersion = 0;
    int32_t UnitsWord = 0;  // record 1 L1
    int32_t UnitsF3_1 = 0;  // record 1 L2
    int32_t UnitsPW_1 = 0;  // record 1 C
    int32_t UnitsF0_3 = 0;  // record 3 L1
    int32_t UnitsF3_3 = 0;  // record 3 L2
    uint8_t EngInfoCount = 0;
    uint8_t MagInfoCount = 0;
    QString DefaultTapeName;
    QString DefaultRegisterName;
    double TaxRate = 0;
    bool AutoLoadProgram = false;
    QString ProgramFile;
    float WindowTop = 0;    // twips
    float WindowLeft = 0;   // twips
    uint8_t FormatOption = 0;
    uint8_t InsulationBuild = 0;
    uint8_t SeparatorState = 0; // decimal separators typed into dialog boxes

    // ---- Skins: the option-dialog choices that some skin captions follow ----
    QString TempRiseShape;   // "Cyl" or "Blk", set by resolveF3_1Units
    uint8_t MtlCoreType = 0; // 0 to 2, set by resolveF3_1Units

    // Memory registers, Reset and the tape and register files.
    bool RegistersUsed = false;
    uint8_t TapeSaveKind = 0; // 0 menu, 255 menu write, 1-3 Reset's snapshot, 4 read it back
    QString RetrieveKind;     // the kind line of the tape file being read

    // ---- Scientific keys: triangles, fractions/board feet, statistics, dates ----
    // One bit per accumulating key; Reset sets them all and each key forgets
    // its collected operands the next time it runs.
    uint32_t PendingReset = 0;
    // Triangle parts, shared by the oblique and right triangle keys.
    double TriSide1 = 0, TriSide2 = 0, TriSide3 = 0;
    double TriAngle1 = 0, TriAngle2 = 0, TriAngle3 = 0;
    uint8_t TriCodeSum = 0;
    int16_t TriSavedDepth = 0;
    bool TriSecondSolution = false;
    QString TriLabelPrefix;
    uint8_t RtCodeSum = 0;
    int16_t RtSavedDepth = 0;
    bool RtAngleKeyDisabled = false; // Trigonometry button 13 while an angle is held
    // Board feet.
    int16_t BoardCodeSum = 0;
    double BoardThickness = 0, BoardWidth = 0, BoardLength = 0;
    // Two-variable statistics.
    int16_t StatCount = 0;
    double StatSumX = 0, StatSumY = 0, StatSumX2 = 0, StatSumY2 = 0, StatSumXY = 0;
    // The same sums taken about the first point, for the deviations.
    double StatOriginX = 0, StatOriginY = 0;
    double StatDevX = 0, StatDevY = 0, StatDevX2 = 0, StatDevY2 = 0;
    // Date arithmetic: Date1, invalid when empty.
    QDate Date1;

    // Base-number arithmetic.
    bool DropCarry = false;      // the next addition discards its final carry
    bool DivisionActive = false; // a base division runs: a negative difference answers "-1"

    // ---- Units resolvers: parts, saved copies, labels, factors, key tooltips ----
    // UnitsWord: magnetizing force, flux density, air-core coil, geometric mean.
    int32_t HdcUnits = 0, HdcUnitsSaved = 0, BmUnits = 0, BmUnitsSaved = 0;
    int32_t LsUnits = 0, LsUnitsSaved = 0, FoUnits = 0, FoUnitsSaved = 0;
    QString HdcForceLabel, HdcLengthLabel, HdcCurrentLabel;
    QString BmFluxLabel, BmAreaLabel, BmFreqLabel, LsLengthLabel;
    float WaveformFactor = 0;
    bool ResolveUnitsCalled = false;
    // UnitsF3_1: L vs permeability, temperature rise, mean turn length.
    int32_t LvsMuUnits = 0, LvsMuUnitsSaved = 0, TempRiseUnits = 0, TempRiseUnitsSaved = 0;
    int32_t MtlUnits = 0, MtlUnitsSaved = 0;
    QString LvsMuAreaLabel, LvsMuLengthLabel, LvsMuIndLabel;
    QString TempRiseDimLabel, TempRiseAreaLabel, TempRiseTempLabel, MtlDimLabel;
    // UnitsF0_3: resistivity, filter capacitor, Ohm's law.
    int32_t RhoUnits = 0, PwrSupCapUnits = 0, PwrSupCapUnitsSaved = 0, OhmsUnits = 0, OhmsUnitsSaved = 0;
    QString RhoLengthUnit, RhoAreaLabel, PwrSupCapCapLabel, PwrSupCapFreqLabel;
    QString OhmsPowerLabel, OhmsCurrentLabel, OhmsVoltageLabel, OhmsResistanceLabel;
    // UnitsF3_3: C core, L vs turns squared, Q.
    int32_t CcoreUnits = 0, CcoreUnitsSaved = 0, LvsLoUnits = 0, LvsLoUnitsSaved = 0;
    int32_t QUnits = 0, QUnitsSaved = 0;
    QString CcoreDimLabel, LvsLoIndLabel, QFreqLabel, QIndLabel;
    // UnitsPW_1: the resonance dialogs, and the factors of their solvers.
    int32_t ResonanceUnits = 0, ResonanceUnitsSaved = 0;
    QString ResResistanceLabel, ResCapLabel, ResIndLabel, ResFreqLabel;
    double ResistanceFactor = 1, CapacitanceFactor = 1, InductanceFactor = 1, FrequencyFactor = 1;
    // What the resolvers last wrote for the Engineering and Magnetics keys;
    // laid on the buttons while that keypad is on show.
    std::array<QString, 24> EngUnitsTips{};
    std::array<QString, 24> MagUnitsTips{};
    std::array<QString, 24> MagUnitsCaptions{};

    // The engineering dialogs' solvers and what their windows keep between openings.
    SolverState Solvers;
    DialogMemory CalcDialogs;
};

} // namespace vel
