// Reading number texts: every digit, any locale, beyond the double range.
#include "expr/StringToDouble.h"
#include "expr/CExprEvaluator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// The value expected for texts that overflow the double range, signed like the text.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The text is a std::string so that rows of several hundred digits can be built in place.
struct NumberCase {
    std::string text;
    double value;
};

TEST(StringToDouble, ReadsTheLongestNumberPrefix)
{
    const NumberCase rows[] = {
        {"12", 12},
        {"1.5", 1.5},
        {".5", 0.5},
        {"1.", 1},
        {"2E", 2},
        {"2E+", 2},
        {"2E-3", 0.002},
        {"12abc", 12},
        {"-4.25", -4.25},
        {"", 0},
        {"abc", 0},
        {"1\u03C0", 1},
        {"1E400", kInfinity},
        {"-1E400", -kInfinity},
        {"1E-400", 0},
        {"0.000001E-320", 0},
        {"1000000E-320", 1e-314},
        {std::string(400, '9'), kInfinity},
        {"0." + std::string(400, '0') + "1", 0},
        {"0." + std::string(400, '0') + "1E402", 10},
        {std::string(400, '0') + "1E-400", 0},
        {"123456789012345678901234567890123456789.5", 123456789012345678901234567890123456789.5},
    };
    // The comparison is exact, so each value must be the double nearest the text. For example, 0.
    // then 400 zeros then 1E402 is 10^-401 times 10^402, exactly 10.
    for (const NumberCase& row : rows)
        EXPECT_EQ(StringToDouble(row.text), row.value) << "text: " << row.text;
}

// Restores the C locale however the test ends.
class GermanLocale {
public:
    // setlocale returns null when the locale cannot be set, and that leaves the test skipped.
    GermanLocale()
        : m_bActive(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr)
    {
    }
    // This runs on a skip or a failed assertion too, so later tests read numbers in the C locale.
    ~GermanLocale() { std::setlocale(LC_ALL, "C"); }
    // Copying is deleted, so exactly one object restores the locale.
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;
    bool IsActive() const { return m_bActive; }

private:
    bool m_bActive;
};

// The test build compiles de_DE.UTF-8 into its own tree and points LOCPATH at it.
TEST(StringToDouble, IgnoresTheDecimalCommaOfTheProcessLocale)
{
    GermanLocale german;
    if (!german.IsActive())
        GTEST_SKIP() << "no de_DE.UTF-8 locale (localedef missing at configure time)";
    // strtod reads "1,5" as 1.5 only under a comma locale. This checks that the locale is active
    // before the real checks.
    ASSERT_EQ(std::strtod("1,5", nullptr), 1.5) << "the locale did not take effect";

    EXPECT_EQ(StringToDouble("1.5"), 1.5);
    // Here 1.5*2+.25 must give 3.25, so both the scanner's numbers and the leading-dot .25 ignore
    // the comma locale.
    CExprEvaluator evaluator(u"1.5*2+.25");
    evaluator.Evaluate();
    EXPECT_FALSE(evaluator.m_bFailed);
    EXPECT_EQ(evaluator.m_dAnswer, 3.25);
}

} // namespace
