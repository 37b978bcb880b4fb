/*
 * Tests the code page 437 tables and drawnText, which turns stored text into the characters shown
 * for a StoredFont. The byte tables are pinned by a round trip of all 256 bytes, a set of fixed
 * glyphs, and the fallback for characters outside the page. drawnText is checked for the Terminal,
 * Symbol and Plain fonts, and Symbol letters are checked against the Greek block.
 */
#include "platform/charset.h"

#include <gtest/gtest.h>

#include <set>

using namespace vel;

namespace {

// 256 distinct characters that each map back to their own byte make the table one-to-one, so no
// two bytes share a glyph.
TEST(Cp437, EveryByteRoundTrips)
{
    std::set<char16_t> seen;
    for (int b = 0; b < 256; ++b) {
        const QChar u = cp437ToUnicode(static_cast<unsigned char>(b));
        seen.insert(u.unicode());
        EXPECT_EQ(unicodeToCp437(u), b) << "byte " << b;
    }
    EXPECT_EQ(seen.size(), 256u);
}

TEST(Cp437, KnownGlyphs)
{
    const struct {
        unsigned char byte;
        char16_t glyph;
    } cases[] = {
        {0x00, 0x0000}, {0x01, 0x263A}, {0x41, u'A'},   {0x7F, 0x2302}, {0x80, 0x00C7},
        {0x9E, 0x20A7}, {0xB0, 0x2591}, {0xC5, 0x253C}, {0xDB, 0x2588}, {0xE1, 0x00DF},
        {0xE6, 0x00B5}, {0xEA, 0x03A9}, {0xF8, 0x00B0}, {0xFB, 0x221A}, {0xFF, 0x00A0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cp437ToUnicode(c.byte).unicode(), c.glyph) << int(c.byte);
}

// A character with no byte comes back as '?'. The QString overload converts each character on its
// own, so Ω x € gives 0xEA as ê, then x, then ?.
TEST(Cp437, UnicodeWithoutAByteBecomesQuestionMark)
{
    EXPECT_EQ(unicodeToCp437(QChar(0x20AC)), '?'); // euro sign
    EXPECT_EQ(unicodeToCp437(QChar(0x00C0)), '?'); // A grave is not in the page
    EXPECT_EQ(unicodeToCp437(QChar(u'\n')), '\n');
    EXPECT_EQ(unicodeToCp437(QChar(0x00E9)), 0x82);
    EXPECT_EQ(unicodeToCp437(QString::fromUtf16(u"\u03A9x\u20AC")), QString::fromUtf16(u"\u00EAx?"));
}

struct DrawCase {
    const char16_t *stored;
    StoredFont font;
    const char16_t *drawn;
};

// Under Terminal each stored character is taken as a byte and drawn with its CP437 glyph, so û
// (0xFB) becomes √, and characters above 0xFF pass unchanged. Symbol maps letters to Greek and
// some Latin-1 characters to math signs, leaving digits and punctuation alone; Plain changes
// nothing.
TEST(DrawnText, PicksTheTableByFont)
{
    const DrawCase cases[] = {
        {u"\u00FBx", StoredFont::Terminal, u"\u221Ax"},       // û -> √
        {u"\u00EA\u00FD\u00E3", StoredFont::Terminal, u"\u03A9\u00B2\u03C0"}, // Ω²π
        {u"\u00E6\u00F8\u00F1", StoredFont::Terminal, u"\u00B5\u00B0\u00B1"}, // µ°±
        {u"a\u20AC", StoredFont::Terminal, u"a\u20AC"},       // beyond a byte: unchanged
        {u"p", StoredFont::Symbol, u"\u03C0"},
        {u"W", StoredFont::Symbol, u"\u03A9"},
        {u"j J v V", StoredFont::Symbol, u"\u03D5 \u03D1 \u03D6 \u03C2"},
        {u"\u00D6", StoredFont::Symbol, u"\u221A"},           // Ö -> √
        {u"\u00B3\u00A3\u00B9", StoredFont::Symbol, u"\u2265\u2264\u2260"},
        {u"1+2=3.", StoredFont::Symbol, u"1+2=3."},
        {u"\u00FBp", StoredFont::Plain, u"\u00FBp"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(drawnText(QString::fromUtf16(c.stored), c.font), QString::fromUtf16(c.drawn))
            << QString::fromUtf16(c.stored).toStdString();
    }
}

// All 52 ASCII letters must map into the Greek range 0x0391 to 0x03D6 and onto distinct
// characters; the six characters between Z and a are skipped.
TEST(DrawnText, SymbolLettersAreDistinctGreek)
{
    std::set<char16_t> seen;
    for (char16_t c = u'A'; c <= u'z'; ++c) {
        if (c > u'Z' && c < u'a')
            continue;
        const char16_t g = symbolToUnicode(QChar(c)).unicode();
        EXPECT_TRUE(g >= 0x0391 && g <= 0x03D6) << char(c);
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 52u);
}

} // namespace
