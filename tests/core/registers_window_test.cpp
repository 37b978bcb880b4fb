// Reset and the named memory registers on the main window: Reset's modes
// with the snapshot "undo.rec" and the undo, the register read-outs, the
// memory array's face and captions, and the stack list kept in step.
#include "fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vel::test {
namespace {

class RegistersWindow : public CalcTest {
protected:
    // REG with the given entry text and modifier.
    void reg(const QString &number, int shift)
    {
        w.calc().setEntry(number);
        v.ShiftState = uint8_t(shift);
        w.cmdSTO_Click();
    }
    void arrayKey(int button, int shift)
    {
        v.ShiftState = uint8_t(shift);
        w.cmdFunctions_Click(button);
    }
    QString readout(int reg) const { return w.txtReg_m[size_t(reg - 1)]->text(); }
};

TEST_F(RegistersWindow, SaveByNumberShowsTheValue)
{
    enter(QStringLiteral("12.5"));
    reg(QStringLiteral("5"), Mod::Shift);
    EXPECT_EQ(v.MemReg[5].toDouble(), 12.5);
    EXPECT_EQ(readout(5), formatSci(12.5, 1));
    EXPECT_EQ(platform.sound_.played, 1);
}

TEST_F(RegistersWindow, NamingOnTheArrayDrawsTheName)
{
    w.ToggleMemoryArray();
    const int b = ButtonOfRegister(9);
    platform.ui_.inputs.push_back(QStringLiteral("VoLtage"));
    arrayKey(b, Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[size_t(b)], QStringLiteral("volt"));
    EXPECT_EQ(w.cmdFunctions[size_t(b)]->text(), QStringLiteral("volt"));
    // Cancel keeps the name drawn.
    platform.ui_.inputs.push_back(std::nullopt);
    arrayKey(b, Mod::Ctrl);
    EXPECT_EQ(w.cmdFunctions[size_t(b)]->text(), QStringLiteral("volt"));
}

TEST_F(RegistersWindow, RegWithCtrlNamesTheRegisterAndTheKeypadKeepsItsCaption)
{
    const QString caption = w.cmdFunctions[0]->text();
    platform.ui_.inputs.push_back(QStringLiteral("Zed"));
    reg(QStringLiteral("0"), Mod::Ctrl);
    EXPECT_EQ(v.MemRegName[0], QStringLiteral("zed "));
    EXPECT_EQ(w.cmdFunctions[0]->text(), caption);
    EXPECT_EQ(platform.ui_.prompts.size(), 1u);
}

// The array's save and the Digits key both use x and take it off the stack.
TEST_F(RegistersWindow, UsingXTakesItOffAndKeepsXYAndTheListInStep)
{
    const std::function<void()> takers[] = {
        [&] {
            w.ToggleMemoryArray();
            arrayKey(ButtonOfRegister(1), Mod::Shift);
            w.ToggleMemoryArray();
            EXPECT_EQ(v.MemReg[1].toDouble(), 3.0);
        },
        [&] {
            w.cmdDigits_Click();
            EXPECT_EQ(v.DisplayDigits, 3);
        },
    };
    for (const auto &take : takers) {
        w.cmdReset_Click();
        enter(QStringLiteral("1"));
        enter(QStringLiteral("2"));
        enter(QStringLiteral("3"));
        take();
        EXPECT_EQ(entries(), 2);
        EXPECT_EQ(v.XReg.toDouble(), 2.0);
        EXPECT_EQ(w.calc().stack().y.toDouble(), 1.0);
        EXPECT_EQ(w.lstStack->count(), 2);
        // Enter with nothing typed now copies the 2, not the used 3.
        w.calc().enter();
        EXPECT_EQ(x(), 2.0);
        EXPECT_EQ(y(), 2.0);
    }
}

// Shift and a click on a register of the memory array stores the number
// typed as Enter would enter it. One Enter refuses is refused with Enter's
// message, stays in the box (Return then refuses it again, alike) and
// nothing is stored.
TEST_F(RegistersWindow, TheArraysSaveTakesTheTypedNumberAsEnterDoes)
{
    const struct {
        bool binary;
        const char *typed;
        const char *stored; // none: refused
    } cases[] = {
        {false, "1e400", nullptr},     {false, "25e-", nullptr},
        {true, "#12", nullptr},        {true, "#10000000000000000h", nullptr},
        {false, "12.5", "12.5"},       {false, "12e", "12e0"},
        {true, "#1F", "#1Fh"},
    };
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    enter(QStringLiteral("5"));
    const int r = 3;
    QPushButton *button = w.cmdFunctions[size_t(ButtonOfRegister(r))];
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.binary)
            w.mnuEngBinary_Click();
        else
            w.mnuStd_Click();
        v.MemReg[size_t(r)] = Value(7.0);
        const QString typed = QString::fromLatin1(c.typed);
        type(typed);
        QTest::keyClick(w.txtXreg, Qt::Key_F12);
        ASSERT_TRUE(v.MemoryArrayMode);
        if (!c.stored)
            expectMessage();
        QTest::mouseClick(button, Qt::LeftButton, Qt::ShiftModifier);
        QTest::keyClick(w.txtXreg, Qt::Key_F12);
        if (c.stored) {
            EXPECT_TRUE(platform.ui_.messages.empty());
            EXPECT_EQ(v.MemReg[size_t(r)], Value(QString::fromLatin1(c.stored)));
            EXPECT_EQ(entry(), QString());
            continue;
        }
        const Message refusal = takeMessage();
        EXPECT_EQ(v.MemReg[size_t(r)], Value(7.0));
        EXPECT_EQ(readout(r), QString());
        EXPECT_EQ(entry(), typed);
        expectMessage();
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        EXPECT_EQ(takeMessage().text, refusal.text);
        EXPECT_EQ(entry(), typed);
        EXPECT_EQ(entries(), 1);
        QTest::keyClick(w.txtXreg, Qt::Key_Escape);
    }
}

