// The running tape's model without a window: lines with their values, the
// front trimmed, the selection, the recall rule, and what a line costs.
#include "core/tapemodel.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vel::test {
namespace {

struct LineCase {
    const char *name;
    QString text;
    std::optional<Value> value; // none: a padding line
};

TEST(TapeModel, EveryLineKeepsItsTextAndValue)
{
    const QString wide = QStringLiteral("Lastx ") + QChar(0x03A9) + QStringLiteral("  12");
    const LineCase cases[] = {
        {"padding", QString(), std::nullopt},
        {"typed number", QStringLiteral("12,345.00"), Value(QStringLiteral("12345"))},
        {"labelled result", QStringLiteral("Lastx            12.345"), Value(12.345)},
        {"code page 437 bytes", QString::fromLatin1("\xE6" "F  \xC4\xC4 1.00\xFF"), Value(-0.0)},
        {"empty value", QStringLiteral("0.00"), Value()},
        {"text beyond Latin-1", wide, Value(wide)},
        {"line longer than a block", QString(70000, QLatin1Char('7')), Value(QString(70000, QLatin1Char('8')))},
        {"base number", QStringLiteral("#1 A2B3h"), Value(QStringLiteral("#1A2B3h"))},
        {"infinity", QStringLiteral("1e999"), Value(INFINITY)},
    };
    TapeModel tape;
    for (const LineCase &c : cases)
        c.value ? tape.append(c.text, *c.value) : tape.append(c.text);
    ASSERT_EQ(tape.count(), int(std::size(cases)));
    EXPECT_EQ(tape.valued(), int(std::size(cases)) - 1);
    for (int i = 0; i < tape.count(); ++i) {
        const LineCase &c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tape.line(i), c.text);
        EXPECT_EQ(tape.hasValue(i), c.value.has_value());
        EXPECT_EQ(tape.value(i), c.value.value_or(Value()));
        if (c.value && c.value->isNumber()) {
            EXPECT_EQ(std::signbit(tape.value(i).number()), std::signbit(c.value->number()));
        }
    }
    for (int outside : {-1, tape.count()}) {
        EXPECT_TRUE(tape.line(outside).isEmpty());
        EXPECT_FALSE(tape.hasValue(outside));
        EXPECT_TRUE(tape.value(outside).isEmpty());
    }
}

// Each step and the tape after it: lines (text "a", "b", ...), selection.
TEST(TapeModel, TrimmingAndSelectionFollowTheLines)
{
    enum Op { Append, RemoveFirst, Select, Clear };
    struct Step {
        Op op;
        int row; // Select's row
        int count;
        int current;
        const char *first; // the first line's text
    };
    const Step steps[] = {
        {Append, 0, 1, -1, "a"},
        {Append, 0, 2, -1, "a"},
        {Append, 0, 3, -1, "a"},
        {Select, 2, 3, 2, "a"},
        {RemoveFirst, 0, 2, 1, "b"},   // the selected line stays selected
        {Select, 5, 2, -1, "b"},       // a row outside the tape selects none
        {Select, 0, 2, 0, "b"},
        {RemoveFirst, 0, 1, -1, "c"},  // the selected line itself goes
        {Append, 0, 2, -1, "c"},
        {RemoveFirst, 0, 1, -1, "d"},
        {RemoveFirst, 0, 0, -1, ""},
        {RemoveFirst, 0, 0, -1, ""},   // nothing left to remove
        {Append, 0, 1, -1, "e"},
        {Select, 0, 1, 0, "e"},
        {Clear, 0, 0, -1, ""},
        {Append, 0, 1, -1, "f"},
    };
    TapeModel tape;
    char next = 'a';
    int step = 0;
    for (const Step &s : steps) {
        SCOPED_TRACE(step++);
        switch (s.op) {
        case Append: {
            const char c = next++;
            tape.append(QString(QLatin1Char(c)), Value(double(c + 1)));
            break;
        }
        case RemoveFirst: tape.removeFirst(); break;
        case Select: tape.select(s.row); break;
        case Clear: tape.clear(); break;
        }
        EXPECT_EQ(tape.count(), s.count);
        EXPECT_EQ(tape.current(), s.current);
        EXPECT_EQ(tape.line(0), QLatin1String(s.first));
        EXPECT_EQ(tape.valued(), s.count);
        for (int i = 0; i < tape.count(); ++i)
            EXPECT_EQ(tape.value(i), Value(double(tape.line(i)[0].unicode() + 1)));
    }
}

TEST(TapeModel, AValueSetLaterChangesOnlyItsLine)
{
    TapeModel tape;
    tape.append(QString());
    for (int i = 1; i <= 3; ++i)
        tape.append(QString::number(i), Value(double(i)));
    tape.setValue(0, Value());                                  // a padding line gains an empty value
    tape.setValue(2, Value(QStringLiteral("a longer text value"))); // it no longer fits in place
    tape.setValue(9, Value(1.0));                               // outside: nothing
    EXPECT_EQ(tape.valued(), 4);
    const Value expected[] = {Value(), Value(1.0), Value(QStringLiteral("a longer text value")), Value(3.0)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(tape.hasValue(i));
        EXPECT_EQ(tape.value(i), expected[i]) << i;
        EXPECT_EQ(tape.line(i), i == 0 ? QString() : QString::number(i));
    }
    // The moved line's old place is freed with its block as the front goes.
    for (int i = 0; i < 3; ++i)
        tape.removeFirst();
    EXPECT_EQ(tape.value(0), Value(3.0));
}

