// An error that no procedure caught, thrown in the handler of an event, is
// told in words in a box of the window, and the calculator goes on with its
// stack and tape.
#include "fixture.h"
#include "converters/listtables.h"
#include "platform/eventguard.h"

#include <QKeyEvent>
#include <QSharedPointer>
#include <cmath>
#include <limits>
#include <stdexcept>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VEL_LSAN 1
#endif
#endif

namespace vel::test {
namespace {

// A control whose click and key handler throw what it is given.
class Failing : public QPushButton {
public:
    Failing(QWidget *parent, std::function<void()> fail) : QPushButton(QStringLiteral("Fail"), parent), fail_(fail)
    {
        setAccessibleName(QStringLiteral("Fail"));
        connect(this, &QPushButton::clicked, this, [this] { fail_(); });
    }

protected:
    void keyPressEvent(QKeyEvent *) override { fail_(); }

private:
    std::function<void()> fail_;
};

// Qt's event delivery is not built to be unwound: what it allocated for the
// event (its points, a guarded pointer) is lost, a few hundred bytes for each
// error the guard catches. The leak check is told to pass over them here.
struct QtUnwindLeaksIgnored {
#ifdef VEL_LSAN
    QtUnwindLeaksIgnored() { __lsan_disable(); }
    ~QtUnwindLeaksIgnored() { __lsan_enable(); }
#endif
    // A control made before the scope, whose click the error unwinds: the
    // guarded pointer the click keeps to it never lets go of its count.
    static void clickUnwound(const QObject *control)
    {
#ifdef VEL_LSAN
        auto *count = QtSharedPointer::ExternalRefCountData::getAndRef(control);
        __lsan_ignore_object(count);
        count->weakref.deref();
#else
        (void)control;
#endif
    }
};

class EventGuard : public CalcTest {};

TEST_F(EventGuard, AnErrorThrownInAHandlerIsToldAndTheCalculatorGoesOn)
{
    const struct {
        const char *what;
        std::function<void()> fail;
        const char *words;
    } cases[] = {
        {"the program's error", [] { raise(ErrDivByZero); }, "Division by zero (error 11)"},
        {"a library's error", [] { throw std::out_of_range("vector index out of range"); }, "vector index out of range"},
        {"an error of no known kind", [] { throw 42; }, "an error of unknown kind"},
    };
    w.show();
    enter(QStringLiteral("123"));
    enter(QStringLiteral("456"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        [[maybe_unused]] const QtUnwindLeaksIgnored ignored;
        Failing button(&w, c.fail);
        button.show();
        const auto tapeLines = v.tape.count();
        for (const bool byKey : {false, true}) {
            expectMessage();
            if (byKey)
                QTest::keyClick(&button, Qt::Key_Space);
            else
                QTest::mouseClick(&button, Qt::LeftButton);
            const Message m = takeMessage();
            EXPECT_EQ(m.title, QStringLiteral("Unexpected Error!"));
            EXPECT_EQ(m.text, QStringLiteral("The calculator could not finish what it was doing: %1.\r"
                                             "It goes on, with the stack, the tape and the registers kept.")
                                  .arg(QString::fromLatin1(c.words)));
        }
        EXPECT_EQ(x(), 456);
        EXPECT_EQ(y(), 123);
        EXPECT_EQ(v.tape.count(), tapeLines);
    }
    // An error raised while the guard's box shows (by the box's own events)
    // is only logged: one box, not one over the other.
    {
        [[maybe_unused]] const QtUnwindLeaksIgnored ignored;
        Failing first(&w, [] { raise(ErrDivByZero); });
        Failing second(&w, [] { raise(ErrOverflow); });
        int clicks = 0;
        platform.ui_.onMessage = [&](const Message &) {
            if (clicks++ == 0)
                QTest::mouseClick(&second, Qt::LeftButton);
        };
        expectMessage();
        QTest::mouseClick(&first, Qt::LeftButton);
        platform.ui_.onMessage = nullptr;
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(takeMessage().text.contains(QStringLiteral("Division by zero (error 11)")));
    }
    // The window still takes keys.
    QTest::keyClicks(w.txtXreg, QStringLiteral("7"));
    QTest::keyClick(w.txtXreg, Qt::Key_Return);
    EXPECT_EQ(x(), 7);
    EXPECT_EQ(y(), 456);
}

// After the guard's message nothing of the failed work stays behind: a
// number typed before the key waits in the box again, no longer held; x and
// last x are values the stack lists; no label of the half-done key reaches
// the tape; and the next keys work on the stack as it was. An error raised
// inside a window leaves the key below it running: the typed number stays
// the key's, and what the window then enters goes above it.
TEST_F(EventGuard, AfterTheMessageTheCalculatorIsSound)
{
    const struct {
        const char *what;
        std::function<void(frm_Ostrel &)> fail; // raises midway through a user's action
        double chosen = 0; // what the window enters after the error; 0: the key was unwound
    } cases[] = {
        {"a window key that fails as its window opens",
         [](frm_Ostrel &w) {
             w.keyOperationHook = [](const QString &op, double) -> bool {
                 if (op == QLatin1String("frmOhmsLaw"))
                     throw std::runtime_error("window failed");
                 return true;
             };
             w.mnuEngNormal_Click();
             QtUnwindLeaksIgnored::clickUnwound(w.cmdFunctions[7]);
             QTest::mouseClick(w.cmdFunctions[7], Qt::LeftButton, Qt::ShiftModifier);
             w.keyOperationHook = nullptr;
         }},
        {"a handler that leaves a label and an infinity in x",
         [](frm_Ostrel &w) {
             Failing button(&w, [&w] {
                 w.vp().XReg = Value(std::numeric_limits<double>::infinity());
                 w.vp().XLabel = QStringLiteral("G\xea");
                 w.calc().setLastX(w.vp().XReg);
                 raise(ErrOverflow);
             });
             button.show();
             QTest::mouseClick(&button, Qt::LeftButton);
         }},
        {"a program's key step cut short",
         [](frm_Ostrel &w) {
             Failing button(&w, [&w] {
                 w.vp().ProgramRunning = true;
                 throw std::runtime_error("step failed");
             });
             button.show();
             QTest::mouseClick(&button, Qt::LeftButton);
         }},
        {"an error inside the constants list, then a constant chosen",
         [this](frm_Ostrel &w) {
             platform.ui_.onModal = [](QDialog *d) {
                 auto *table = dynamic_cast<frmListTable *>(d);
                 EXPECT_NE(table, nullptr);
                 if (!table)
                     return 0;
                 Failing button(d, [] { raise(ErrOverflow); });
                 button.show();
                 QTest::mouseClick(&button, Qt::LeftButton);
                 for (int row = 0; row < table->list->count(); ++row)
                     if (table->list->item(row)->data(Qt::UserRole).toString() == QLatin1String("Earth density (mean)"))
                         table->list->setCurrentRow(row);
                 QTest::mouseClick(table->cmdOK, Qt::LeftButton);
                 return d->result();
             };
             w.TablesKeypad();
             QTest::mouseClick(w.cmdFunctions[16], Qt::LeftButton);
             platform.ui_.onModal = nullptr;
         },
         5.513},
    };
    // The keypad's first-use box has been seen.
    v.settings.EngInfoCount = 7;
    w.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        [[maybe_unused]] const QtUnwindLeaksIgnored ignored;
        enter(QStringLiteral("123"));
        enter(QStringLiteral("456"));
        const int before = entries();
        type(QStringLiteral("5"));
        const auto tapeLines = v.tape.count();
        expectMessage();
        c.fail(w);
        EXPECT_EQ(takeMessage().title, QStringLiteral("Unexpected Error!"));
        if (c.chosen != 0) {
            // The tape reads 456, 5, the constant.
            EXPECT_TRUE(entry().isEmpty());
            EXPECT_FALSE(w.calc().entering());
            EXPECT_EQ(entries(), before + 2);
            EXPECT_EQ(x(), c.chosen);
            EXPECT_EQ(y(), 5);
            EXPECT_TRUE(lastLine(2).endsWith(QStringLiteral("456.00"))) << lastLine(2).toStdString();
            EXPECT_TRUE(lastLine(1).endsWith(QStringLiteral("5.00"))) << lastLine(1).toStdString();
            EXPECT_EQ(v.tape.value(v.tape.count() - 1).toDouble(), c.chosen);
            QTest::keyClick(w.txtXreg, Qt::Key_Plus);
            EXPECT_DOUBLE_EQ(x(), 5 + c.chosen);
            EXPECT_EQ(y(), 456);
            continue;
        }
        EXPECT_EQ(entry(), QStringLiteral("5"));
        EXPECT_FALSE(v.ProgramRunning);
        EXPECT_TRUE(w.calc().entering());
        EXPECT_FALSE(w.calc().typedEntryHeld());
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(x(), 456);
        EXPECT_EQ(v.tape.count(), tapeLines);
        EXPECT_TRUE(std::isfinite(v.XReg.toDouble()));
        EXPECT_TRUE(std::isfinite(w.calc().stack().lastX.toDouble()));
        // 456 + 5, then 2 entered on its own line.
        QTest::keyClick(w.txtXreg, Qt::Key_Plus);
        EXPECT_EQ(x(), 461);
        EXPECT_EQ(entries(), before);
        type(QStringLiteral("2"));
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        EXPECT_EQ(x(), 2);
        EXPECT_EQ(y(), 461);
        for (auto i = tapeLines; i < v.tape.count(); ++i)
            EXPECT_FALSE(v.tape.line(i).contains(QStringLiteral("G\xea"))) << v.tape.line(i).toStdString();
        EXPECT_TRUE(lastLine().endsWith(QStringLiteral("2.00"))) << lastLine().toStdString();
    }
}

} // namespace
} // namespace vel::test
