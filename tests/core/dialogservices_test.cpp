// The services the dialogs call: unit labels, the number-box key filter, the
// angle label, the dialog exchange and digits.
#include "core/dialogservices.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

using vel::VarPub;

TEST(DialogServicesTest, MapUnitSymbolTurnsLabelsBothWays)
{
    const struct {
        const char16_t *from;
        const char16_t *to;
    } cases[] = {
        {u"cm\u00B2", u"cm\u00FD"},
        {u"cm\u00FD", u"cm\u00B2"},
        {u"\u00B5F", u"\u00E6F"},
        {u"\u00E6F", u"\u00B5F"},
        {u"\u00B0C", u"\u00F8C"},
        {u"\u00F8F", u"\u00B0F"},
        {u"m\u00B3", u"m^3"},
        {u"m^3", u"m\u00B3"},
        {u"\u00B5m\u00B2", u"\u00E6m\u00B2"}, // only the first of two
        {u"\u00C5", u" \u008F\u00FD"},
        {u"Hz", u"Hz"},
    };
    // MapUnitSymbol rewrites the label in place. Each row gives one call's before and after, and
    // the paired rows show that the mapping runs both ways.
    for (const auto &c : cases) {
        QString label = QString::fromUtf16(c.from);
        vel::MapUnitSymbol(label);
        EXPECT_EQ(label, QString::fromUtf16(c.to)) << QString::fromUtf16(c.from).toStdString();
    }
}

TEST(DialogServicesTest, FilterDialogKeyFollowsTheTypedText)
{
    // Each step: key, text of the box before it, expected answer.
    struct Step {
        int key;
        const char *text;
        const char *answer;
    };
    // The text is the box's content before the key. A refused key answers "0", while an accepted
    // one answers its key code (45 for '-', 46 for '.') or a word such as chs or esc. An 'e' in an
    // empty box answers "1e", and a second 'e' is refused.
    const std::vector<std::vector<Step>> sequences = {
        {{'e', "", "1e"}, {'e', "1e", "0"}, {'-', "1e", "45"}, {'-', "1e-", "0"}, {'5', "1e-", "53"}},
        {{'\\', "", "chs"}, {'-', "", "0"}, {'E', "12", "101"}, {'\\', "12e", "45"}},
        {{'.', "1", "46"}, {'.', "1.5", "0"}, {'.', "1.5", "0"}, {',', "1", "0"}},
        {{'e', "3", "101"}, {8, "3e", "8"}, {'e', "3", "101"}, {27, "3e", "esc"}, {'-', "", "0"}, {'x', "", "0"}},
    };
    for (const auto &seq : sequences) {
        // Each sequence gets a fresh VarPub, so sequences cannot share any state held in it.
        VarPub v;
        for (const Step &s : seq)
            EXPECT_EQ(vel::FilterDialogKey(v, s.key, QString::fromLatin1(s.text)), QString::fromLatin1(s.answer))
                << char(s.key) << " after \"" << s.text << "\"";
    }
    // In a comma locale the full stop types the comma, once.
    VarPub comma;
    // 44 is the comma's character code. Both '.' and ',' then answer 44, and a text already
    // holding a comma refuses another.
    comma.DecimalSep = 44;
    EXPECT_EQ(vel::FilterDialogKey(comma, '.', QStringLiteral("1")), QStringLiteral("44"));
    EXPECT_EQ(vel::FilterDialogKey(comma, ',', QStringLiteral("1")), QStringLiteral("44"));
    EXPECT_EQ(vel::FilterDialogKey(comma, '.', QStringLiteral("1,5")), QStringLiteral("0"));
}

TEST(DialogServicesTest, AngleModeLabelAndDigits)
{
    VarPub v;
    const struct {
        bool deg, grad;
        const char *caption;
        const char16_t *tape;
    } modes[] = {{true, false, "Deg", u"(\u00F8)"}, {false, false, "rad", u"(rad)"}, {true, true, "Grad", u"(Gr)"}};
    for (const auto &m : modes) {
        v.DegMode = m.deg;
        v.GradMode = m.grad;
        // The argument picks the form: -1 gives the caption, 0 the bracketed tape form, and 1 an
        // empty label, in each of the three modes.
        EXPECT_EQ(vel::AngleModeLabel(v, -1).text(), QString::fromLatin1(m.caption));
        EXPECT_EQ(vel::AngleModeLabel(v, 0).text(), QString::fromUtf16(m.tape));
        EXPECT_TRUE(vel::AngleModeLabel(v, 1).isEmpty());
    }
    // A dialog's answer shows at least 4 digits and leaves the user's count alone.
    for (const auto &[digits, shown] : {std::pair{2, "3.141 6"}, std::pair{6, "3.141 593"}}) {
        v.DisplayDigits = uint8_t(digits);
        // numDisplay is asked for at least 4 digits. With 2 set it still shows four decimals, with
        // 6 it shows six, and DisplayDigits keeps the user's value.
        EXPECT_EQ(vel::numDisplay(v, vel::Value(3.14159265), 4), QLatin1String(shown));
        EXPECT_EQ(v.DisplayDigits, digits);
    }
    v.dialog.DialogState = 100;
    v.XLabel = QStringLiteral("Hz");
    v.dialog.DialogResult1 = vel::Value(3.0);
    // Afterwards the dialog state is 0, the x label is empty and the first result is an
    // empty-string Value.
    vel::ClearDialogResults(v);
    EXPECT_EQ(v.dialog.DialogState, 0);
    EXPECT_TRUE(v.XLabel.isEmpty());
    EXPECT_EQ(v.dialog.DialogResult1, vel::Value(QString()));
}

TEST(DialogServicesTest, CharLimitMessageAndUrl)
{
    vel::test::FakeHost h;
    // The 15-digit number is echoed inside the message, between the limit and the hint.
    vel::ShowCharLimitMessage(h, QStringLiteral("123456789012345"));
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0].title, QStringLiteral("Character Limit Reached!"));
    EXPECT_EQ(h.messages[0].icon(), vel::Mb::Information);
    EXPECT_EQ(h.messages[0].text,
              QStringLiteral("You've exceeded 15 characters! The \r\npreviously entered number will be used.\r\n"
                             "123456789012345. Or press Esc or\r\n Click Clear to re-enter."));
    // OpenUrl goes through the platform's shell, and only the count of recorded opens is checked.
    vel::OpenUrl(h.testPlatform(), QStringLiteral("https://example.org/"));
    ASSERT_EQ(h.testPlatform().shell_.opened.size(), 1u);
}
