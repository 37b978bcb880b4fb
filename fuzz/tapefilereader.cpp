#include "targets.h"

#include "sharedwindow.h"

namespace vel::fuzz {

void tapeFileReader(const uint8_t *data, size_t size)
{
    if (size == 0)
        return;
    frm_Ostrel &w = SharedWindow::fresh();
    // Something on the stack and in the registers to lose.
    w.calc().typeDigit(4);
    w.calc().enter();
    w.vp().MemReg[3] = Value(3.0);

    SharedWindow::writeDataFile(QStringLiteral("fz"), QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    SharedWindow::platform().permissive_.inputs = {QStringLiteral("fz")};
    // The first byte picks the reader: the running tape or the registers.
    if (data[0] & 1)
        w.mnuRetMem_Click();
    else
        w.mnuTape_Click();
    checkInvariants(w.calc());
    // Every line of a retrieved tape recalls without failing.
    const int lines = std::min(w.vp().tape.count(), 64);
    for (int i = 0; i < lines; ++i) {
        w.vp().tape.select(i);
        w.calc().recallTapeLine();
    }
    w.calc().typeDigit(2);
    w.calc().arithmetic(1);
    checkInvariants(w.calc());
}

} // namespace vel::fuzz
