// The Binary keypad's keyboard shortcuts, through the main window.
#include "core/fixture.h"

using namespace vel;
using vel::test::CalcTest;

namespace {

class BaseMathKeyboard : public CalcTest {
protected:
    void SetUp() override { w.mnuEngBinary_Click(); }
    // Index StackDepth - 1 - below counts down from the stack's last entry, so top() is x and
    // top(1) is y.
    QString top(int below = 0) const { return v.Stack[size_t(v.StackDepth - 1 - below)].toString(); }
};

// The keyboard presses the Binary keypad's keys too.
TEST_F(BaseMathKeyboard, KeyboardShortcutsPressTheKeys)
{
    struct Case {
        const char *x, *keys, *result;
    } cases[] = {
        {"#101b", "<", "#1010b"}, {"#101b", ">", "#10b"}, {"255", "H", "#FFh"}, {"#FFh", "H", "255"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.x) + c.keys);
        // The word size and keypad are set after the reset, so each case starts from the same
        // state whatever the one before left.
        w.cmdReset_Click();
        v.WordSize = 64;
        w.mnuEngBinary_Click();
        enter(QString::fromLatin1(c.x));
        type(QString::fromLatin1(c.keys));
        EXPECT_EQ(entries(), 1);
        // For example, "<" shifts #101b (5) left to #1010b (10), replacing x.
        EXPECT_EQ(top(), QString::fromLatin1(c.result));
    }
}

} // namespace
