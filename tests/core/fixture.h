#pragma once
// A started calculator on the scripted platform, with helpers to drive it as
// a user would and to read back the stack and the tape.
#include "window/frm_ostrel.h"
#include "platform/numtext.h"
#include "platform/vberror.h"
#include "support/comma_locale.h"
#include "support/test_platform.h"

#include <QLabel>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
    // The window shows what the calculator holds: the stack list's rows and
    // its X and Y markers, the y and last x read-outs, and, with nothing
    // typed, the x that Copy x-reg copies (and Enter would duplicate) is the
    // listed top entry, 0 on an empty stack.
    void expectShownAsHeld()
    {
        const auto near = [](double shown, double held) { return std::abs(shown - held) <= 0.01 * std::abs(held); };
        const StackState &s = w.calc().stack();
        const int first = w.calc().firstListedEntry();
        const int listed = std::max(0, int(s.depth) - first);
        ASSERT_EQ(w.lstStack->count(), listed);
        for (int r = 0; r < listed; ++r) {
            const QString row = w.lstStack->item(r)->data(Qt::UserRole).toString();
            const QStringList cells = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(cells.size(), 2) << row.toStdString();
            EXPECT_EQ(cells[0].toInt(), first + r);
            EXPECT_TRUE(near(cells[1].toDouble(), s.values[size_t(first + r)].toDouble())) << row.toStdString();
        }
        int markers = 0;
        for (QLabel *l : w.lblStkReg)
            markers += l->isVisibleTo(&w) ? 1 : 0;
        EXPECT_EQ(markers, std::min(listed, 2));
        EXPECT_TRUE(near(w.txty_Reg->text().toDouble(), s.y.toDouble())) << w.txty_Reg->text().toStdString();
        EXPECT_TRUE(near(w.txtLastx->text().toDouble(), s.lastX.toDouble())) << w.txtLastx->text().toStdString();
        if (!entry().isEmpty())
            return;
        const double top = listed > 0 ? s.values[size_t(s.depth - 1)].toDouble() : 0.0;
        EXPECT_EQ(v.XReg.toDouble(), top);
        w.mnuCopy->trigger();
        EXPECT_EQ(platform.clipboard_.content.toDouble(), top) << platform.clipboard_.content.toStdString();
    }
    // Expects exactly one message box since the last call; returns it.
    Message takeMessage() { return platform.ui_.takeMessage(); }
    void expectMessage() { platform.ui_.answers.push_back(Mb::OK); }
};

} // namespace vel::test
