#include "engine/UnaryFunction.h"

#include "engine/EngineConstants.h"
#include "engine/KeyCodes.h"
#include "engine/Trigonometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace UnaryFunction {

namespace {

using namespace EngineConstants;

// 171! and everything above it overflow a double.
constexpr double kFirstOverflowingFactorial = 171.0;

// n! for the largest integer n not above x + 0.001, and 1 below 2. The loop is bounded:
// a NaN stays a NaN, and every n that would overflow gives infinity at once.
double Factorial(double x)
{
    const double limit = x + kFactorialTolerance;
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

// Every function takes the angle unit; only the trigonometric ones read it.
using Function = double (*)(double x, bool degrees);

struct UnaryKey {
    int key;
    Function function;
    Function inverse; // the "Inv" form; null where "Inv" is ignored and stays set
};

constexpr std::array<UnaryKey, 16> kUnaryKeys = {{
    {KEY_SIN, Trigonometry::Sine, Trigonometry::ArcSine},
    {KEY_COS, Trigonometry::Cosine, Trigonometry::ArcCosine},
    {KEY_TAN, Trigonometry::Tangent, Trigonometry::ArcTangent},
    {KEY_LN, [](double x, bool) { return std::log(x); }, [](double x, bool) { return std::pow(kE, x); }},
    {KEY_LOG, [](double x, bool) { return std::log10(x); }, [](double x, bool) { return std::pow(10.0, x); }},
    {KEY_SQUARE, [](double x, bool) { return std::pow(x, 2.0); }, [](double x, bool) { return std::sqrt(x); }},
    {KEY_CUBE, [](double x, bool) { return std::pow(x, 3.0); }, [](double x, bool) { return std::pow(x, kOneThird); }},
    {KEY_SINH, [](double x, bool) { return std::sinh(x); }, nullptr},
    {KEY_COSH, [](double x, bool) { return std::cosh(x); }, nullptr},
    {KEY_TANH, [](double x, bool) { return std::tanh(x); }, nullptr},
    {KEY_RECIPROCAL, [](double x, bool) { return 1.0 / x; }, nullptr},
    {KEY_PERCENT, [](double x, bool) { return x * kOneHundredth; }, nullptr},
    {KEY_NEGATE, [](double x, bool) { return -x; }, nullptr},
    {KEY_FACTORIAL, [](double x, bool) { return Factorial(x); }, nullptr},
    {KEY_PI, [](double, bool) { return kPi; }, nullptr},
    {KEY_E, [](double, bool) { return kE; }, nullptr},
}};

const UnaryKey* Find(int key)
{
    const auto row = std::find_if(kUnaryKeys.begin(), kUnaryKeys.end(),
                                  [key](const UnaryKey& candidate) { return candidate.key == key; });
    return row == kUnaryKeys.end() ? nullptr : &*row;
}

}

bool IsUnaryKey(int key)
{
    return Find(key) != nullptr;
}

double ApplyAndClearInv(int key, double x, int angleMode, int& inv)
{
    const UnaryKey* row = Find(key);
    if (row == nullptr) {
        return x;
    }
    const bool degrees = angleMode == 0;
    if (row->inverse == nullptr) {
        return row->function(x, degrees);
    }
    const Function function = inv != 0 ? row->inverse : row->function;
    inv = 0;
    return function(x, degrees);
}

}
