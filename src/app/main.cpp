// The calculator program: the application object, the font substitutions for
// the faces the program names, its style, and the main window.
#include "window/frm_ostrel.h"
#include "platform/appstyle.h"
#include "platform/endsignals.h"
#include "platform/eventguard.h"
#include "platform/fonts.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QFont>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char *argv[])
{
    // The system's font configuration loads while the application connects
    // to the display; the window's first font would wait for it otherwise.
    std::thread fontConfig([] { FcInit(); });
    vel::GuardedApplication app(argc, argv);
    fontConfig.join();
    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    QApplication::setOrganizationName(QStringLiteral("Draxholm"));
    vel::installFontSubstitutions();
    vel::installApplicationStyle();

    // A request to end the program during start-up waits for the window.
    vel::catchEndSignals();
    vel::QtPlatform platform;
    vel::frm_Ostrel window(platform);
    if (window.programEnded())
        return 0;
    window.endAsAClose();
    window.show();
    return app.exec();
}
