// Printing the tape, registers and stack on the engine: the page goes
// through the real page layout into a PDF file, whose text is read back with
// pdftotext.
#include "calc/printout.h"
#include "data_fixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace vel::test {
namespace {

// Fixture over DataTest: print() runs printRunningTape on the fixture's h and platform, and the
// two helpers read back the PDF that the test printer writes, through the external programs
// pdftotext and pdfinfo, so these tests need both on the path.
class PrintTest : public DataTest {
protected:
    void print() { printRunningTape(h, platform); }
    // The printed lines, blanks between words collapsed to one.
    QStringList printedLines()
    {
        QProcess p;
        // -layout keeps each printed row on one text line, with its columns as runs of blanks, and
        // the trailing "-" sends the text to standard output; simplified() then collapses those
        // runs, so a row reads "6 12.50".
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), platform.printer_.pdfPath, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(20000));
        QStringList lines;
        for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
            lines << l.simplified();
        return lines;
    }
    int pages()
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {platform.printer_.pdfPath});
        EXPECT_TRUE(p.waitForFinished(20000));
        // pdfinfo reports a "Pages:" line with the count after blanks; with no match, for instance
        // when pdfinfo cannot run, 0 is answered and the multi-page check fails.
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
};

TEST_F(PrintTest, PageListsTapeRegistersAndStack)
{
    enter(QStringLiteral("12.5"));
    enter(QStringLiteral("3"));
    // Register 8 shows the three-digit exponent form, and register 24 holds text that is printed
    // just as it stands.
    v.MemReg[1] = Value(2.5);
    v.MemReg[8] = Value(-1e300);
    v.MemReg[24] = Value(QStringLiteral("#FFh"));
    // Copies taken before printing, compared at the end to show that printing leaves the stack, X
    // and LastX alone.
    const VarPub before = v;
    const StackState stackBefore = calc.stack();
    print();
    ASSERT_EQ(platform.printer_.jobs, 1);
    const QStringList lines = printedLines();
    const QString all = lines.join(QLatin1Char('\n'));

    EXPECT_TRUE(lines.contains(QStringLiteral("Veltrane\u2122 Running Tape Display -- 12/14/26"))) << all.toStdString();
    // Seven list lines: five padding lines with their number only, then the values.
    for (const char *l : {"1", "2", "5", "6 12.50", "7 3.00"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(l))) << l << "\n" << all.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Registers")));
    // Values print as d.ddde+XX, so 3 becomes 3.000e+00; Bank is 2 here after two entries, and 0
    // on the empty stack below.
    EXPECT_TRUE(lines.contains(QStringLiteral("x-reg: 3.000e+00 | y-reg: 1.250e+01 | Lastx: 1.250e+01 | Bank: 2")))
        << all.toStdString();
    // Registers print four to a line, and an empty one shows its label with nothing after the
    // colon.
    EXPECT_TRUE(lines.contains(QStringLiteral("reg 1 : 2.500e+00 | reg 2 : | reg 3 : | reg 4 :"))) << all.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("reg 5 : | reg 6 : | reg 7 : | reg 8 : -1.000e+300")))
        << all.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("reg 21 : | reg 22 : | reg 23 : | reg 24 : #FFh"))) << all.toStdString();
    // The stack table follows its header line, bank 1 holding the first number entered (12.5) and
    // bank 2 the second (3).
    const qsizetype head = lines.indexOf(QStringLiteral("Bank Stack Value"));
    ASSERT_GE(head, 0) << all.toStdString();
    EXPECT_EQ(lines[head + 1], QStringLiteral("1 1.250e+01"));
    EXPECT_EQ(lines[head + 2], QStringLiteral("2 3.000e+00"));
    // Printing changes nothing.
    EXPECT_EQ(calc.depth(), stackBefore.depth);
    EXPECT_EQ(v.XReg, before.XReg);
    EXPECT_EQ(calc.stack().lastX, stackBefore.lastX);
}

TEST_F(PrintTest, EmptyStackPrintsTheHeadingAlone)
{
    print();
    const QStringList lines = printedLines();
    // With nothing entered, x and Lastx print blank while y prints 0.000e+00, and every line after
    // the stack header is empty.
    EXPECT_TRUE(lines.contains(QStringLiteral("x-reg: | y-reg: 0.000e+00 | Lastx: | Bank: 0")))
        << lines.join(QLatin1Char('\n')).toStdString();
    const qsizetype head = lines.indexOf(QStringLiteral("Bank Stack Value"));
    ASSERT_GE(head, 0);
    for (qsizetype i = head + 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].isEmpty()) << lines[i].toStdString();
}

TEST_F(PrintTest, TapeLinesSplitAtTheirLastBlank)
{
    enter(QStringLiteral("3.14"));
    // X is set directly with the label "Paste" and then pushed through resultAbove and enter, so
    // the seventh tape line carries the label before the value.
    v.XReg = Value(2.0);
    v.XLabel = QStringLiteral("Paste");
    calc.resultAbove();
    calc.enter();
    print();
    const QStringList lines = printedLines();
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("6 3.14"))) << all.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("7 Paste 2.00"))) << all.toStdString();
}

TEST_F(PrintTest, LongTapeGoesOnOverSeveralPages)
{
    // 120 entries make a tape longer than one page; the last entry must appear both as tape line
    // "120 120.00" and in the stack table in scientific form.
    for (int i = 1; i <= 120; ++i)
        enter(QString::number(i));
    print();
    EXPECT_GE(pages(), 2);
    const QStringList lines = printedLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("120 120.00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("120 1.200e+02")));
}

TEST_F(PrintTest, NoPrinterIsToldPlainlyAndChangesNothing)
{
    platform.printer_.noPrinter = true;
    enter(QStringLiteral("5"));
    expectMessage();
    print();
    const Message m = takeMessage();
    // The message must be the plain no-printer text with the exclamation icon, while the one entry
    // stays and no job reaches the printer.
    EXPECT_TRUE(m.text.contains(QStringLiteral("There is no printer installed on this computer."))) << m.text.toStdString();
    EXPECT_EQ(m.icon(), Mb::Exclamation);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(platform.printer_.jobs, 0);
}

} // namespace
} // namespace vel::test
