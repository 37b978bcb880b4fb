/*
 * Lists the windows to check as pairs of a short name and a function that opens that window on a
 * dialog host. The screen test walks this list, opens each window through its host and checks that
 * it fits the screen. A name also labels each failure.
 */
#pragma once
// Every window the function keys, the menus and the option dialogs open from
// the main window, each as its key opens it.
#include "converters/converters.h"
#include "converters/frmabout.h"
#include "converters/frmtip.h"
#include "dialogs/calcdialogs.h"
#include "engineering/optiondialogs.h"

#include <span>
#include <utility>

namespace vel::test {

using ShowWindow = void (*)(DialogHost &);

// The span views a function-local static array, so it stays valid after return, and the table is
// built only once, on the first call.
inline std::span<const std::pair<const char *, ShowWindow>> everyWindow()
{
    // The last entry wraps frmRhoValues, passing -1, in a lambda that captures nothing, because
    // only such a lambda converts to the plain function pointer that ShowWindow requires.
    static const std::pair<const char *, ShowWindow> windows[] = {
        {"force", show::frmForce},          {"viscosity", show::frmViscosity}, {"power", show::frmPower},
        {"time", show::frmTime},            {"torque", show::frmTorque},       {"fuel", show::frmFuel},
        {"speed", show::frmSpdAndAccel},    {"pressure", show::frmPressure},   {"mass", show::frmMass},
        {"volume", show::frmVolume},        {"area", show::frmArea},           {"length", show::frmlength},
        {"magnetic", show::frmMag},         {"energy", show::frmEnergyAT},     {"light", show::frmCandle},
        {"decibel", show::frmDB},           {"waveform", show::frmWav4rm},     {"constants", show::frmConstants},
        {"prefixes", show::frmPrefixes},    {"gravity", show::frmSpecGrav},    {"wire", show::frmWireNails},
        {"unf", show::frmUNF},              {"nails", show::frmNails},         {"unc", show::frmUNC},
        {"asp", show::frmASP},              {"woodscrews", show::frmWS},       {"about", show::frmAbout},
        {"tip", show::frmTip},              {"interest", show::frmCmpdInt},    {"resfreq", show::frmResFreq},
        {"ohm", show::frmOhmsLaw},          {"poly", show::frmpoly},           {"fo", show::frmFo},
        {"ladder", show::frmZn},            {"parares", show::frmParaRes},     {"seriesres", show::frmSeriesRes},
        {"rt", show::frmRt},                {"arc", show::frmArc},             {"lvslo", show::frmLvsLo},
        {"lvsmu", show::frmLvsMu},          {"bm", show::frmBm},               {"ccore", show::frmCcore},
        {"hdc", show::frmHdc},              {"supply", show::frmPwrSupCap},    {"resistivity", show::frmResistivity},
        {"temprise", show::frmTempRise},    {"q", show::frmQ},                 {"mtl", show::frmMTL},
        {"ls", show::frmLs},                {"awg", show::frmAWG},             {"pl", show::frmPL},
        {"colours", show::frmColors},
        {"typical values", [](DialogHost &h) { show::frmRhoValues(h, -1); }},
    };
    // The array converts to the span with its length taken from the array's size, so adding a pair
    // here needs no other change.
    return windows;
}

} // namespace vel::test
