// The parser half of CExprEvaluator: the driver of the action and goto tables,
// and what each rule computes as it reduces.
#include "expr/CExprEvaluator.h"

#include "expr/ExprFunctions.h"
#include "expr/ExprParserTables.h"

#include <array>
#include <cassert>

namespace {

// The entries a reduction popped, deepest first: for the two-operand rules
// popped[0] is the left operand and popped[2] the right.
using PoppedEntries = std::array<ExprEntry, kExprLongestProduction>;

ExprResult RuleValue(int rule, const PoppedEntries& popped)
{
    switch (rule) {
    case 1: // Expr = Expr "+" Term
        return {popped[0].value + popped[2].value};
    case 2: // Expr = Expr "-" Term
        return {popped[0].value - popped[2].value};
    case 4: // Term = Term "*" Factor
        return {popped[0].value * popped[2].value};
    case 5: // Term = Term "/" Factor
        return Quotient(popped[0].value, popped[2].value);
    case 7: // Factor = Signed "^" Factor
        return Power(popped[0].value, popped[2].value);
    case 100: // Factor = Factor "MOD" Factor
        return Remainder(popped[0].value, popped[2].value);
    case 9: // Signed = "-" Atom
        return {-popped[1].value};
    case 14: // Primary = "(" Expr ")"
        return {popped[1].value};
    case 16: // Primary = function "(" Expr ")"
        return ApplyFunction(popped[0].keyword, popped[2].value);
    default: // 3, 6, 8, 10, 12, 15: one symbol becomes another, as "1" becomes Primary, then Atom
        return {popped[0].value};
    }
}

} // namespace

CExprEvaluator::CExprEvaluator(const CString& expression)
    : m_strExpr(expression)
{
    m_strExpr.MakeUpper();
}

void CExprEvaluator::BindVariable(double value, const CString& name)
{
    m_varList.push_back(ExprVariable{value, name});
}

void CExprEvaluator::Evaluate()
{
    m_nPos = 0;
    m_nTop = -1;
    m_nError = ExprError::kNone;
    m_bMathError = false;
    m_bFailed = false;
    m_cur = ExprEntry{};
    Push(m_cur);
    m_nToken = ScanToken();
    // A mathematical failure does not stop parsing, but it fails the whole text.
    bool parsing = true;
    while (parsing && m_nError == ExprError::kNone) {
        const ExprAction action = kExprActions[m_stack[m_nTop].state][m_nToken];
        switch (action.kind) {
        case ExprActionKind::Shift:
            Shift(action.argument);
            break;
        case ExprActionKind::Reduce:
            Reduce(action.argument);
            break;
        case ExprActionKind::Accept:
            parsing = false;
            break;
        case ExprActionKind::Error:
            m_nError = action.argument;
            break;
        case ExprActionKind::StopOnBang:
            m_bMathError = true;
            parsing = false;
            break;
        }
    }
    m_bFailed = m_nError != ExprError::kNone || m_bMathError;
    m_dAnswer = m_bFailed ? 0.0 : m_stack[m_nTop].value;
}

// Nesting deeper than the stack holds fails the text instead of growing it.
void CExprEvaluator::Push(const ExprEntry& entry)
{
    if (m_nTop + 1 == kStackSize) {
        m_nError = ExprError::kStackFull;
        return;
    }
    m_stack[++m_nTop] = entry;
}

void CExprEvaluator::Pop(ExprEntry& entry)
{
    assert(m_nTop > 0 && "a reduction never pops the start entry");
    entry = m_stack[m_nTop--];
}

void CExprEvaluator::Shift(int state)
{
    m_cur.state = static_cast<std::uint16_t>(state);
    Push(m_cur);
    m_nToken = ScanToken();
}

// A reduction pops at least one entry before it pushes one, so its push always
// finds room.
void CExprEvaluator::Reduce(int rule)
{
    PoppedEntries popped;
    for (int i = kExprProductions[rule].length - 1; i >= 0; --i) {
        Pop(popped[i]);
    }
    const ExprResult result = RuleValue(rule, popped);
    if (!result.ok) {
        m_bMathError = true;
    }
    m_cur.value = result.value;
    m_cur.state = static_cast<std::uint16_t>(GotoState(rule));
    Push(m_cur);
}

int CExprEvaluator::GotoState(int rule) const
{
    const auto symbol = static_cast<int>(kExprProductions[rule].left);
    return kExprGotos[symbol][m_stack[m_nTop].state];
}
