// The faces of the Engineering, Trigonometry, Magnetics, Convert, Binary and
// Tables keypads, and what their builders change besides the buttons.
#include "keypad_fixture.h"
#include "keypads/keypad_face.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

using namespace vel;
using namespace vel::test;

namespace {

using Builder = void (frm_Ostrel::*)();

struct KeypadCase {
    const char *name;
    Builder build;
    int code;
    const KeypadFace &(*face)();
};

// Each row ties a keypad's caption in lblName, its builder, the KeypadId the builder must set and
// the accessor for its 24-entry face table. Every builder test loops over these rows. keypadOf
// returns the first row whose code matches, so each code belongs in one row only.
const KeypadCase kKeypads[] = {
    {"Engineering", &frm_Ostrel::mnuEngNormal_Click, Keypad::Engineering, engineeringFace},
    {"Trigonometry", &frm_Ostrel::mnuTrig_Click, Keypad::Trigonometry, trigonometryFace},
    {"Magnetics", &frm_Ostrel::mnuMag_Click, Keypad::Magnetics, magneticsFace},
    {"Convert", &frm_Ostrel::mnuConvert_Click, Keypad::Convert, convertFace},
    {"Binary", &frm_Ostrel::mnuEngBinary_Click, Keypad::Binary, binaryFace},
    {"Tables", &frm_Ostrel::TablesKeypad, Keypad::Tables, tablesFace},
};

// These are compared exactly against the buttons' palette Button colour, so any tint that differs
// by one step fails the test.
const QColor kYellow(255, 255, 167);
const QColor kLightBlue(213, 234, 255);

// Face stands for an untinted button: colourOf resolves it to the default palette's Button colour.
enum Colour { Face, Yellow, Blue };

// Buttons whose drawn caption, font and colour show the keypad's character.
struct ButtonCase {
    int code;
    // Index into cmdFunctions, from 0 to 23.
    int button;
    // The text QPushButton::text() returns after building. For Symbol-font buttons this can differ
    // from the stored caption: on the Standard face, stored "p" is drawn as π.
    const char16_t *drawn;
    const char *family;
    int size;
    Colour colour;
};

// Each row builds its keypad in a fresh fixture, so rows do not depend on one another. Magnetics
// button 15 expects the CR LF inside its text verbatim.
const ButtonCase kButtons[] = {
    {Keypad::Engineering, 3, u"\u03c0", "Symbol", 14, Face},
    {Keypad::Engineering, 4, u"\u03bb", "Symbol", 12, Face},
    {Keypad::Engineering, 7, u"\u03a9", "Symbol", 12, Yellow},
    {Keypad::Engineering, 9, u"Cm", "Arial", 8, Blue},
    {Keypad::Engineering, 10, u"f(x)", "Arial", 7, Yellow},
    {Keypad::Engineering, 14, u"\u03b1\u0392", "Symbol", 10, Face},
    {Keypad::Engineering, 20, u"rho", "Arial", 10, Blue},
    {Keypad::Engineering, 21, u"rT", "Arial", 10, Yellow},
    {Keypad::Engineering, 22, u"\u0394\u03a4", "Symbol", 12, Blue},
    {Keypad::Trigonometry, 2, u"\u221a\u00d7", "Symbol", 10, Face},
    {Keypad::Trigonometry, 3, u"\u03c0", "Symbol", 14, Face},
    {Keypad::Trigonometry, 8, u"arc", "Arial", 8, Yellow},
    {Keypad::Trigonometry, 13, u"\u00d8", "Arial", 10, Face},
    {Keypad::Trigonometry, 19, u"V\u00b7A", "Arial", 8, Face},
    {Keypad::Magnetics, 6, u"L\u00b5", "Arial", 10, Yellow},
    {Keypad::Magnetics, 8, u"N\u00f8", "Arial", 10, Face},
    {Keypad::Magnetics, 11, u"Q", "Arial", 10, Blue},
    {Keypad::Magnetics, 14, u"\u03a9", "Symbol", 12, Face},
    {Keypad::Magnetics, 15, u"AWG\r\nH", "Arial", 6, Blue},
    {Keypad::Magnetics, 16, u"'C'", "Arial", 10, Yellow},
    {Keypad::Magnetics, 23, u"PL", "Arial", 10, Blue},
    {Keypad::Convert, 5, u"\u03c1", "Symbol", 13, Face},
    {Keypad::Convert, 8, u"\u0393", "Symbol", 13, Face},
    {Keypad::Convert, 11, u"P", "Times New Roman", 12, Face},
    {Keypad::Convert, 13, u"V\u00b3", "Arial", 10, Face},
    {Keypad::Convert, 19, u"val", "Arial", 10, Blue},
    {Keypad::Convert, 22, u"WF", "Arial", 9, Face},
    {Keypad::Binary, 0, u"C-o", "Smallfont", 8, Face},
    {Keypad::Binary, 11, u"AND", "Smallfont", 6, Face},
    {Keypad::Binary, 23, u"OR", "Smallfont", 7, Face},
    {Keypad::Tables, 1, u"X\u00b2", "Arial", 10, Face},
    {Keypad::Tables, 3, u" \u03a9 \u0391\u03c9", "Symbol", 8, Face},
    {Keypad::Tables, 4, u"\u03a9 1/2", "Symbol", 8, Face},
    {Keypad::Tables, 12, u"\u00bdhy \u00d8", "Small Fonts", 7, Face},
    {Keypad::Tables, 16, u"K", "Times New Roman", 12, Face},
};

// Tooltips quoted exactly, the unusual ones above all (blanks, no blanks).
struct TipCase {
    int code;
    int button;
    // Compared character for character. Leading blanks, trailing blanks and doubled blanks all
    // count, so trimming them in a builder would fail the row.
    const char *tip;
};

const TipCase kTips[] = {
    {Keypad::Engineering, 12, " Polar to Rect.: \u00d8 [^], r [Click] | Rect. to Polar: jy [^], x [Shift+] "},
    {Keypad::Engineering, 8, " Freg.[^]: 2(pi)f [Click] | (2(pi)f)\u00b2[Ctrl+Click] | Reciprocal = Shift+key+ "},
    {Keypad::Trigonometry, 5, " Triangle: S3, OR Shift: A3 "},
    {Keypad::Trigonometry, 12, " Polar to Rect.; \u00d8 [^], r [Click] | Rect. to Polar; jy [^], x [Shift+Click] "},
    {Keypad::Magnetics, 14,
     "AWG[^]: Ohms/ft, Click | Ohms/in, Shift+ | Ohms/m, Ctrl+ | Ohms/cm, Alt+ | Ohms/mm, Sh+Ctrl | Ohms/1000 ft, "
     "Sh+Alt | Ohms/lb, Alt+Ctrl | g/Ohm, Sh+Alt+Ctrl"},
    {Keypad::Magnetics, 20,
     "SINE: F(Hz) [^], E to V-S [Click] |  F [^], V-S to E [Shift+] | V-S [^], E to F [Alt+] // SQR: F [^], E to "
     "V-S [Ctrl+] | F [^], V-S to E [Shift+Ctrl+] | V-S [^], E to F [Alt+Ctrl+] "},
    {Keypad::Convert, 18, " Convert between 16 defferent Energies  or, 8 different Energy\u00f7(area * time) "},
    {Keypad::Convert, 16, " Select between many useful constants |  Display SI Prefixes [Ctrl+Click] "},
    {Keypad::Binary, 14, " Sets the displayed number to the hexidecimal number system, use caps to input hex numbers! "},
    {Keypad::Binary, 5, " Returns logical XOR between x and y registers "},
    {Keypad::Tables, 0, " x key "},
    {Keypad::Tables, 1, " Shift+x "},
    {Keypad::Tables, 21, " Drill bit sizes: No. [Click] | Shift+[Click] for Letter Drills (mouse over letter). "},
};

// Linear search over kKeypads. The throw is reached only when a ButtonCase or TipCase names a code
// with no builder row, and gtest reports it as a test failure.
const KeypadCase &keypadOf(int code)
{
    for (const KeypadCase &k : kKeypads)
        if (k.code == code)
            return k;
    throw std::logic_error("no keypad");
}

QColor colourOf(Colour c)
{
    // Face is read from a freshly constructed QPalette. An untinted button must therefore carry
    // exactly the default Button colour.
    return c == Yellow ? kYellow : c == Blue ? kLightBlue : QPalette().color(QPalette::Button);
}

// Each keypad is built over buttons soiled the way another keypad or a key function could leave
// them. All 24 buttons must then be shown and enabled, with the face table's font, caption and
// tooltip.
TEST(KeypadFaces, EveryKeypadLaysItsWholeFace)
{
    for (const KeypadCase &k : kKeypads) {
        SCOPED_TRACE(k.name);
        KeypadFixture f;
        // With a 16-bit word and a non-empty remainder, the Binary keypad enables its byte keys
        // (3, 8, 9, 20) and Mod. That lets every button, the Binary ones included, be expected
        // enabled below.
        f.v.WordSize = 16;
        f.v.base.BinaryRemainder = QStringLiteral("1");
        // What another keypad, a key function or a dialog left on the buttons.
        for (QPushButton *b : f.w.cmdFunctions) {
            // Each of these five changes has to be undone by the builder: enabled, shown, tooltip
            // replaced, bold and underline cleared.
            b->setEnabled(false);
            b->hide();
            b->setToolTip(QStringLiteral("stale"));
            QFont font = b->font();
            font.setBold(true);
            font.setUnderline(true);
            b->setFont(font);
        }
        (f.w.*k.build)();
        EXPECT_EQ(f.v.KeypadId, k.code);
        EXPECT_EQ(f.w.lblName->text(), QString::fromLatin1(k.name));
        const KeypadFace &face = k.face();
        // Entry i of the face table describes cmdFunctions[i].
        for (int i = 0; i < 24; ++i) {
            QPushButton *b = f.w.cmdFunctions[size_t(i)];
            const ButtonFace &e = face[size_t(i)];
            EXPECT_FALSE(b->isHidden()) << i;
            EXPECT_TRUE(b->isEnabled()) << i;
            EXPECT_EQ(b->font().family(), QString::fromLatin1(e.font)) << i;
            EXPECT_EQ(b->font().pointSize(), e.size) << i;
            // Convert is excluded from the bold and underline checks, so its builder is not held
            // to clearing them.
            if (k.code != Keypad::Convert) {
                EXPECT_FALSE(b->font().bold()) << i;
                EXPECT_FALSE(b->font().underline()) << i;
            }
            // A null caption in the face table leaves the caption unchecked.
            if (e.caption) {
                EXPECT_EQ(storedCaption(b), QString::fromUtf8(e.caption)) << i;
            }
            // A tooltip the units resolvers own is their own keypad's, never stale.
            if (e.tip) {
                EXPECT_EQ(b->toolTip(), QString::fromUtf8(e.tip)) << i;
            } else {
                // With no fixed tip, the tooltip must equal the units resolvers' entry:
                // EngUnitsTips on Engineering, MagUnitsTips on any other keypad. The entry must
                // also be non-empty, so two empty strings cannot pass as a match.
                const auto &tips = k.code == Keypad::Engineering ? f.v.units.EngUnitsTips : f.v.units.MagUnitsTips;
                EXPECT_FALSE(tips[size_t(i)].isEmpty()) << i;
                EXPECT_EQ(b->toolTip(), tips[size_t(i)]) << i;
            }
        }
    }
}

TEST(KeypadFaces, ButtonsShowTheirGlyphsFontsAndColours)
{
    for (const ButtonCase &c : kButtons) {
        // Labels failures with the keypad code and button index, since one test covers every row.
        SCOPED_TRACE(testing::Message() << c.code << " button " << c.button);
        KeypadFixture f;
        (f.w.*keypadOf(c.code).build)();
        QPushButton *b = f.w.cmdFunctions[size_t(c.button)];
        EXPECT_EQ(b->text(), QString::fromUtf16(c.drawn));
        EXPECT_EQ(b->font().family(), QString::fromLatin1(c.family));
        EXPECT_EQ(b->font().pointSize(), c.size);
        EXPECT_EQ(b->palette().color(QPalette::Button), colourOf(c.colour));
    }
}

TEST(KeypadFaces, TooltipsAreQuotedExactly)
{
    for (const TipCase &c : kTips) {
        KeypadFixture f;
        (f.w.*keypadOf(c.code).build)();
        // With no SCOPED_TRACE here, the failure message itself carries the code and button.
        EXPECT_EQ(f.w.cmdFunctions[size_t(c.button)]->toolTip(), QString::fromUtf8(c.tip))
            << c.code << " button " << c.button;
    }
}

TEST(KeypadBuilders, KeypadFlagsFollowTheKeypadShown)
{
    for (const KeypadCase &k : kKeypads) {
        SCOPED_TRACE(k.name);
        KeypadFixture f;
        // Every flag is preset to the opposite of what the builder should leave. A builder that
        // left a flag untouched would therefore fail: TablesActive starts true except on Tables.
        f.v.TablesActive = k.code != Keypad::Tables;
        // The letter-drill keypad disables F11 and F12.
        f.w.cmdF11->setEnabled(false);
        f.w.cmdF12->setEnabled(false);
        f.v.LoadProgramDirect = true;
        f.v.ShiftState = Mod::Shift;
        (f.w.*k.build)();
        EXPECT_EQ(f.v.TablesActive, k.code == Keypad::Tables);
        EXPECT_TRUE(f.w.cmdF11->isEnabled());
        EXPECT_TRUE(f.w.cmdF12->isEnabled());
        EXPECT_EQ(f.v.BinaryMode, k.code == Keypad::Binary);
        // isVisibleTo is used because KeypadFixture never shows the window, so isVisible would be
        // false for every label.
        EXPECT_EQ(f.w.lblCnvrt->isVisibleTo(&f.w), k.code == Keypad::Convert);
        // Only the Tables builder is required to clear the modifier and LoadProgramDirect.
        if (k.code == Keypad::Tables) {
            EXPECT_EQ(f.v.ShiftState, 0);
            EXPECT_FALSE(f.v.LoadProgramDirect);
        }
    }
}

TEST(KeypadBuilders, EveryBuilderButTablesRecordsItsKeypad)
{
    for (const KeypadCase &k : kKeypads) {
        KeypadFixture f;
        (f.w.*k.build)();
        // History is newest first and starts as {0}. Trigonometry, for example, must leave {2, 0},
        // while Tables leaves {0} unchanged.
        const std::vector<uint8_t> expected =
            k.code == Keypad::Tables ? std::vector<uint8_t>{0} : std::vector<uint8_t>{uint8_t(k.code), 0};
        EXPECT_EQ(f.v.KeypadHistory, expected) << k.name;
    }
}

TEST(KeypadBuilders, LeavingBinaryRestoresTheUsersFormat)
{
    for (const KeypadCase &k : kKeypads) {
        if (k.code == Keypad::Binary)
            continue;
        SCOPED_TRACE(k.name);
        KeypadFixture f;
        // Non-zero values, so a restored format is distinguishable from the zeros Binary sets on
        // entry.
        f.v.DisplayMode = 1;
        f.v.DisplayDigits = 5;
        f.w.mnuEngBinary_Click();
        EXPECT_EQ(f.v.DisplayMode, 0);
        EXPECT_EQ(f.v.DisplayDigits, 0);
        for (QRadioButton *o : f.w.optFix)
            EXPECT_FALSE(o->isEnabled());
        // Leaving by F9 as well: the Tables keypad works on real numbers.
        (f.w.*k.build)();
        EXPECT_FALSE(f.v.BinaryMode);
        EXPECT_EQ(f.v.DisplayMode, 1);
        EXPECT_EQ(f.v.DisplayDigits, 5);
        for (QRadioButton *o : f.w.optFix)
            EXPECT_TRUE(o->isEnabled());
        // Binary relabels cmdChs as "Mod". Every other builder must put back "C&HS" and enable it.
        EXPECT_EQ(f.w.cmdChs->text(), QStringLiteral("C&HS"));
        EXPECT_TRUE(f.w.cmdChs->isEnabled());
    }
}

TEST(KeypadBuilders, F9LeavesBinaryMode)
{
    KeypadFixture f;
    f.w.mnuEngBinary_Click();
    // F9 pressed in the x register with no modifier.
    f.w.txtXreg_KeyDown(Qt::Key_F9, 0);
    EXPECT_EQ(f.v.KeypadId, Keypad::Tables);
    EXPECT_FALSE(f.v.BinaryMode);
    EXPECT_TRUE(f.w.optFix[0]->isEnabled());
}

// In program mode on the Program keypad, TablesKeypad only clears ShiftState. KeypadId, the label
// and TablesActive stay as they were.
TEST(KeypadBuilders, TablesInProgramModeOnlyClearsTheModifier)
{
    KeypadFixture f;
    f.v.ProgramModeOn = true;
    f.v.KeypadId = Keypad::Program;
    f.v.ShiftState = Mod::Ctrl;
    f.w.lblName->setText(QStringLiteral("Program"));
    f.w.TablesKeypad();
    EXPECT_EQ(f.v.ShiftState, 0);
    EXPECT_EQ(f.v.KeypadId, Keypad::Program);
    EXPECT_EQ(f.w.lblName->text(), QStringLiteral("Program"));
    EXPECT_FALSE(f.v.TablesActive);
}

// Word size 0 becomes 64. Sizes 4 and 8 disable buttons 3, 8, 9 and 20, while 16 and 64 enable
// them. Mod is enabled in the rows with a remainder and disabled in those without.
TEST(BinaryKeypad, WordSizeDigitsAndRemainderKeys)
{
    struct Case {
        float wordSize;
        QString remainder;
        float expectedSize;
        bool byteKeys;
        bool mod;
    } cases[] = {
        {0, {}, 64, true, false},
        {8, {}, 8, false, false},
        {16, QStringLiteral("3"), 16, true, true},
        {4, QStringLiteral("1"), 4, false, true},
    };
    for (const Case &c : cases) {
        KeypadFixture f;
        f.v.WordSize = c.wordSize;
        f.v.base.BinaryRemainder = c.remainder;
        f.w.mnuEngBinary_Click();
        EXPECT_EQ(f.v.WordSize, c.expectedSize);
        // The digits key shows the word size as an integer, e.g. 16 gives "wrdsze(16)".
        EXPECT_EQ(f.w.cmdDigits->text(), QStringLiteral("wrdsze(%1)").arg(int(c.expectedSize)));
        EXPECT_EQ(f.w.cmdDigits->toolTip(), QStringLiteral(" Change Word Size (4 - 64) "));
        EXPECT_EQ(f.w.cmdChs->text(), QStringLiteral("Mod"));
        EXPECT_EQ(f.w.cmdChs->toolTip(), QStringLiteral(" Recall last Remainder "));
        EXPECT_EQ(f.w.cmdChs->isEnabled(), c.mod);
        for (int i : {3, 8, 9, 20})
            EXPECT_EQ(f.w.cmdFunctions[size_t(i)]->isEnabled(), c.byteKeys) << c.wordSize << " button " << i;
    }
}

// Rebuilding Binary must not save its own zeroed format over the one saved on first entry. Leaving
// for Trigonometry afterwards still gives back 2 and 4, while the caption follows the new word
// size.
TEST(BinaryKeypad, RebuildKeepsTheFormatSavedOnEntry)
{
    KeypadFixture f;
    f.v.DisplayMode = 2;
    f.v.DisplayDigits = 4;
    f.w.mnuEngBinary_Click();
    f.v.WordSize = 32; // changed with the digits key meanwhile
    f.w.mnuEngBinary_Click();
    EXPECT_EQ(f.w.cmdDigits->text(), QStringLiteral("wrdsze(32)"));
    f.w.mnuTrig_Click();
    EXPECT_EQ(f.v.DisplayMode, 2);
    EXPECT_EQ(f.v.DisplayDigits, 4);
}

// A key function (the right-triangle keys, for one) may disable a button;
// the next keypad built gives it back.
TEST(KeypadBuilders, EveryBuilderEnablesAButtonAKeyDisabled)
{
    // Each builder is run twice, with buttons 13 and 3 disabled in between. The second run must
    // re-enable both.
    for (const KeypadCase &k : kKeypads) {
        KeypadFixture f;
        // At 64 bits Binary enables its byte keys, button 3 among them, so the expectation holds
        // on Binary too.
        f.v.WordSize = 64;
        (f.w.*k.build)();
        f.w.cmdFunctions[13]->setEnabled(false);
        f.w.cmdFunctions[3]->setEnabled(false);
        (f.w.*k.build)();
        EXPECT_TRUE(f.w.cmdFunctions[13]->isEnabled()) << k.name;
        EXPECT_TRUE(f.w.cmdFunctions[3]->isEnabled()) << k.name;
    }
}

// count points at the SettingsState counter this keypad's box increments. charPos is that
// counter's 1-based character in field B of settings record 1. firstLine is the first line of the
// box text.
struct InfoCase {
    const char *name;
    Builder build;
    uint8_t SettingsState::*count;
    int charPos;
    QString firstLine;
};

// Both counters start at 3. Across two builds, a change to Standard and a third build, exactly one
// box appears, and the counter becomes 4 in memory and in the file.
TEST(KeypadInfoBox, ShownOncePerRunAndCountedInTheSettings)
{
    const InfoCase cases[] = {
        {"Engineering Keypad", &frm_Ostrel::mnuEngNormal_Click, &SettingsState::EngInfoCount, 1,
         QStringLiteral(" Ctrl+Right click any of the light colored Buttons to")},
        {"Magnetics Keypad", &frm_Ostrel::mnuMag_Click, &SettingsState::MagInfoCount, 2,
         QStringLiteral("Ctrl+Right click any of the light colored Buttons to")},
    };
    for (const InfoCase &c : cases) {
        SCOPED_TRACE(c.name);
        KeypadFixture f;
        f.v.settings.EngInfoCount = 3;
        f.v.settings.MagInfoCount = 3;
        // One OK answer is queued for the single box expected.
        f.p.ui_.answers = {Mb::OK};
        (f.w.*c.build)();
        (f.w.*c.build)();
        // Switching to Standard makes the third build a real return to the keypad, and it still
        // shows no second box.
        f.w.mnuStd_Click();
        (f.w.*c.build)();
        // ASSERT, so messages[0] is never read when no box was shown.
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        const Message &m = f.p.ui_.messages[0];
        EXPECT_EQ(m.title, QString::fromLatin1(c.name));
        // Engineering's first line starts with a blank and Magnetics' does not. Both continue with
        // the same two lines joined by CR LF.
        EXPECT_EQ(m.text, c.firstLine + QStringLiteral("\r\nchange the units used for that function, and the\r\n"
                                                       "yellow buttons perform multiple calculations!"));
        EXPECT_EQ(m.style, Mb::OKOnly);
        EXPECT_EQ(f.v.settings.*c.count, 4);
        const auto file = f.p.files().read(f.v.settings.SettingsPath);
        ASSERT_TRUE(file.has_value());
        const SettingsRecord r1 = recordOf(*file, 1);
        // For Engineering, charPos 1 reads mid(0,1) and expects "4". For Magnetics, charPos 2
        // reads mid(1,1).
        EXPECT_EQ(r1.B.mid(c.charPos - 1, 1), "4");
        // The other keypad's count is neither shown nor written.
        EXPECT_EQ(r1.B.mid(2 - c.charPos, 1), "0");
    }
}

// Starting from the counts infoBoxesSeen leaves in the fixture, neither builder shows a box or
// alters the settings file.
TEST(KeypadInfoBox, NotAfterSevenRuns)
{
    KeypadFixture f;
    const auto before = f.p.files().read(f.v.settings.SettingsPath);
    f.w.mnuEngNormal_Click();
    f.w.mnuMag_Click();
    EXPECT_TRUE(f.p.ui_.messages.empty());
    // The whole read result is compared, so a file that was absent must stay absent.
    EXPECT_EQ(f.p.files().read(f.v.settings.SettingsPath), before);
}

// An option dialog's follow-up runs a resolver that works out tooltips for
// buttons of another keypad's meaning (temperature rise on button 22, ...);
// the active keypad's own tooltips stay.
TEST(UnitsResolverAfterAnOptionDialog, LeavesTheKeypadsOwnTooltips)
{
    struct Case {
        Builder build;
        UnitsWordId resolver;
        int button;
    } cases[] = {
        {&frm_Ostrel::mnuEngNormal_Click, UnitsWordId::UnitsF3_1, 12},
        {&frm_Ostrel::mnuEngNormal_Click, UnitsWordId::UnitsF3_1, 6},
        {&frm_Ostrel::mnuMag_Click, UnitsWordId::UnitsF3_1, 22},
        {&frm_Ostrel::mnuMag_Click, UnitsWordId::UnitsWord, 14},
    };
    // The button's tooltip is recorded after building and must be identical after the resolver has
    // run.
    for (const Case &c : cases) {
        KeypadFixture f;
        (f.w.*c.build)();
        const QString own = f.w.cmdFunctions[size_t(c.button)]->toolTip();
        f.w.ResolveUnitsWord(c.resolver);
        EXPECT_EQ(f.w.cmdFunctions[size_t(c.button)]->toolTip(), own) << c.button;
    }
}

// The Tables keypad's Shift+Bits lays the letter drills on the buttons.
struct TablesKeys : KeypadFixture {
    TablesKeys()
    {
        allowed = {"NumberDrill", "FindDia", "AwgBuildKey", "TapDrillMS", "SheetSteelThk", "AluminumDCR"};
        v.settings.InsulationBuild = 2;
    }
};

// Shift on Bits (button 21) enters nothing: x stays 5 with one entry. It switches to LetterDrills,
// shows lblCnvrt and disables F11 and F12, and it lays letter captions and tips on the buttons.
TEST(TablesThroughKeys, ShiftBitsShowsTheLetterDrills)
{
    TablesKeys f;
    f.w.TablesKeypad();
    f.enter(QStringLiteral("5"));
    f.press(Keypad::Tables, 21, Mod::Shift);
    EXPECT_EQ(f.entries(), 1); // nothing entered
    EXPECT_EQ(f.x().toDouble(), 5.0);
    EXPECT_EQ(f.v.KeypadId, Keypad::LetterDrills);
    EXPECT_FALSE(f.v.TablesActive);
    EXPECT_EQ(f.w.lblName->text(), QStringLiteral("Letter Drills"));
    EXPECT_TRUE(f.w.lblCnvrt->isVisibleTo(&f.w));
    EXPECT_FALSE(f.w.cmdF11->isEnabled());
    EXPECT_FALSE(f.w.cmdF12->isEnabled());
    EXPECT_EQ(f.w.cmdFunctions[15]->text(), QStringLiteral("A"));
    EXPECT_EQ(f.w.cmdFunctions[15]->toolTip(), QString::fromUtf8(" Letter A drill is 0.2340\" Ø "));
    EXPECT_EQ(f.w.cmdFunctions[0]->text(), QStringLiteral("W/X"));
    EXPECT_EQ(f.w.cmdFunctions[19]->toolTip(),
              QString::fromUtf8(" Letter Y drill is 0.4040\" Ø and Letter Z drill is 0.4130\" Ø "));
    EXPECT_EQ(f.w.cmdFunctions[3]->font().family(), QStringLiteral("Small Fonts"));

    // A press on a letter runs nothing and keeps the letters.
    f.calls.clear();
    f.press(Keypad::LetterDrills, 3);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.w.cmdFunctions[3]->text(), QStringLiteral("L"));
    EXPECT_EQ(f.entries(), 1);