// Line i recalls entry i + 1 - padding; the padding (also its last line,
// which holds entry 0 for the files) and lines that never held a value
// recall nothing (error 9).
TEST(TapeModel, RecallKeepsToTheLinesThatHoldAnEntry)
{
    TapeModel tape;
    for (int i = 0; i < 3; ++i)
        tape.append(QString());
    tape.append(QStringLiteral("5.00"), Value(5.0));
    tape.setValue(2, Value());
    struct Case {
        int row, padding;
        std::optional<Value> recalled;
    };
    const Case cases[] = {
        {3, 3, Value(5.0)}, {2, 3, std::nullopt}, {1, 3, std::nullopt}, {0, 1, std::nullopt},
        {3, 0, Value(5.0)}, {-1, 0, std::nullopt}, {4, 0, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        try {
            const Value v = tape.recall(c.row, c.padding);
            ASSERT_TRUE(c.recalled);
            EXPECT_EQ(v, *c.recalled);
        } catch (const VbError &e) {
            EXPECT_FALSE(c.recalled);
            EXPECT_EQ(e.number(), ErrSubscript);
        }
    }
}

struct Recorder : TapeModel::Observer {
    std::vector<std::pair<TapeModel::Change, int>> changes;
    bool gone = false;
    void tapeChanged(TapeModel::Change change, int row) override { changes.emplace_back(change, row); }
    void tapeGone() override { gone = true; }
};

TEST(TapeModel, TheViewHearsOfEveryChangeAndACopyLeavesItWithItsModel)
{
    using C = TapeModel::Change;
    Recorder view;
    auto tape = std::make_unique<TapeModel>();
    tape->setObserver(&view);
    tape->append(QStringLiteral("1"), Value(1.0));
    tape->append(QStringLiteral("2"));
    tape->select(1);
    tape->removeFirst();
    TapeModel other;
    other.append(QStringLiteral("x"), Value(QStringLiteral("y")));
    other.select(0);
    *tape = other;
    const std::vector<std::pair<C, int>> expected = {
        {C::Appended, 0}, {C::Appended, 1}, {C::Selected, 1}, {C::RemovedFirst, -1}, {C::Cleared, -1}};
    EXPECT_EQ(view.changes, expected);
    EXPECT_EQ(tape->line(0), QStringLiteral("x"));
    EXPECT_EQ(tape->value(0), Value(QStringLiteral("y")));
    EXPECT_EQ(tape->current(), 0);
    other.append(QStringLiteral("z")); // the copy's source tells no one
    EXPECT_EQ(view.changes.size(), expected.size());
    tape.reset();
    EXPECT_TRUE(view.gone);
}

// A batch ends once, after its changes, at the end of the outermost; a batch
// that changed nothing tells nothing.
TEST(TapeModel, TheViewHearsOfTheEndOfTheOutermostBatchThatChangedIt)
{
    using C = TapeModel::Change;
    Recorder view;
    TapeModel tape;
    tape.setObserver(&view);
    {
        const TapeModel::Batch outer(tape);
        tape.append(QStringLiteral("1"));
        {
            const TapeModel::Batch inner(tape);
            tape.append(QStringLiteral("2"));
            tape.select(1);
        }
        EXPECT_TRUE(tape.inBatch());
        tape.removeFirst();
    }
    EXPECT_FALSE(tape.inBatch());
    const std::vector<std::pair<C, int>> expected = {
        {C::Appended, 0}, {C::Appended, 1}, {C::Selected, 1}, {C::RemovedFirst, -1}, {C::BatchEnded, 0}};
    EXPECT_EQ(view.changes, expected);
    { const TapeModel::Batch idle(tape); }
    EXPECT_EQ(view.changes.size(), expected.size());
}

// A tape line costs about its text: the lines' blocks and index, not a
// string object (or two) per line.
TEST(TapeModel, ALineCostsLittleMoreThanItsTextAndTrimmedBlocksAreFreed)
{
    TapeModel tape;
    const QString line = QStringLiteral("Lastx            12.345"); // 23 characters
    constexpr int kLines = 100000;
    for (int i = 0; i < kLines; ++i)
        tape.append(line, i % 2 ? Value(12.345) : Value(QStringLiteral("12.345")));
    EXPECT_LE(tape.bytesHeld() / kLines, 50u);
    for (int i = 0; i < kLines - 10; ++i)
        tape.removeFirst();
    EXPECT_LE(tape.bytesHeld(), 3 * 64 * 1024u);
    EXPECT_EQ(tape.line(9), line);
}

} // namespace
} // namespace vel::test
