/*
 * Generates the fuzzer's texts from a caller's Random, so the same engine state gives the same
 * text. Fixed tables of numbers, function names, variable names, operators, script samples and
 * awkward characters are picked from, either whole or combined. FormulaAt nests these pieces
 * recursively into formulas, and Long repeats pieces into texts thousands of units long. Typed and
 * Pasted mix the generators with fixed weights, and Pasted leans heavily toward plain numbers.
 */
#include "tests/dialog-fuzz/FuzzTexts.h"

#include "tests/dialog-fuzz/Random.h"

#include <array>
#include <span>

namespace {

using std::literals::string_view_literals::operator""sv;

// Fixed number strings that are huge, tiny, signed, malformed, padded, or written with other
// digits and separators. Number picks from this table one time in six.
constexpr std::array kNumbers = {
    u"0"sv,
    u"-0"sv,
    u"+0"sv,
    u".0"sv,
    u"-1"sv,
    u"1e308"sv,
    u"1e309"sv,
    u"-1e309"sv,
    u"1.7976931348623157e308"sv,
    u"4.9e-324"sv,
    u"-2.2250738585072014e-308"sv,
    u"1e-400"sv,
    u"123456789012345678901234567890123456789012345678901234567890"sv,
    u"-99999999999999999999999999999999999999"sv,
    u"0x10"sv,
    u"inf"sv,
    u"-inf"sv,
    u"nan"sv,
    u"NaN"sv,
    u"1,5"sv,
    u" 12.5 "sv,
    u"\t7\t"sv,
    u"4294967296"sv,
    u"-2147483649"sv,
    u"2147483647"sv,
    u"170"sv,
    u"171"sv,
    u"1.2.3"sv,
    u"1E12345"sv,
    u"."sv,
    u"-"sv,
    u"e5"sv,
    u"5e"sv,
    u".5e"sv,
    u"1e+020"sv,
    u"00000000000000000000000000000001"sv,
    u"0.30000000000000004"sv,
    u"\u0661\u0662"sv, // Arabic-Indic digits
    u"\uff11\uff12"sv, // full-width digits
    u"\u00b9\u00b2"sv, // superscript digits
    u"1\u00a02"sv,     // no-break space inside
    u"\u22121"sv,      // minus sign
    u"1\u20092"sv,     // thin space
};

constexpr std::array kFunctions = {
    u"ABS"sv, u"ATAN"sv,  u"COS"sv, u"EXP"sv,  u"LN"sv,  u"ROUND"sv, u"SIN"sv, u"SQRT"sv,
    u"SQR"sv, u"TRUNC"sv, u"NOT"sv, u"BOOL"sv, u"SGN"sv, u"sin"sv,   u"log"sv, u"sinh"sv,
};
constexpr std::array kNames = {u"a1"sv, u"a2"sv, u"A1"sv, u"A2"sv, u"pi"sv, u"x"sv, u"a_1"sv, u"mod"sv};
// Operators with and without spaces, plus a few that are not single operators. FormulaAt puts them
// between two subformulas.
constexpr std::array kOperators = {u"+"sv, u"-"sv, u"*"sv, u"/"sv, u"^"sv,  u" MOD "sv, u"MOD"sv,
                                   u"!"sv, u"%"sv, u","sv, u"="sv, u"**"sv, u"^-"sv};

// A line of text in each script, some of them scripts that are shaped with
// the font's OpenType tables (Indic, South-East Asian, Tibetan, Mongolian,
// Syriac, N'Ko) and many that the pinned face does not cover at all.
constexpr std::array kScripts = {
    u"Gr\u00fc\u00dfe, \u00c6r\u00f8, \u0133, \u01c5"sv, // Latin with diacritics
    u"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \u03a3\u038a\u03a3\u03a5\u03a6\u039f\u03a3"sv, // Greek
    u"\u041a\u0438\u0440\u0438\u043b\u043b\u0438\u0446\u0430: \u0435\u0449\u0451"sv,                  // Cyrillic
    u"\u0540\u0561\u0575\u0565\u0580\u0565\u0576 \u056c\u0565\u0566\u0578\u0582"sv,                   // Armenian
    u"\u10e5\u10d0\u10e0\u10d7\u10e3\u10da\u10d8 \u10d4\u10dc\u10d0"sv,                               // Georgian
    u"\u05e2\u05d1\u05e8\u05d9\u05ea \u05d5\u05de\u05e1\u05e4\u05e8\u05d9\u05dd 123"sv,               // Hebrew
    u"\u0627\u0644\u0639\u0631\u0628\u064a\u0629 \u0661\u0662\u0663 \ufdfa"sv,                        // Arabic
    u"\u0710\u072a\u0721\u071d\u0710 \u0723\u0718\u072a\u071d\u071d\u0710"sv,                         // Syriac
    u"\u078b\u07a8\u0788\u07ac\u0780\u07a8\u0784\u07a6\u0790\u07b0"sv,                                // Thaana
    u"\u07d2\u07de\u07cf \u07de\u07ca\u07f2"sv,                                                       // N'Ko
    u"\u0939\u093f\u0928\u094d\u0926\u0940 \u0915\u094d\u0937\u0924\u094d\u0930\u093f\u092f"sv,       // Devanagari
    u"\u09ac\u09be\u0982\u09b2\u09be \u0995\u09cd\u09b7"sv,                                           // Bengali
    u"\u0a2a\u0a70\u0a1c\u0a3e\u0a2c\u0a40"sv,                                                        // Gurmukhi
    u"\u0a97\u0ac1\u0a9c\u0ab0\u0abe\u0aa4\u0ac0"sv,                                                  // Gujarati
    u"\u0b13\u0b21\u0b3c\u0b3f\u0b06"sv,                                                              // Oriya
    u"\u0ba4\u0bae\u0bbf\u0bb4\u0bcd \u0b95\u0bcd\u0bb7"sv,                                           // Tamil
    u"\u0c24\u0c46\u0c32\u0c41\u0c17\u0c41"sv,                                                        // Telugu
    u"\u0c95\u0ca8\u0ccd\u0ca8\u0ca1"sv,                                                              // Kannada
    u"\u0d2e\u0d32\u0d2f\u0d3e\u0d33\u0d02"sv,                                                        // Malayalam
    u"\u0dc3\u0dd2\u0d82\u0dc4\u0dbd \u0dc1\u0dca\u200d\u0dbb\u0dd3"sv,                               // Sinhala
    u"\u0e44\u0e17\u0e22 \u0e20\u0e32\u0e29\u0e32"sv,                                                 // Thai
    u"\u0e9e\u0eb2\u0eaa\u0eb2\u0ea5\u0eb2\u0ea7"sv,                                                  // Lao
    u"\u0f56\u0f7c\u0f51\u0f0b\u0f66\u0f90\u0f51\u0f0b \u0f56\u0f66\u0f92\u0fb2\u0f74\u0f56\u0f66"sv, // Tibetan
    u"\u1019\u103c\u1014\u103a\u1019\u102c\u1018\u102c\u101e\u102c"sv,                                // Myanmar
    u"\u1797\u17b6\u179f\u17b6\u1781\u17d2\u1798\u17c2\u179a \u179f\u17d2\u178f\u17d2\u179a\u17b8"sv, // Khmer
    u"\u182e\u1823\u1829\u182d\u1823\u182f \u182a\u1822\u1834\u1822\u182d"sv,                         // Mongolian
    u"\u1275\u130d\u122d\u129b \u12a0\u121b\u122d\u129b"sv,                                           // Ethiopic
    u"\u13e3\u13b3\u13a9 \u13a6\u13ec\u13c2\u13af\u13cd\u13d7"sv,                                     // Cherokee
    u"\u1403\u14c4\u1483\u144e\u1450\u1466"sv,                                 // Canadian syllabics
    u"\u2d5c\u2d30\u2d4e\u2d30\u2d63\u2d49\u2d56\u2d5c"sv,                     // Tifinagh
    u"\ua9a7\ua9b1\ua997\ua9ae"sv,                                             // Javanese
    u"\u1b29\u1b32\u1b29\u1b2e\u1b36"sv,                                       // Balinese
    u"\u4e2d\u6587 \u6f22\u5b57 \u8ba1\u7b97\u5668"sv,                         // Han
    u"\u65e5\u672c\u8a9e \u3072\u3089\u304c\u306a \u30ab\u30bf\u30ab\u30ca"sv, // Japanese kana
    u"\ud55c\uad6d\uc5b4 \uacc4\uc0b0\uae30"sv,                                // Hangul
    u"\ua188\ua320\ua071\ua0b7"sv,                                             // Yi
    u"\U00010330\U00010331\U00010332 Gothic"sv,                                // Gothic
    u"\U00013000\U00013050\U00013080 hieroglyphs"sv,                           // Egyptian hieroglyphs
    u"\U0001d538\U0001d553\U0001d554 \U0001d7d9\U0001d7da\U0001d7db"sv,        // mathematical letters
    u"\U0001f600\U0001f44d\U0001f3fd\U0001f468\u200d\U0001f469\u200d\U0001f467 \U0001f1e9\U0001f1ea"sv, // emoji and
                                                                                                        // flags
    u"\u16a0\u16a2\u16a6\u16a8\u16b1\u16b2"sv,                                                          // Runic
    u"Z\u0324\u0308\u0301a\u0334\u031bl\u0338g\u0337o\u0336"sv, // combining marks
};

constexpr std::array kOdd = {
    u"\t"sv,     u"\n"sv,     u"\r\n"sv,   u" "sv,      u"\u00a0"sv, u"\u200b"sv, u"\u200d"sv, u"\u202e"sv, u"\u202d"sv,
    u"\u2066"sv, u"\ufeff"sv, u"\ufffd"sv, u"\ufffe"sv, u"\uffff"sv, u"\u0301"sv, u"\u0007"sv, u"\u001b"sv, u"\u007f"sv,
    u"\u0085"sv, u"\u2028"sv, u"\u2029"sv, u"\\"sv,     u"'"sv,      u"\""sv,     u"%s%n"sv,   u"\u20ac"sv, u"\u00e9"sv,
};

// Picks one entry uniformly and copies its UTF-16 units into a QString, so characters outside the
// BMP arrive as surrogate pairs.
template <std::size_t N>
QString Pick(Random& random, const std::array<std::u16string_view, N>& items)
{
    const std::u16string_view text = random.Pick(std::span<const std::u16string_view>(items));
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Produces count random decimal digits, leading zeros allowed. A count of 0 gives an empty string.
QString Digits(Random& random, int count)
{
    QString text;
    text.reserve(count);
    for (int index = 0; index < count; ++index) {
        text += QChar(u'0' + random.Below(10));
    }
    return text;
}

// Builds a random formula in which each case adds one nesting level. depth counts the levels above
// this call.
QString FormulaAt(Random& random, int depth)
{
    // Below depth 6 all seven shapes are possible. From depth 6 on, only a number or a name can be
    // chosen, so no branch grows deeper than seven levels.
    switch (depth < 6 ? random.Below(7) : random.Below(2)) {
    case 0:
        return FuzzTexts::Number(random);
    case 1:
        return Pick(random, kNames);
    case 2:
        return Pick(random, kFunctions) + u'(' + FormulaAt(random, depth + 1) + u')';
    case 3:
        return u'(' + FormulaAt(random, depth + 1) + u')';
    case 4:
        return u'-' + FormulaAt(random, depth + 1);
    case 5:
        // A binary node draws both sides at depth + 1, so a formula has at most 2^6 = 64 leaves.
        return FormulaAt(random, depth + 1) + Pick(random, kOperators) + FormulaAt(random, depth + 1);
    default:
        // Appends one of Odd's characters to a subformula.
        return FormulaAt(random, depth + 1) + FuzzTexts::Odd(random);
    }
}

// Something repeated to about length characters, cut there or left a little over.
QString Repeated(Random& random, const QString& piece, int length)
{
    // Reserving length plus one piece covers the longest result, since the loop stops as soon as
    // length is reached.
    QString text;
    text.reserve(length + piece.size());
    // Whole pieces are appended until length is reached. For example, the piece "a1*SIN(a2)+" has
    // 11 units, so a length of 1000 takes 91 copies, 1001 units, which a coin flip may cut back to
    // 1000.
    while (text.size() < length) {
        text += piece;
    }
    if (random.Chance(0.5)) {
        text.truncate(length);
    }
    return text;
}

// Builds one text of roughly 1000 to kLongLength units, choosing each of six shapes with
// probability 1/6.
QString Long(Random& random)
{
    // Half the time the length is exactly kLongLength; otherwise it is uniform from 1000 up to
    // that limit.
    const int length = random.Chance(0.5) ? FuzzTexts::kLongLength : random.Between(1000, FuzzTexts::kLongLength);
    switch (random.Below(6)) {
    case 0:
        return Digits(random, length);
    case 1:
        // When the copies are not cut, the text ends in + and the appended 1 completes that sum.
        return Repeated(random, QStringLiteral("a1*SIN(a2)+"), length) + u'1';
    case 2: {
        // Each level adds SIN( and ), five units, so the nest fits the length. For example, 70000
        // gives 14000 levels, 70001 units with the middle 1.
        const int levels = length / 5;
        return QString(QStringLiteral("SIN(")).repeated(levels) + u'1' + QString(u')').repeated(levels);
    }
    case 3:
        return Repeated(random, FuzzTexts::Script(random), length);
    case 4:
        // A long negative mantissa with a far negative exponent, length + 8 units in all.
        return u'-' + Digits(random, length) + QStringLiteral("e-99999");
    default:
        return Repeated(random, FuzzTexts::Odd(random) + FuzzTexts::Script(random), length);
    }
}

} // namespace

// Six equally likely forms: a table entry, an integer, a rounded real, a hand-built scientific
// string, a run of digits, or a jumble of number characters.
QString FuzzTexts::Number(Random& random)
{
    switch (random.Below(6)) {
    case 0:
        return Pick(random, kNumbers);
    case 1:
        return QString::number(random.Between(-1000000, 1000000));
    case 2:
        // Uses 'g' format with 1 to 17 significant digits, so the same range yields both short
        // forms and the full digits of a double.
        return QString::number(random.Real(-1e6, 1e6), 'g', random.Between(1, 17));
    case 3:
        // Builds a sign, one digit, a point, 0 to 20 digits and an exponent from -400 to 400, for
        // example "-3.14e-350".
        return (random.Chance(0.5) ? QStringLiteral("-") : QString()) + QString::number(random.Below(10)) + u'.'
            + Digits(random, random.Between(0, 20)) + u'e' + QString::number(random.Between(-400, 400));
    case 4:
        return Digits(random, random.Between(1, 40));
    default: {
        // The literal holds sixteen characters before its terminating NUL. Below(16) yields 0 to
        // 15, so it never picks the terminator.
        static constexpr char16_t kPieces[] = u"0123456789.-+eE ";
        QString text;
        for (int count = random.Between(1, 12); count > 0; --count) {
            text += QChar(kPieces[random.Below(16)]);
        }
        return text;
    }
    }
}

QString FuzzTexts::Formula(Random& random)
{
    // Starts at depth 0, so the formula may nest as deep as FormulaAt allows.
    return FormulaAt(random, 0);
}

QString FuzzTexts::Script(Random& random)
{
    return Pick(random, kScripts);
}

// Four equally likely kinds: a NUL, a lone surrogate, a character below 0x20 (which can again be
// NUL), or a table entry.
QString FuzzTexts::Odd(Random& random)
{
    switch (random.Below(4)) {
    case 0:
        // Makes a one-unit string holding NUL, not an empty string.
        return QString(QChar(u'\0'));
    case 1:
        // A lone surrogate, high or low: not text at all.
        return QString(QChar(
            static_cast<char16_t>(random.Chance(0.5) ? 0xD800 + random.Below(0x400) : 0xDC00 + random.Below(0x400))));
    case 2:
        return QString(QChar(static_cast<char16_t>(random.Below(0x20))));
    default:
        return Pick(random, kOdd);
    }
}

// Two times in five a number, and one time each a formula, a script sample, or a mixture.
QString FuzzTexts::Typed(Random& random)
{
    switch (random.Below(5)) {
    case 0:
    case 1:
        return Number(random);
    case 2:
        // left(60) keeps the typed text short; a shorter formula is kept whole.
        return Formula(random).left(60);
    case 3:
        return Script(random);
    default:
        // left(3) cuts by UTF-16 units, not by characters.
        return Number(random) + Odd(random) + Script(random).left(3);
    }
}

QString FuzzTexts::Pasted(Random& random)
{
    // A forty-way draw: 1/40 a long text, 3/40 a formula, 2/40 a script sample, 2/40 two numbers
    // around odd characters, 1/40 two formulas on two lines, 1/40 odd characters alone, and the
    // remaining 30/40 a plain number.
    switch (random.Below(40)) {
    case 0:
        return Long(random);
    case 1:
    case 2:
    case 3:
        return Formula(random);
    case 4:
    case 5:
        return Script(random);
    case 6:
    case 7:
        return Number(random) + Odd(random) + Number(random);
    case 8:
        return Formula(random) + u'\n' + Formula(random);
    case 9:
        return Odd(random);
    default:
        return Number(random);
    }
}
