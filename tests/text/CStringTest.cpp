#include "text/CString.h"

#include <gtest/gtest.h>

TEST(CString, MakeUpperChangesOnlyAsciiLetters)
{
    CString text = CString::FromUtf8("exp(sin(a1)*ä_z)");
    text.MakeUpper();
    EXPECT_EQ(text.ToUtf8(), "EXP(SIN(A1)*ä_Z)");
}

// Each row is the same text both ways; the code points sit at the edges of the encoding's lengths
// and around the surrogate range.
TEST(CString, Utf8RoundTripKeepsEveryPlane)
{
    struct Row {
        const char* utf8;
        std::u16string utf16;
    };
    const Row rows[] = {
        {"", u""},
        {"a1", u"a1"},
        {"\x7F", u"\x7F"},
        {"\xC2\x80", u"\x0080"},
        {"\xC3\xA4", u"\x00E4"},
        {"\xDF\xBF", u"\x07FF"},
        {"\xE0\xA0\x80", u"\x0800"},
        {"\xE2\x82\xAC", u"\x20AC"},
        {"\xED\x9F\xBF", u"\xD7FF"},
        {"\xEE\x80\x80", u"\xE000"},
        {"\xEF\xBF\xBF", u"\xFFFF"},
        {"\xF0\x90\x80\x80", u"\xD800\xDC00"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CString::FromUtf8(row.utf8).Str(), row.utf16) << row.utf8;
        EXPECT_EQ(CString(row.utf16).ToUtf8(), row.utf8) << row.utf8;
    }
}

TEST(CString, MalformedUtf8BecomesReplacementCharacters)
{
    struct Case {
        const char* bytes;
        std::u16string expected;
    };
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},                             // truncated sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong slash
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
        {"\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},           // the last surrogate
        {"\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},           // overlong U+07FF
        {"\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // overlong U+FFFF
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CString::FromUtf8(c.bytes).Str(), c.expected) << c.bytes;
    }
}

// A surrogate that is not the first half of a pair followed by its second half is written as
// U+FFFD; the character after it is kept.
TEST(CString, LoneSurrogateWritesReplacementCharacter)
{
    struct Row {
        std::u16string utf16;
        const char* utf8;
    };
    const Row rows[] = {
        {u"a\xD800"
         u"b",
         "a\xEF\xBF\xBD"
         "b"},
        {u"a\xD800", "a\xEF\xBF\xBD"},
        {u"\xDFFF"
         u"a",
         "\xEF\xBF\xBD"
         "a"},
        {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {u"\xD800\xD800\xDC00", "\xEF\xBF\xBD\xF0\x90\x80\x80"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CString(row.utf16).ToUtf8(), row.utf8) << row.utf8;
    }
}
