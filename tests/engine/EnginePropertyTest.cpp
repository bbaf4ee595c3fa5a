/*
 * Drives the keypad engine through a million seeded random steps. After each one it checks that
 * the state enum matches its flags, that refreshes are counted exactly and that no pending
 * operator is lost. A second test sends ids that are not keys and expects no effect. KeypadHarness
 * exposes the engine, its state, the inv and angle-mode values, the result and a refresh count;
 * some steps write these directly instead of calling the engine.
 */
#include "res/CalcDlgIds.h"
#include "tests/engine/KeypadHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Every key the dialog sends to OnKey.
constexpr std::array<int, 25> kOtherKeys = {
    KEY_BACKSPACE, KEY_CLEAR_ENTRY, KEY_CLEAR,  KEY_ADD,    KEY_SUBTRACT, KEY_MULTIPLY,   KEY_DIVIDE,
    KEY_POWER,     KEY_EQUALS,      KEY_NEGATE, KEY_SQUARE, KEY_PERCENT,  KEY_RECIPROCAL, KEY_SIN,
    KEY_SINH,      KEY_COS,         KEY_CUBE,   KEY_COSH,   KEY_TAN,      KEY_TANH,       KEY_LN,
    KEY_LOG,       KEY_FACTORIAL,   KEY_PI,     KEY_E,
};

// What one random step does, with its share of the steps.
enum class Action { Digit, Point, Key, FlipInv, FlipAngleMode, ReadBack, FormulaWrites };

// Splits 0..44 as follows: 0-9 is a digit (the choice itself), 10-11 the point, 12-39 a key, and
// 40-44 index kRest, where FlipInv takes two of the five slots. For example, 42 gives kRest[2],
// ReadBack.
Action ActionOf(int choice)
{
    if (choice < 10) {
        return Action::Digit;
    }
    if (choice < 12) {
        return Action::Point;
    }
    if (choice < 40) {
        return Action::Key;
    }
    constexpr std::array<Action, 5> kRest = {
        Action::FlipInv, Action::FlipAngleMode, Action::ReadBack, Action::FormulaWrites, Action::FlipInv,
    };
    // choice - 40 stays within 0..4 because pickAction stops at 44.
    return kRest[static_cast<std::size_t>(choice - 40)];
}

// Values the formula line may write into the result, among them the ones "n!" must not loop on.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Both zeros, the largest int, both infinities, a NaN and a subnormal, 1e-310.
constexpr std::array<double, 10> kWrittenValues = {
    0.0,    -0.0,     2147483647.0, 1e300, kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN(),
    -12.75, 170.9995, 1e-310,
};

KeypadState StateOfFlags(const CalcState& state)
{
    // Packs the flags into three bits. For example, haveOperand with operatorPending gives 0b101,
    // OperatorPending. Any other combination fails through ADD_FAILURE, and the recorded state is
    // returned so the caller's equality check adds no second failure.
    const int flags = state.haveOperand * 4 + state.haveOperand2 * 2 + state.operatorPending;
    switch (flags) {
    case 0b000:
        return KeypadState::Entering;
    case 0b100:
        return KeypadState::Result;
    case 0b101:
        return KeypadState::OperatorPending;
    case 0b111:
        return KeypadState::OperandsHeld;
    default:
        ADD_FAILURE() << "flags " << state.haveOperand << state.haveOperand2 << state.operatorPending;
        return state.state;
    }
}

// n! is 1, an integer of 2 and more, an infinity or a NaN.
bool IsFactorialResult(double value)
{
    // trunc accepts 120.0 but rejects 2.5. The lower bound of 1 rejects 0 and negatives.
    return std::isnan(value) || value == kInfinity || (value >= 1.0 && std::trunc(value) == value);
}

