// Traces: the file's heading once per load, one line per item in 14-column
// print zones, the button's colour and the variable listing.
#include "programs/engine_program_fixture.h"

#include <QDir>
#include <QLocale>

namespace vel::test {
namespace {

// Gives an empty array when the file cannot be opened, so a trace file that was never written
// compares equal to an empty expectation and does not stop the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TraceTest : public ProgramEngineTest {
protected:
    // DataFolder is joined without a separator, so it must already end with one for this path to
    // fall inside it.
    QString traceFile() const { return v.DataFolder + QStringLiteral("Traces/Traced.txt"); }
    // Builds the heading a load writes: a newline, the date and the time in the default locale's
    // short formats joined by a space, then a newline. It reads the platform's fixed clock, so the
    // expected text matches whatever instant the run stamps.
    QByteArray heading() const
    {
        const QDateTime now = platform.clock_.fixed;
        const QLocale l;
        return "\n" + (l.toString(now.date(), QLocale::ShortFormat) + ' ' + l.toString(now.time(), QLocale::ShortFormat)).toUtf8() +
               "\n";
    }
};

TEST_F(TraceTest, LinesInPrintZonesUnderOneHeadingPerLoad)
{
    load(kTraced);
    enter("7");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    const QByteArray lines = readAll(QStringLiteral(VEL_PROGRAM_FIXTURES "/trace.txt"));
    // The whole file is one heading followed by the fixture's lines, with nothing before the
    // heading.
    EXPECT_EQ(readAll(traceFile()), heading() + lines);
    // A second run continues the block; a new load starts another.
    press("go");
    EXPECT_EQ(readAll(traceFile()).count(heading()), 1);
    // Worked count: the heading adds two newlines, and each of the two runs adds five lines,
    // giving 2 + 2 * 5 = 12. The five only holds while the fixture's trace stays five lines long.
    EXPECT_EQ(readAll(traceFile()).count('\n'), 2 + 2 * 5);
    load(kTraced);
    press("go");
    EXPECT_EQ(readAll(traceFile()).count(heading()), 2);
}

TEST_F(TraceTest, ButtonTogglesTracingAndShiftListsTheVariables)
{
    load(kTraced);
    host.traceColours.clear();
    pressButton(0);
    EXPECT_TRUE(programs.TraceOn);
    pressButton(0);
    EXPECT_FALSE(programs.TraceOn);
    // Each press records one colour, first when tracing turns on and then 0 when it turns off.
    EXPECT_EQ(host.traceColours, (std::vector<uint32_t>{0xA7FFFF, 0}));

    const int before = entries();
    v.ShiftState = Mod::Shift;
    pressButton(0);
    // With every variable 0 the Shift listing pushes nothing.
    EXPECT_EQ(entries(), before); // every variable still 0
    // Only the nonzero values are pushed, in order, so 2 ends in y and 5 in x, which is two
    // entries more than before.
    programs.VarValues = {0, 2, 5};
    v.ShiftState = Mod::Shift;
    pressButton(0);
    EXPECT_EQ(entries(), before + 2);
    EXPECT_EQ(x(), 5.0);
    EXPECT_EQ(y(), 2.0);
}

TEST_F(TraceTest, RenamedTraceFileStaysInTheTracesFolder)
{
    load(kTraced);
    platform.ui_.answers = {Mb::Yes};
    // A Ctrl press with Yes asks for a new name. A name that climbs out with "../" is refused with
    // the "New Trace File" box and leaves the old name, while a plain name is taken.
    platform.ui_.inputs = {QStringLiteral("../escape.txt")};
    v.ShiftState = Mod::Ctrl;
    pressButton(0);
    EXPECT_EQ(programs.TraceFileName, QStringLiteral("Traced.txt"));
    EXPECT_EQ(platform.ui_.messages.back().title, QStringLiteral("New Trace File"));
    platform.ui_.answers = {Mb::Yes};
    platform.ui_.inputs = {QStringLiteral("run.txt")};
    v.ShiftState = Mod::Ctrl;
    pressButton(0);
    EXPECT_EQ(programs.TraceFileName, QStringLiteral("run.txt"));
}

// Each line is appended: what was in the file stays, and a file that is a
// link or on a full disk is not written, with a message that says why.
TEST_F(TraceTest, LinesAreAppendedNeverThroughALinkAndAFailedWriteSaysWhy)
{
    // The file is seeded before the load so the test can show that the heading and lines are
    // appended after "kept".
    QDir().mkpath(v.DataFolder + QStringLiteral("Traces"));
    {
        QFile f(traceFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept\n");
    }
    load(kTraced);
    enter("7");
    press("go");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(readAll(traceFile()), "kept\n" + heading() + readAll(QStringLiteral(VEL_PROGRAM_FIXTURES "/trace.txt")));

    const QString outside = v.DataFolder + QStringLiteral("outside.txt");
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine\n");
    }
    struct Case {
        bool link;
        const char *reason;
    };
    for (const Case &c : {Case{true, "symbolic link"}, Case{false, "could not be written: "}}) {
        QFile::remove(traceFile());
        if (c.link) {
            ASSERT_TRUE(QFile::link(outside, traceFile()));
        }
        // The full disk is set only for the case without a link, and it is cleared straight after
        // the run so the next load writes normally.
        platform.files_.diskFull = !c.link;
        load(kTraced);
        messageTexts();
        press("go");
        platform.files_.diskFull = false;
        const auto texts = messageTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("The trace file \"") + QDir::toNativeSeparators(traceFile()) +
                                        QStringLiteral("\" could not be written: ")))
            << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(QLatin1String(c.reason))) << texts[0].toStdString();
        EXPECT_FALSE(texts[0].contains(QStringLiteral("No program found")));
        // Neither a link nor a failed write may touch the file outside the Traces folder.
        EXPECT_EQ(readAll(outside), "mine\n");
        if (!c.link) {
            EXPECT_EQ(readAll(traceFile()), QByteArray());
        }
        // Tracing stays on; the run stopped at its first traced word.
        EXPECT_TRUE(programs.TraceOn);
        // Tracing was left on, so this press turns it off before the next case.
        pressButton(0);
    }
}

} // namespace
} // namespace vel::test
