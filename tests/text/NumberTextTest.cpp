/*
 * Tests NumberText's text form of doubles. Format writes fifteen significant digits with a
 * three-digit exponent and plain inf, -inf and nan. Parse accepts only a whole decimal text with
 * spaces or tabs around it. It rejects hex, infinities, NaN and values past the largest double,
 * and turns underflow into a zero that keeps its sign. Further tests check that written text reads
 * back to itself, and that neither the global C++ locale nor the C locale changes either
 * direction.
 */
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumberText, FormatsFifteenDigitsWithThreeDigitExponent)
{
    struct Row {
        double value;
        const char* text;
    };
    // Fixed notation holds while the decimal exponent is from -4 to 14: 999999999999999 stays
    // fixed, while 1e15 and 0.00001 switch to scientific. 0.1 + 0.2 shows as 0.3 once cut to
    // fifteen digits, and a NaN of either sign prints without one.
    const Row rows[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {0.5, "0.5"},
        {73.0, "73"},
        {-3.0, "-3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {1e20, "1e+020"},
        {1.5e-7, "1.5e-007"},
        {1234567890123456.0, "1.23456789012346e+015"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1e+015"},
        {0.0001, "0.0001"},
        {0.00001, "1e-005"},
        {7.257415615307994e306, "7.25741561530799e+306"},
        {1e-300, "1e-300"},
        {5e-324, "4.94065645841247e-324"},
        {-1.7976931348623157e308, "-1.79769313486232e+308"},
        {kInfinity, "inf"},
        {-kInfinity, "-inf"},
        {kNaN, "nan"},
        {-kNaN, "nan"},
        {std::sqrt(-1.0), "nan"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NumberText::Format(row.value), row.text) << "row " << row.text;
    }
}

TEST(NumberText, ParsesWholeDecimalTextOnly)
{
    struct Row {
        const char* text;
        std::optional<double> value; // nothing: not a number
    };
    // Only spaces and tabs may surround the number; a newline or a non-breaking space makes it
    // invalid. Values too small for a double become zero with the text's sign, and values too
    // large become nothing.
    const Row rows[] = {
        {"0", 0.0},
        {"12.5", 12.5},
        {" 12.5\t", 12.5},
        {"\t \t-7 ", -7.0},
        {"+5", 5.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"1e+020", 1e20},
        {"1.5e-007", 1.5e-7},
        {"1.23456789012346e+015", 1.23456789012346e15},
        {"2E3", 2000.0},
        {"1e-999", 0.0},
        {"1e-320", 1e-320},
        {"-1e-999", -0.0},
        {"1e-99999999999999999999", 0.0},
        {"0e99999999999999999999", 0.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"0.000000000000000000000000000000000000000000000000001", 1e-51},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {"-.", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.5x", std::nullopt},
        {"1 5", std::nullopt},
        {"1,5", std::nullopt},
        {"--5", std::nullopt},
        {"+-5", std::nullopt},
        {"5-", std::nullopt},
        {"1..5", std::nullopt},
        {"0x10", std::nullopt},
        {"0x1p3", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"nan", std::nullopt},
        {"infinity", std::nullopt},
        {"INF", std::nullopt},
        {"1e999", std::nullopt},
        {"-1e999", std::nullopt},
        {"1.7976931348623159e308", std::nullopt},
        {"1.79769313486232e+308", std::nullopt}, // the largest double, as written: past it
        {"1e99999999999999999999", std::nullopt},
        {"12\n", std::nullopt},
        {"\xC2\xA0"
         "12",
         std::nullopt},
    };
    // The view has length 3 with a NUL in the middle, so Parse must read all three bytes and
    // reject them instead of stopping at the NUL.
    EXPECT_FALSE(NumberText::Parse(std::string_view("1\0"
                                                    "2",
                                                    3))
                     .has_value());
    for (const Row& row : rows) {
        const std::optional<double> value = NumberText::Parse(row.text);
        ASSERT_EQ(value.has_value(), row.value.has_value()) << "row \"" << row.text << '"';
        if (value) {
            EXPECT_EQ(*value, *row.value) << "row \"" << row.text << '"';
            // -0.0 compares equal to 0.0, so only signbit shows whether the minus sign survived.
            EXPECT_EQ(std::signbit(*value), std::signbit(*row.value)) << "row \"" << row.text << '"';
        }
    }
}

// The program writes "-0", so every spelling of zero must read back, with its sign.
TEST(NumberText, AcceptsEverySpellingOfZero)
{
    for (const char* text : {"0", "-0", "+0", ".0", "0.", "0.0", "-0.0", "00", "0e5", "0E-5", "-0e0"}) {
        const std::optional<double> value = NumberText::Parse(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(*value, 0.0) << text;
        // signbit must be set for exactly the spellings that start with '-'.
        EXPECT_EQ(std::signbit(*value), text[0] == '-') << text;
    }
}

TEST(NumberText, ReadsTheWholeTextOfALongNumber)
{
    // 40 digits: the 32nd and later still count.
    EXPECT_EQ(NumberText::Parse("1234567890123456789012345678901234567890"),
              1234567890123456789012345678901234567890.0);
    // 9007199254740993 is 2^53 + 1, halfway between two doubles. Any nonzero digit after it rounds
    // up to ...994, while all zeros leave an exact tie that goes to the even ...992.
    EXPECT_EQ(NumberText::Parse("9007199254740993.0000000000000000000000001"), 9007199254740994.0);
    EXPECT_EQ(NumberText::Parse("9007199254740993.0000000000000000000000000"), 9007199254740992.0);
    // 400 zeros then 1 is 1e-401, and the exponent 400 brings it back to 0.1, so the digits'
    // position and the exponent must be combined before the range is judged.
    const std::string manyZeros = "0." + std::string(400, '0') + "1e400";
    EXPECT_EQ(NumberText::Parse(manyZeros), 0.1);
    // Leading zeros add no size: this number is far below the range, not above it.
    EXPECT_EQ(NumberText::Parse(std::string(400, '0') + "1e-400"), 0.0);
}

// Fifteen digits always read back to the same text.
TEST(NumberText, WrittenTextReadsBackToTheSameText)
{
    // Fifteen digits need not recover the same double, so the check compares the text after a
    // second Format, not the value.
    for (double value : {0.1, 1.0 / 3.0, 2.0 / 3.0, 1e20, 1.5e-7, 1234567890123456.0, -0.0, 5e-324, 1.7976931348623e308,
                         -2.5e-308, 7.257415615307994e306}) {
        const std::string text = NumberText::Format(value);
        const std::optional<double> back = NumberText::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(NumberText::Format(*back), text);
    }
    for (double value : {kInfinity, -kInfinity, kNaN}) {
        // The inf, -inf and nan that Format writes are not accepted by Parse.
        EXPECT_FALSE(NumberText::Parse(NumberText::Format(value)).has_value()) << value;
    }
}

// A German desktop writes 0,5 in printf and friends; the fields must not.
class CommaDecimalPoint : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Both locale tests run these same checks. All of them are EXPECTs, so the locale is restored
// afterwards even when one fails.
void ExpectLocaleIndependent()
{
    EXPECT_EQ(NumberText::Format(0.5), "0.5");
    EXPECT_EQ(NumberText::Format(1234567.25), "1234567.25");
    EXPECT_EQ(NumberText::Format(1.5e-7), "1.5e-007");
    EXPECT_EQ(NumberText::Parse("0.5"), 0.5);
    EXPECT_EQ(NumberText::Parse("1234567.25"), 1234567.25);
    EXPECT_FALSE(NumberText::Parse("0,5").has_value());
    EXPECT_FALSE(NumberText::Parse("1.234.567").has_value());
}

TEST(NumberText, IgnoresTheGlobalCppLocale)
{
    // locale::global returns the locale it replaces, which is put back at the end.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
    ExpectLocaleIndependent();
    std::locale::global(previous);
}

TEST(NumberText, IgnoresTheCLocale)
{
    // Copied into a string because the pointer that setlocale returns may be overwritten by the
    // next setlocale call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool german = false;
    // Several spellings are tried because installed locale names differ between systems.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            german = true;
            break;
        }
    }
    if (!german) {
        GTEST_SKIP() << "no German locale installed";
    }
    char printed[16];
    // Confirms that printf now writes a comma, so the checks below run under a locale that really
    // changes the decimal point.
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    EXPECT_STREQ(printed, "0,5") << "the German locale is in effect";
    ExpectLocaleIndependent();
    std::setlocale(LC_NUMERIC, previous.c_str());
}

}
