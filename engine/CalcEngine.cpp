#include "engine/CalcEngine.h"

#include "engine/AngleMode.h"

#include <cassert>
#include <utility>

CalcEngine::CalcEngine(CalcState& state, double& result, int& angleMode, int& inv, std::function<void()> refresh)
    : m_state(state)
    , m_entry(state)
    , m_dResult(result)
    , m_nAngleMode(angleMode)
    , m_nInv(inv)
    , m_refresh(std::move(refresh))
{
}

void CalcEngine::OnDigit(int digit)
{
    if (digit < 0 || digit > 9) {
        return;
    }
    // After a result a digit begins a new calculation. While an operator waits, it begins a new
    // second operand, which replaces the shown one.
    if (m_state.state == KeypadState::Result) {
        SetFlags(0, 0, 0);
        UpdateState();
    }
    m_entry.AddDigit(digit);
    m_dResult = m_state.entry;
    Refresh();
}

void CalcEngine::OnPoint()
{
    m_entry.AddPoint();
}

void CalcEngine::OnKey(int controlId)
{
    if (const KeypadKeyRow* key = FindKeypadKey(controlId)) {
        OnKey(*key);
    }
}

void CalcEngine::OnKey(const KeypadKeyRow& key)
{
    if (key.kind == KeyKind::Digit || key.kind == KeyKind::Point) {
        return;
    }
    TakeShownOperand();
    UpdateState();
    if (m_state.state == KeypadState::Result) {
        HandleInResult(key);
    } else {
        HandleInOperandsHeld(key);
    }
    if (key.kind != KeyKind::Backspace) {
        m_state.typedNumberShown = 0;
    }
    UpdateState();
    Refresh();
}

void CalcEngine::Calculate(int controlId)
{
    if (const KeypadKeyRow* key = FindKeypadKey(controlId)) {
        Calculate(*key);
    } else {
        m_dResult = m_state.accumulator;
    }
}

void CalcEngine::Calculate(const KeypadKeyRow& key)
{
    switch (key.kind) {
    case KeyKind::Clear:
        Clear();
        return;
    case KeyKind::Binary:
        m_state.accumulator = ApplyAndClearInv(key, m_state.accumulator, m_state.operand2);
        break;
    case KeyKind::Unary:
        m_state.accumulator = ApplyAndClearInv(key, m_state.accumulator, 0.0);
        break;
    default:
        break;
    }
    m_dResult = m_state.accumulator;
}

double CalcEngine::ApplyAndClearInv(const KeypadKeyRow& key, double x, double y)
{
    const bool degrees = m_nAngleMode == AngleMode::kDegrees;
    if (key.inverse == nullptr) {
        return key.function(x, y, degrees);
    }
    const KeyFunction function = m_nInv != 0 ? key.inverse : key.function;
    m_nInv = 0;
    return function(x, y, degrees);
}

void CalcEngine::UpdateState()
{
    const int flags = m_state.haveOperand * 4 + m_state.haveOperand2 * 2 + m_state.operatorPending;
    switch (flags) {
    case 0b000:
        m_state.state = KeypadState::Entering;
        break;
    case 0b100:
        m_state.state = KeypadState::Result;
        break;
    case 0b101:
        m_state.state = KeypadState::OperatorPending;
        break;
    case 0b111:
        m_state.state = KeypadState::OperandsHeld;
        break;
    default:
        assert(false && "no other combination of the flags arises");
        break;
    }
}

// In Entering the shown value becomes the accumulator, in OperatorPending the second operand;
// in the other two states the operands are already held. Either way the typed number ends here,
// and a "." pressed since is forgotten: "3" "=" "." "+" "5" "=" shows 8.
void CalcEngine::TakeShownOperand()
{
    bool taken = true;
    switch (m_state.state) {
    case KeypadState::Entering:
        m_state.accumulator = m_dResult;
        SetFlags(1, 0, 0);
        break;
    case KeypadState::OperatorPending:
        m_state.operand2 = m_dResult;
        SetFlags(1, 1, 1);
        break;
    case KeypadState::Result:
    case KeypadState::OperandsHeld:
        taken = false;
        break;
    }
    // The formula line may have replaced the typed number; a mode click leaves it as shown.
    if (taken && m_state.typedNumberShown && !m_entry.IsShownAs(m_dResult)) {
        m_state.typedNumberShown = 0;
    }
    m_entry.EndNumber();
}

void CalcEngine::HandleInResult(const KeypadKeyRow& key)
{
    switch (key.kind) {
    case KeyKind::Backspace:
        EditTypedNumber(m_state.accumulator);
        break;
    case KeyKind::ClearEntry:
        m_state.accumulator = 0.0;
        m_dResult = 0.0;
        SetFlags(0, 0, 0);
        break;
    case KeyKind::Equals:
        break; // nothing pending: "=" again does not repeat the last operation
    case KeyKind::Binary:
        m_state.pendingOperator = key.controlId;
        SetFlags(1, 0, 1);
        break;
    default:
        Calculate(key);
        break;
    }
}

// An operation is pending and both operands are held. The operators, "=" and "CE" complete it.
// The one-operand keys and Backspace work on the second operand and the operator waits again,
// with the shown value as its second operand: "2" "+" "3" "x^2" shows 9, then "=" shows 11,
// while "4" "=" instead shows 4, then 6.
void CalcEngine::HandleInOperandsHeld(const KeypadKeyRow& key)
{
    switch (key.kind) {
    case KeyKind::Backspace:
        EditTypedNumber(m_state.operand2);
        SetFlags(1, 0, 1);
        break;
    case KeyKind::Clear:
        Clear();
        break;
    case KeyKind::Equals:
        SetFlags(1, 0, 0);
        Calculate(m_state.pendingOperator);
        break;
    case KeyKind::ClearEntry:
        m_state.operand2 = 0.0;
        SetFlags(1, 0, 0);
        Calculate(m_state.pendingOperator);
        break;
    case KeyKind::Binary:
        // "1" "+" "2" "*" "3" "=": "*" completes 1 + 2 and then waits itself, giving 9.
        Calculate(m_state.pendingOperator);
        m_state.pendingOperator = key.controlId;
        SetFlags(1, 0, 1);
        break;
    default:
        m_state.operand2 = ApplyAndClearInv(key, m_state.operand2, 0.0);
        m_dResult = m_state.operand2;
        SetFlags(1, 0, 1);
        break;
    }
}

// Backspace changes only a number the user typed: a result, a constant or the 0 after "C"
// stays as it is.
void CalcEngine::EditTypedNumber(double& operand)
{
    if (!m_state.typedNumberShown) {
        return;
    }
    operand = m_entry.RemoveLastDigit(operand);
    m_dResult = operand;
}

// "C": everything back to the start; the modes stay as they are.
void CalcEngine::Clear()
{
    m_state.accumulator = 0.0;
    m_state.operand2 = 0.0;
    m_state.entry = 0.0;
    m_dResult = 0.0;
    m_state.pointPressed = 0;
    m_state.fractionDivisor = 0.0;
    m_state.typedNumberShown = 0;
    m_state.fractionDigits = 0;
    SetFlags(0, 0, 0);
    m_state.state = KeypadState::Entering;
}

void CalcEngine::SetFlags(int haveOperand, int haveOperand2, int operatorPending)
{
    m_state.haveOperand = haveOperand;
    m_state.haveOperand2 = haveOperand2;
    m_state.operatorPending = operatorPending;
}

void CalcEngine::Refresh()
{
    if (m_refresh) {
        m_refresh();
    }
}
