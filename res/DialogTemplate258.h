#pragma once

// Dialog 258, the calculator window: one row per control, in template order,
// with its number, kind, caption, place, style and what screen readers call it.
// The dialog skins every push button of it, and binds them in this order.
#include "engine/KeypadKeyIds.h"
#include "platform/Messages.h"
#include "platform/dialog/DialogStyles.h"
#include "platform/dialog/DialogTemplate.h"
#include "res/CalcDlgIds.h"
#include "res/FunctionHelp.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace dialog258 {

// The template's styles, made of the window system's style bits (DialogStyles.h).
namespace dialog_styles {

// No title bar, no border, not sizeable.
inline constexpr std::uint32_t kDialog = WS_POPUP | DS_SETFONT;
// Every control is a visible child.
inline constexpr std::uint32_t kShown = WS_CHILD | WS_VISIBLE;
inline constexpr std::uint32_t kKey = kShown | WS_TABSTOP | BS_OWNERDRAW | BS_CENTER | BS_VCENTER;
inline constexpr std::uint32_t kButton = kShown | WS_TABSTOP | BS_OWNERDRAW;
inline constexpr std::uint32_t kResultEdit = kShown | WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_RIGHT;
inline constexpr std::uint32_t kEdit = kShown | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
inline constexpr std::uint32_t kLabel = kShown | WS_GROUP | SS_RIGHT;
inline constexpr std::uint32_t kText = kShown | WS_GROUP | SS_LEFT;
// The first radio button carries the group's tab stop, which the dialog gives
// to the selected button; without it the keyboard could not reach the pair.
inline constexpr std::uint32_t kFirstRadio = kShown | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
inline constexpr std::uint32_t kRadio = kShown | BS_AUTORADIOBUTTON;
inline constexpr std::uint32_t kGroupBox = kShown | BS_GROUPBOX;
inline constexpr std::uint32_t kCheckBox = kShown | WS_TABSTOP | BS_AUTOCHECKBOX;

} // namespace dialog_styles

using namespace dialog_styles;

// Two texts as one, at compile time.
template <std::size_t N, std::size_t M>
constexpr std::array<char, N + M - 1> Join(const char (&first)[N], const char (&second)[M])
{
    std::array<char, N + M - 1> joined{};
    for (std::size_t i = 0; i + 1 < N; ++i) {
        joined[i] = first[i];
    }
    for (std::size_t i = 0; i < M; ++i) {
        joined[N - 1 + i] = second[i];
    }
    return joined;
}

inline constexpr auto kExpressDescription = Join(kFunctionHelp, " Entering the field switches the keypad to Radian.");

inline constexpr auto B = DialogControlClass::Button;
inline constexpr auto E = DialogControlClass::Edit;
inline constexpr auto S = DialogControlClass::Static;

