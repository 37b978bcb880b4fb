#pragma once
// Presses of one key as the dispatcher makes them: x is committed as the top
// entry, the key runs, and its outcome is entered or pushed.
#include "support/fake_host.h"

#include <functional>

namespace vel::test {

struct Presses : FakeHost {
    DisplayHint hint = DisplayHint::None; // the display hint a key returned
    void press(const std::function<void(Host &)> &key, const Value &x, int shift = 0)
    {
        VarPub &v = state;
        editStack([&](StackState &s) {
            ++s.depth;
            s.values.resize(size_t(s.depth) + 1);
            s.values[size_t(s.depth - 1)] = x;
        });
        v.AuxDouble = x.toDouble();
        v.ShiftState = uint8_t(shift);
        v.XLabel.clear();
        engine.escape();
        engine.loadX();
        key(*this);
        if (v.XReg.isResultMarker())
            return;
        // A result pushed above x is counted here instead of entered.
        if (engine.entering())
            editStack([](StackState &s) { ++s.depth; });
        engine.escape();
    }
};

} // namespace vel::test
