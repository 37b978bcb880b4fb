// What the keys tell the user on the main window, clicked with the mouse:
// the keypads' hints name the click that really opens the options, and an
// error's tape line is laid out as every other line.
#include "keypads/keypad_face.h"
#include "keypads/keypad_fixture.h"
#include "window/tapelist.h"

#include <QPushButton>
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

} // namespace
} // namespace vel::test
