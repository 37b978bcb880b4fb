#pragma once
// The Engineering keys on a real main window, for what only the window does
// around them (its Reset, the option dialogs its right-click opens).
#include "eng_fixture.h"
#include "keypads/keypad_fixture.h"

namespace vel::test {

struct EngWindowKeys : EngKeysOn<KeypadFixture> {
    EngWindowKeys()
    {
        w.keyOperationHook = nullptr;
        w.mnuEngNormal_Click();
    }
};

} // namespace vel::test
