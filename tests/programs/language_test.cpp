// The interpreter's pieces that need no window: words, operators, numbers,
// the if test and the keyword table.
#include "programs/interpreter.h"
#include "programs/keywords.h"
#include "core/varpub.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>
#include <cmath>

namespace vel {
namespace {

// Each of CR LF, lone LF and lone CR ends a line, and a final line end adds no empty line.
TEST(ProgramLanguage, LinesSplitAtEveryLineEndAndWordsAtRunsOfBlanks)
{
    EXPECT_EQ(programLines("a\r\nb\nc\rd\r\n"), (QStringList{"a", "b", "c", "d"}));
    // The bytes are read as UTF-8, so the two-byte pairs become single accented characters on one
    // line.
    EXPECT_EQ(programLines("\xc3\xa9t\xc3\xa9"), QStringList{QStringLiteral("\u00e9t\u00e9")});
    // Words are lower-cased, blanks at either end are dropped, and any run of spaces splits only
    // once, so "Area" and "R" come back as "area" and "r".
    EXPECT_EQ(programTokens("  Area =   R  r * "), (QStringList{"area", "=", "r", "r", "*"}));
    // A tab is no blank.
    EXPECT_EQ(programTokens("a\tb"), QStringList{"a\tb"});
}

TEST(ProgramLanguage, OperatorsAreClassedByTheirFirstCharacters)
{
    struct Case { const char *word, *cls, *text; };
    // Only the leading characters decide the class. "-5" is math with text "-", and "thenx" is
    // "then". "<=" and ">=" fall into the "<" class but keep only their first character, while
    // "<>" keeps both. Words that are no operator give an empty class and text.
    for (const Case &c : {Case{"*", "math", "*"}, {"-5", "math", "-"}, {"^", "math", "^"}, {"=", "=", "="},
                          {"<", "<", "<"}, {"<>", "<", "<>"}, {"<=", "<", "<"}, {">=", "<", ">"},
                          {"thenx", "then", "then"}, {"x", "", ""}, {"5", "", ""}}) {
        const ProgOperator op = parseProgOperator(QString::fromLatin1(c.word));
        EXPECT_EQ(op.cls, QString::fromLatin1(c.cls)) << c.word;
        EXPECT_EQ(op.text, QString::fromLatin1(c.text)) << c.word;
    }
}

TEST(ProgramLanguage, NumberWords)
{
    EXPECT_EQ(programNumber("0.5"), 0.5);
    EXPECT_EQ(programNumber(".5"), 0.5);
    EXPECT_EQ(programNumber("-5"), -5.0);
    EXPECT_EQ(programNumber("1e3"), 1000.0);
    EXPECT_EQ(programNumber("0"), 0.0);
    // The flag is set only for a word that begins as a number and then runs into letters, as
    // "12abc" does. "-" alone and "sin" are simply no number.
    bool mismatch = false;
    EXPECT_FALSE(programNumber("12abc", &mismatch));
    EXPECT_TRUE(mismatch);
    EXPECT_FALSE(programNumber("-", &mismatch));
    EXPECT_FALSE(mismatch);
    EXPECT_FALSE(programNumber("sin", &mismatch));
    EXPECT_FALSE(mismatch);
    // 1e999 is beyond the range of a double, so the word throws instead of giving infinity.
    EXPECT_THROW(programNumber("1e999"), VbError);
}

TEST(ProgramLanguage, IfTestWithItsTolerance)
{
    struct Case { double a, b; const char *op; bool result; };
    // k is 1 plus 1e-14, close enough for "=" to call it equal.
    const double k = 1.00000000000001;
    // Equal values pass ">" and "<" as well, so these tests hold on equality. "<>" still finds k
    // and 1 unequal, so it does not use the tolerance that "=" uses.
    for (const Case &c : {Case{0, 0, "=", true}, {0, 0, ">", true}, {0, 0, "<", true}, {0, 0, "<>", false},
                          {-2, -2, ">", true}, {k, 1, "=", true}, {k, 1, "<>", true}, {1, 2, "=", false},
                          {3, 2, ">", true}, {2, 3, ">", false}, {2, 3, "<", true}, {3, 2, "<", false},
                          {2, 2, "<>", false}}) {
        const auto r = programIfTest(c.a, c.b, QString::fromLatin1(c.op));
        ASSERT_TRUE(r.has_value()) << c.op;
        EXPECT_EQ(*r, c.result) << c.a << ' ' << c.op << ' ' << c.b;
    }
    // An operator the test does not know gives no result rather than false.
    EXPECT_FALSE(programIfTest(1, 1, "?").has_value());
}

TEST(ProgramKeywords, SeventyOneWordsInTableOrder)
{
    const char *order =
        "kill reset cset aset drop x~y chs sto rcl enter lstx deg rad grad fix sci eng / * - + pi 1/x sqr sqrt log "
        "alog ln aln ^ rnd int frc n! n.! gamma p>r r>p r>d r>g d>r d>g g>r g>d m>d d>m h+m sin asin cos acos tan "
        "atan sec asec csc acsc cot acot sinh asinh sech asech cosh acosh csch acsch tanh atanh coth acoth";
    QStringList words;
    for (const Keyword &k : programKeywords())
        words << QString::fromLatin1(k.word);
    // The table holds exactly these 71 words, in this order.
    EXPECT_EQ(words, QString::fromLatin1(order).split(' '));
    // A program variable name is no keyword and finds nothing.
    EXPECT_EQ(findKeyword("area"), nullptr);
}

TEST(ProgramKeywords, KeysAndModifiersOfTheFunctionButtons)
{
    struct Case { const char *word; int keypad, index, modifier; };
    const int T = Keypad::Trigonometry, S = Keypad::Standard;
    // Each case gives the keypad, the button index and the modifier the word presses. -1 and 0 are
    // kept apart here, as "pi" and "n!" show.
    for (const Case &c : {Case{"pi", S, 3, -1}, {"1/x", S, 0, -1}, {"^", S, 5, -1}, {"frc", S, 11, Mod::Ctrl},
                          {"n!", S, 23, 0}, {"gamma", S, 23, Mod::Ctrl}, {"r>p", S, 12, Mod::Shift},
                          {"alog", S, 15, Mod::Shift}, {"g>r", T, 16, Mod::ShiftAlt}, {"g>d", T, 16, Mod::ShiftCtrl},
                          {"r>g", T, 16, Mod::Alt}, {"h+m", T, 4, Mod::Ctrl}, {"asech", T, 6, Mod::ShiftCtrl},
                          {"acsch", T, 18, Mod::ShiftCtrl}, {"acoth", T, 17, Mod::ShiftCtrl},
                          {"sin", T, 22, -1}, {"atan", T, 20, Mod::Shift}, {"acsc", T, 10, Mod::Shift}}) {
        const Keyword *k = findKeyword(QString::fromLatin1(c.word));
        ASSERT_NE(k, nullptr) << c.word;
        EXPECT_EQ(k->step, KeyStep::Key) << c.word;
        EXPECT_EQ(k->keypad, c.keypad) << c.word;
        EXPECT_EQ(k->arg, c.index) << c.word;
        EXPECT_EQ(k->modifier, c.modifier) << c.word;
    }
    // "cset" and "aset" differ in modifier and in the reset flag.
    EXPECT_EQ(findKeyword("cset")->modifier, Mod::Ctrl);
    EXPECT_FALSE(findKeyword("cset")->resetFlag);
    EXPECT_TRUE(findKeyword("aset")->resetFlag);
    // "-" and "eng" both carry 2 as their argument.
    EXPECT_EQ(findKeyword("-")->arg, 2);
    EXPECT_EQ(findKeyword("eng")->arg, 2);
}

TEST(ProgramFileNames, TypedNamesStayInTheirFolder)
{
    // Refused names are a parent step, either slash, a drive colon, a wildcard and the empty name.
    for (const char *bad : {"../x.rec", "..", "a/b.rec", "a\\b.rec", "c:x.rec", "*.rec", "a?.rec", ""})
        EXPECT_FALSE(isPlainFileName(QString::fromLatin1(bad))) << bad;
    // Two dots inside a name are no parent step, and a space is allowed.
    for (const char *good : {"area.rec", "Board feet.rec", "a..b.rec"})
        EXPECT_TRUE(isPlainFileName(QString::fromLatin1(good))) << good;
}

} // namespace
} // namespace vel
