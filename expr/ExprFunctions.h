#pragma once

#include <cstdint>
#include <optional>

// A computed value, or a mathematical failure (then the value means nothing).
struct ExprResult {
    double value = 0.0;
    bool ok = true;
};

inline constexpr ExprResult kExprFailure = {0.0, false};

// The operators whose value can fail, each with its guard: a divisor near 0, a
// power outside its domain, a remainder of whole numbers that do not fit.
ExprResult Quotient(double left, double right);
ExprResult Power(double left, double right);
ExprResult Remainder(double left, double right);

// Function number `function` (its index in kExprKeywords) of x, angles in
// radians; a failure when its guard does not hold. A keyword that is no
// function passes x through.
ExprResult ApplyFunction(int function, double x);

// The whole number nearest to x, a tie going to the lower neighbour (2.5 gives 2,
// -2.5 gives -3); no value when x is NaN or that number does not fit 32 bits.
std::optional<std::int32_t> RoundToInt(double x);
