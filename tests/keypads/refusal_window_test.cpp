// Keys that enter nothing, clicked on the main window: the window shows what
// the calculator holds, and the next key uses what the user sees.
#include "keypads/keypad_fixture.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>

namespace vel::test {
namespace {

using Builder = void (frm_Ostrel::*)();

// A button clicked with modifiers on a keypad, x the value it is given.
struct KeyCase {
    Builder keypad;
    int button;
    Qt::KeyboardModifiers modifiers;
    const char *x;
    bool skinsOff;
};

struct Refusals : ShownKeypadFixture {
    // The case's keypad, with the skins as it asks.
    void open(const KeyCase &c)
    {
        v.SkinsOff = c.skinsOff;
        (w.*c.keypad)();
    }
    void click(const KeyCase &c) { QTest::mouseClick(w.cmdFunctions[size_t(c.button)], Qt::LeftButton, c.modifiers); }
    void key(const char *text) { QTest::keyClicks(w.txtXreg, QString::fromLatin1(text)); }
    void returnKey() { QTest::keyClick(w.txtXreg, Qt::Key_Return); }
    // The stack list's rows as drawn, bottom first.
    std::vector<QString> listed() const
    {
        std::vector<QString> rows;
        for (int r = 0; r < w.lstStack->count(); ++r)
            rows.push_back(w.lstStack->item(r)->data(Qt::UserRole).toString());
        return rows;
    }
};

// A key that takes a typed number quietly and then refuses it leaves the
// number in the box to be mended, and the stack, last x, the read-outs and
// the tape as they were: the next key works on what the list shows.
TEST(KeyRefusals, AQuietlyTakenNumberGoesBackToTheBox)
{
    const KeyCase cases[] = {
        // val: codes whose value no part carries, in every form.
        {&frm_Ostrel::mnuConvert_Click, 19, {}, "4729", false},
        {&frm_Ostrel::mnuConvert_Click, 19, Qt::ControlModifier, "1009", false},
        {&frm_Ostrel::mnuConvert_Click, 19, Qt::AltModifier, "1009", false},
        {&frm_Ostrel::mnuConvert_Click, 19, Qt::ShiftModifier, "1e11", false},
        {&frm_Ostrel::mnuConvert_Click, 19, Qt::ShiftModifier, "4.7", false},
        {&frm_Ostrel::mnuConvert_Click, 19, Qt::ShiftModifier | Qt::ControlModifier, "1000000", false},
        {&frm_Ostrel::mnuConvert_Click, 19, Qt::ShiftModifier | Qt::ControlModifier, "0", false},
        {&frm_Ostrel::mnuConvert_Click, 19, Qt::ShiftModifier | Qt::AltModifier, "1e8", false},
        {&frm_Ostrel::mnuConvert_Click, 19, Qt::ShiftModifier | Qt::AltModifier, "0.001", false},
        // Without skins a modifier the key does not take is clicked as it is.
        {&frm_Ostrel::mnuTrig_Click, 5, Qt::ControlModifier, "5", true},
        {&frm_Ostrel::mnuEngNormal_Click, 14, Qt::AltModifier, "5", true},
        {&frm_Ostrel::mnuConvert_Click, 15, Qt::ControlModifier, "5", true},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(std::string(c.x) + " on button " + std::to_string(c.button) + " modifiers " +
                     std::to_string(int(c.modifiers)));
        Refusals f;
        f.open(c);
        f.enterSevenWithLastXThree();
        const std::vector<QString> tape = f.tapeText();
        const std::vector<QString> rows = f.listed();
        f.key(c.x);
        f.p.ui_.answers.push_back(Mb::OK);
        f.click(c);
        ASSERT_EQ(f.p.ui_.messages.size(), 1u);
        EXPECT_EQ(f.w.txtXreg->text(), QString::fromLatin1(c.x));
        EXPECT_TRUE(f.calc().entering());
        EXPECT_EQ(f.entries(), 1);
        EXPECT_EQ(f.x().toDouble(), 7.0);
        EXPECT_EQ(f.listed(), rows);
        EXPECT_EQ(f.calc().stack().lastX.toDouble(), 3.0);
        EXPECT_EQ(f.w.txtLastx->text(), QStringLiteral("3.000e+00"));
        EXPECT_EQ(f.tapeText(), tape);
        // Mended, the next key works on the 7 the list shows.
        QTest::keyClick(f.w.txtXreg, Qt::Key_Escape);
        f.key("3");
        QTest::mouseClick(f.w.cmdMath[1], Qt::LeftButton);
        EXPECT_EQ(f.x().toDouble(), 21.0);
        EXPECT_EQ(f.entries(), 1);
    }
}

// A key that entered no result (its window left, a value refused, a
// modifier it does not take) leaves last x as it was, and the read-out
// shows what the Last x key enters.
TEST(KeyRefusals, LastXIsWhatTheReadOutShows)
{
    const KeyCase cases[] = {
        {&frm_Ostrel::mnuStd_Click, 18, {}, "5", false},         // Compound Interest, left with Esc
        {&frm_Ostrel::TablesKeypad, 12, {}, "2", false},         // "Please select an AWG > 3 and < 51."
        {&frm_Ostrel::mnuConvert_Click, 15, {}, "5", false},     // the length converter, left with Esc
        {&frm_Ostrel::mnuEngNormal_Click, 14, Qt::AltModifier, "5", true},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(std::string(c.x) + " on button " + std::to_string(c.button));
        Refusals f;
        f.open(c);
        f.key("7");
        f.returnKey();
        f.key(c.x);
        f.returnKey();
        f.p.ui_.allowUnexpected = true;
        f.p.ui_.onModal = [](QDialog *d) {
            QTest::keyClick(d, Qt::Key_Escape);
            return int(QDialog::Rejected);
        };
        const std::vector<QString> tape = f.tapeText();
        f.click(c);
        EXPECT_EQ(f.entries(), 2);
        EXPECT_EQ(f.tapeText(), tape);
        EXPECT_EQ(f.calc().stack().lastX.toDouble(), 7.0);
        EXPECT_EQ(f.w.txtLastx->text(), QStringLiteral("7.000e+00"));
        QTest::mouseClick(f.w.cmdLastx, Qt::LeftButton);
        EXPECT_EQ(f.x().toDouble(), 7.0);
    }
}

// On an empty stack a key that enters nothing leaves x 0, as the empty list
// shows it: Enter and Copy give 0, not the last x nobody sees.
TEST(KeyRefusals, OnAnEmptyStackXIsZero)
{
    // tax does not take Shift+Ctrl.
    const KeyCase tax{&frm_Ostrel::mnuStd_Click, 16, Qt::ShiftModifier | Qt::ControlModifier, "5", true};
    Refusals f;
    f.open(tax);
    f.key(tax.x);
    f.returnKey();
    QTest::keyClick(f.w.txtXreg, Qt::Key_Delete);
    f.p.ui_.answers.push_back(Mb::OK);
    f.click(tax);
    ASSERT_EQ(f.p.ui_.messages.size(), 1u);
    EXPECT_EQ(f.entries(), 0);
    f.w.mnuCopy_Click();
    EXPECT_EQ(f.p.clipboard_.content.toDouble(), 0.0);
    EXPECT_FALSE(f.p.clipboard_.content.isEmpty());
    f.returnKey();
    ASSERT_EQ(f.entries(), 1);
    EXPECT_EQ(f.x().toDouble(), 0.0);
}

} // namespace
} // namespace vel::test
