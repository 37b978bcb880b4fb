// Shared test main: headless Qt (or the platform VEL_TEST_PLATFORM names,
// for the tests that need a real one), a fixed locale, the font
// substitutions and the application style.
#include "platform/appstyle.h"
#include "platform/eventguard.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A test whose calculator ended the program leaves the application quitting:
// every modal window or event loop after it in the process would return at
// once. The next test starts with an application that runs again.
class RunAgain : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        bool runs = false;
        {
            QEventLoop probe;
            QTimer::singleShot(0, &probe, [&] {
                runs = true;
                probe.quit();
            });
            probe.exec();
        }
        if (runs)
            return;
        // The application's own loop clears the quitting as it returns.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("VEL_TEST_PLATFORM").isEmpty() ? "offscreen" : qgetenv("VEL_TEST_PLATFORM"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    vel::GuardedApplication app(argc, argv);
    vel::installFontSubstitutions();
    vel::installApplicationStyle();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunAgain);
    return RUN_ALL_TESTS();
}
