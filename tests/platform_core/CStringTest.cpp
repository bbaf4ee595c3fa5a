/*
 * Checks CString's conversions to and from UTF-8 and its upper-casing. Non-ASCII letters are left
 * alone when upper-casing, code points above U+FFFF round-trip as two 16-bit units, malformed
 * bytes become U+FFFD, and an unpaired surrogate is written out as the UTF-8 form of U+FFFD.
 */
#include "platform/core/CString.h"

#include <gtest/gtest.h>

TEST(CString, MakeUpperChangesOnlyAsciiLetters)
{
    CString text = CString::FromUtf8("exp(sin(a1)*ä_z)");
    text.MakeUpper();
    EXPECT_EQ(text.ToUtf8(), "EXP(SIN(A1)*ä_Z)");
}

TEST(CString, Utf8RoundTripKeepsEveryPlane)
{
    for (const char* sample : {"", "a1", "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
        EXPECT_EQ(CString::FromUtf8(sample).ToUtf8(), sample) << sample;
    }
    // U+1F600 takes four UTF-8 bytes but two 16-bit units, a surrogate pair.
    EXPECT_EQ(CString::FromUtf8("\xF0\x9F\x98\x80").GetLength(), 2);
}

TEST(CString, MalformedUtf8BecomesReplacementCharacters)
{
    struct Case {
        const char* bytes;
        std::u16string expected;
    };
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},                   // truncated sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong slash
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // encoded surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CString::FromUtf8(c.bytes).Str(), c.expected) << c.bytes;
    }
}

TEST(CString, LoneSurrogateWritesReplacementCharacter)
{
    EXPECT_EQ(CString(u"a\xD800"
                      u"b")
                  .ToUtf8(),
              "a\xEF\xBF\xBD"
              "b");
}
