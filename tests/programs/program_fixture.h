#pragma once
// A started calculator with a keystroke program written to its programs
// folder and loaded; buttons are pressed by the caption they show.
#include "core/fixture.h"
#include "programs/program_driver.h"

namespace vel::test {

class ProgramTest : public CalcTest, public ProgramDriver {
protected:
    void SetUp() override { platform.ui_.allowUnexpected = true; }

    void retrieve() override { w.mnuProgram_Click(); }
    void pressButton(int index) override { w.cmdFunctions_Click(index); }
    VarPub &state() override { return v; }
    TestUi &ui() override { return platform.ui_; }
    QString captionOf(int button) override { return storedCaption(w.cmdFunctions[size_t(button)]); }
};

} // namespace vel::test
