// The skin tables of the six skinned keypads: one row per function button,
// one column per combination (Shift, Ctrl, Shift+Ctrl, Alt, Shift+Alt,
// Ctrl+Alt, Shift+Ctrl+Alt). Captions are stored as their font draws them:
// in the Symbol font "p" is pi, "Ö" the root sign; in Terminal "û" is the
// root sign and "â" Gamma.
#include "keypads/skins_tables.h"
#include "core/varpub.h"

namespace vel {

namespace {

using Row = std::array<SkinCell, 7>;
using Table = std::array<Row, 24>;

// The default-constructed cell; the tables use it wherever a key keeps its caption under a
// combination.
constexpr SkinCell P{};
constexpr SkinCell H{SkinCell::Hidden};
// C builds a changed caption. Any font or size that is not given is passed on as a null font and a
// size of 0.
constexpr SkinCell C(const char *c) { return {SkinCell::Change, c, nullptr, 0}; }
constexpr SkinCell C(const char *c, int size) { return {SkinCell::Change, c, nullptr, size}; }
constexpr SkinCell C(const char *c, const char *font, int size = 0) { return {SkinCell::Change, c, font, size}; }

// Rows hold seven cells. Column code-1 answers modifier code 1 to 7, in the order the header
// lists: Shift, Ctrl, Shift+Ctrl, Alt, Shift+Alt, Ctrl+Alt, Shift+Ctrl+Alt.
constexpr Row kPlainRow{P, P, P, P, P, P, P};
constexpr Row kHiddenRow{H, H, H, H, H, H, H};
constexpr Row kPi{C("1/p", 8), C("sqrd", "Arial", 7), C("1/sq", "Arial", 7), C("cube root", "Arial", 7),
                  C("1/ C.R.", "Arial", 7), C("2p", "Symbol", 10), C(" 1/ 2p", "Symbol", 8)};
// kPiEng matches kPi except for the Shift+Ctrl caption. The Engineering and Magnetics tables use
// it for button 3; Standard and Trigonometry use kPi.
constexpr Row kPiEng{C("1/p", 8), C("sqrd", "Arial", 7), C("1/ sqrd", "Arial", 7), C("cube root", "Arial", 7),
                     C("1/ C.R.", "Arial", 7), C("2p", "Symbol", 10), C(" 1/ 2p", "Symbol", 8)};
// Shift alone changes the caption, every other combination hides the key.
constexpr Row shiftOnly(SkinCell shift) { return {shift, H, H, H, H, H, H}; }

// Each table has 24 rows, indexed by button number 0 to 23. In every keypad except Convert and
// Binary, buttons 0 to 2 keep their captions under all combinations.
constexpr Table kStandard{{
    kPlainRow,
    kPlainRow,
    kPlainRow,
    kPi,
    {C("%d"), C("±%"), H, H, H, H, H},
    {C("y^n"), C("2^x"), H, C("2^n"), H, H, H},
    shiftOnly(C("H I", "MS Serif")),
    shiftOnly(C("p-")),
    {C("chg d8 2"), C("day + "), C("date 1 ", 7), C(" wks + "), H, H, H},
    // The Ctrl function (days to weeks) that the key's tooltip offers stays
    // reachable with skins on.
    {C("Day"), C("wks"), H, H, H, H, H},
    shiftOnly(C("p÷")),
    {C("int", 10), C("frac"), H, C("flr", 10), C("Ceil", 8), H, H},
    shiftOnly(C("R:P")),
    shiftOnly(C("e^-1", 7)),
    shiftOnly(C("e^x")),
    shiftOnly(C("10^x")),
    {C("rate", 8), C("chg"), H, H, H, H, H},
    {C("sum", "Arial", 8), C("sm-", "Arial", 8), C("sum²", "Arial", 7), C("(m)", "Arial"), C("sum xy", "Arial", 7),
     C("std dev", "Arial", 7), C("re- set", "Arial", 8)},
    shiftOnly(C("Amt", 8)),
    {C("thk\"", 7), C("w\""), H, C("len'"), C("len\"", 8), H, H},
    {C("1/e"), C("e²"), C("1/e²", 7), C("ûe", "Terminal"), C("1/ ûe", "Terminal", 8), H, H},
    {C("1/Ö2", 7), C("Ö3"), C("1/Ö3", 7), C("Ö10", 7), C("1/ Ö10", 7), H, H},
    {C("1/Öp", 8), C("Ö2p"), C("1/Ö2p", 7), C("Öp/2", 8), C("1/ Öp/2", 8), H, H},
    {C("N! Intx"), C("â", "Terminal"), H, H, H, H, H},
}};

// Buttons 8 and 15 are hidden under every combination. Most other keys only show a Shift caption.
constexpr Table kTrig{{
    kPlainRow,
    kPlainRow,
    kPlainRow,
    kPi,
    {C("d:m"), C("m+"), H, H, H, H, H},
    shiftOnly(C("A3")),
    {C("arc snh", 7), C("sch"), C(" arc sch", 7), H, H, H, H},
    shiftOnly(C("arc sec", 7)),
    kHiddenRow,
    shiftOnly(C("arc cot", 7)),
    shiftOnly(C("arc csc", 7)),
    shiftOnly(C("A1")),
    shiftOnly(C("R:P")),
    shiftOnly(C("F", "Symbol")),
    shiftOnly(C("Y")),
    kHiddenRow,
    {C("D:R"), C("D:G"), C("G:D"), C("R:G"), C("G:R"), H, H},
    {C("arc tnh", 7), C("cth"), C(" arc cth", 7), H, H, H, H},
    {C("arc coh", 7), C("coh"), C(" arc coh", 7), H, H, H, H},
    // Shift+Ctrl gives the cone's area.
    {C("V Fr", 7), C("Vcn", 7), C("A cn", 7), C("V Sph", 7), C("A Sph", 7), C("A cir", 7), C("per cir", 7)},
    shiftOnly(C("arc tan", 7)),
    shiftOnly(C("arc cos", 7)),
    shiftOnly(C("arc sin", 7)),
    shiftOnly(C("A2")),
}};

// Key 22 depends on the temperature-rise shape (see skinCell).
constexpr Table kEngineering{{
    kPlainRow,
    kPlainRow,
    kPlainRow,
    kPiEng,
    {C("F>m", "Arial", 7), C("m>s", "Arial", 7), C("s>m", "Arial", 7), C("F>s", "Arial", 7), H,
     C("s>F", "Arial", 8), H},
    {C("RT"), C("R1"), C("R1"), C("R2"), C("R2"), C("Z2"), H},
    {C("X"), C("C"), H, C("L"), H, C("F"), H},
    {C("P", "Arial"), C("I"), H, C("E", "Arial"), H, C("R", "Arial"), H},
    {C("1/w", 8), C("sqrd", "Arial", 7), C("1/ sqrd", "Arial", 7), H, H, H, H},
    {C("Vac", 7), C("Vdc", 7), C("Vdc", 7), C("Idc", 9), C("Idc", 9), C("F", 9), C("F", 9)},
    kHiddenRow,
    {P, C("BW", 7), H, C("FL"), H, C("FU"), H},
    shiftOnly(C("R:P")),
    {C("xb"), C("jyb"), C("jyb"), C("xa"), C("xa"), C("jya"), C("jya")},
    {C(" f/ fc", "Arial", 7), C("n", "Arial", 10), C("n", "Arial", 10), H, H, H, H},
    {C(" f/ fc", "Arial", 7), C("n", "Arial", 10), C("n", "Arial", 10), C("e", "Symbol", 12), C("e", "Symbol", 12),
     H, H},
    shiftOnly(C("F")),
    {C("RL"), C("C"), H, C("L"), H, H, H},
    {C("Rp"), C("C"), H, C("L"), H, C("Rs"), H},
    {C("R"), C("C"), H, C("Fc"), C("Fc"), C("Fo"), H},
    {C("r", "Symbol", 12), C("L"), C("L", "Arial"), C("A"), C("A", "Arial"), H, H},
    {C("a", "Symbol", 12), C("R1"), H, C("R2"), H, C("T1"), C("T2")},
    {H, C("HT", "Arial", 9), C("HT", "Arial", 9), P, P, P, H},
    shiftOnly(C("Z2")),
}};

// Key 12 depends on the mean-turn-length core type (see skinCell).
constexpr Table kMagnetics{{
    kPlainRow,
    kPlainRow,
    kPlainRow,
    kPiEng,
    {C("B(g)", 7), C("F"), C("F"), C("µ"), C("µ"), H, H},
    {C("L"), C("n"), H, C("Lo"), H, H, H},
    {C("L"), C("n"), H, C("Ae"), H, C("le"), C("µ")},
    {P, C("n"), H, C("Ae"), H, C("F"), C("E")},
    {C("Øt"), C("n"), C("n", 10), C("V-S", 7), C("V-S", 7), H, H},
    {P, C("n"), C("n", 10), C("F"), C("F"), C("E"), C("E")},
    shiftOnly(C("Bm")),
    {C("F"), C("Rdc", 7), C("Rdc", 7), C("L"), C("L"), C("Bm", 8), C("Bm", 8)},
    {P, P, P, P, P, H, H},
    {P, C("n"), C("n", 10), C("r"), C("r"), C("len"), C("len")},
    {C("ohm /in", "Arial", 7), C("ohm /m", "Arial", 7), C("ohm /mm", "Arial", 6), C("ohm /cm", "Arial", 7),
     C("om/ 1000'", "Arial", 7), C("ohm /lb", "Arial", 7), C(" g/ ohm", "Arial", 7)},
    {C("awg: cmi", 7), C("bare", 7), C("lbs /ft", 7), C("awg: dia\"", 7), C("dia\": awg", 7), C("awg: mm", 7),
     C("mm: awg", 7)},
    {C("D"), C("E"), H, C("F"), H, C("G"), H},
    {C("B(g)", 7), C("n"), C("n", 10), C("µ"), C("µ"), H, H},
    {C("lo"), C("le"), C("le"), C("Ae"), C("Ae"), P, P},
    {C("awg mag", 7), C(" awg Ins", 7), H, C("scr #", 7), H, H, H},
    {C("vs: Esat", 7), C("Esat :vs", 7), C("vs: Esat", 7), C("Esat :F", 7), H, C("Esat :F", 7), H},
    {C("H", 10), C("µ", 10), C("prm"), H, H, H, H},
    {P, C("n"), H, C("I", "MS Serif"), H, C("le"), H},
    {C("B(g)", 7), C("F"), C("F"), H, H, H, H},
}};

// The Convert skins keep the conversion keys' captions and only hide keys.
constexpr Row kConvertKey{P, H, H, P, H, H, H};
// Buttons 0 to 2 are hidden under every modifier. Most keys stay visible only under Shift and Alt,
// where they keep their captions. Button 5 is relabelled under Ctrl, and button 19 gets a caption
// under five combinations.
constexpr Table kConvert{{
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
    {P, H, H, H, H, H, H},
    kConvertKey,
    {P, C("SG", "Arial", 8), H, P, H, H, H},
    kConvertKey,
    kConvertKey,
    kConvertKey,
    kConvertKey,
    kConvertKey,
    kConvertKey,
    kConvertKey,
    kConvertKey,
    kConvertKey,
    kConvertKey,
    {P, P, H, P, H, H, H},
    kConvertKey,
    kConvertKey,
    {C("R code", 6), C(" C ", 8), C("C code", 6), C(" L ", 8), C("L code", 6), H, H},
    kConvertKey,
    kConvertKey,
    kConvertKey,
    kConvertKey,
}};

// Only Shift relabels buttons 0 to 2, 16 and 19. Button 6 alone answers Ctrl and Alt, and every
// other key is hidden under all combinations.
constexpr Table kBinary{{
    shiftOnly(C("o")),
    shiftOnly(C("h")),
    shiftOnly(C("d")),
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
    {C("R:h"), C("R:o"), H, C("R:d"), H, H, H},
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
    shiftOnly(C("#")),
    kHiddenRow,
    kHiddenRow,
    shiftOnly(C("b")),
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
    kHiddenRow,
}};

// Any keypad without a table gives nullptr. keypadHasSkins then answers false, and skinCell leaves
// every key plain.
const Table *tableOf(int keypad)
{
    switch (keypad) {
    case Keypad::Standard: return &kStandard;
    case Keypad::Engineering: return &kEngineering;
    case Keypad::Trigonometry: return &kTrig;
    case Keypad::Convert: return &kConvert;
    case Keypad::Magnetics: return &kMagnetics;
    case Keypad::Binary: return &kBinary;
    default: return nullptr;
    }
}

// Engineering key 22 under Alt, Shift+Alt and Ctrl+Alt. Before any shape is
// chosen the key shows what the block gives, since the key function treats
// every shape other than the cylinder as the block.
SkinCell tempRiseCell(const VarPub &v, int code)
{
    // Only the exact text "Cyl" counts as the cylinder. An empty or unchosen shape falls to the
    // block captions.
    const bool cylinder = v.units.TempRiseShape == QLatin1String("Cyl");
    // Under Ctrl+Alt the cylinder hides the key, and any other shape shows W. Alt and Shift+Alt
    // show dia for the cylinder and len otherwise; for a block under Alt that is "len" in Arial at
    // size 9.
    if (code == Mod::CtrlAlt)
        return cylinder ? H : C("W", "Arial");
    return cylinder ? C("dia", "Arial", 9) : C("len", "Arial", 9);
}

// Magnetics key 12 under Shift to Shift+Alt, by core type.
SkinCell coreTypeCell(const VarPub &v, int code)
{
    // Rows are indexed by code-1 for codes 1 to 5; columns are indexed by core type 0 to 2. Core
    // types 1 and 2 differ only under Ctrl.
    static constexpr SkinCell cells[5][3] = {
        {C("OD"), C("L"), C("dia")},
        {C("ID"), C("W"), C(" od wdg", 7)},
        {C("ID"), C("W"), C("ODw", 7)},
        {C("Ht", 8), C("Ht", 8), H},
        {C("Ht", 8), C("Ht", 8), H},
    };
    // A core type above 2 keeps the caption plain. That matches the table's own row 12 for these
    // codes, which is plain in columns 1 to 5.
    if (v.units.MtlCoreType > 2)
        return P;
    // For example, Ctrl (code 2) with core type 1 reads cells[1][1], the caption W. Shift+Alt
    // (code 5) with core type 2 reads cells[4][2] and hides the key.
    return cells[code - 1][v.units.MtlCoreType];
}

} // namespace

// A keypad has skins exactly when tableOf knows a table for it.
bool keypadHasSkins(int keypad)
{
    return tableOf(keypad) != nullptr;
}

// Returns the cell for one button under one modifier code, with the two shape-dependent keys
// resolved from the current units.
SkinCell skinCell(const VarPub &v, int keypad, int button, int code)
{
    const Table *t = tableOf(keypad);
    // A keypad without a table, a button outside 0 to 23, or a code outside 1 to 7 leaves the key
    // plain. This covers code 0, no modifier, so the tables are never read with a negative column.
    if (!t || button < 0 || button > 23 || code < 1 || code > 7)
        return P;
    // Engineering button 22 under Alt through Ctrl+Alt is read from the temperature-rise shape.
    // For those codes the table's plain cells are never used; its other codes still come from the
    // table.
    if (keypad == Keypad::Engineering && button == 22 && code >= Mod::Alt && code <= Mod::CtrlAlt)
        return tempRiseCell(v, code);
    // Magnetics button 12 under codes 1 to Shift+Alt follows the core type. Ctrl+Alt and
    // Shift+Ctrl+Alt fall through to the table, which hides the key.
    if (keypad == Keypad::Magnetics && button == 12 && code <= Mod::ShiftAlt)
        return coreTypeCell(v, code);
    // Otherwise the cell is read straight from the table. For example, Magnetics button 14 under
    // Alt (code 4) reads column 3, the "ohm /cm" caption in Arial at size 7.
    return (*t)[size_t(button)][size_t(code - 1)];
}

} // namespace vel
