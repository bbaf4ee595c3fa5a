#pragma once

#include "engine/KeypadKeyIds.h"
#include "platform/dialog/DialogTemplate.h"

#include <array>

// The calculator dialog's template and the numbers of its controls other than
// the keypad keys (engine/KeypadKeyIds.h names those).
inline constexpr unsigned IDD_CALC_DIALOG = 258;

enum CalcControlId : int {
    IDC_RESULT = 1002,
    IDC_A1 = 1004,
    IDC_A2 = 1005,
    IDC_EXPRESS = 1006,
    IDC_CAL = 1008,
    IDC_CLOSE = 1064,
    IDC_ANGLE = 1090,
    IDC_RADIAN = 1091,
    IDC_INV = 1092,
};

// Every push button of the template is skinned; the dialog binds them in this order, which
// the template's table checks against its rows.
inline constexpr auto kCalcSkinButtonIds = std::to_array<int>({
    KEY_COSH,    KEY_E,           KEY_SINH,    KEY_TANH,      KEY_POWER,     KEY_CUBE,     KEY_TAN,        KEY_SIN,
    KEY_PI,      KEY_LOG,         KEY_COS,     KEY_LN,        KEY_FACTORIAL, IDC_CAL,      IDOK,           IDC_CLOSE,
    KEY_POINT,   KEY_SUBTRACT,    KEY_SQUARE,  KEY_NEGATE,    KEY_PERCENT,   KEY_MULTIPLY, KEY_RECIPROCAL, KEY_EQUALS,
    KEY_DIVIDE,  KEY_CLEAR_ENTRY, KEY_CLEAR,   KEY_BACKSPACE, KEY_ADD,       KEY_DIGIT_9,  KEY_DIGIT_8,    KEY_DIGIT_7,
    KEY_DIGIT_6, KEY_DIGIT_5,     KEY_DIGIT_4, KEY_DIGIT_3,   KEY_DIGIT_2,   KEY_DIGIT_1,  KEY_DIGIT_0,
});
