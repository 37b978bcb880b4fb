#include "targets.h"

#include "core/frm_ostrel.h"
#include "fuzz_platform.h"

#include <QFile>

namespace vel::fuzz {

void tapeFileReader(const uint8_t *data, size_t size)
{
    if (size == 0)
        return;
    ensureApplication();
    FuzzPlatform platform;
    frm_Ostrel w(platform);
    if (w.programEnded())
        return;
    // Something on the stack and in the registers to lose.
    w.cmdNumPad_Click(4);
    w.cmdEnter_Click();
    w.vp().MemReg[3] = Value(3.0);

    QFile f(w.vp().DataFolder + QStringLiteral("fz"));
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    f.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    f.close();
    platform.permissive_.inputs = {QStringLiteral("fz")};
    // The first byte picks the reader: the running tape or the registers.
    if (data[0] & 1)
        w.mnuRetMem_Click();
    else
        w.mnuTape_Click();
    checkInvariants(w.vp());
    // Every line of a retrieved tape recalls without failing.
    const int lines = std::min(w.tapeLineCount(), 64);
    for (int i = 0; i < lines; ++i) {
        w.lstDisplayReg->setCurrentRow(i);
        w.lstDisplayReg_DblClick();
    }
    w.cmdNumPad_Click(2);
    w.cmdMath_Click(1);
    checkInvariants(w.vp());
}

} // namespace vel::fuzz
