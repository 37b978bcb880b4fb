// A calculator ended without its window being closed, as a logout ends it:
// by SIGTERM or SIGHUP, or by the display going away under it. It ends as a
// close does, so that the calculator started next undoes its last Reset. The
// calculator ended is this test program, started again.
#include "fixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <csignal>

namespace vel::test {
namespace {

const char *const kRootVariable = "VEL_ENDED_CALCULATOR_ROOT";

// The calculator the test below ends: 111 Enter typed three times, Reset
// clicked, then waiting on the event loop.
TEST(EndedCalculator, RunsUntilEnded)
{
    const QString root = qEnvironmentVariable(kRootVariable);
    if (root.isEmpty())
        GTEST_SKIP() << "started by EndedCalculator.EndsAsACloseDoes";
    TestPlatform platform(root);
    frm_Ostrel w(platform);
    w.endAsAClose();
    w.show();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClicks(w.txtXreg, QStringLiteral("111"));
        QTest::keyClick(w.txtXreg, Qt::Key_Return);
    }
    QTest::mouseClick(w.cmdReset, Qt::LeftButton);
    ASSERT_EQ(w.calc().depth(), 1);
    std::fputs("\nready\n", stdout);
    std::fflush(stdout);
    QApplication::exec();
}

TEST(EndedCalculator, EndsAsACloseDoes)
{
    const struct {
        const char *how;
        int signal; // 0: the display goes away
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"the display gone", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        TestPlatform folder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kRootVariable), folder.dataRoot());
        env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        QProcess display;
        if (!c.signal) {
            const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
            if (xvfb.isEmpty())
                GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
            // Xvfb takes a free display and writes its number.
            display.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp")});
            ASSERT_TRUE(display.waitForReadyRead(10000));
            env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.readLine().trimmed()));
            env.insert(QStringLiteral("VEL_TEST_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        }
        QProcess calculator;
        calculator.setProcessEnvironment(env);
        calculator.start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_filter=EndedCalculator.RunsUntilEnded")});
        QByteArray said;
        while (!said.contains("\nready\n") && calculator.waitForReadyRead(20000))
            said += calculator.readAllStandardOutput();
        ASSERT_TRUE(said.contains("\nready\n")) << said.toStdString() << calculator.readAllStandardError().toStdString();
        ASSERT_GT(calculator.processId(), 0);
        if (c.signal)
            ::kill(pid_t(calculator.processId()), c.signal);
        else
            display.terminate();
        ASSERT_TRUE(calculator.waitForFinished(20000));
        display.waitForFinished();

        TestPlatform next(folder.dataRoot());
        frm_Ostrel w(next);
        next.ui_.answers = {Mb::OK};
        w.vp().ShiftState = Mod::ShiftCtrlAlt;
        w.cmdReset_Click();
        EXPECT_TRUE(next.ui_.messages.empty()) << next.ui_.takeMessage().text.toStdString();
        std::vector<double> stack;
        for (int place = 1; place < w.calc().depth(); ++place)
            stack.push_back(w.calc().peek(place)->toDouble());
        EXPECT_EQ(stack, std::vector<double>(3, 111.0));
    }
}

} // namespace
} // namespace vel::test