TEST(EngineProperty, InvariantsHoldAfterEveryRandomKey)
{
    constexpr int kKeys = 1'000'000;
    // The fixed seed replays the same steps on every run, so a reported step number can be
    // reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pickAction(0, 44);
    std::uniform_int_distribution<std::size_t> pickKey(0, kOtherKeys.size() - 1);
    std::uniform_int_distribution<std::size_t> pickValue(0, kWrittenValues.size() - 1);
    KeypadHarness keypad;
    for (int step = 0; step < kKeys; ++step) {
        const int choice = pickAction(random);
        const int refreshesBefore = keypad.refreshes;
        const bool pendingBefore = keypad.state.operatorPending != 0;
        int expectedRefreshes = 0;
        int key = 0;
        switch (ActionOf(choice)) {
        case Action::Digit:
            // For a Digit step, the choice itself, 0..9, is the digit pressed.
            keypad.engine.OnDigit(choice);
            expectedRefreshes = 1;
            break;
        case Action::Point:
            // expectedRefreshes stays 0, so a point press must cause no refresh.
            keypad.engine.OnPoint();
            break;
        case Action::Key:
            key = kOtherKeys[pickKey(random)];
            keypad.engine.OnKey(key);
            expectedRefreshes = 1;
            break;
        case Action::FlipInv:
            // The flag, angle-mode and result writes call nothing in the engine, and Read is
            // expected to cause no refresh either.
            keypad.inv = keypad.inv ? 0 : 1;
            break;
        case Action::FlipAngleMode:
            keypad.angleMode = keypad.angleMode ? 0 : 1;
            break;
        case Action::ReadBack:
            keypad.Press("Read");
            break;
        case Action::FormulaWrites:
            keypad.result = kWrittenValues[pickValue(random)];
            break;
        }

        const CalcState& state = keypad.state;
        ASSERT_EQ(state.state, StateOfFlags(state)) << "step " << step;
        if (state.state == KeypadState::Result || state.state == KeypadState::OperandsHeld) {
            ASSERT_EQ(state.entry, 0.0) << "step " << step;
        }
        // Exactly one refresh per digit or key, and none for any other step.
        ASSERT_EQ(keypad.refreshes - refreshesBefore, expectedRefreshes) << "step " << step;
        // Both operands are held only while one key is handled; the engine never rests there.
        ASSERT_NE(state.state, KeypadState::OperandsHeld) << "step " << step;
        // Only "=", "CE" and "C" end a pending operation.
        if (pendingBefore && key != KEY_EQUALS && key != KEY_CLEAR_ENTRY && key != KEY_CLEAR) {
            ASSERT_TRUE(state.operatorPending) << "step " << step << ", key " << key;
        }
        ASSERT_TRUE(keypad.inv == 0 || keypad.inv == 1) << "step " << step;
        ASSERT_TRUE(state.pointPressed == 0 || state.pointPressed == 1) << "step " << step;
        ASSERT_GE(state.fractionDigits, 0) << "step " << step;
        // key is set only by Key steps, so this runs only right after a factorial press, whatever
        // value a formula write left before it.
        if (key == KEY_FACTORIAL) {
            ASSERT_TRUE(IsFactorialResult(keypad.result)) << "step " << step << ": " << keypad.result;
        }
    }
}

// Keys the dialog never sends are ignored: no change, no refresh.
TEST(EngineProperty, IgnoresWhatIsNotAKey)
{
    // 4 + 2 stays pending, so any ignored id that did act would change the display or the final
    // sum.
    KeypadHarness keypad;
    keypad.Press("4");
    keypad.Press("+");
    keypad.Press("2");
    const int refreshes = keypad.refreshes;
    // The point key and the extreme int are included: OnKey must ignore both.
    for (int controlId : {0, -1, int{IDC_RESULT}, int{KEY_POINT}, int{IDC_ANGLE}, int{IDC_INV}, int{IDC_CAL},
                          std::numeric_limits<int>::min()}) {
        keypad.engine.OnKey(controlId);
    }
    // OnDigit must ignore anything outside 0..9, including the control id KEY_DIGIT_0 passed as a
    // digit.
    for (int digit : {-1, 10, int{KEY_DIGIT_0}, std::numeric_limits<int>::max()}) {
        keypad.engine.OnDigit(digit);
    }
    EXPECT_EQ(keypad.refreshes, refreshes);
    EXPECT_EQ(keypad.Display(), "2");
    // The pending 4 + 2 survived every ignored call, so = shows 6.
    keypad.Press("=");
    EXPECT_EQ(keypad.Display(), "6");
}

}
