#pragma once

#include "expr/ExprError.h"
#include "expr/ExprToken.h"

#include <algorithm>
#include <array>
#include <cstdint>

// The parser's tables, indexed by state and rule numbers. The numbers in
// between belong to no state or rule; their rows are left empty, and a check
// at the end proves that no shift or goto leads to one.
//
// The grammar, with rule numbers and the entries each rule pops:
//   1  Expr    = Expr "+" Term                3
//   2  Expr    = Expr "-" Term                3
//   3  Expr    = Term                         1
//   4  Term    = Term "*" Factor              3
//   5  Term    = Term "/" Factor              3
//   6  Term    = Factor                       1
//   7  Factor  = Signed "^" Factor            3
//   8  Factor  = Signed                       1
//   100 Factor = Factor "MOD" Factor          3
//   9  Signed  = "-" Atom                     2
//   10 Signed  = Atom                         1
//   12 Atom    = Primary                      1
//   14 Primary = "(" Expr ")"                 3
//   15 Primary = number                       1
//   16 Primary = function "(" Expr ")"        4

enum class ExprActionKind : std::uint8_t {
    Shift,      // push the lookahead in state `argument` and scan the next token
    Reduce,     // reduce by rule `argument`; the lookahead stays
    Accept,     // the whole text is one Expr
    Error,      // stop with the ExprError `argument`
    StopOnBang, // "!" where an operand belongs: a mathematical failure that ends parsing
};

struct ExprAction {
    ExprActionKind kind = ExprActionKind::Error;
    std::uint8_t argument = 0; // ExprError::kNone marks an empty row
};

enum class ExprSymbol : std::uint8_t { Expr, Term, Factor, Signed, Atom, Primary };

struct ExprProduction {
    ExprSymbol left = ExprSymbol::Expr;
    std::uint8_t length = 0; // the entries it pops
};

inline constexpr int kExprStateCount = 81;
inline constexpr int kExprRuleCount = 101;
inline constexpr int kExprSymbolCount = static_cast<int>(ExprSymbol::Primary) + 1;

using ExprActionTable = std::array<std::array<ExprAction, kExprTokenCount>, kExprStateCount>;
using ExprGotoTable = std::array<std::array<std::uint8_t, kExprStateCount>, kExprSymbolCount>;
using ExprProductionTable = std::array<ExprProduction, kExprRuleCount>;

