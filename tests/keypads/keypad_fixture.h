#pragma once
// A main window on the test platform, with a record of the operations of
// other features that its function keys reach.
#include "window/frm_ostrel.h"
#include "support/engine_keys.h"
#include "support/test_platform.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace vel::test {

struct KeypadFixture : KeyFixtureBase<KeypadFixture> {
    TestPlatform p;
    frm_Ostrel w{p};
    VarPub &v = w.vp();

    KeypadFixture()
    {
        infoBoxesSeen(v);
        w.keyOperationHook = [this](const QString &op, double arg) { return hook(op, arg); };
    }

    Calculator &calc() { return w.calc(); }
    void press(int keypad, int button, int shift = 0)
    {
        v.KeypadId = keypad;
        v.ShiftState = uint8_t(shift);
        w.cmdFunctions_Click(button);
    }
};

// The main window on the screen, every window its keys open really opening.
struct ShownKeypadFixture : KeypadFixture {
    ShownKeypadFixture()
    {
        w.keyOperationHook = nullptr;
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    // 7 entered, and last x a value of its own: 3, entered and dropped.
    void enterSevenWithLastXThree()
    {
        QTest::keyClick(w.txtXreg, Qt::Key_Escape);
        QTest::keyClicks(w.txtXreg, QStringLiteral("7"));
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        QTest::keyClicks(w.txtXreg, QStringLiteral("3"));
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
        QTest::keyClick(w.txtXreg, Qt::Key_Delete);
        EXPECT_EQ(calc().stack().lastX.toDouble(), 3.0);
    }
};

} // namespace vel::test
