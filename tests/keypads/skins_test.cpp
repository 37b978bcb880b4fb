// The skins: every cell of every skinned keypad's table, the skin laid over
// the plain face whatever showed before, the keypads and modes without
// skins, and the suspension of the skins.
#include "keypads/keypad_face.h"
#include "keypads/keypad_fixture.h"
#include "platform/charset.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vel::test {
namespace {

// One row per button, one cell per combination (Shift, Ctrl, Shift+Ctrl,
// Alt, Shift+Alt, Ctrl+Alt, Shift+Ctrl+Alt): "=" the plain face, "-"
// hidden, else the stored caption and, behind "@", the font name and/or
// size the skin sets. Engineering key 22 is given for the block shape and
// Magnetics key 12 for core type 0.
const char *const kStandardSkins[24] = {
    "=|=|=|=|=|=|=",
    "=|=|=|=|=|=|=",
    "=|=|=|=|=|=|=",
    "1/p@8|sqrd@Arial 7|1/sq@Arial 7|cube root@Arial 7|1/ C.R.@Arial 7|2p@Symbol 10| 1/ 2p@Symbol 8",
    "%d|±%|-|-|-|-|-",
    "y^n|2^x|-|2^n|-|-|-",
    "H I@MS Serif|-|-|-|-|-|-",
    "p-|-|-|-|-|-|-",
    "chg d8 2|day + |date 1 @7| wks + |-|-|-",
    "Day|wks|-|-|-|-|-",
    "p÷|-|-|-|-|-|-",
    "int@10|frac|-|flr@10|Ceil@8|-|-",
    "R:P|-|-|-|-|-|-",
    "e^-1@7|-|-|-|-|-|-",
    "e^x|-|-|-|-|-|-",
    "10^x|-|-|-|-|-|-",
    "rate@8|chg|-|-|-|-|-",
    "sum@Arial 8|sm-@Arial 8|sum²@Arial 7|(m)@Arial|sum xy@Arial 7|std dev@Arial 7|re- set@Arial 8",
    "Amt@8|-|-|-|-|-|-",
    "thk\"@7|w\"|-|len'|len\"@8|-|-",
    "1/e|e²|1/e²@7|ûe@Terminal|1/ ûe@Terminal 8|-|-",
    "1/Ö2@7|Ö3|1/Ö3@7|Ö10@7|1/ Ö10@7|-|-",
    "1/Öp@8|Ö2p|1/Ö2p@7|Öp/2@8|1/ Öp/2@8|-|-",
    "N! Intx|â@Terminal|-|-|-|-|-",
};

const char *const kTrigSkins[24] = {
    "=|=|=|=|=|=|=",
    "=|=|=|=|=|=|=",
    "=|=|=|=|=|=|=",
    "1/p@8|sqrd@Arial 7|1/sq@Arial 7|cube root@Arial 7|1/ C.R.@Arial 7|2p@Symbol 10| 1/ 2p@Symbol 8",
    "d:m|m+|-|-|-|-|-",
    "A3|-|-|-|-|-|-",
    "arc snh@7|sch| arc sch@7|-|-|-|-",
    "arc sec@7|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "arc cot@7|-|-|-|-|-|-",
    "arc csc@7|-|-|-|-|-|-",
    "A1|-|-|-|-|-|-",
    "R:P|-|-|-|-|-|-",
    "F@Symbol|-|-|-|-|-|-",
    "Y|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "D:R|D:G|G:D|R:G|G:R|-|-",
    "arc tnh@7|cth| arc cth@7|-|-|-|-",
    "arc coh@7|coh| arc coh@7|-|-|-|-",
    "V Fr@7|Vcn@7|A cn@7|V Sph@7|A Sph@7|A cir@7|per cir@7",
    "arc tan@7|-|-|-|-|-|-",
    "arc cos@7|-|-|-|-|-|-",
    "arc sin@7|-|-|-|-|-|-",
    "A2|-|-|-|-|-|-",
};

const char *const kEngineeringSkins[24] = {
    "=|=|=|=|=|=|=",
    "=|=|=|=|=|=|=",
    "=|=|=|=|=|=|=",
    "1/p@8|sqrd@Arial 7|1/ sqrd@Arial 7|cube root@Arial 7|1/ C.R.@Arial 7|2p@Symbol 10| 1/ 2p@Symbol 8",
    "F>m@Arial 7|m>s@Arial 7|s>m@Arial 7|F>s@Arial 7|-|s>F@Arial 8|-",
    "RT|R1|R1|R2|R2|Z2|-",
    "X|C|-|L|-|F|-",
    "P@Arial|I|-|E@Arial|-|R@Arial|-",
    "1/w@8|sqrd@Arial 7|1/ sqrd@Arial 7|-|-|-|-",
    "Vac@7|Vdc@7|Vdc@7|Idc@9|Idc@9|F@9|F@9",
    "-|-|-|-|-|-|-",
    "=|BW@7|-|FL|-|FU|-",
    "R:P|-|-|-|-|-|-",
    "xb|jyb|jyb|xa|xa|jya|jya",
    " f/ fc@Arial 7|n@Arial 10|n@Arial 10|-|-|-|-",
    " f/ fc@Arial 7|n@Arial 10|n@Arial 10|e@Symbol 12|e@Symbol 12|-|-",
    "F|-|-|-|-|-|-",
    "RL|C|-|L|-|-|-",
    "Rp|C|-|L|-|Rs|-",
    "R|C|-|Fc|Fc|Fo|-",
    "r@Symbol 12|L|L@Arial|A|A@Arial|-|-",
    "a@Symbol 12|R1|-|R2|-|T1|T2",
    "-|HT@Arial 9|HT@Arial 9|len@Arial 9|len@Arial 9|W@Arial|-",
    "Z2|-|-|-|-|-|-",
};

const char *const kMagneticsSkins[24] = {
    "=|=|=|=|=|=|=",
    "=|=|=|=|=|=|=",
    "=|=|=|=|=|=|=",
    "1/p@8|sqrd@Arial 7|1/ sqrd@Arial 7|cube root@Arial 7|1/ C.R.@Arial 7|2p@Symbol 10| 1/ 2p@Symbol 8",
    "B(g)@7|F|F|µ|µ|-|-",
    "L|n|-|Lo|-|-|-",
    "L|n|-|Ae|-|le|µ",
    "=|n|-|Ae|-|F|E",
    "Øt|n|n@10|V-S@7|V-S@7|-|-",
    "=|n|n@10|F|F|E|E",
    "Bm|-|-|-|-|-|-",
    "F|Rdc@7|Rdc@7|L|L|Bm@8|Bm@8",
    "OD|ID|ID|Ht@8|Ht@8|-|-",
    "=|n|n@10|r|r|len|len",
    "ohm /in@Arial 7|ohm /m@Arial 7|ohm /mm@Arial 6|ohm /cm@Arial 7|om/ 1000'@Arial 7|ohm /lb@Arial 7| g/ ohm@Arial 7",
    "awg: cmi@7|bare@7|lbs /ft@7|awg: dia\"@7|dia\": awg@7|awg: mm@7|mm: awg@7",
    "D|E|-|F|-|G|-",
    "B(g)@7|n|n@10|µ|µ|-|-",
    "lo|le|le|Ae|Ae|=|=",
    "awg mag@7| awg Ins@7|-|scr #@7|-|-|-",
    "vs: Esat@7|Esat :vs@7|vs: Esat@7|Esat :F@7|-|Esat :F@7|-",
    "H@10|µ@10|prm|-|-|-|-",
    "=|n|-|I@MS Serif|-|le|-",
    "B(g)@7|F|F|-|-|-|-",
};

const char *const kConvertSkins[24] = {
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "=|-|-|-|-|-|-",
    "=|-|-|=|-|-|-",
    "=|SG@Arial 8|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|=|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "R code@6| C @8|C code@6| L @8|L code@6|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
    "=|-|-|=|-|-|-",
};

const char *const kBinarySkins[24] = {
    "o|-|-|-|-|-|-",
    "h|-|-|-|-|-|-",
    "d|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "R:h|R:o|-|R:d|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "#|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "b|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
    "-|-|-|-|-|-|-",
};

struct SkinnedKeypad {
    int id;
    const char *const *rows;
};
const SkinnedKeypad kSkinned[] = {
    {Keypad::Standard, kStandardSkins},   {Keypad::Trigonometry, kTrigSkins}, {Keypad::Engineering, kEngineeringSkins},
    {Keypad::Magnetics, kMagneticsSkins}, {Keypad::Convert, kConvertSkins},   {Keypad::Binary, kBinarySkins},
};

StoredFont storedFontOf(const QString &family)
{
    if (family == QLatin1String("Symbol"))
        return StoredFont::Symbol;
    if (family == QLatin1String("Terminal"))
        return StoredFont::Terminal;
    return StoredFont::Plain;
}

// A plain face of mixed fonts and sizes, so that a cell that keeps the font
// is seen to keep it.
const KeypadFace &testFace()
{
    static const KeypadFace face = [] {
        static std::vector<QByteArray> captions;
        KeypadFace f{};
        for (int i = 0; i < 24; ++i) {
            captions.push_back("k" + QByteArray::number(i));
            f[size_t(i)] = ButtonFace{captions.back().constData(), i % 3 == 0 ? "Symbol" : "Arial", 8 + i % 4, false,
                                      KeyColour::LightBlue, "tip", true, KeyEnabled::Keep};
        }
        return f;
    }();
    return face;
}

struct Look {
    QString stored, text, family;
    int size;
    bool hidden;
    bool operator==(const Look &) const = default;
};
Look lookOf(const QPushButton *b)
{
    return {storedCaption(b), b->text(), b->font().family(), b->font().pointSize(), b->isHidden()};
}
std::vector<Look> looks(const frm_Ostrel &w)
{
    std::vector<Look> l;
    for (const QPushButton *b : w.cmdFunctions)
        l.push_back(lookOf(b));
    return l;
}

struct SkinTest : ::testing::Test, KeypadFixture {
    void showPlain(int keypad)
    {
        if (keypad == Keypad::Standard) {
            w.mnuStd_Click();
        } else {
            v.KeypadId = keypad;
            w.applyKeypadFace(testFace().data());
        }
    }
    // What the table's cell asks of button i, given its plain look.
    static Look expected(const Look &plain, const QString &cell)
    {
        if (cell == QLatin1String("="))
            return plain;
        Look e = plain;
        if (cell == QLatin1String("-")) {
            e.hidden = true;
            return e;
        }
        const qsizetype at = cell.lastIndexOf(QLatin1Char('@'));
        e.stored = at < 0 ? cell : cell.left(at);
        if (at >= 0) {
            const QString font = cell.mid(at + 1);
            const qsizetype space = font.lastIndexOf(QLatin1Char(' '));
            bool number = false;
            const int size = font.mid(space + 1).toInt(&number);
            if (number)
                e.size = size;
            const QString name = number ? font.left(std::max<qsizetype>(space, 0)) : font;
            if (!name.isEmpty())
                e.family = name;
        }
        e.text = drawnText(e.stored, storedFontOf(e.family));
        return e;
    }
    void expectColumn(const SkinnedKeypad &k, int code)
    {
        showPlain(k.id);
        const std::vector<Look> plain = looks(w);
        w.ShowSkin(code);
        for (int i = 0; i < 24; ++i) {
            const QString cell = QString::fromUtf8(k.rows[i]).split(QLatin1Char('|'))[code - 1];
            const Look want = expected(plain[size_t(i)], cell);
            const Look got = lookOf(w.cmdFunctions[size_t(i)]);
            EXPECT_EQ(got.hidden, want.hidden) << "keypad " << k.id << " combination " << code << " key " << i;
            if (want.hidden)
                continue;
            EXPECT_EQ(got.stored, want.stored) << "keypad " << k.id << " combination " << code << " key " << i;
            EXPECT_EQ(got.text, want.text) << "keypad " << k.id << " combination " << code << " key " << i;
            EXPECT_EQ(got.family, want.family) << "keypad " << k.id << " combination " << code << " key " << i;
            EXPECT_EQ(got.size, want.size) << "keypad " << k.id << " combination " << code << " key " << i;
        }
    }
};

TEST_F(SkinTest, EveryCellOfEverySkinnedKeypad)
{
    v.units.TempRiseShape = QStringLiteral("Blk");
    v.units.MtlCoreType = 0;
    for (const SkinnedKeypad &k : kSkinned)
        for (int code = 1; code <= 7; ++code)
            expectColumn(k, code);
}

TEST_F(SkinTest, SkinLeavesColoursTooltipsAndEnabledStateAlone)
{
    showPlain(Keypad::Engineering);
    w.cmdFunctions[5]->setEnabled(false);
    const QPalette before = w.cmdFunctions[4]->palette();
    w.ShowSkin(Mod::Shift);
    EXPECT_FALSE(w.cmdFunctions[5]->isEnabled());
    EXPECT_EQ(w.cmdFunctions[4]->palette(), before);
    EXPECT_EQ(w.cmdFunctions[4]->toolTip(), QStringLiteral("tip"));
}

// Engineering key 22 follows the temperature-rise shape, Magnetics key 12 the
// core type, read when the skin is applied.
TEST_F(SkinTest, ShapeAndCoreTypeChooseTheirKeysCaptions)
{
    struct Case {
        int keypad, key;
        const char *shape;
        int core;
        int code;
        const char *cell;
    };
    const Case cases[] = {
        {Keypad::Engineering, 22, "Cyl", 0, Mod::Alt, "dia@Arial 9"},
        {Keypad::Engineering, 22, "Blk", 0, Mod::Alt, "len@Arial 9"},
        {Keypad::Engineering, 22, "Cyl", 0, Mod::ShiftAlt, "dia@Arial 9"},
        {Keypad::Engineering, 22, "Cyl", 0, Mod::CtrlAlt, "-"},
        {Keypad::Engineering, 22, "Blk", 0, Mod::CtrlAlt, "W@Arial"},
        // Before any shape is chosen the key shows the block, as its function
        // treats it.
        {Keypad::Engineering, 22, "", 0, Mod::Alt, "len@Arial 9"},
        {Keypad::Engineering, 22, "", 0, Mod::CtrlAlt, "W@Arial"},
        {Keypad::Magnetics, 12, "", 1, Mod::Shift, "L"},
        {Keypad::Magnetics, 12, "", 2, Mod::Shift, "dia"},
        {Keypad::Magnetics, 12, "", 1, Mod::Ctrl, "W"},
        {Keypad::Magnetics, 12, "", 2, Mod::Ctrl, " od wdg@7"},
        {Keypad::Magnetics, 12, "", 2, Mod::ShiftCtrl, "ODw@7"},
        {Keypad::Magnetics, 12, "", 1, Mod::Alt, "Ht@8"},
        {Keypad::Magnetics, 12, "", 2, Mod::Alt, "-"},
        {Keypad::Magnetics, 12, "", 2, Mod::ShiftAlt, "-"},
    };
    for (const Case &c : cases) {
        v.units.TempRiseShape = QString::fromLatin1(c.shape);
        v.units.MtlCoreType = uint8_t(c.core);
        showPlain(c.keypad);
        const Look plain = lookOf(w.cmdFunctions[size_t(c.key)]);
        w.ShowSkin(c.code);
        const Look want = expected(plain, QString::fromUtf8(c.cell));
        const Look got = lookOf(w.cmdFunctions[size_t(c.key)]);
        EXPECT_EQ(got.hidden, want.hidden) << c.shape << c.core << " " << c.code;
        if (!want.hidden) {
            EXPECT_EQ(got, want) << c.shape << c.core << " " << c.code;
        }
    }
}

// Whatever showed before, a skin is the plain face changed by the one
// combination now held or latched.
TEST_F(SkinTest, SkinIsAlwaysLaidOverThePlainFace)
{
    for (const SkinnedKeypad &k : kSkinned) {
        std::vector<std::vector<Look>> fresh(8);
        for (int code = 1; code <= 7; ++code) {
            showPlain(k.id);
            w.ShowSkin(code);
            fresh[size_t(code)] = looks(w);
        }
        for (int a = 1; a <= 7; ++a)
            for (int b = 1; b <= 7; ++b) {
                showPlain(k.id);
                w.ShowSkin(a);
                w.ShowSkin(b);
                EXPECT_EQ(looks(w), fresh[size_t(b)]) << "keypad " << k.id << ": " << a << " then " << b;
            }
    }
}

// A button given a new plain caption while a skin shows (an option dialog's
// follow-up) keeps it under the next skin; the others still come back plain.
TEST_F(SkinTest, ButtonRelabelledUnderASkinKeepsItsNewPlainCaption)
{
    showPlain(Keypad::Magnetics);
    w.ShowSkin(Mod::Shift);
    std::vector<Look> want = looks(w);
    showPlain(Keypad::Magnetics);
    w.ShowSkin(Mod::Ctrl); // key 7 shows "n"
    setStoredCaption(w.cmdFunctions[7], QStringLiteral("Bx"), StoredFont::Plain);
    want[7] = lookOf(w.cmdFunctions[7]);
    w.ShowSkin(Mod::Shift); // key 7 plain under Shift
    EXPECT_EQ(looks(w), want);
}

TEST_F(SkinTest, KeyboardAndLatchShowTheCombinationNowSet)
{
    showPlain(Keypad::Standard);
    std::vector<std::vector<Look>> fresh(8);
    for (int code = 1; code <= 7; ++code) {
        showPlain(Keypad::Standard);
        w.ShowSkin(code);
        fresh[size_t(code)] = looks(w);
    }
    showPlain(Keypad::Standard);
    const std::vector<Look> plain = looks(w);

    // Shift held, then Ctrl: exactly the Shift+Ctrl skin.
    w.txtXreg_KeyDown(Qt::Key_Shift, Mod::Shift);
    w.txtXreg_KeyDown(Qt::Key_Control, Mod::ShiftCtrl);
    EXPECT_EQ(looks(w), fresh[Mod::ShiftCtrl]);
    // Releasing Ctrl: Shift, still held, stays, with exactly its own skin.
    w.txtXreg_KeyUp(Qt::Key_Control, Mod::Shift);
    EXPECT_EQ(looks(w), fresh[Mod::Shift]);
    EXPECT_EQ(v.ShiftState, Mod::Shift);
    w.txtXreg_KeyUp(Qt::Key_Shift, 0);
    EXPECT_EQ(looks(w), plain);
    EXPECT_EQ(v.ShiftState, 0);

    // Ctrl latched, then Alt: the Alt skin, never a mixture.
    w.optKey_Click(1);
    w.optKey_Click(3);
    EXPECT_EQ(looks(w), fresh[Mod::Alt]);
    w.ClearModifier();
    EXPECT_EQ(looks(w), plain);
}

TEST_F(SkinTest, KeypadsAndModesWithoutSkinsKeepTheirCaptions)
{
    struct Case {
        int keypad;
        bool program, memoryArray, tables;
    };
    const Case cases[] = {
        {Keypad::Program, true, false, false},   {Keypad::MemoryArray, false, true, false},
        {Keypad::Tables, false, false, true},    {Keypad::LetterDrills, false, false, false},
        {Keypad::PercentShortcut, false, false, false},
        // The flags alone are enough, whatever code is left behind.
        {Keypad::Standard, true, false, false},  {Keypad::Standard, false, true, false},
    };
    for (const Case &c : cases) {
        showPlain(Keypad::Binary);
        v.KeypadId = c.keypad;
        v.ProgramModeOn = c.program;
        v.MemoryArrayMode = c.memoryArray;
        v.TablesActive = c.tables;
        const std::vector<Look> before = looks(w);
        for (int code = 0; code <= 8; ++code) {
            w.ShowSkin(code);
            EXPECT_EQ(looks(w), before) << "keypad " << c.keypad << " combination " << code;
        }
        w.txtXreg_KeyDown(Qt::Key_Shift, Mod::Shift);
        EXPECT_EQ(v.ShiftState, Mod::Shift);
        EXPECT_FALSE(w.shaShift->isHidden());
        EXPECT_EQ(looks(w), before);
        v.ProgramModeOn = v.MemoryArrayMode = v.TablesActive = false;
    }
}

TEST_F(SkinTest, SkinsOffLeaveCaptionsButNotTheModifier)
{
    showPlain(Keypad::Standard);
    const std::vector<Look> plain = looks(w);
    v.SkinsOff = true;
    w.txtXreg_KeyDown(Qt::Key_Control, Mod::Ctrl);
    EXPECT_EQ(v.ShiftState, Mod::Ctrl);
    EXPECT_EQ(looks(w), plain);
    w.optKey_Click(3);
    EXPECT_EQ(looks(w), plain);
}

TEST_F(SkinTest, SuspensionResumesOnlyWhatItSuspended)
{
    struct Case {
        bool userOff;
        int calls;
        bool off;
    };
    const Case cases[] = {{false, 1, true}, {false, 2, false}, {false, 3, true}, {true, 1, true}, {true, 2, true}};
    for (const Case &c : cases) {
        KeypadFixture f;
        f.v.SkinsOff = c.userOff;
        for (int i = 0; i < c.calls; ++i)
            f.w.SuspendSkins();
        EXPECT_EQ(f.v.SkinsOff, c.off) << c.userOff << " " << c.calls;
        EXPECT_EQ(f.w.skinsSuspended(), c.off && !c.userOff);
    }
}

// Leaving the memory array for the program keypad switches both modes, so
// the suspension is toggled an odd number of times on the way; the keypad
// shown after program mode has its skins back all the same.
TEST_F(SkinTest, SkinsComeBackWithTheKeypadAfterProgramModeAndMemoryArray)
{
    struct Step {
        bool program, memoryArray;
    };
    // Each step: SuspendSkins, then the modes as they are after the switch.
    const Step steps[] = {{true, false}, {false, true}, {false, false}};
    for (const Step &s : steps) {
        w.SuspendSkins();
        v.ProgramModeOn = s.program;
        v.MemoryArrayMode = s.memoryArray;
    }
    ASSERT_TRUE(v.SkinsOff);
    w.mnuStd_Click();
    EXPECT_FALSE(v.SkinsOff);
    EXPECT_FALSE(w.skinsSuspended());

    // The user's own choice is left alone.
    v.SkinsOff = true;
    w.mnuStd_Click();
    EXPECT_TRUE(v.SkinsOff);
}

// Showing the Tables keypad with Shift+F11 leaves the skins as they were, so
// they show again on the next keypad and F11 and F12 keep suspending on the
// way in and resuming on the way out.
TEST_F(SkinTest, ShiftF11ToTablesNeverInvertsTheSuspension)
{
    showPlain(Keypad::Standard);
    const std::vector<Look> plain = looks(w);
    v.ShiftState = Mod::Shift;
    w.cmdF11_MouseDown(1, Mod::Shift);
    EXPECT_FALSE(v.SkinsOff);
    EXPECT_FALSE(w.skinsSuspended());
    w.SuspendSkins(); // into program mode
    EXPECT_TRUE(v.SkinsOff);
    w.SuspendSkins(); // and out again
    EXPECT_FALSE(v.SkinsOff);
    v.ShiftState = 0;
    showPlain(Keypad::Standard);
    w.txtXreg_KeyDown(Qt::Key_Control, Mod::Ctrl);
    EXPECT_NE(looks(w), plain);
}

} // namespace
} // namespace vel::test