// {number, kind, caption, x, y, width, height, style, spoken name, description}
inline constexpr auto kControls258 = std::to_array<DialogControlTemplate>({
    {KEY_DIGIT_7, B, "7", 92, 57, 27, 15, kKey, "7"},
    {KEY_DIGIT_8, B, "8", 118, 57, 27, 15, kKey, "8"},
    {KEY_DIGIT_9, B, "9", 144, 57, 27, 15, kKey, "9"},
    {KEY_DIVIDE, B, "/", 170, 57, 27, 15, kKey, "divide"},
    {KEY_DIGIT_4, B, "4", 92, 75, 27, 15, kKey, "4"},
    {KEY_DIGIT_5, B, "5", 118, 75, 27, 15, kKey, "5"},
    {KEY_DIGIT_6, B, "6", 144, 75, 27, 15, kKey, "6"},
    {KEY_MULTIPLY, B, "*", 170, 75, 27, 15, kKey, "multiply"},
    {KEY_DIGIT_1, B, "1", 92, 93, 27, 15, kKey, "1"},
    {KEY_DIGIT_2, B, "2", 118, 93, 27, 15, kKey, "2"},
    {KEY_DIGIT_3, B, "3", 144, 93, 27, 15, kKey, "3"},
    {KEY_SUBTRACT, B, "-", 170, 93, 27, 15, kKey, "minus"},
    {KEY_DIGIT_0, B, "0", 92, 111, 27, 15, kKey, "0"},
    {KEY_NEGATE, B, "+/-", 118, 111, 27, 15, kKey, "change sign"},
    {KEY_POINT, B, ".", 144, 111, 27, 15, kKey, "decimal point"},
    {KEY_ADD, B, "+", 170, 111, 27, 15, kKey, "plus"},
    {KEY_SQUARE, B, "x^2", 57, 111, 27, 15, kKey, "square", "With inverse, the square root"},
    {KEY_PERCENT, B, "%", 196, 75, 27, 15, kKey, "percent"},
    {KEY_RECIPROCAL, B, "1/x", 196, 93, 27, 15, kKey, "reciprocal"},
    {KEY_EQUALS, B, "=", 196, 111, 27, 15, kKey, "equals"},
    {KEY_BACKSPACE, B, "Backspace", 92, 39, 41, 15, kButton, "backspace"},
    {KEY_CLEAR_ENTRY, B, "CE", 137, 39, 41, 15, kButton, "clear entry"},
    {KEY_CLEAR, B, "C", 182, 39, 41, 15, kButton, "clear"},
    {IDC_RESULT, E, "", 5, 20, 218, 14, kResultEdit, "Result"},
    {IDOK, B, "OK", 141, 194, 38, 11, kButton, "OK", "Closes the calculator if every field holds a number"},
    {IDC_STATIC, S, "a1", 99, 138, 13, 10, kLabel},
    {IDC_A1, E, "", 119, 136, 43, 12, kEdit, "a1", "The value of a1 in the expression"},
    {IDC_STATIC, S, "a2", 163, 138, 14, 10, kLabel},
    {IDC_A2, E, "", 180, 136, 43, 12, kEdit, "a2", "The value of a2 in the expression"},
    {IDC_STATIC, S, kFunctionHelp, 5, 172, 219, 20, kText},
    {IDC_STATIC, S, "Express", 4, 158, 29, 10, kLabel},
    {IDC_EXPRESS, E, "", 38, 156, 185, 14, kEdit, "expression", kExpressDescription.data()},
    {IDC_CAL, B, "Cal", 35, 194, 38, 11, kButton, "calculate", "Shows the expression's value in the result"},
    // CCalcDlg::OnInitDialog moves Close into the caption bar's gap (ui/WindowFrame.h has its size).
    {IDC_CLOSE, B, "Close", 199, 0, 27, 10, kButton, "close", "Closes the calculator"},
    {KEY_SIN, B, "sin", 31, 75, 27, 15, kKey, "sine", "With inverse, the arcsine"},
    {KEY_POWER, B, "x^y", 57, 75, 27, 15, kKey, "x to the power of y", "With inverse, the y-th root of x"},
    {KEY_COS, B, "cos", 31, 93, 27, 15, kKey, "cosine", "With inverse, the arccosine"},
    {KEY_CUBE, B, "x^3", 57, 93, 27, 15, kKey, "cube", "With inverse, the cube root"},
    {KEY_TAN, B, "tan", 31, 111, 27, 15, kKey, "tangent", "With inverse, the arctangent"},
    {KEY_LN, B, "ln", 31, 57, 27, 15, kKey, "natural logarithm", "With inverse, e to the power of the number"},
    {KEY_LOG, B, "log", 57, 57, 27, 15, kKey, "common logarithm",
     "Logarithm to base 10; with inverse, 10 to the power of the number"},
    {KEY_FACTORIAL, B, "n!", 57, 39, 27, 15, kKey, "factorial"},
    {IDC_ANGLE, B, "Angle", 10, 137, 36, 10, kFirstRadio, "Angle", "Angles in degrees"},
    {IDC_RADIAN, B, "Radian", 48, 137, 39, 10, kRadio, "Radian", "Angles in radians"},
    {IDC_STATIC, B, "", 5, 128, 87, 24, kGroupBox, "Angle unit"},
    {IDC_INV, B, "Inv", 12, 42, 25, 10, kCheckBox, "inverse", "The next function key computes its inverse"},
    {KEY_PI, B, "PI", 196, 57, 27, 15, kKey, "pi"},
    {KEY_SINH, B, "sinh", 5, 75, 27, 15, kKey, "hyperbolic sine"},
    {KEY_COSH, B, "cosh", 5, 93, 27, 15, kKey, "hyperbolic cosine"},
    {KEY_TANH, B, "tanh", 5, 111, 27, 15, kKey, "hyperbolic tangent"},
    {KEY_E, B, "E", 5, 57, 27, 15, kKey, "e"},
});

inline constexpr DialogTemplate kDialog258{kDialog, 9, "MS Sans Serif", 0, 0, 229, 212, kControls258};

// The push buttons, all owner-drawn: the ones the dialog skins.
constexpr bool IsSkinnedButton(const DialogControlTemplate& control)
{
    return control.controlClass == B && (control.style & BS_TYPEMASK) == BS_OWNERDRAW;
}

inline constexpr auto kSkinnedButtonCount =
    static_cast<std::size_t>(std::ranges::count_if(kControls258, IsSkinnedButton));

} // namespace dialog258

// The numbers of the skinned buttons, in template order: the order the dialog binds them in.
inline constexpr auto kCalcSkinButtonIds = [] {
    std::array<int, dialog258::kSkinnedButtonCount> ids{};
    std::size_t next = 0;
    for (const DialogControlTemplate& control : dialog258::kControls258) {
        if (dialog258::IsSkinnedButton(control)) {
            ids[next++] = control.id;
        }
    }
    return ids;
}();

static_assert(
    [] {
        for (std::size_t i = 0; i < kCalcSkinButtonIds.size(); ++i) {
            if (std::count(kCalcSkinButtonIds.begin(), kCalcSkinButtonIds.end(), kCalcSkinButtonIds[i]) != 1) {
                return false;
            }
        }
        return true;
    }(),
    "two push buttons of the template share a number");