// A register's number typed with an exponent mark, taken by REG (or the
// memory array, or refused), leaves nothing of its entry behind: the next
// number typed is read afresh, its sign and exponent keys working on it.
TEST_F(RegistersWindow, TheNextNumberStartsAfreshAfterAnEntryTaken)
{
    const struct Path {
        const char *name;
        const char *typed;
        Qt::KeyboardModifiers modifiers;
        bool onTheArray;
        bool asksAName;
        const char *answer; // to the name asked for; none: Cancel
        bool refused;
    } paths[] = {
        {"store", "2e1", Qt::ShiftModifier, false, false, nullptr, false},
        {"recall", "2e1", Qt::NoModifier, false, false, nullptr, false},
        {"naming", "2e1", Qt::ControlModifier, false, true, "abc", false},
        {"alt", "2e1", Qt::AltModifier, false, false, nullptr, false},
        {"name cancelled", "0e1", Qt::NoModifier, false, true, nullptr, false},
        {"array save", "2e1", Qt::ShiftModifier, true, false, nullptr, false},
        {"array recall", "2e1", Qt::NoModifier, true, false, nullptr, false},
        {"out of range", "3e1", Qt::ShiftModifier, false, false, nullptr, true},
    };
    const struct Next {
        const char *keys;
        bool changeSign;
        double entered;
    } nexts[] = {{"12", true, -12}, {"12e3", false, 12000}};

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QPushButton *arrayButton = w.cmdFunctions[size_t(ButtonOfRegister(20))];
    for (const Path &path : paths) {
        for (const Next &next : nexts) {
            SCOPED_TRACE(std::string(path.name) + " then " + next.keys);
            enter(QStringLiteral("5"));
            v.MemReg[20] = Value(4.0);
            type(QString::fromLatin1(path.typed));
            if (path.asksAName)
                platform.ui_.inputs.push_back(path.answer ? std::optional(QString::fromLatin1(path.answer))
                                                          : std::nullopt);
            if (path.refused)
                expectMessage();
            if (path.onTheArray) {
                QTest::keyClick(w.txtXreg, Qt::Key_F12);
                QTest::mouseClick(arrayButton, Qt::LeftButton, path.modifiers);
                QTest::keyClick(w.txtXreg, Qt::Key_F12);
            } else {
                QTest::mouseClick(w.cmdSTO, Qt::LeftButton, path.modifiers);
            }
            if (path.refused)
                takeMessage();
            EXPECT_TRUE(platform.ui_.inputs.empty());
            ASSERT_EQ(entry(), QString());

            type(QString::fromLatin1(next.keys));
            if (next.changeSign)
                QTest::mouseClick(w.cmdChs, Qt::LeftButton);
            QTest::keyClick(w.txtXreg, Qt::Key_Return);
            EXPECT_EQ(x(), next.entered);
            EXPECT_EQ(entry(), QString());
        }
    }
}

