#include "targets.h"

#include "sharedwindow.h"
#include "core/settingsfile.h"

namespace vel::fuzz {

void settingsReader(const uint8_t *data, size_t size)
{
    frm_Ostrel &w = SharedWindow::fresh();
    SharedWindow::writeDataFile(QString::fromLatin1(kSettingsFileName),
                                QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Start-up's reading of the settings, on the window already built; a file
    // that ends the program leaves a calculator that must still be sane.
    w.vp().tape.clear();
    w.Form_Load();
    checkInvariants(w.calc());
    // The calculator the file started works.
    w.calc().typeDigit(7);
    w.calc().enter();
    w.calc().typeDigit(2);
    w.calc().arithmetic(3);
    checkInvariants(w.calc());
}

} // namespace vel::fuzz