namespace expr_tables {

// States that expect an operand: the start, after "(", after the binary
// operators "+", "-", "*", "/", "^", after a function's "(", and after MOD.
inline constexpr auto kOperandStates = std::to_array<std::uint8_t>({0, 9, 12, 13, 14, 15, 16, 20, 40});

constexpr ExprAction ShiftTo(int state)
{
    return {ExprActionKind::Shift, static_cast<std::uint8_t>(state)};
}

constexpr ExprAction ReduceBy(int rule)
{
    return {ExprActionKind::Reduce, static_cast<std::uint8_t>(rule)};
}

constexpr ExprAction FailWith(int error)
{
    return {ExprActionKind::Error, static_cast<std::uint8_t>(error)};
}

inline constexpr ExprAction kAccept = {ExprActionKind::Accept, 0};
inline constexpr ExprAction kStopOnBang = {ExprActionKind::StopOnBang, 0};

// Fills a state's row with the action for every token not named afterwards.
constexpr std::array<ExprAction, kExprTokenCount>& Row(ExprActionTable& table, int state, ExprAction otherwise)
{
    table[state].fill(otherwise);
    return table[state];
}

constexpr ExprActionTable BuildActionTable()
{
    ExprActionTable table{};
    for (const int state : kOperandStates) {
        auto& row = Row(table, state, FailWith(ExprError::kOperandExpected));
        row[TOKEN_NUMBER] = ShiftTo(10);
        row[TOKEN_FUNCTION] = ShiftTo(11);
        row[TOKEN_MINUS] = ShiftTo(5);
        row[TOKEN_LPAREN] = ShiftTo(9);
        row[TOKEN_BANG] = kStopOnBang;
    }
    {
        auto& row = Row(table, 1, FailWith(ExprError::kOperatorOrEndExpected)); // Expr
        row[TOKEN_END] = kAccept;
        row[TOKEN_PLUS] = ShiftTo(12);
        row[TOKEN_MINUS] = ShiftTo(13);
    }
    {
        auto& row = Row(table, 2, ReduceBy(3)); // Term
        row[TOKEN_TIMES] = ShiftTo(14);
        row[TOKEN_DIVIDE] = ShiftTo(15);
    }
    Row(table, 3, ReduceBy(6))[TOKEN_MOD] = ShiftTo(40);   // Factor
    Row(table, 4, ReduceBy(8))[TOKEN_POWER] = ShiftTo(16); // Signed
    {
        // A unary minus applies to a number, a variable or a function call only: -(2) and --3 fail.
        auto& row = Row(table, 5, FailWith(ExprError::kParenthesisExpected));
        row[TOKEN_NUMBER] = ShiftTo(10);
        row[TOKEN_FUNCTION] = ShiftTo(11);
    }
    Row(table, 6, ReduceBy(10));                                                           // Atom
    Row(table, 8, ReduceBy(12));                                                           // Primary
    Row(table, 10, ReduceBy(15));                                                          // number
    Row(table, 11, FailWith(ExprError::kParenthesisExpected))[TOKEN_LPAREN] = ShiftTo(20); // function name
    Row(table, 17, ReduceBy(9));                                                           // "-" Atom
    for (const auto [state, closed] : {std::array{19, 27}, std::array{28, 29}}) {
        auto& row = Row(table, state, FailWith(ExprError::kOperatorOrClosingParenthesisExpected)); // "(" Expr
        row[TOKEN_PLUS] = ShiftTo(12);
        row[TOKEN_MINUS] = ShiftTo(13);
        row[TOKEN_RPAREN] = ShiftTo(closed);
    }
    for (const auto [state, rule] : {std::array{21, 1}, std::array{22, 2}}) {
        auto& row = Row(table, state, ReduceBy(rule)); // Expr "+" Term, Expr "-" Term
        row[TOKEN_TIMES] = ShiftTo(14);
        row[TOKEN_DIVIDE] = ShiftTo(15);
    }
    Row(table, 23, ReduceBy(4));   // Term "*" Factor
    Row(table, 24, ReduceBy(5));   // Term "/" Factor
    Row(table, 25, ReduceBy(7));   // Signed "^" Factor
    Row(table, 27, ReduceBy(14));  // "(" Expr ")"
    Row(table, 29, ReduceBy(16));  // function "(" Expr ")"
    Row(table, 80, ReduceBy(100)); // Factor "MOD" Factor
    return table;
}

constexpr ExprProductionTable BuildProductionTable()
{
    ExprProductionTable table{};
    table[1] = {ExprSymbol::Expr, 3};
    table[2] = {ExprSymbol::Expr, 3};
    table[3] = {ExprSymbol::Expr, 1};
    table[4] = {ExprSymbol::Term, 3};
    table[5] = {ExprSymbol::Term, 3};
    table[6] = {ExprSymbol::Term, 1};
    table[7] = {ExprSymbol::Factor, 3};
    table[8] = {ExprSymbol::Factor, 1};
    table[100] = {ExprSymbol::Factor, 3};
    table[9] = {ExprSymbol::Signed, 2};
    table[10] = {ExprSymbol::Signed, 1};
    table[12] = {ExprSymbol::Atom, 1};
    table[14] = {ExprSymbol::Primary, 3};
    table[15] = {ExprSymbol::Primary, 1};
    table[16] = {ExprSymbol::Primary, 4};
    return table;
}

// The state that a symbol, once reduced, takes above the state s now on top.
constexpr ExprGotoTable BuildGotoTable()
{
    ExprGotoTable table{};
    auto& expr = table[static_cast<int>(ExprSymbol::Expr)];
    expr[0] = 1;
    expr[9] = 19;
    expr[20] = 28;
    auto& term = table[static_cast<int>(ExprSymbol::Term)];
    term[0] = term[9] = term[20] = 2;
    term[12] = 21;
    term[13] = 22;
    auto& factor = table[static_cast<int>(ExprSymbol::Factor)];
    factor[0] = factor[9] = factor[12] = factor[13] = factor[20] = 3;
    factor[14] = 23;
    factor[15] = 24;
    factor[16] = 25;
    factor[40] = 80;
    for (const int state : kOperandStates) {
        table[static_cast<int>(ExprSymbol::Signed)][state] = 4;
        table[static_cast<int>(ExprSymbol::Atom)][state] = 6;
        table[static_cast<int>(ExprSymbol::Primary)][state] = 8;
    }
    table[static_cast<int>(ExprSymbol::Atom)][5] = 17;
    table[static_cast<int>(ExprSymbol::Primary)][5] = 8;
    return table;
}

} // namespace expr_tables

inline constexpr ExprActionTable kExprActions = expr_tables::BuildActionTable();
inline constexpr ExprProductionTable kExprProductions = expr_tables::BuildProductionTable();
inline constexpr ExprGotoTable kExprGotos = expr_tables::BuildGotoTable();

namespace expr_tables {

constexpr bool HasRow(int state)
{
    return std::ranges::none_of(kExprActions[state], [](const ExprAction& action) {
        return action.kind == ExprActionKind::Error && action.argument == ExprError::kNone;
    });
}

// The parser starts in state 0 and moves only by shifts and gotos, so it never
// meets an empty row when all their targets have rows, and every rule it
// reduces by has a production.
constexpr bool TablesAreClosed()
{
    for (const auto& row : kExprActions) {
        for (const ExprAction& action : row) {
            if (action.kind == ExprActionKind::Shift && !HasRow(action.argument)) {
                return false;
            }
            if (action.kind == ExprActionKind::Reduce && kExprProductions[action.argument].length == 0) {
                return false;
            }
        }
    }
    for (const auto& targets : kExprGotos) {
        for (const std::uint8_t state : targets) {
            if (!HasRow(state)) {
                return false;
            }
        }
    }
    return HasRow(0);
}

static_assert(TablesAreClosed());

} // namespace expr_tables
