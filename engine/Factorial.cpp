#include "engine/Factorial.h"

#include "engine/EngineConstants.h"

#include <cmath>
#include <limits>

namespace {

// 171! and everything above it overflow a double.
constexpr double kFirstOverflowingFactorial = 171.0;

}

// The loop is bounded: a NaN stays a NaN, and every n that would overflow gives infinity at once.
double Factorial(double x)
{
    const double limit = x + EngineConstants::kFactorialTolerance;
    if (std::isnan(limit)) {
        return limit;
    }
    if (limit >= kFirstOverflowingFactorial) {
        return std::numeric_limits<double>::infinity();
    }
    double product = 1.0;
    for (int factor = 2; factor <= limit; ++factor) {
        product *= factor;
    }
    return product;
}
