/*
 * Maps keypad function buttons and main-window controls to help ids and page sections, using fixed
 * tables only. A button id comes from kButtonIds: columnOf picks the column for the keypad and the
 * button index picks the row. A button's section comes from the kButtonTopics overrides first, and
 * otherwise from the help entry for that id. Control lookups first drop a trailing numeric "_N"
 * suffix, then match the remaining name in kControls.
 */
#include "keypads/helpids.h"
#include "core/varpub.h"
#include "platform/helptopics.h"


namespace vel {

namespace {

// Columns: Standard, Engineering, Trigonometry, Magnetics, Convert, Binary,
// Tables.
constexpr int kButtonIds[24][7] = {
    {1110, 1110, 1110, 1110, 1110, 1340, 1710}, {1110, 1110, 1110, 1110, 1110, 1340, 1710},
    {1110, 1110, 1110, 1110, 1110, 1340, 1710}, {1040, 1040, 1040, 1040, 1670, 1330, 1710},
    {990, 1200, 1630, 1460, 1670, 1330, 1720},  {980, 1190, 1620, 1450, 1670, 1330, 1710},
    {1070, 1280, 1600, 1540, 1670, 1330, 1710}, {1050, 1240, 1600, 1500, 1670, 1330, 1710},
    {1060, 1270, 1640, 1530, 1670, 1330, 1730}, {1060, 1325, 1600, 1520, 1670, 1330, 1710},
    {1050, 1250, 1600, 1510, 1670, 1330, 1710}, {960, 1170, 1620, 1430, 1670, 1330, 1710},
    {950, 950, 950, 1420, 1670, 1330, 1720},    {940, 1160, 1610, 1410, 1670, 1330, 1720},
    {940, 1150, 1610, 1400, 1670, 1330, 1720},  {940, 1140, 1610, 1390, 1670, 1330, 1720},
    {1100, 1310, 1650, 1580, 1670, 1340, 1710}, {1090, 1300, 1600, 1560, 1670, 1340, 1710},
    {1080, 1290, 1600, 1550, 1670, 1330, 1710}, {1120, 1320, 1660, 1590, 1690, 1340, 1710},
    {1020, 1294, 1600, 1490, 1670, 1330, 1710}, {1010, 1220, 1600, 1480, 1670, 1330, 1710},
    {1000, 1280, 1600, 1470, 1670, 1330, 1710}, {970, 1180, 1620, 1440, 1670, 1330, 1710},
};

// Gives the kButtonIds column for a keypad. Any keypad not listed returns -1, and callers turn
// that into help id 0.
int columnOf(int keypad)
{
    switch (keypad) {
    case Keypad::Standard: return 0;
    case Keypad::Engineering: return 1;
    case Keypad::Trigonometry: return 2;
    case Keypad::Magnetics: return 3;
    case Keypad::Convert: return 4;
    case Keypad::Binary: return 5;
    case Keypad::Tables: return 6;
    default: return -1;
    }
}

// Links a keypad button to the option dialog it opens. It is searched linearly and the first match
// wins.
struct OptionButton {
    int keypad;
    int button;
    const char *dialog;
};
constexpr OptionButton kOptions[] = {
    {Keypad::Engineering, 9, "frmPwrSupCap"}, {Keypad::Engineering, 20, "frmResistivity"},
    {Keypad::Engineering, 22, "frmTempRise"}, {Keypad::Magnetics, 11, "frmQ"},
    {Keypad::Magnetics, 12, "frmMTL"},        {Keypad::Magnetics, 13, "frmLs"},
    {Keypad::Magnetics, 15, "frmAWG"},        {Keypad::Magnetics, 23, "frmPL"},
    {Keypad::Convert, 19, "frmColors"},
};

// A key whose page is shared with a keypad or an option dialog: the section
// that tells the key. Every other key's topic is its page's first section.
struct ButtonTopic {
    int keypad;
    int button;
    const char *topic;
};
constexpr ButtonTopic kButtonTopics[] = {
    {Keypad::Standard, 22, "rootpi"},  {Keypad::Engineering, 4, "wavelength"}, {Keypad::Engineering, 22, "rise"},
    {Keypad::Magnetics, 7, "bm"},      {Keypad::Trigonometry, 6, "trig"},      {Keypad::Trigonometry, 7, "trig"},
    {Keypad::Trigonometry, 9, "trig"}, {Keypad::Trigonometry, 10, "trig"},     {Keypad::Trigonometry, 17, "trig"},
    {Keypad::Trigonometry, 18, "trig"}, {Keypad::Trigonometry, 20, "trig"},    {Keypad::Trigonometry, 21, "trig"},
    {Keypad::Trigonometry, 22, "trig"},
};

struct ControlId {
    const char *name;
    int id;
    // Left null for most controls, which means the control's help is the top of its page.
    const char *topic = nullptr; // the section of a shared page
};
constexpr ControlId kControls[] = {
    {"frm_Ostrel", 505}, {"lstDisplayReg", 510}, {"lstStack", 510},   {"txtXreg", 510},  {"txty_Reg", 510},
    {"txtLastx", 510},   {"txtReg_m", 610},      {"cmdEnter", 530},   {"cmdMath", 530},  {"cmdLastx", 580},
    {"cmdDown", 590},    {"cmdXchgY", 600},      {"cmdSTO", 610},     {"cmdBackSpace", 630},
    {"cmdF11", 830},     {"cmdF12", 840},        {"cmdEex", 850},     {"cmdChs", 860},   {"optDeg", 870},
    {"optRad", 870},     {"optGrad", 870},       {"optFix", 880},     {"cmdDigits", 890}, {"cmdEsc", 900, "esc"},
    {"cmdView", 900, "view"}, {"optKey", 900, "modifiers"},        {"cmdReset", 910},
};

} // namespace

int functionButtonHelpId(int keypad, int button)
{
    const int c = columnOf(keypad);
    // The 0..23 check matches the 24 rows of kButtonIds. An unknown keypad or out-of-range button
    // gives 0 and never indexes the table.
    if (c < 0 || button < 0 || button > 23)
        return 0;
    return kButtonIds[button][c];
}

const char *functionButtonHelpTopic(int keypad, int button)
{
    // Explicit overrides are checked before the fallback. For example, Trigonometry button 6
    // returns "trig" without looking up any help entry.
    for (const ButtonTopic &t : kButtonTopics)
        if (t.keypad == keypad && t.button == button)
            return t.topic;
    const HelpEntry *e = helpEntry(functionButtonHelpId(keypad, button));
    // The first section's anchor is used only when the page has more than one section. A
    // single-section page, or a null entry from helpEntry, gives nullptr, meaning the page's top.
    return e && e->sections.size() > 1 ? e->sections.front().anchor : nullptr;
}

bool isOptionButton(int keypad, int button)
{
    return optionDialogName(keypad, button) != nullptr;
}

const char *optionDialogName(int keypad, int button)
{
    for (const OptionButton &o : kOptions)
        if (o.keypad == keypad && o.button == button)
            return o.dialog;
    return nullptr;
}

namespace {
const ControlId *control(const QString &objectName)
{
    QString name = objectName;
    // Searching for the last '_' handles names that contain underscores themselves. For
    // "txtXreg_3" the tail "3" parses as a number, so the name becomes "txtXreg". For "frm_Ostrel"
    // the tail "Ostrel" does not parse, so the name is kept as is.
    const qsizetype us = name.lastIndexOf(QLatin1Char('_'));
    // Requiring us > 0 skips a leading underscore. A trailing "_" leaves an empty tail, which does
    // not parse as a number, so the name is not truncated.
    if (us > 0) {
        bool digits = false;
        name.mid(us + 1).toInt(&digits);
        if (digits)
            name.truncate(us);
    }
    // Returns a pointer into the static table, which stays valid for the life of the program. The
    // first matching name wins.
    for (const ControlId &c : kControls)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}
} // namespace

int controlHelpId(const QString &objectName)
{
    const ControlId *c = control(objectName);
    // An unknown name gives 0, the same "no help" value that functionButtonHelpId returns.
    return c ? c->id : 0;
}

const char *controlHelpTopic(const QString &objectName)
{
    const ControlId *c = control(objectName);
    return c ? c->topic : nullptr;
}

} // namespace vel
