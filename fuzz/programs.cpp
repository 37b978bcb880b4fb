#include "targets.h"

#include "window/frm_ostrel.h"
#include "fuzz_platform.h"
#include "programs/interpreter.h"

#include <QDir>
#include <QFile>

namespace vel::fuzz {

void programRunner(const uint8_t *data, size_t size)
{
    ensureApplication();
    FuzzPlatform platform;
    frm_Ostrel w(platform);
    if (w.programEnded())
        return;
    VarPub &v = w.vp();
    QDir().mkpath(v.DataFolder + QStringLiteral("programs"));
    QFile f(v.DataFolder + QStringLiteral("programs/fz.rec"));
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    f.close();
    // Every run is bounded: loops end, pauses do not wait.
    setProgramStepLimit(2000);
    v.settings.ProgramFile = QStringLiteral("fz.rec");
    v.settings.AutoLoadProgram = true;
    w.mnuProgram_Click();
    checkInvariants(w.calc());
    // Each program button once, whatever it is named.
    for (int i : {3, 4, 5, 15, 14, 13, 12, 19, 0})
        w.cmdFunctions_Click(i);
    checkInvariants(w.calc());
    setProgramStepLimit(0);
}

} // namespace vel::fuzz
