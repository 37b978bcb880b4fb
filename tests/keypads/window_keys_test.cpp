// The keys that open a window, clicked on the main window while a number is
// being typed: the number is entered only when the window enters something.
#include "dialogs/calcview.h"
#include "converters/frmconverter.h"
#include "converters/listtables.h"
#include "keypads/keypad_fixture.h"

#include <QCloseEvent>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

namespace vel::test {
namespace {

using Builder = void (frm_Ostrel::*)();

struct WindowKeys : ShownKeypadFixture {
    QString shown; // the window the click opened
    // The tape's lines and the stack's entries as the click found them.
    std::vector<QString> tapeAtClick;
    int entriesAtClick = 0;

    // Opens the keypad, enters 7 and types 5; the click shows a window that
    // `act` closes with real events once it is on the screen.
    // A base number is typed on the Binary keypad and carried to the key's.
    void clickWhileTyping(Builder keypad, int button, Qt::KeyboardModifiers m, Qt::MouseButton mouse,
                          std::function<void(QDialog *)> act, const QString &typed = QStringLiteral("5"))
    {
        const bool base = typed.startsWith(QLatin1Char('#'));
        if (base)
            w.mnuEngBinary_Click();
        else
            (w.*keypad)();
        enterSevenWithLastXThree();
        QTest::keyClicks(w.txtXreg, typed);
        if (base) {
            (w.*keypad)();
            EXPECT_EQ(w.txtXreg->text(), typed);
        }
        shown.clear();
        p.ui_.onModal = [this, act](QDialog *d) {
            shown = d->objectName();
            QTimer::singleShot(0, d, [d, act] {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
                act(d);
                if (d->isVisible()) {
                    ADD_FAILURE() << d->objectName().toStdString() << " stayed open";
                    d->reject();
                }
            });
            return d->exec();
        };
        tapeAtClick = tapeText();
        entriesAtClick = entries();
        QTest::mouseClick(w.cmdFunctions[size_t(button)], mouse, m);
        p.ui_.onModal = nullptr;
    }
    // The button that leaves a window with nothing chosen: Cancel, or a
    // calculator dialog's or chart's Exit.
    static QPushButton *cancelButton(QDialog *d)
    {
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->isVisible() &&
                (b->objectName() == QLatin1String("cmdCancel") || b->text() == QLatin1String("&Exit")))
                return b;
        return nullptr;
    }
};

// A number being typed is entered only when the window its key opens enters
// something. Cancel, Esc or the close box on every such window leaves the 5
// in the box, still being typed, and nothing on the stack or the tape;
// Return then enters it. A window that enters something enters the 5 first,
// as the key always has: a converter converts it (with no line of its own:
// the Convert keypad enters its operand quietly), a constant goes above it,
// and a dialog's "&Add to Xreg" and the Tables keypad's constant follow its
// line.
TEST(WindowKeys, TheNumberTypedIsEnteredOnlyWhenTheWindowEntersSomething)
{
    const struct Key {
        Builder keypad;
        int button;
        Qt::KeyboardModifiers modifiers;
        Qt::MouseButton mouse;
        const char *window;
    } keys[] = {
        {&frm_Ostrel::mnuConvert_Click, 3, {}, Qt::LeftButton, "frmForce"},
        {&frm_Ostrel::mnuConvert_Click, 4, {}, Qt::LeftButton, "frmViscosity"},
        {&frm_Ostrel::mnuConvert_Click, 5, {}, Qt::LeftButton, "frmForce"},
        {&frm_Ostrel::mnuConvert_Click, 5, Qt::ControlModifier, Qt::LeftButton, "frmSpecGrav"},
        {&frm_Ostrel::mnuConvert_Click, 6, {}, Qt::LeftButton, "frmPower"},
        {&frm_Ostrel::mnuConvert_Click, 7, {}, Qt::LeftButton, "frmTime"},
        {&frm_Ostrel::mnuConvert_Click, 8, {}, Qt::LeftButton, "frmTorque"},
        {&frm_Ostrel::mnuConvert_Click, 9, {}, Qt::LeftButton, "frmFuel"},
        {&frm_Ostrel::mnuConvert_Click, 10, {}, Qt::LeftButton, "frmSpdAndAccel"},
        {&frm_Ostrel::mnuConvert_Click, 11, {}, Qt::LeftButton, "frmPressure"},
        {&frm_Ostrel::mnuConvert_Click, 12, {}, Qt::LeftButton, "frmMass"},
        {&frm_Ostrel::mnuConvert_Click, 13, {}, Qt::LeftButton, "frmVolume"},
        {&frm_Ostrel::mnuConvert_Click, 14, {}, Qt::LeftButton, "frmArea"},
        {&frm_Ostrel::mnuConvert_Click, 15, {}, Qt::LeftButton, "frmlength"},
        {&frm_Ostrel::mnuConvert_Click, 15, Qt::ShiftModifier, Qt::LeftButton, "frmlength"},
        {&frm_Ostrel::mnuConvert_Click, 15, Qt::AltModifier, Qt::LeftButton, "frmlength"},
        {&frm_Ostrel::mnuConvert_Click, 16, {}, Qt::LeftButton, "frmConstants"},
        {&frm_Ostrel::mnuConvert_Click, 16, Qt::ControlModifier, Qt::LeftButton, "frmPrefixes"},
        {&frm_Ostrel::mnuConvert_Click, 17, {}, Qt::LeftButton, "frmMag"},
        {&frm_Ostrel::mnuConvert_Click, 18, {}, Qt::LeftButton, "frmEnergyAT"},
        {&frm_Ostrel::mnuConvert_Click, 20, {}, Qt::LeftButton, "frmCandle"},
        {&frm_Ostrel::mnuConvert_Click, 21, {}, Qt::LeftButton, "frmDB"},
        {&frm_Ostrel::mnuConvert_Click, 22, {}, Qt::LeftButton, "frmWav4rm"},
        {&frm_Ostrel::mnuConvert_Click, 23, {}, Qt::LeftButton, "frmForce"},
        {&frm_Ostrel::mnuStd_Click, 18, {}, Qt::LeftButton, "frmCmpdInt"},
        {&frm_Ostrel::mnuEngNormal_Click, 6, {}, Qt::LeftButton, "frmResFreq"},
        {&frm_Ostrel::mnuEngNormal_Click, 7, Qt::ShiftModifier, Qt::LeftButton, "frmOhmsLaw"},
        {&frm_Ostrel::mnuEngNormal_Click, 10, {}, Qt::LeftButton, "frmpoly"},
        {&frm_Ostrel::mnuEngNormal_Click, 11, {}, Qt::LeftButton, "frmFo"},
        {&frm_Ostrel::mnuEngNormal_Click, 16, {}, Qt::LeftButton, "frmZn"},
        {&frm_Ostrel::mnuEngNormal_Click, 17, {}, Qt::LeftButton, "frmParaRes"},
        {&frm_Ostrel::mnuEngNormal_Click, 18, {}, Qt::LeftButton, "frmSeriesRes"},
        {&frm_Ostrel::mnuEngNormal_Click, 21, {}, Qt::LeftButton, "frmRt"},
        {&frm_Ostrel::mnuTrig_Click, 8, {}, Qt::LeftButton, "frmArc"},
        {&frm_Ostrel::mnuMag_Click, 5, {}, Qt::LeftButton, "frmLvsLo"},
        {&frm_Ostrel::mnuMag_Click, 6, {}, Qt::LeftButton, "frmLvsMu"},
        {&frm_Ostrel::mnuMag_Click, 7, {}, Qt::LeftButton, "frmBm"},
        {&frm_Ostrel::mnuMag_Click, 16, {}, Qt::LeftButton, "frmCcore"},
        {&frm_Ostrel::mnuMag_Click, 22, {}, Qt::LeftButton, "frmHdc"},
        {&frm_Ostrel::TablesKeypad, 5, {}, Qt::LeftButton, "frmWireNails"},
        {&frm_Ostrel::TablesKeypad, 6, {}, Qt::LeftButton, "frmUNF"},
        {&frm_Ostrel::TablesKeypad, 11, {}, Qt::LeftButton, "frmNails"},
        {&frm_Ostrel::TablesKeypad, 16, {}, Qt::LeftButton, "frmConstants"},
        {&frm_Ostrel::TablesKeypad, 16, Qt::ControlModifier, Qt::LeftButton, "frmPrefixes"},
        {&frm_Ostrel::TablesKeypad, 18, {}, Qt::LeftButton, "frmUNC"},
        {&frm_Ostrel::TablesKeypad, 22, {}, Qt::LeftButton, "frmASP"},
        {&frm_Ostrel::TablesKeypad, 23, {}, Qt::LeftButton, "frmWS"},
        // The option dialogs, Ctrl and a right-click on a light-coloured key.
        {&frm_Ostrel::mnuEngNormal_Click, 9, Qt::ControlModifier, Qt::RightButton, "frmPwrSupCap"},
        {&frm_Ostrel::mnuEngNormal_Click, 20, Qt::ControlModifier, Qt::RightButton, "frmResistivity"},
        {&frm_Ostrel::mnuEngNormal_Click, 22, Qt::ControlModifier, Qt::RightButton, "frmTempRise"},
        {&frm_Ostrel::mnuMag_Click, 11, Qt::ControlModifier, Qt::RightButton, "frmQ"},
        {&frm_Ostrel::mnuMag_Click, 12, Qt::ControlModifier, Qt::RightButton, "frmMTL"},
        {&frm_Ostrel::mnuMag_Click, 13, Qt::ControlModifier, Qt::RightButton, "frmLs"},
        {&frm_Ostrel::mnuMag_Click, 15, Qt::ControlModifier, Qt::RightButton, "frmAWG"},
        {&frm_Ostrel::mnuMag_Click, 23, Qt::ControlModifier, Qt::RightButton, "frmPL"},
    };
    enum class Way { Cancel, Esc, CloseBox };
    WindowKeys f;
    for (const Key &k : keys) {
        for (Way way : {Way::Cancel, Way::Esc, Way::CloseBox}) {
            SCOPED_TRACE(std::string(k.window) + " button " + std::to_string(k.button) + " modifiers " +
                         std::to_string(int(k.modifiers)) + " way " + std::to_string(int(way)));
            bool hasCancel = true;
            f.clickWhileTyping(k.keypad, k.button, k.modifiers, k.mouse, [&](QDialog *d) {
                switch (way) {
                case Way::Cancel:
                    // An option dialog with a single "&Ok" has none.
                    if (QPushButton *b = WindowKeys::cancelButton(d)) {
                        QTest::mouseClick(b, Qt::LeftButton);
                    } else {
                        hasCancel = false;
                        d->reject();
                    }
                    break;
                case Way::Esc:
                    // A dialog's first Esc empties the row that holds the
                    // focus; the next one leaves.
                    for (int i = 0; i < 3 && d->isVisible(); ++i) {
                        QWidget *focus = QApplication::focusWidget();
                        QTest::keyClick(focus && d->isAncestorOf(focus) ? focus : d, Qt::Key_Escape);
                    }
                    break;
                case Way::CloseBox: {
                    QCloseEvent close;
                    QApplication::sendEvent(d->windowHandle(), &close);
                    break;
                }
                }
            });
            if (!hasCancel)
                continue;
            EXPECT_EQ(f.shown, QString::fromLatin1(k.window));
            EXPECT_EQ(f.w.txtXreg->text(), QStringLiteral("5"));
            EXPECT_TRUE(f.calc().entering());
            EXPECT_EQ(f.entries(), f.entriesAtClick);
            EXPECT_EQ(f.x().toDouble(), 7.0);
            EXPECT_EQ(f.calc().stack().lastX.toDouble(), 3.0);
            EXPECT_EQ(f.tapeText(), f.tapeAtClick);
            QTest::keyClick(f.w.txtXreg, Qt::Key_Return);
            EXPECT_EQ(f.entries(), f.entriesAtClick + 1);
            EXPECT_EQ(f.x().toDouble(), 5.0);
            EXPECT_EQ(f.calc().stack().y.toDouble(), 7.0);
            EXPECT_EQ(f.tapeText().size(), f.tapeAtClick.size() + 1);
            EXPECT_EQ(f.lastTapeLine(), QStringLiteral("5.00"));
            EXPECT_EQ(f.w.txtXreg->text(), QString());
        }
    }

    // A base number carried from the Binary keypad is held as every typed
    // number is: back in the box after Cancel, entered first when the window
    // enters something.
    const struct BaseKey {
        Builder keypad;
        int button;
        Qt::KeyboardModifiers modifiers;
    } baseKeys[] = {
        {&frm_Ostrel::mnuEngNormal_Click, 7, Qt::ShiftModifier}, {&frm_Ostrel::mnuMag_Click, 5, {}},
        {&frm_Ostrel::mnuStd_Click, 18, {}},                     {&frm_Ostrel::TablesKeypad, 16, {}},
        {&frm_Ostrel::mnuConvert_Click, 15, {}},
    };
    for (const BaseKey &k : baseKeys) {
        SCOPED_TRACE("#5d on button " + std::to_string(k.button));
        WindowKeys g;
        // What a window says of a base number in x is not looked at here.
        g.p.ui_.allowUnexpected = true;
        g.clickWhileTyping(
            k.keypad, k.button, k.modifiers, Qt::LeftButton,
            [](QDialog *d) {
                if (QPushButton *b = WindowKeys::cancelButton(d))
                    QTest::mouseClick(b, Qt::LeftButton);
                else
                    d->reject();
            },
            QStringLiteral("#5d"));
        EXPECT_FALSE(g.shown.isEmpty());
        EXPECT_EQ(g.w.txtXreg->text(), QStringLiteral("#5d"));
        EXPECT_TRUE(g.calc().entering());
        EXPECT_EQ(g.entries(), g.entriesAtClick);
        EXPECT_EQ(g.tapeText(), g.tapeAtClick);
        EXPECT_EQ(g.calc().stack().lastX.toDouble(), 3.0);
        QTest::keyClick(g.w.txtXreg, Qt::Key_Return);
        EXPECT_EQ(g.entries(), g.entriesAtClick + 1);
        EXPECT_EQ(g.x(), Value(QStringLiteral("#5d")));
    }
    {
        WindowKeys g;
        g.clickWhileTyping(
            &frm_Ostrel::TablesKeypad, 16, {}, Qt::LeftButton,
            [](QDialog *d) {
                auto *table = dynamic_cast<frmListTable *>(d);
                ASSERT_NE(table, nullptr);
                table->list->setCurrentRow(2);
                QTest::mouseClick(table->cmdOK, Qt::LeftButton);
            },
            QStringLiteral("#5d"));
        const std::vector<QString> tape = g.tapeText();
        ASSERT_EQ(tape.size(), g.tapeAtClick.size() + 2);
        EXPECT_TRUE(tape[g.tapeAtClick.size()].startsWith(QStringLiteral("#5d"))) << tape[g.tapeAtClick.size()].toStdString();
        ASSERT_EQ(g.entries(), 3);
        EXPECT_EQ(*g.calc().peek(2), Value(QStringLiteral("#5d")));
    }

    // A typed text Enter refuses, with a typical value chosen: Enter's
    // refusal, the text kept in the box to be mended, nothing entered.
    {
        WindowKeys g;
        g.p.ui_.answers.push_back(Mb::OK);
        g.clickWhileTyping(
            &frm_Ostrel::mnuEngNormal_Click, 20, Qt::ControlModifier, Qt::RightButton,
            [](QDialog *d) {
                if (auto *table = dynamic_cast<frmListTable *>(d)) {
                    table->list->setCurrentRow(2);
                    QTest::mouseClick(table->cmdOK, Qt::LeftButton);
                } else if (auto *values = d->findChild<QPushButton *>(QStringLiteral("cmdValues"))) {
                    QTest::mouseClick(values, Qt::LeftButton);
                }
            },
            QStringLiteral("1e400"));
        ASSERT_EQ(g.p.ui_.messages.size(), 1u);
        EXPECT_EQ(g.p.ui_.messages[0].title, QStringLiteral("cmdEnter Error!"));
        EXPECT_EQ(g.w.txtXreg->text(), QStringLiteral("1e400"));
        EXPECT_TRUE(g.calc().entering());
        EXPECT_EQ(g.entries(), g.entriesAtClick);
        EXPECT_EQ(g.tapeText(), g.tapeAtClick);
        EXPECT_EQ(g.x().toDouble(), 7.0);
    }

    const struct Case {
        Builder keypad;
        int button;
        Qt::KeyboardModifiers modifiers;
        std::vector<QString> newLines; // how the tape lines the click adds begin
        std::vector<double> stack;     // from the bottom; none: not looked at
        double lastX;
        Qt::MouseButton mouse = Qt::LeftButton;
    } cases[] = {
        {&frm_Ostrel::mnuConvert_Click, 15, {}, {QStringLiteral("mm")}, {7, 5000}, 5},
        {&frm_Ostrel::mnuConvert_Click, 16, {}, {QStringLiteral("m ")}, {7, 5, 5.2917721e-11}, 5},
        {&frm_Ostrel::TablesKeypad, 16, {}, {QStringLiteral("5.00"), QStringLiteral("m ")}, {7, 5, 5.2917721e-11}, 5},
        {&frm_Ostrel::mnuEngNormal_Click,
         7,
         Qt::ControlModifier,
         {QStringLiteral("5.00"), QStringLiteral("W "), QStringLiteral("A "), QStringLiteral("V "),
          QStringLiteral("Ohms ")},
         {7, 5, 10, 5, 2, 0.4},
         0.4},
        // Resistivity's options: Typical Values, Copper chosen.
        {&frm_Ostrel::mnuEngNormal_Click,
         20,
         Qt::ControlModifier,
         {QStringLiteral("5.00"), QStringLiteral("\u00e6\u00ea")},
         {7, 5, 1.724},
         7,
         Qt::RightButton},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        WindowKeys g;
        g.clickWhileTyping(c.keypad, c.button, c.modifiers, c.mouse, [](QDialog *d) {
            if (auto *converter = dynamic_cast<frmConverter *>(d)) {
                QTest::mouseClick(converter->fromOption(0, 29), Qt::LeftButton); // meter
                QTest::mouseClick(converter->toOption(0, 12), Qt::LeftButton);   // millimeter
                QTest::mouseClick(converter->cmdOK, Qt::LeftButton);
            } else if (auto *table = dynamic_cast<frmListTable *>(d)) {
                const auto copper = table->list->findItems(QStringLiteral("Copper (Cu)"), Qt::MatchStartsWith);
                if (copper.isEmpty())
                    table->list->setCurrentRow(2);
                else
                    table->list->setCurrentItem(copper.front());
                QTest::mouseClick(table->cmdOK, Qt::LeftButton);
            } else if (auto *dialog = dynamic_cast<CalcDialogView *>(d)) {
                // 10 W at the 5 A the key handed over.
                QTest::keyClicks(dialog->txtVal[0], QStringLiteral("10"));
                QTest::keyClick(dialog->txtVal[0], Qt::Key_Return);
                QTest::mouseClick(dialog->cmdXreg, Qt::LeftButton);
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (auto *values = d->findChild<QPushButton *>(QStringLiteral("cmdValues"))) {
                QTest::mouseClick(values, Qt::LeftButton);
            }
        });
        EXPECT_EQ(g.shown.isEmpty(), false);
        EXPECT_EQ(g.w.txtXreg->text(), QString());
        EXPECT_FALSE(g.calc().entering());
        const std::vector<QString> tape = g.tapeText();
        ASSERT_EQ(tape.size(), g.tapeAtClick.size() + c.newLines.size());
        for (size_t i = 0; i < c.newLines.size(); ++i) {
            const QString &line = tape[g.tapeAtClick.size() + i];
            EXPECT_TRUE(line.startsWith(c.newLines[i])) << line.toStdString();
        }
        if (!c.stack.empty()) {
            ASSERT_EQ(g.entries(), int(c.stack.size()));
            for (size_t i = 0; i < c.stack.size(); ++i)
                EXPECT_DOUBLE_EQ(g.calc().peek(int(c.stack.size() - i))->toDouble(), c.stack[i]);
        }
        EXPECT_DOUBLE_EQ(g.calc().stack().lastX.toDouble(), c.lastX);
    }
}

} // namespace
} // namespace vel::test
