#pragma once

// The help line under the formula, which is also what screen readers say about the formula
// field. It names the formula language's functions in the order of the scanner's keyword table
// (expr/ExprKeywords.h); a test holds the help line, that table and the evaluator's functions
// together.
inline constexpr char kFunctionHelp[] =
    "Variable and Function include ABS, ATAN, COS, EXP, LN, ROUND,SIN, SQRT, SQR, TRUNC, NOT, BOOL, SGN.";