// REG reads the typed text as Enter does: one that is no number is refused
// in Enter's words, whatever the modifier, and stays in the box to be mended;
// nothing is stored, recalled or named.
TEST_F(RegistersWindow, RegRefusesATextThatIsNoNumberAndKeepsIt)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    enter(QStringLiteral("5"));
    for (const char *typed : {"1e-", "."}) {
        for (bool onTheArray : {false, true}) {
            for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
                const QString text = QString::fromLatin1(typed);
                SCOPED_TRACE(text.toStdString() + (onTheArray ? " on the array, " : ", ") +
                             std::to_string(int(modifiers)));
                if (onTheArray != v.MemoryArrayMode)
                    QTest::keyClick(w.txtXreg, Qt::Key_F12);
                const auto registers = v.MemReg;
                const auto names = v.MemRegName;
                const QString lastTapeLine = lastLine();
                type(text);
                expectMessage();
                QTest::mouseClick(w.cmdSTO, Qt::LeftButton, modifiers);
                const Message m = takeMessage();
                EXPECT_EQ(m.title, QStringLiteral("Syntax Error"));
                EXPECT_EQ(m.text, QStringLiteral("\"%1\" is no number.\r\nType one number, such as 12.5 or -3e-4: "
                                                 "correct the text in the box, or clear it with Esc.")
                                      .arg(text));
                EXPECT_EQ(m.icon(), Mb::Critical);
                EXPECT_EQ(entry(), text);
                EXPECT_EQ(v.MemReg, registers);
                EXPECT_EQ(v.MemRegName, names);
                EXPECT_TRUE(platform.ui_.prompts.empty());
                EXPECT_EQ(platform.sound_.played, 0);
                EXPECT_EQ(entries(), 1);
                EXPECT_EQ(lastLine(), lastTapeLine);
                EXPECT_EQ(v.ShiftState, 0);
                QTest::keyClick(w.txtXreg, Qt::Key_Escape);
                EXPECT_EQ(entry(), QString());
            }
        }
    }
}

TEST_F(RegistersWindow, ArrayFaceAndLeavingIt)
{
    v.MemRegName[5] = QStringLiteral("abcd");
    w.ToggleMemoryArray();
    EXPECT_TRUE(v.MemoryArrayMode);
    EXPECT_EQ(v.KeypadId, Keypad::MemoryArray);
    EXPECT_EQ(w.lblName->text(), QStringLiteral("Memory Array"));
    EXPECT_FALSE(w.cmdF11->isEnabled());
    EXPECT_FALSE(w.mnuStd->isEnabled());
    EXPECT_EQ(w.cmdFunctions[0]->text(), QStringLiteral("23  "));
    EXPECT_EQ(w.cmdFunctions[5]->text(), QStringLiteral("abcd"));
    EXPECT_EQ(w.cmdFunctions[5]->toolTip(), QStringLiteral(" Click: recall | Shift+: save | Ctrl+: name "));
    EXPECT_EQ(w.cmdF12->toolTip(), QStringLiteral("Leave Memory Array"));

    w.cmdF12_Click();
    EXPECT_FALSE(v.MemoryArrayMode);
    EXPECT_EQ(v.KeypadId, Keypad::Standard);
    EXPECT_TRUE(w.cmdF11->isEnabled());
    EXPECT_TRUE(w.mnuStd->isEnabled());
    EXPECT_EQ(w.cmdFunctions[0]->text(), QStringLiteral("1/x"));
}

