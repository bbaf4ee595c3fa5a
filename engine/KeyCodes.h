#pragma once

#include "engine/EngineConstants.h"
#include "engine/Factorial.h"
#include "engine/KeypadKeyIds.h"
#include "engine/Trigonometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

// The keypad's behaviour table: one row per key of engine/KeypadKeyIds.h with what a press of it
// does, and the index that finds a row by control number. It holds no words for people: what
// screen readers hear of a key is the dialog's business.

// What a key does. The digits and "." go to number entry; every other kind is a key of its own
// for the engine, the two-operand and one-operand keys with their function.
enum class KeyKind : std::uint8_t { Digit, Point, Backspace, ClearEntry, Clear, Equals, Binary, Unary };

// An operation key's function. A one-operand key works on x alone; a two-operand key on the
// accumulator x and the second operand y. Only the trigonometric functions read degrees.
using KeyFunction = double (*)(double x, double y, bool degrees);

// One keypad key: everything a press of it needs, found with one look-up.
struct KeypadKeyRow {
    int controlId;
    KeyKind kind;
    int digit = 0; // the digit keys' digit
    KeyFunction function = nullptr;
    KeyFunction inverse = nullptr; // the "Inv" form; null where the key neither reads nor clears "Inv"
};

namespace keypad_keys {

constexpr KeypadKeyRow Digit(int controlId, int digit)
{
    return {controlId, KeyKind::Digit, digit};
}

constexpr KeypadKeyRow Key(int controlId, KeyKind kind)
{
    return {controlId, kind};
}

constexpr KeypadKeyRow Binary(int controlId, KeyFunction function, KeyFunction inverse = nullptr)
{
    return {controlId, KeyKind::Binary, 0, function, inverse};
}

constexpr KeypadKeyRow Unary(int controlId, KeyFunction function, KeyFunction inverse = nullptr)
{
    return {controlId, KeyKind::Unary, 0, function, inverse};
}

using namespace EngineConstants;

// "Inv" leaves the arithmetic keys, the hyperbolic keys, "1/x", "%", "+/-", "n!", "PI" and "E"
// alone: it stays set for the next key that uses it.
inline constexpr auto kRows = std::to_array<KeypadKeyRow>({
    Digit(KEY_DIGIT_0, 0),
    Digit(KEY_DIGIT_1, 1),
    Digit(KEY_DIGIT_2, 2),
    Digit(KEY_DIGIT_3, 3),
    Digit(KEY_DIGIT_4, 4),
    Digit(KEY_DIGIT_5, 5),
    Digit(KEY_DIGIT_6, 6),
    Digit(KEY_DIGIT_7, 7),
    Digit(KEY_DIGIT_8, 8),
    Digit(KEY_DIGIT_9, 9),
    Key(KEY_POINT, KeyKind::Point),
    Key(KEY_BACKSPACE, KeyKind::Backspace),
    Key(KEY_CLEAR_ENTRY, KeyKind::ClearEntry),
    Key(KEY_CLEAR, KeyKind::Clear),
    Key(KEY_EQUALS, KeyKind::Equals),
    // "+" and "*" keep their defining order, operand2 + accumulator and operand2 * accumulator.
    // Nothing hangs on it: either order gives the same bits, a NaN's payload aside.
    Binary(KEY_ADD, [](double a, double b, bool) { return b + a; }),
    Binary(KEY_SUBTRACT, [](double a, double b, bool) { return a - b; }),
    Binary(KEY_MULTIPLY, [](double a, double b, bool) { return b * a; }),
    Binary(KEY_DIVIDE, [](double a, double b, bool) { return a / b; }),
    Binary(
        KEY_POWER, [](double a, double b, bool) { return std::pow(a, b); },
        [](double a, double b, bool) { return std::pow(a, 1.0 / b); }),
    Unary(
        KEY_SIN, [](double x, double, bool degrees) { return Trigonometry::Sine(x, degrees); },
        [](double x, double, bool degrees) { return Trigonometry::ArcSine(x, degrees); }),
    Unary(
        KEY_COS, [](double x, double, bool degrees) { return Trigonometry::Cosine(x, degrees); },
        [](double x, double, bool degrees) { return Trigonometry::ArcCosine(x, degrees); }),
    Unary(
        KEY_TAN, [](double x, double, bool degrees) { return Trigonometry::Tangent(x, degrees); },
        [](double x, double, bool degrees) { return Trigonometry::ArcTangent(x, degrees); }),
    // "Inv" "ln" raises kE, the double nearest e, to x. exp(x) works with e exactly and differs
    // in the last shown digit: "1" "0" "0" "Inv" "ln" shows 2.68811714181612e+043, where exp
    // would give 2.68811714181614e+043.
    Unary(
        KEY_LN, [](double x, double, bool) { return std::log(x); },
        [](double x, double, bool) { return std::pow(kE, x); }),
    Unary(
        KEY_LOG, [](double x, double, bool) { return std::log10(x); },
        [](double x, double, bool) { return std::pow(10.0, x); }),
    Unary(
        KEY_SQUARE, [](double x, double, bool) { return std::pow(x, 2.0); },
        [](double x, double, bool) { return std::sqrt(x); }),
    // "Inv" "x^3" raises x to the power 1/3 rather than taking a cube root: with an exponent that
    // is no whole number, a negative x gives nan ("8" "+/-" "Inv" "x^3" shows nan; cbrt gives -2).
    Unary(
        KEY_CUBE, [](double x, double, bool) { return std::pow(x, 3.0); },
        [](double x, double, bool) { return std::pow(x, kOneThird); }),
    // The hyperbolic keys take a plain number in either angle mode.
    Unary(KEY_SINH, [](double x, double, bool) { return std::sinh(x); }),
    Unary(KEY_COSH, [](double x, double, bool) { return std::cosh(x); }),
    Unary(KEY_TANH, [](double x, double, bool) { return std::tanh(x); }),
    Unary(KEY_RECIPROCAL, [](double x, double, bool) { return 1.0 / x; }),
    Unary(KEY_PERCENT, [](double x, double, bool) { return x * kOneHundredth; }),
    Unary(KEY_NEGATE, [](double x, double, bool) { return -x; }),
    Unary(KEY_FACTORIAL, [](double x, double, bool) { return Factorial(x); }),
    Unary(KEY_PI, [](double, double, bool) { return kPi; }),
    Unary(KEY_E, [](double, double, bool) { return kE; }),
});

inline constexpr int kFirst = std::ranges::min(kRows, {}, &KeypadKeyRow::controlId).controlId;
inline constexpr int kLast = std::ranges::max(kRows, {}, &KeypadKeyRow::controlId).controlId;

inline constexpr std::uint8_t kNoRow = 0xFF;
static_assert(kRows.size() < kNoRow, "every row has a number of its own in the index");

// The row of every control number from kFirst to kLast, kNoRow where there is no key.
constexpr auto BuildIndex()
{
    std::array<std::uint8_t, kLast - kFirst + 1> index{};
    index.fill(kNoRow);
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        index[static_cast<std::size_t>(kRows[row].controlId - kFirst)] = static_cast<std::uint8_t>(row);
    }
    return index;
}

