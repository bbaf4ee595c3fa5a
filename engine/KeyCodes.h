#pragma once

#include "engine/EngineConstants.h"
#include "engine/Factorial.h"
#include "engine/Trigonometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

// The keypad keys, named by their control numbers in the dialog. The digit keys reach the
// engine as the digits 0 to 9, which their rows below give.
enum KeypadKey : int {
    KEY_DIGIT_7 = 1000,
    KEY_BACKSPACE = 1001,
    KEY_CLEAR = 1003, // "C"
    KEY_DIGIT_8 = 1020,
    KEY_DIGIT_9 = 1021,
    KEY_DIVIDE = 1022,
    KEY_DIGIT_4 = 1023,
    KEY_DIGIT_5 = 1024,
    KEY_DIGIT_6 = 1025,
    KEY_MULTIPLY = 1026,
    KEY_DIGIT_1 = 1027,
    KEY_DIGIT_2 = 1028,
    KEY_DIGIT_3 = 1029,
    KEY_SUBTRACT = 1030,
    KEY_DIGIT_0 = 1031,
    KEY_NEGATE = 1032, // "+/-"
    KEY_POINT = 1033,
    KEY_SQUARE = 1035, // "x^2"
    KEY_PERCENT = 1036,
    KEY_RECIPROCAL = 1037, // "1/x"
    KEY_EQUALS = 1038,
    KEY_CLEAR_ENTRY = 1039, // "CE"
    KEY_SIN = 1045,
    KEY_POWER = 1046, // "x^y"
    KEY_SINH = 1047,
    KEY_COS = 1049,
    KEY_CUBE = 1050, // "x^3"
    KEY_COSH = 1051,
    KEY_TAN = 1053,
    KEY_TANH = 1054,
    KEY_LN = 1056,
    KEY_LOG = 1057,
    KEY_FACTORIAL = 1058, // "n!"
    KEY_PI = 1059,
    KEY_E = 1060,
    KEY_ADD = 1102,
};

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
    KeyFunction inverse = nullptr;      // the "Inv" form; null where the key neither reads nor clears "Inv"
    const char* waitingWords = nullptr; // a two-operand key's operation as said while it waits: "7 times"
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

constexpr KeypadKeyRow Binary(int controlId, const char* words, KeyFunction function, KeyFunction inverse = nullptr)
{
    return {controlId, KeyKind::Binary, 0, function, inverse, words};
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
    Binary(KEY_ADD, "plus", [](double a, double b, bool) { return b + a; }),
    Binary(KEY_SUBTRACT, "minus", [](double a, double b, bool) { return a - b; }),
    Binary(KEY_MULTIPLY, "times", [](double a, double b, bool) { return b * a; }),
    Binary(KEY_DIVIDE, "divided by", [](double a, double b, bool) { return a / b; }),
    Binary(
        KEY_POWER, "to the power of", [](double a, double b, bool) { return std::pow(a, b); },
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
    Unary(
        KEY_LN, [](double x, double, bool) { return std::log(x); },
        [](double x, double, bool) { return std::pow(kE, x); }),
    Unary(
        KEY_LOG, [](double x, double, bool) { return std::log10(x); },
        [](double x, double, bool) { return std::pow(10.0, x); }),
    Unary(
        KEY_SQUARE, [](double x, double, bool) { return std::pow(x, 2.0); },
        [](double x, double, bool) { return std::sqrt(x); }),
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
        const bool binary = row.kind == KeyKind::Binary;
        return operation == (row.function != nullptr) && (operation || row.inverse == nullptr)
            && binary == (row.waitingWords != nullptr);
    });
}

static_assert(EveryKeyHasOneRow(), "two rows name the same key");
static_assert(EveryDigitHasOneKey(), "each digit 0 to 9 has exactly one key");
static_assert(OperationKeysHaveFunctions(),
              "exactly the operation keys have functions, and the two-operand keys words");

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
