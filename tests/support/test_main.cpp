// Shared test main: headless Qt (or the platform VEL_TEST_PLATFORM names,
// for the tests that need a real one), a fixed locale, the font
// substitutions and the application style.
#include "platform/appstyle.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("VEL_TEST_PLATFORM").isEmpty() ? "offscreen" : qgetenv("VEL_TEST_PLATFORM"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    vel::installFontSubstitutions();
    vel::installApplicationStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
