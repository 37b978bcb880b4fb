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
    double x() const { return calc.peek(1)->toDouble(); }
    double y() const { return calc.peek(2)->toDouble(); }
    int entries() const { return calc.depth() - 1; }
    std::vector<double> stack() const
    {
        std::vector<double> out;
        for (int i = 1; i < calc.depth(); ++i)
            out.push_back(calc.stack().values[size_t(i)].toDouble());
        return out;
    }
};

} // namespace vel::test
