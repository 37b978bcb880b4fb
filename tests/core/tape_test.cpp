// Tape lines, recall from the tape and the stack, values posted by windows.
#include "support/engine_fixture.h"

namespace vel::test {
namespace {

QString pad(int n)
{
    return QString(n, QLatin1Char(' '));
}

class Tape : public EngineTest {
protected:
    // Enters one value with a label and returns the lines it added.
    QStringList writeValue(const Value &value, const QString &label)
    {
        const int before = v.tape.count();
        v.XReg = value;
        v.XLabel = label;
        calc.resultAbove();
        calc.enter();
        QStringList lines;
        for (int i = before; i < v.tape.count(); ++i)
            lines << v.tape.line(i);
        return lines;
    }
};

struct LineCase {
    const char *label;
    const char *value;
    int digits;
    std::vector<const char *> lines;
};

class TapeLines : public Tape, public ::testing::WithParamInterface<LineCase> {};

TEST_P(TapeLines, LayOutLabelAndValue)
{
    const LineCase &c = GetParam();
    v.DisplayDigits = uint8_t(c.digits);
    const QStringList lines = writeValue(Value(QString::fromLatin1(c.value)), QString::fromLatin1(c.label));
    ASSERT_EQ(lines.size(), qsizetype(c.lines.size()));
    for (size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(lines[qsizetype(i)].toStdString(), c.lines[i]);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapeLines, ::testing::Values(
    LineCase{"Lastx", "12.345", 3, {"Lastx            12.345"}},
    LineCase{"", "12.345", 3, {"12.345"}},
    LineCase{"ab", "1234567.5", 12, {"1,234,567.500 000 000 000", "ab                     "}},
    LineCase{"a", "1234567.5", 9, {"a 1,234,567.500 000 000"}},
    LineCase{"", "#1A2B3h", 2, {"#1 A2B3h"}},
    LineCase{"", "#1234o", 2, {"#1234o"}},
    LineCase{"Paste", "#1010101010101010b", 2, {"#10101010 10101010b", "Paste                  "}},
    LineCase{"lbl", "#1111111111111111111111111111111111111111111111111111111111111111b", 2,
             {"#11111111 11111111 ", "11111111 11111111 ", "11111111 11111111 ", "lbl  11111111 11111111b"}}));

TEST_F(Tape, WordSizeCutsABaseNumber)
{
    v.WordSize = 8;
    writeValue(Value(QStringLiteral("#1FFh")), QString());
    EXPECT_EQ(lastLine(), QStringLiteral("#FFh"));
    EXPECT_EQ(v.XReg.toString(), QStringLiteral("#FFh"));
}

TEST_F(Tape, RecallingATapeLineKeepsItsLabel)
{
    v.DisplayDigits = 3;
    writeValue(Value(12.345), QStringLiteral("Lastx"));
    enter(QStringLiteral("7"));
    v.tape.select(v.tape.count() - 2);
    calc.recallTapeLine();
    EXPECT_EQ(x(), 12.345);
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(lastLine(), QStringLiteral("  12.345") + pad(9) + QStringLiteral("12.345"));

    v.tape.select(v.tape.count() - 2); // "7.000", no double blank
    calc.recallTapeLine();
    EXPECT_EQ(x(), 7);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Rtrv")));
}

TEST_F(Tape, WindowPostsValuesWithLabelsWhileOpen)
{
    enter(QStringLiteral("1"));
    for (int i = 0; i < 3; ++i)
        calc.push(Value(10.0 * (i + 1)), QStringLiteral("R%1").arg(i));
    EXPECT_EQ(stack(), (std::vector<double>{1, 10, 20, 30}));
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("R2")));
    EXPECT_EQ(lastLine().size(), 23);
}

// A number being typed is entered first; the value recalled is still the
// one chosen, not the row that Enter selects.
TEST_F(Tape, RecallWhileTypingRecallsTheChosenValue)
{
    for (const char *n : {"11", "22", "33"})
        enter(QLatin1String(n));
    type(QStringLiteral("5"));
    int row = -1;
    for (int i = 0; i < v.tape.count(); ++i)
        if (v.tape.line(i).trimmed() == QStringLiteral("22.00"))
            row = i;
    ASSERT_GE(row, 0);
    v.tape.select(row);
    calc.recallTapeLine();
    EXPECT_EQ(entries(), 5);
    EXPECT_EQ(x(), 22);
    EXPECT_EQ(y(), 5);

    type(QStringLiteral("6"));
    calc.recallStackEntry(1);
    EXPECT_EQ(entries(), 7);
    EXPECT_EQ(x(), 11);
    EXPECT_EQ(y(), 6);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Rtrv")));
}

// A window's value keeps its label even when a number was being typed.
TEST_F(Tape, WindowValueAfterATypedNumberKeepsItsLabel)
{
    type(QStringLiteral("4"));
    calc.push(Value(10.0), QStringLiteral("Rs"));
    EXPECT_EQ(stack(), (std::vector<double>{4, 10}));
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Rs")));
    EXPECT_EQ(lastLine(1).trimmed(), QStringLiteral("4.00"));
}

} // namespace
} // namespace vel::test
