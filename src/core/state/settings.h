#pragma once
// What start-up read from the settings file and the settings writers keep
// in step with it: the file, the units words of the option dialogs, the
// keypad info counters, the default file names, the tax rate, the program
// to load, the window position and the options.
#include <QString>
#include <cstdint>

namespace vel {

struct SettingsState {
    QString SettingsPath;
    int16_t SettingsVersion = 0;
    // The units words, kept in the file where core/unitswords.h says.
    int32_t UnitsWord = 0;
    int32_t UnitsF3_1 = 0;
    int32_t UnitsPW_1 = 0;
    int32_t UnitsF0_3 = 0;
    int32_t UnitsF3_3 = 0;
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
};

} // namespace vel
