// An error that no procedure caught, thrown in the handler of an event, is
// told in words in a box of the window, and the calculator goes on with its
// stack and tape.
#include "fixture.h"
#include "platform/eventguard.h"

#include <QKeyEvent>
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
    // The window still takes keys.
    QTest::keyClicks(w.txtXreg, QStringLiteral("7"));
    QTest::keyClick(w.txtXreg, Qt::Key_Return);
    EXPECT_EQ(x(), 7);
    EXPECT_EQ(y(), 456);
}

} // namespace
} // namespace vel::test
