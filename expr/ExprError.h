#pragma once

// Why parsing stopped, as m_nError holds it. The numbers are fixed; 2 is not used.
namespace ExprError {

inline constexpr int kNone = 0;
inline constexpr int kStackFull = 1;
inline constexpr int kOperandExpected = 3;
inline constexpr int kOperatorOrEndExpected = 4;
// "(" after a function name, or an operand after a unary minus.
inline constexpr int kParenthesisExpected = 5;
inline constexpr int kOperatorOrClosingParenthesisExpected = 6;

}