    // F9 leaves them.
    f.w.TablesKeypad();
    // The Bits caption shows the Tables face was laid again, and F11 comes back enabled.
    EXPECT_EQ(f.w.cmdFunctions[21]->text(), QStringLiteral("Bits"));
    EXPECT_TRUE(f.w.cmdF11->isEnabled());
}

// Reset makes the accumulating keys start over and frees the angle key.
TEST(SciKeysWindow, ResetForgetsTriangleAndFreesTheAngleKey)
{
    // A bare window is used, with no key-operation hook and no infoBoxesSeen.
    TestPlatform platform;
    frm_Ostrel w(platform);
    VarPub &v = w.vp();
    w.mnuTrig_Click();
    v.tri.RtAngleKeyDisabled = true;
    v.tri.TriSide1 = 3;
    // With RtAngleKeyDisabled set, rebuilding Trigonometry keeps button 13 disabled. In
    // EveryBuilderEnablesAButtonAKeyDisabled, with the flag clear, it is re-enabled.
    w.mnuTrig_Click();
    EXPECT_FALSE(w.cmdFunctions[13]->isEnabled());
    w.mnuStd_Click();
    EXPECT_TRUE(w.cmdFunctions[13]->isEnabled()) << "another keypad's button 13 is its own";
    w.mnuTrig_Click();
    // Reset clears the flag and TriSide1 and re-enables button 13. It also sets PendingReset to
    // the value checked below.
    w.cmdReset_Click();
    EXPECT_TRUE(w.cmdFunctions[13]->isEnabled());
    EXPECT_FALSE(v.tri.RtAngleKeyDisabled);
    EXPECT_EQ(v.tri.TriSide1, 0);
    EXPECT_EQ(v.PendingReset, 0x7FFFFFFFu);
}

} // namespace
