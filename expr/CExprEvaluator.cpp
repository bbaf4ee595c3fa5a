// The parser half of CExprEvaluator: the driver of the action and goto tables,
// and what each rule computes as it reduces.
#include "expr/CExprEvaluator.h"

#include "expr/ExprFunctions.h"
#include "expr/ExprParserTables.h"

#include <cassert>
#include <span>

namespace {

// The value of a reduction by `rule` from the entries it popped, deepest first:
// for the two-operand rules popped[0] is the left operand and popped[2] the right.
ExprResult RuleValue(int rule, std::span<const ExprEntry> popped)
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
    int state = 0; // the top entry's state, as the last step left it
    while (parsing && m_nError == ExprError::kNone) {
        const ExprAction action = kExprActions[state][m_nToken];
        switch (action.kind) {
        case ExprActionKind::Shift:
            Shift(action.argument);
            state = action.argument;
            break;
        case ExprActionKind::Reduce:
            state = Reduce(action.argument);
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

std::span<const ExprEntry> CExprEvaluator::Pop(int count)
{
    assert(count > 0 && count <= m_nTop && "a reduction never pops the start entry");
    m_nTop -= count;
    return std::span(m_stack).subspan(static_cast<std::size_t>(m_nTop) + 1, static_cast<std::size_t>(count));
}

void CExprEvaluator::Shift(int state)
{
    Push(ExprEntry{static_cast<std::uint16_t>(state), m_cur.keyword, m_cur.value});
    m_nToken = ScanToken();
}

// A reduction pops at least one entry before it pushes one, so its push always
// finds room.
int CExprEvaluator::Reduce(int rule)
{
    const ExprResult result = RuleValue(rule, Pop(kExprProductions[rule].length));
    if (!result.ok) {
        m_bMathError = true;
    }
    const int state = GotoState(rule);
    Push(ExprEntry{static_cast<std::uint16_t>(state), m_cur.keyword, result.value});
    return state;
}

int CExprEvaluator::GotoState(int rule) const
{
    const auto symbol = static_cast<int>(kExprProductions[rule].left);
    return kExprGotos[symbol][m_stack[m_nTop].state];
}
