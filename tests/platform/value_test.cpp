/*
 * Tests the runtime error type and the Value conversions. raise throws a VbError whose number,
 * description and what() agree with errorDescription, and a number without its own text gets a
 * generic description. Value's text-to-number conversion goes through the process-wide number
 * locale, so each Value test sets the default locale before reading text.
 */
#include "platform/numtext.h"
#include "platform/value.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>

using namespace vel;

namespace {

// 1234 has no text of its own and gets the generic application-defined description.
TEST(VbErrorTest, RaiseCarriesNumberAndDescription)
{
    const struct {
        int number;
        const char *text;
    } cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {53, "File not found"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {76, "Path not found"},
        {85, "That Extended key (or keys) not valid for that function"},
        {93, "Invalid pattern string"},
        {1234, "Application-defined or object-defined error"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(errorDescription(c.number), QLatin1String(c.text));
        try {
            vel::raise(c.number); // qualified: <csignal> has a raise too
            // Reached only if raise returns instead of throwing.
            ADD_FAILURE() << "no exception for " << c.number;
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), QLatin1String(c.text));
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

TEST(VbErrorTest, WithoutDescriptionWhatNamesTheNumber)
{
    // A VbError built from a number alone has no description, so what() falls back to naming the
    // number.
    const VbError e(42);
    EXPECT_EQ(e.number(), 42);
    EXPECT_STREQ(e.what(), "Error number 42");
}

TEST(ValueTest, ToDoubleReadsTextByTheLocale)
{
    setNumLocale(NumLocale{});
    EXPECT_EQ(Value().toDouble(), 0);
    EXPECT_EQ(Value(2.5).toDouble(), 2.5);
    // The text is trimmed and its grouping comma accepted.
    EXPECT_EQ(Value(" 1,000.5 ").toDouble(), 1000.5);

    const struct {
        const char *text;
        int err;
    } bad[] = {{"", ErrTypeMismatch}, {"#FF", ErrTypeMismatch}, {"1e400", ErrOverflow}};
    for (const auto &c : bad) {
        try {
            Value(c.text).toDouble();
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), c.err) << c.text;
        }
    }
}

TEST(ValueTest, ToStringKeepsTextAndFormatsNumbers)
{
    setNumLocale(NumLocale{});
    // An empty Value gives an empty string.
    EXPECT_EQ(Value().toString(), QString());
    EXPECT_EQ(Value(1e15).toString(), QStringLiteral("1E+15"));
    EXPECT_EQ(Value(-3).toString(), QStringLiteral("-3"));
    // Typed text is not normalised.
    EXPECT_EQ(Value("1.50").toString(), QStringLiteral("1.50"));
}

} // namespace
