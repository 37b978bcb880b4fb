#pragma once
// The calculator's engine on a bare state, driven through its verbs the way
// the keys and the entry box drive it, with the stack and the tape read back.
#include "core/varpub.h"
#include "support/comma_locale.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>
#include <vector>

namespace vel::test {

class EngineTest : public ::testing::Test {
protected:
    FakeHost h;
    VarPub &v = h.state;
    Calculator &calc = h.engine;

    // Characters typed into the entry box, through the keyboard's rules.
    void type(const QString &text) { h.typeKeys(text); }
    void enter(const QString &number)
    {
        type(number);
        calc.enter();
    }
    const QString &entry() const { return calc.entry(); }
    // The newest tape line, and the ones above it.
    QString lastLine(int back = 0) const { return v.tape.line(v.tape.count() - 1 - back); }
    double x() const { return v.Stack[size_t(v.StackDepth - 1)].toDouble(); }
    double y() const { return v.Stack[size_t(v.StackDepth - 2)].toDouble(); }
    int entries() const { return v.StackDepth - 1; }
    std::vector<double> stack() const
    {
        std::vector<double> out;
        for (int i = 1; i < v.StackDepth; ++i)
            out.push_back(v.Stack[size_t(i)].toDouble());
        return out;
    }
};

} // namespace vel::test