class ResetTest : public CalcTest {
protected:
    void reset(int shift)
    {
        v.ShiftState = uint8_t(shift);
        w.cmdReset_Click();
    }
    QByteArray snapshot() const
    {
        QFile f(v.DataFolder + QStringLiteral("undo.rec"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::vector<QString> tape() const
    {
        std::vector<QString> lines;
        for (int i = 0; i < v.tape.count(); ++i)
            lines.push_back(v.tape.line(i));
        return lines;
    }
    void fill()
    {
        for (const char *n : {"1", "2.5", "4"})
            enter(QString::fromLatin1(n));
        v.MemReg[1] = Value(7.0);
        v.MemRegName[15] = QStringLiteral("seve");
        w.txtReg_m[0]->setText(QStringLiteral("7.0e+00"));
    }
};

TEST_F(ResetTest, InitializeEmptiesStackAndTapeAndTheUndoBringsThemBack)
{
    fill();
    const auto tapeBefore = tape();
    const auto lastX = w.calc().stack().lastX;
    reset(Mod::None);
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(w.vp().tape.count(), 7);
    EXPECT_EQ(v.XReg.toDouble(), 0.0);
    EXPECT_EQ(w.calc().stack().y.toDouble(), 0.0);
    EXPECT_FALSE(w.cmdDown->isEnabled());
    EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
    EXPECT_TRUE(snapshot().startsWith("2\r\n"));

    reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(x(), 4.0);
    EXPECT_EQ(y(), 2.5);
    EXPECT_EQ(w.calc().stack().y.toDouble(), 2.5);
    EXPECT_EQ(w.calc().stack().lastX.toDouble(), lastX.toDouble());
    EXPECT_EQ(tape(), tapeBefore);
    EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
    EXPECT_TRUE(w.cmdDown->isEnabled());
    // Enter with nothing typed copies the restored x.
    w.calc().enter();
    EXPECT_EQ(x(), 4.0);
    EXPECT_EQ(entries(), 4);
}

TEST_F(ResetTest, CtrlClearsOnlyTheRegistersAndTheUndoPutsThemAndTheirNamesBack)
{
    fill();
    reset(Mod::Ctrl);
    EXPECT_EQ(v.MemReg[1], Value(0));
    EXPECT_EQ(v.MemRegName[15], QStringLiteral("1   "));
    EXPECT_EQ(w.txtReg_m[0]->text(), QString());
    EXPECT_EQ(entries(), 3);
    EXPECT_TRUE(snapshot().startsWith("1\r\n"));

    reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
    EXPECT_EQ(v.MemRegName[15], QStringLiteral("seve"));
    EXPECT_EQ(entries(), 3);
}

TEST_F(ResetTest, AltClearsBothAfterAFullSnapshot)
{
    fill();
    reset(Mod::Alt);
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(v.MemReg[1], Value(0));
    EXPECT_TRUE(snapshot().startsWith("3\r\n"));
    reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
}

TEST_F(ResetTest, OtherCombinationsOnlyDropTheModifier)
{
    fill();
    for (int shift : {int(Mod::Shift), int(Mod::ShiftCtrl), int(Mod::ShiftAlt), int(Mod::CtrlAlt)}) {
        SCOPED_TRACE(shift);
        reset(shift);
        EXPECT_EQ(v.ShiftState, 0);
        EXPECT_EQ(entries(), 3);
        EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
        EXPECT_TRUE(snapshot().isEmpty());
    }
}

TEST_F(ResetTest, UndoWithoutASnapshotRestoresNothingQuietly)
{
    fill();
    reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(entries(), 3);
    EXPECT_TRUE(platform.ui_.messages.empty());
    EXPECT_EQ(v.TapeSaveKind, 0);
    EXPECT_TRUE(v.CurrentProc.isEmpty());
}

TEST_F(ResetTest, ASnapshotThatCannotBeWrittenLeavesEverythingAsItWas)
{
    fill();
    const auto tapeBefore = tape();
    for (int shift : {int(Mod::None), int(Mod::Ctrl), int(Mod::Alt)}) {
        SCOPED_TRACE(shift);
        platform.files_.diskFull = true;
        expectMessage();
        reset(shift);
        const Message m = takeMessage();
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Error 75 ("))) << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("\rReset could not write its undo file, so nothing was reset.")));
        EXPECT_EQ(entries(), 3);
        EXPECT_EQ(x(), 4.0);
        EXPECT_EQ(tape(), tapeBefore);
        EXPECT_EQ(v.MemReg[1].toDouble(), 7.0);
        EXPECT_EQ(v.MemRegName[15], QStringLiteral("seve"));
        EXPECT_EQ(v.TapeSaveKind, 0);
        EXPECT_TRUE(snapshot().isEmpty());
    }
    // With room on the disk again Reset works, and can be undone.
    platform.files_.diskFull = false;
    reset(Mod::None);
    EXPECT_EQ(entries(), 0);
    reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(tape(), tapeBefore);
}

// A calculator started on the data folder under root, as the tests of the
// shared undo file run several at once.
struct Running {
    TestPlatform p;
    frm_Ostrel w{p};
    explicit Running(const QString &root) : p(root) {}
    void enter(const char *number)
    {
        QTest::keyClicks(w.txtXreg, QString::fromLatin1(number));
        w.calc().enter();
    }
    void reset(int shift)
    {
        w.vp().ShiftState = uint8_t(shift);
        w.cmdReset_Click();
    }
    // The stack, bottom first.
    std::vector<double> stack()
    {
        std::vector<double> values;
        for (int place = w.calc().depth() - 1; place >= 1; --place)
            values.push_back(w.calc().peek(place)->toDouble());
        return values;
    }
    // Undoes, expecting the refusal; answers its text.
    QString refusedUndo()
    {
        p.ui_.answers = {Mb::OK};
        reset(Mod::ShiftCtrlAlt);
        const Message m = p.ui_.takeMessage();
        EXPECT_EQ(m.title, QStringLiteral("Nothing undone!"));
        return m.text;
    }
};

// Calculators running at once on one data folder share "undo.rec". An undo
// brings back only this calculator's own last snapshot, or, before it has
// written one, the file it found at start-up (the undo after a restart); a
// file another calculator wrote since is refused with a message, and nothing
// changes.
TEST(SharedUndoTest, AnUndoRestoresOnlyThisCalculatorsOwnSnapshot)
{
    TestPlatform folder;
    const QString root = folder.dataRoot();
    const QString undoFile = QDir::toNativeSeparators(root + QLatin1String(kDataFolderPath) + QStringLiteral("undo.rec"));
    auto a = std::make_unique<Running>(root);
    Running b(root);
    a->enter("1");
    a->enter("2");
    a->w.vp().MemReg[1] = Value(7.0);
    a->reset(Mod::Alt);
    b.enter("9");
    b.reset(Mod::None);
    EXPECT_EQ(a->refusedUndo(), QStringLiteral("The undo file ") + undoFile +
                                    QStringLiteral(" has been replaced since this calculator's last Reset: another "
                                                   "calculator using the same folder has reset or retrieved a running "
                                                   "tape, and the file now holds that calculator's work.\rThis "
                                                   "calculator's last Reset cannot be undone, so nothing was changed."));
    EXPECT_TRUE(a->stack().empty());
    EXPECT_EQ(a->w.vp().MemReg[1], Value(0));
    b.reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(b.stack(), std::vector<double>{9});

    // A tape another calculator retrieves replaces the file as well.
    a->enter("3");
    a->reset(Mod::None);
    b.p.ui_.inputs = {QStringLiteral("none")};
    b.p.ui_.answers = {Mb::No};
    b.w.mnuSaveTape_Click();
    b.p.ui_.inputs = {QStringLiteral("none")};
    b.p.ui_.answers = {Mb::Yes};
    b.w.mnuTape_Click();
    a->refusedUndo();
    EXPECT_TRUE(a->stack().empty());
    // Its own Reset makes the file its own again.
    a->enter("4");
    a->reset(Mod::None);
    a->reset(Mod::ShiftCtrlAlt);
    EXPECT_EQ(a->stack(), std::vector<double>{4});

    // After a restart the file found is the calculator's own, until another
    // calculator replaces it.
    a->reset(Mod::None);
    a.reset();
    Running restarted(root);
    restarted.reset(Mod::ShiftCtrlAlt);
    EXPECT_TRUE(restarted.p.ui_.messages.empty());
    EXPECT_EQ(restarted.stack(), std::vector<double>{4});
    Running started(root);
    b.reset(Mod::None);
    EXPECT_TRUE(started.refusedUndo().contains(QStringLiteral(" has been replaced since this calculator started: ")));
    EXPECT_TRUE(started.stack().empty());
}

// After a restart too an undo never brings back another calculator's work:
// the file found is the restarted calculator's own only when the calculator
// that closed last on the folder left it there. Where another calculator
// wrote it, or this one cannot tell, the undo says so and changes nothing;
// whichever order the calculators reset in, and also after the calculator had
// been told "Nothing undone!" before it closed.
TEST(SharedUndoTest, AfterARestartAnUndoNeverBringsBackAnotherCalculatorsWork)
{
    TestPlatform folder;
    const QString root = folder.dataRoot();
    const QString cannotTell = QStringLiteral("The undo file ") +
                               QDir::toNativeSeparators(root + QLatin1String(kDataFolderPath) +
                                                        QStringLiteral("undo.rec")) +
                               QStringLiteral(" was not left there by the calculator that closed last on this "
                                              "folder: the calculator that wrote it may still be running, may have "
                                              "closed before another one, or may have ended without noting its "
                                              "closing (killed, or with no room on the disk for its note), so this "
                                              "calculator cannot tell whose work it holds.\rThis calculator's last "
                                              "Reset cannot be undone, so nothing was changed.");
    for (const bool toldFirst : {false, true}) {
        SCOPED_TRACE(toldFirst ? "told \"Nothing undone!\" before it closed" : "closed at once");
        auto a = std::make_unique<Running>(root);
        Running b(root);
        a->enter("1");
        a->reset(Mod::None);
        b.enter("9");
        b.reset(Mod::None);
        if (toldFirst)
            a->refusedUndo();
        a.reset();
        Running restarted(root);
        restarted.enter("5");
        EXPECT_EQ(restarted.refusedUndo(), cannotTell);
        EXPECT_EQ(restarted.stack(), std::vector<double>{5});
        // The one that reset last keeps its undo.
        b.reset(Mod::ShiftCtrlAlt);
        EXPECT_EQ(b.stack(), std::vector<double>{9});
    }

    // The other order: the calculator that resets last and closes gets its
    // own snapshot back after its restart, and the other one none.
    {
        auto a = std::make_unique<Running>(root);
        Running b(root);
        b.enter("9");
        b.reset(Mod::None);
        a->enter("1");
        a->reset(Mod::None);
        a.reset();
        Running restarted(root);
        restarted.reset(Mod::ShiftCtrlAlt);
        EXPECT_TRUE(restarted.p.ui_.messages.empty());
        EXPECT_EQ(restarted.stack(), std::vector<double>{1});
        EXPECT_TRUE(b.refusedUndo().contains(QStringLiteral(" has been replaced since this calculator's last Reset: ")));
        EXPECT_TRUE(b.stack().empty());
    }

    // The snapshot of a calculator that closed before the last one did is
    // not the restarted calculator's, nor is a snapshot a calculator still
    // running may have written, whichever started first.
    {
        auto a = std::make_unique<Running>(root);
        auto b = std::make_unique<Running>(root);
        a->enter("1");
        a->reset(Mod::None);
        b->enter("9");
        b->reset(Mod::None);
        b.reset();
        a.reset();
        Running restarted(root);
        EXPECT_EQ(restarted.refusedUndo(), cannotTell);
        EXPECT_TRUE(restarted.stack().empty());
    }
    {
        Running a(root);
        a.enter("2");
        a.reset(Mod::None);
        auto closing = std::make_unique<Running>(root);
        closing.reset();
        Running started(root);
        EXPECT_EQ(started.refusedUndo(), cannotTell);
        EXPECT_TRUE(started.stack().empty());
    }
}

TEST_F(ResetTest, TheMemoryArrayStaysOnShow)
{
    fill();
    w.ToggleMemoryArray();
    reset(Mod::None);
    EXPECT_EQ(w.cmdFunctions[15]->text(), QStringLiteral("seve"));
    reset(Mod::Ctrl);
    EXPECT_EQ(w.cmdFunctions[15]->text(), QStringLiteral("1   "));
}

} // namespace
} // namespace vel::test
