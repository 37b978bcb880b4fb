// What the keys tell the user on the main window, clicked with the mouse:
// the keypads' hints name the click that really opens the options, and an
// error's tape line is laid out as every other line.
#include "keypads/helpbook_examples.h"
#include "keypads/keypad_face.h"
#include "keypads/keypad_fixture.h"
#include "window/tapelist.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace vel::test {
namespace {

struct KeyMessages : KeypadFixture {
    KeyMessages()
    {
        // Keys run; option dialogs and the always-on-top pair are only seen.
        w.keyOperationHook = [this](const QString &op, double arg) {
            calls.emplace_back(op, arg);
            return !op.startsWith(QLatin1String("frm")) && op != QLatin1String("ToggleTopMost");
        };
    }
    void click(int button, Qt::MouseButton mouse, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mouseClick(w.cmdFunctions[size_t(button)], mouse, m, QPoint(4, 4));
    }
    // The option dialog an operation asked for; empty for none.
    QString dialogAsked() const
    {
        for (const Call &c : calls)
            if (c.first.startsWith(QLatin1String("frm")))
                return c.first;
        return {};
    }
    QString drawnLastLine() const { return w.lstDisplayReg->drawn(w.lstDisplayReg->count() - 1); }
};

using Builder = void (frm_Ostrel::*)();

// The first-use box says which click opens the units, and that click does
// it on every light-coloured button of the keypad; a plain right-click is help.
TEST(KeypadHints, InfoBoxesNameTheClickThatOpensTheOptions)
{
    const struct {
        const char *title;
        Builder build;
        const KeypadFace &face;
        QString firstLine;
    } cases[] = {
        {"Engineering Keypad", &frm_Ostrel::mnuEngNormal_Click, engineeringFace(),
         QStringLiteral(" Ctrl+Right click any of the light colored Buttons to")},
        {"Magnetics Keypad", &frm_Ostrel::mnuMag_Click, magneticsFace(),
         QStringLiteral("Ctrl+Right click any of the light colored Buttons to")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        KeyMessages f;
        f.v.settings.EngInfoCount = 0;
        f.v.settings.MagInfoCount = 0;
        f.p.ui_.answers = {Mb::OK};
        (f.w.*c.build)();
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        EXPECT_EQ(f.p.ui_.messages[0].title, QString::fromLatin1(c.title));
        EXPECT_TRUE(f.p.ui_.messages[0].text.startsWith(c.firstLine + QStringLiteral("\r\n")))
            << f.p.ui_.messages[0].text.toStdString();
        int lightColoured = 0;
        for (int i = 0; i < 24; ++i) {
            if (c.face[size_t(i)].colour != KeyColour::LightBlue)
                continue;
            ++lightColoured;
            f.calls.clear();
            f.p.help_.shown.clear();
            f.click(i, Qt::RightButton, Qt::ControlModifier);
            EXPECT_FALSE(f.dialogAsked().isEmpty()) << "button " << i;
            EXPECT_TRUE(f.p.help_.shown.empty()) << "button " << i;
            f.calls.clear();
            f.click(i, Qt::RightButton);
            EXPECT_TRUE(f.dialogAsked().isEmpty()) << "button " << i;
            EXPECT_EQ(f.p.help_.shown.size(), 1u) << "button " << i;
        }
        EXPECT_GE(lightColoured, 3);
    }
}

// A Q or PL key without its option chosen says how to choose it, and the
// click it names opens that key's option dialog.
TEST(KeypadHints, OopsBoxesNameTheClickThatOpensTheOptions)
{
    const struct {
        int button;
        Qt::KeyboardModifiers press;
        const char *text;
        const char *dialog;
    } cases[] = {
        {11, Qt::NoModifier, "Ctrl+Right Click the 'Q' Button and select a permeability!", "frmQ"},
        {23, Qt::ControlModifier, "Ctrl+Right Click the [PL] and select a material!", "frmPL"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog);
        KeyMessages f;
        f.w.mnuMag_Click();
        ASSERT_EQ(f.v.mag.QPermeability, 0);
        ASSERT_EQ(f.v.mag.FerriteMaterial, 0);
        QTest::keyClicks(f.w.txtXreg, QStringLiteral("100"));
        f.p.ui_.answers = {Mb::OK};
        f.click(c.button, Qt::LeftButton, c.press);
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        EXPECT_EQ(f.p.ui_.messages[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(f.p.ui_.messages[0].title, QStringLiteral("OOPS!"));
        f.calls.clear();
        f.click(c.button, Qt::RightButton, Qt::ControlModifier);
        EXPECT_EQ(f.dialogAsked(), QString::fromLatin1(c.dialog));
    }
}

// N! past 170 and the gamma function out of range enter 0 labelled "No
// Data!": label, blanks and the 0 in the user's format make the line's 23
// characters, and the user's format stays.
TEST(KeyErrorLines, FactorialOverflowFillsTheLineAsOtherLinesDo)
{
    const struct {
        const char *x;
        Qt::KeyboardModifiers m;
        int digits; // the user's
        const char *message;
        const char *line;
    } cases[] = {
        {"171", Qt::NoModifier, 2, "Error 6 (Overflow)", "No Data!           0.00"},
        {"200.5", Qt::ShiftModifier, 2, "Error 6 (Overflow)", "No Data!           0.00"},
        {"171", Qt::NoModifier, 4, "Error 6 (Overflow)", "No Data!        0.000 0"},
        {"170", Qt::ControlModifier, 2, "Please enter a number between 0 and 170", "No Data!           0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.x) + " with " + std::to_string(c.digits) + " digits");
        KeyMessages f;
        f.w.mnuStd_Click();
        if (c.digits != 2) {
            QTest::keyClicks(f.w.txtXreg, QString::number(c.digits));
            f.w.cmdDigits_Click();
        }
        QTest::keyClicks(f.w.txtXreg, QString::fromLatin1(c.x));
        f.p.ui_.answers = {Mb::OK};
        f.click(23, Qt::LeftButton, c.m);
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        EXPECT_EQ(f.p.ui_.messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(f.lastTapeLine(), QString::fromLatin1(c.line));
        EXPECT_EQ(f.drawnLastLine(), QString::fromLatin1(c.line));
        EXPECT_EQ(f.v.DisplayMode, 0);
        EXPECT_EQ(f.v.DisplayDigits, c.digits);
    }
}


// A page's paragraphs, list items and table rows as a reader sees each,
// blanks run together.
std::vector<QString> pageBlocks(int id)
{
    static const QRegularExpression block(QStringLiteral("<(p|li|tr)\\b[^>]*>(.*?)</\\1>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    std::vector<QString> blocks;
    for (auto m = block.globalMatch(rawHelpPage(id)); m.hasNext();)
        blocks.push_back(normalised(plainText(m.next().captured(2))).simplified());
    return blocks;
}

// Every key that cannot give a result, as a user meets it (the number typed,
// a negative one with CHS, and the key clicked): the message the help page
// lists is the one the window shows, and what the page says follows is what
// the window does: x becomes 0 with the label the page names, y stays, and
// Last x brings back the number given above the 0; or nothing is entered and
// x is the number given.
TEST(KeyErrorLines, TheHelpPagesSayWhatAFailedKeyShowsAndDoes)
{
    const QString kNoDataLabel = QStringLiteral("No Data!");
    const struct {
        int page;
        int keypad;
        const char *y; // entered first, or empty
        const char *x; // typed and left for the key to take
        int button;
        Qt::KeyboardModifiers m;
        const char *message;
        const char *label; // the 0's label, or null where nothing is entered
    } cases[] = {
        {500, Keypad::Standard, "", "-4", 2, Qt::NoModifier, "Illegal operation (square root of negitive number)!", "No Data!"},
        {500, Keypad::Standard, "", "0", 14, Qt::NoModifier, "Illegal operation (logarithm of zero)!", "No Data!"},
        {940, Keypad::Standard, "", "0", 15, Qt::NoModifier, "Illegal operation (logarithm of zero)!", "No Data!"},
        {500, Keypad::Standard, "-8", "0.5", 5, Qt::NoModifier, "Illegal operation - check for negitive numbers!", "No Data!"},
        {500, Keypad::Standard, "2", "-1", 11, Qt::NoModifier,
         "Illegal operation - this function is not defined for that number!", "No Data!"},
        {500, Keypad::Standard, "", "0", 0, Qt::NoModifier, "Division by zero - be sure all variables are defined!", "No Data!"},
        {500, Keypad::Trigonometry, "", "90", 20, Qt::NoModifier, "Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324",
         "No Data!"},
        {500, Keypad::Tables, "", "300", 21, Qt::NoModifier, "Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324",
         "No Data!"},
        {500, Keypad::Engineering, "", "3", 23, Qt::ShiftModifier, "Not enough numbers on the stack for this function!",
         "No Data!"},
        {1180, Keypad::Engineering, "", "3", 23, Qt::ShiftModifier, "Not enough numbers on the stack for this function!",
         "No Data!"},
        // Three values: the fourth the Shift form needs is not there either.
        {1180, Keypad::Engineering, "600", "3", 23, Qt::ShiftModifier,
         "Not enough numbers on the stack for this function!", "No Data!"},
        {1180, Keypad::Engineering, "-2", "3", 23, Qt::NoModifier,
         "Illegal operation - this function is not defined for that number!", "No Data!"},
        {500, Keypad::Standard, "", "2", 14, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
         "That Extended key (or keys) not valid for that function,\r\nsee Help file or tooltip for applicable Extended keys",
         nullptr},
        {940, Keypad::Standard, "", "-1", 14, Qt::NoModifier, "Positive numbers only!", nullptr},
        {940, Keypad::Standard, "", "-1", 15, Qt::NoModifier, "Positive numbers only!", "No Data!"},
        {940, Keypad::Standard, "", "-1", 13, Qt::NoModifier, "Enter a number > -1!", nullptr},
        {970, Keypad::Standard, "", "-1", 23, Qt::NoModifier, "Negitive numbers not allowed!", "No Data"},
        {970, Keypad::Standard, "", "0.5", 23, Qt::NoModifier,
         "Number (x) must be an integer!\r\n\r\nUse Shift+Click for N!(Int(x))", nullptr},
        {970, Keypad::Standard, "", "0", 23, Qt::ControlModifier, "Please enter a number between 0 and 170", "No Data!"},
        {970, Keypad::Standard, "", "171", 23, Qt::NoModifier, "Error 6 (Overflow)", "No Data!"},
        {1110, Keypad::Standard, "", "-4", 2, Qt::NoModifier, "Illegal operation (square root of negitive number)!", "No Data!"},
        {1110, Keypad::Standard, "", "0", 0, Qt::NoModifier, "Division by zero - be sure all variables are defined!", "No Data!"},
        {1600, Keypad::Trigonometry, "", "0", 18, Qt::ShiftModifier,
         "Illegal operation - this function is not defined for that number!", "No Data!"},
        {1600, Keypad::Trigonometry, "", "1", 17, Qt::ShiftModifier | Qt::ControlModifier,
         "Division by zero - be sure all variables are defined!", "No Data!"},
        {1600, Keypad::Trigonometry, "", "2", 22, Qt::ShiftModifier, "Number outside of range: \u00b1 1", "Error"},
        {1190, Keypad::Engineering, "50", "600", 5, Qt::ControlModifier | Qt::AltModifier,
         "Illegal operation - check for negitive numbers!", "No Data!"},
        {1720, Keypad::Tables, "", "3.7", 4, Qt::NoModifier, "awg or awg.5 only!", "No Data"},
        {1720, Keypad::Tables, "", "60", 12, Qt::NoModifier, "Please select an AWG > 3 and < 51.", nullptr},
        // A gauge whose bare diameter is an infinity.
        {1390, Keypad::Magnetics, "", "-10000", 15, Qt::ControlModifier, "Please select an AWG > -332.7.", nullptr},
        {1710, Keypad::Tables, "", "2", 20, Qt::NoModifier, "Select Gauge size between 3 and 38, inclusive!", "No Data"},
        {1710, Keypad::Tables, "", "0", 3, Qt::NoModifier,
         "Pleas input an AWG size 44 or larger and size 8 or smaller.", "N0 Data"},
        // A click that repeats the conversion remembered on the button.
        {1670, Keypad::Convert, "", "1e300", 15, Qt::NoModifier,
         "Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324", "No Data!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + ": " + c.message);
        KeyMessages f;
        f.v.DegMode = true;
        if (c.keypad == Keypad::Tables)
            f.w.TablesKeypad();
        else
            f.w.BuildMenuKeypad(c.keypad);
        // Convert button 15 remembers a conversion, for the row that repeats it.
        f.v.convert.ConvertFactors[15] = 1e10;
        f.v.convert.ConvertLabels[15] = QStringLiteral("cm");
        // A number as typed: its digits, then CHS for a negative one.
        auto typeNumber = [&f](const char *n) {
            const bool negative = *n == '-';
            QTest::keyClicks(f.w.txtXreg, QLatin1String(negative ? n + 1 : n));
            if (negative)
                QTest::mouseClick(f.w.cmdChs, Qt::LeftButton);
        };
        QTest::keyClicks(f.w.txtXreg, QStringLiteral("7"));
        QTest::keyClick(f.w.txtXreg, Qt::Key_Return);
        if (*c.y) {
            typeNumber(c.y);
            QTest::keyClick(f.w.txtXreg, Qt::Key_Return);
        }
        typeNumber(c.x);
        const double given = QString::fromLatin1(c.x).toDouble();
        f.p.ui_.answers = {Mb::OK};
        f.click(c.button, Qt::LeftButton, c.m);
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(f.p.ui_.messages[0].text, message);

        // The page lists the message, and says in the same paragraph, item
        // or row what follows it.
        const QString listed = normalised(message).simplified();
        const QString follows = c.label ? QStringLiteral("\u201c%1\u201d").arg(QLatin1String(c.label))
                                        : QStringLiteral("nothing is entered");
        bool said = false;
        for (const QString &b : pageBlocks(c.page))
            said = said || (b.contains(listed) && b.contains(follows));
        EXPECT_TRUE(said) << "page " << c.page << " does not list the message with " << follows.toStdString();

        const Value *x = f.calc().peek(1);
        ASSERT_NE(x, nullptr);
        if (c.label) {
            EXPECT_EQ(x->toDouble(), 0.0);
            EXPECT_TRUE(f.lastTapeLine().startsWith(QLatin1String(c.label))) << f.lastTapeLine().toStdString();
            EXPECT_EQ(f.calc().stack().lastX.toDouble(), given);
            // y stays, also where the key would have taken it.
            if (*c.y) {
                EXPECT_EQ(f.calc().peek(2)->toDouble(), QString::fromLatin1(c.y).toDouble());
            }
            QTest::mouseClick(f.w.cmdLastx, Qt::LeftButton);
            EXPECT_EQ(f.calc().peek(1)->toDouble(), given);
            EXPECT_EQ(f.calc().peek(2)->toDouble(), 0.0);
        } else {
            EXPECT_EQ(x->toDouble(), given);
            EXPECT_FALSE(f.lastTapeLine().contains(kNoDataLabel)) << f.lastTapeLine().toStdString();
        }
    }
}

} // namespace
} // namespace vel::test
