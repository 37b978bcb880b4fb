#pragma once
// A started calculator on the scripted platform, with helpers to drive it as
// a user would and to read back the stack and the tape.
#include "window/frm_ostrel.h"
#include "platform/numtext.h"
#include "platform/vberror.h"
#include "support/comma_locale.h"
#include "support/test_platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vel::test {

class CalcTest : public ::testing::Test {
protected:
    TestPlatform platform;
    frm_Ostrel w{platform};
    VarPub &v = w.vp();

    // Types into the entry box through the keyboard path.
    void type(const QString &keys) { QTest::keyClicks(w.txtXreg, keys); }
    void enter(const QString &number)
    {
        type(number);
        w.calc().enter();
    }
    QString entry() const { return w.txtXreg->text(); }
    // The newest tape line, and the one above it.
    QString lastLine(int back = 0) const { return v.tape.line(v.tape.count() - 1 - back); }
    double x() { return w.calc().peek(1)->toDouble(); }
    double y() { return w.calc().peek(2)->toDouble(); }
    int entries() { return w.calc().depth() - 1; }
    // Expects exactly one message box since the last call; returns it.
    Message takeMessage() { return platform.ui_.takeMessage(); }
    void expectMessage() { platform.ui_.answers.push_back(Mb::OK); }
};

} // namespace vel::test