inline constexpr auto kIndex = BuildIndex();

constexpr bool EveryKeyHasOneRow()
{
    return std::ranges::count(kIndex, kNoRow) == static_cast<std::ptrdiff_t>(kIndex.size() - kRows.size());
}

constexpr bool EveryDigitHasOneKey()
{
    for (int digit = 0; digit <= 9; ++digit) {
        if (std::ranges::count_if(
                kRows, [digit](const KeypadKeyRow& row) { return row.kind == KeyKind::Digit && row.digit == digit; })
            != 1) {
            return false;
        }
    }
    return std::ranges::count(kRows, KeyKind::Digit, &KeypadKeyRow::kind) == 10;
}

constexpr bool OperationKeysHaveFunctions()
{
    return std::ranges::all_of(kRows, [](const KeypadKeyRow& row) {
        const bool operation = row.kind == KeyKind::Binary || row.kind == KeyKind::Unary;
        return operation == (row.function != nullptr) && (operation || row.inverse == nullptr);
    });
}

static_assert(EveryKeyHasOneRow(), "two rows name the same key");
static_assert(EveryDigitHasOneKey(), "each digit 0 to 9 has exactly one key");
static_assert(OperationKeysHaveFunctions(), "exactly the operation keys have functions");

}

// Every keypad key, one row each.
inline constexpr const auto& kKeypadKeys = keypad_keys::kRows;

// The lowest and highest control numbers of the keypad keys.
inline constexpr int kFirstKeypadKey = keypad_keys::kFirst;
inline constexpr int kLastKeypadKey = keypad_keys::kLast;

// The key with this control number, or null when it is not a keypad key.
constexpr const KeypadKeyRow* FindKeypadKey(int controlId)
{
    if (controlId < kFirstKeypadKey || controlId > kLastKeypadKey) {
        return nullptr;
    }
    const std::uint8_t row = keypad_keys::kIndex[static_cast<std::size_t>(controlId - kFirstKeypadKey)];
    return row == keypad_keys::kNoRow ? nullptr : &kKeypadKeys[row];
}
