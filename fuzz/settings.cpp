/*
 * Feeds the fuzzer's bytes to start-up as the settings file. The bytes are written under a fresh
 * temporary root, and a window is started on a platform rooted there. A calculator that starts
 * must then take a short key sequence and stay sane.
 */
#include "targets.h"

#include "core/frm_ostrel.h"
#include "core/settingsfile.h"
#include "fuzz_platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vel::fuzz {

void settingsReader(const uint8_t *data, size_t size)
{
    ensureApplication();
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    const QString folder = root + QStringLiteral("Draxholm/Veltrane/");
    QDir().mkpath(folder);
    QFile f(folder + QString::fromLatin1(kSettingsFileName));
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    f.close();

    FuzzPlatform platform(root);
    frm_Ostrel w(platform);
    // A file that ends the program leaves nothing to press, so the input ends there.
    if (w.programEnded())
        return;
    checkInvariants(w.vp());
    // The calculator the file started works.
    w.cmdNumPad_Click(7);
    w.cmdEnter_Click();
    w.cmdNumPad_Click(2);
    w.cmdMath_Click(3);
    checkInvariants(w.vp());
}

} // namespace vel::fuzz
