#include "expr/ExprFunctions.h"

#include "expr/ExprKeywords.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// Guards: conditions for going on. A NaN argument fails every one of them.

bool TrigonometricRange(double x)
{
    return -9e18 <= x && x <= 9e18;
}

bool WholeNumberRange(double x)
{
    return -1e9 <= x && x <= 1e9;
}

bool SqrRange(double x)
{
    return -1e246 <= x && x <= 1e246;
}

// Whether e to the power x is worth computing: e^11356 is far past the largest double, so the
// bound only refuses absurd exponents. EXP and the power share it.
bool ExponentInRange(double x)
{
    return -11356.0 <= x && x <= 11356.0;
}

// Tests for near 0, which NaN is not.

bool NearZero(double x)
{
    return -0.001 < x && x < 0.001;
}

// Divisors this close to 0 are taken for 0.
bool NearZeroDivisor(double right)
{
    return std::fabs(right) < 1e-6;
}

// The index of a keyword in kExprKeywords; a name that is none does not compile as a case label.
consteval int Keyword(std::u16string_view name)
{
    for (std::size_t keyword = 0; keyword < kExprKeywords.size(); ++keyword) {
        if (kExprKeywords[keyword] == name) {
            return static_cast<int>(keyword);
        }
    }
    throw "not a keyword";
}

// f(x) when the guard holds.
template <typename Function>
ExprResult Guarded(bool guard, double x, Function f)
{
    if (!guard) {
        return kExprFailure;
    }
    return {f(x)};
}

} // namespace

ExprResult Quotient(double left, double right)
{
    if (NearZeroDivisor(right)) {
        return kExprFailure;
    }
    return {left / right};
}

// Always e^(right * ln left), whole exponents included: a negative or zero
// base fails, and so does an exponent product too large for any double.
ExprResult Power(double left, double right)
{
    if (left < 0.0) {
        return kExprFailure;
    }
    const double exponent = right * std::log(left);
    if (!ExponentInRange(exponent)) {
        return kExprFailure;
    }
    return {std::exp(exponent)};
}

// The remainder of the 32-bit division of the rounded operands; it takes the
// sign of the left one (-5 MOD 3 is -2).
ExprResult Remainder(double left, double right)
{
    if (NearZeroDivisor(right)) {
        return kExprFailure;
    }
    const std::optional<std::int32_t> dividend = RoundToInt(left);
    const std::optional<std::int32_t> divisor = RoundToInt(right);
    // 5 MOD 0.3 rounds its divisor to 0.
    if (!dividend || !divisor || *divisor == 0) {
        return kExprFailure;
    }
    // The quotient of the smallest 32-bit number by -1 does not fit; the remainder is 0.
    return {*divisor == -1 ? 0.0 : static_cast<double>(*dividend % *divisor)};
}

ExprResult ApplyFunction(int function, double x)
{
    switch (function) {
    case Keyword(u"ABS"):
        return {std::fabs(x)};
    case Keyword(u"ATAN"):
        return {std::atan(x)};
    case Keyword(u"COS"):
        return Guarded(TrigonometricRange(x), x, [](double y) { return std::cos(y); });
    case Keyword(u"EXP"):
        return Guarded(ExponentInRange(x), x, [](double y) { return std::exp(y); });
    case Keyword(u"LN"):
        return Guarded(x > 0.0, x, [](double y) { return std::log(y); });
    // ROUND and TRUNC make a 32-bit whole number, so neither gives -0: TRUNC(-0.5) is 0.
    case Keyword(u"ROUND"):
        return Guarded(WholeNumberRange(x), x, [](double y) { return static_cast<double>(*RoundToInt(y)); });
    case Keyword(u"SIN"):
        return Guarded(TrigonometricRange(x), x, [](double y) { return std::sin(y); });
    case Keyword(u"SQRT"):
        return Guarded(x >= 0.0, x, [](double y) { return std::sqrt(y); });
    // SQR is the square root too: the guard differs from SQRT's and a negative argument gives NaN.
    case Keyword(u"SQR"):
        return Guarded(SqrRange(x), x, [](double y) { return std::sqrt(y); });
    case Keyword(u"TRUNC"):
        return Guarded(WholeNumberRange(x), x,
                       [](double y) { return static_cast<double>(static_cast<std::int32_t>(y)); });
    case Keyword(u"NOT"):
        return {NearZero(x) ? 1.0 : 0.0};
    case Keyword(u"BOOL"):
        return {NearZero(x) ? 0.0 : 1.0};
    case Keyword(u"SGN"):
        return {x > 0.0 ? 1.0 : 0.0};
    default: // no function: x passes through
        return {x};
    }
}

std::optional<std::int32_t> RoundToInt(double x)
{
    double low = 0.0;
    double high = 0.0;
    if (x > 0.0) {
        low = std::trunc(x);
        high = low + 1.0;
    } else {
        high = std::trunc(x);
        low = high - 1.0;
    }
    const double nearest = (high - x) < (x - low) ? high : low;
    constexpr double smallest = std::numeric_limits<std::int32_t>::min();
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    // Asked this way round, a NaN lies outside too.
    const bool inRange = smallest <= nearest && nearest <= largest;
    if (!inRange) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(nearest);
}
