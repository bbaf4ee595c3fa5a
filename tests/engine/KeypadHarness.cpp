/*
 * Turns the caption tokens used in test rows into actions on a KeypadHarness. Digits, the point
 * and keypad captions go to the engine. "Inv", "Rad", "Deg", "Read" and "=>value" change the bound
 * values directly, without an engine call. An unknown token is recorded as a test failure.
 */
#include "tests/engine/KeypadHarness.h"

#include <array>
#include <utility>

// Linear search over 25 caption/key pairs using exact, case-sensitive string equality. Because
// whole strings are compared, "C" never matches "CE" and "sin" never matches "sinh", so the table
// order does not matter. An unknown caption yields nullopt.
std::optional<int> KeypadHarness::KeyOfCaption(std::string_view caption)
{
    static constexpr auto kKeys = std::to_array<std::pair<std::string_view, int>>({
        {"BS", KEY_BACKSPACE}, {"CE", KEY_CLEAR_ENTRY}, {"C", KEY_CLEAR},        {"+", KEY_ADD},    {"-", KEY_SUBTRACT},
        {"*", KEY_MULTIPLY},   {"/", KEY_DIVIDE},       {"x^y", KEY_POWER},      {"=", KEY_EQUALS}, {"+/-", KEY_NEGATE},
        {"x^2", KEY_SQUARE},   {"%", KEY_PERCENT},      {"1/x", KEY_RECIPROCAL}, {"sin", KEY_SIN},  {"sinh", KEY_SINH},
        {"cos", KEY_COS},      {"x^3", KEY_CUBE},       {"cosh", KEY_COSH},      {"tan", KEY_TAN},  {"tanh", KEY_TANH},
        {"ln", KEY_LN},        {"log", KEY_LOG},        {"n!", KEY_FACTORIAL},   {"PI", KEY_PI},    {"E", KEY_E},
    });
    for (const auto& [name, key] : kKeys) {
        if (name == caption) {
            return key;
        }
    }
    return std::nullopt;
}

void KeypadHarness::Press(std::string_view token)
{
    // Only a single character from '0' to '9' counts as a digit, so "x^2" or "10" falls through to
    // the later checks.
    if (token.size() == 1 && token[0] >= '0' && token[0] <= '9') {
        engine.OnDigit(token[0] - '0');
    } else if (token == ".") {
        engine.OnPoint();
    } else if (token == "Inv") {
        // A plain toggle, so two "Inv" clicks cancel each other.
        inv = inv ? 0 : 1;
    } else if (token == "Rad") {
        angleMode = AngleMode::kRadians;
    } else if (token == "Deg") {
        angleMode = AngleMode::kDegrees;
    } else if (token == "Read") {
        // A field that does not hold a number stops the read-back; the value stays.
        if (const std::optional<double> value = NumberText::Parse(Display())) {
            // Replaces the full double with what the field shows. In "1 / 3 = + Read =", the
            // stored value becomes 0.333333333333333, and the sum shows 0.666666666666666 instead
            // of 0.666666666666667.
            result = *value;
        }
    } else if (token.starts_with("=>")) {
        const std::optional<double> value = NumberText::Parse(token.substr(2));
        // An ASSERT in a void function returns from Press only. The caller's loop goes on with the
        // result unchanged.
        ASSERT_TRUE(value.has_value()) << token;
        result = *value;
    } else if (const std::optional<int> key = KeyOfCaption(token)) {
        engine.OnKey(*key);
    } else {
        // A non-fatal failure, so a mistyped caption is reported and the rest of the row still
        // runs.
        ADD_FAILURE() << "no key \"" << token << '"';
    }
}
