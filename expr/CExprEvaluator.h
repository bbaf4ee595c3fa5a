#pragma once

#include "expr/ExprError.h"
#include "expr/ExprToken.h"
#include "text/CString.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// One entry of the parse stack: the state the parser was in after it, and the
// value of the grammar symbol it stands for.
struct ExprEntry {
    std::uint16_t state = 0;
    // For a function-name entry, which function: its index in kExprKeywords.
    // Read from no other entry.
    int keyword = 0;
    // Meaningless for operator and parenthesis entries.
    double value = 0.0;
};

// A variable bound to an evaluator, with its name as given.
struct ExprVariable {
    double value = 0.0;
    CString name;
};

// Evaluates one formula text to one double with a table-driven shift-reduce
// parser that computes each rule's value as it reduces. It is made for one
// evaluation: construct it from the text, bind the variables, Evaluate, read
// the outcome. It sees no dialog, no angle mode and no keypad; a failed
// formula shows nowhere but in its outcome fields.
class CExprEvaluator {
public:
    // Takes its own copy of the text.
    explicit CExprEvaluator(const CString& expression);

    // Names are kept as given and looked up without regard to case; when a
    // name is bound twice, the first binding is the one found.
    void BindVariable(double value, const CString& name);
    void Evaluate();

    // The outcome of the last Evaluate.
    bool m_bFailed = false;
    double m_dAnswer = 0.0; // 0.0 when it failed; an infinity or NaN is an answer
    // ExprError::kNone, or why parsing stopped (expr/ExprError.h).
    int m_nError = ExprError::kNone;

private:
    static constexpr int kStackSize = 100;

    // The scanner (CExprEvaluatorScan.cpp): each reads from m_nPos and moves it
    // past what it read.
    ExprToken ScanToken();
    ExprToken ScanNumber();
    ExprToken ScanName();
    // Whether `name`, the whole name at m_nPos, is keyword number `keyword`.
    bool MatchKeyword(int keyword, std::u16string_view name);
    bool ScanVariable(std::u16string_view name);
    bool LookupVariable(std::u16string_view name, double& value) const;

    // The parser (CExprEvaluator.cpp).
    void Push(const ExprEntry& entry);
    // Removes the top `count` entries and gives them, deepest first; they stay
    // readable until the next Push.
    std::span<const ExprEntry> Pop(int count);
    void Shift(int state);
    // Gives the state of the entry it pushed.
    int Reduce(int rule);
    int GotoState(int rule) const;

    CString m_strExpr; // upper-cased: letters have no case in a formula
    ExprEntry m_cur;   // the value or keyword the scanner read last
    bool m_bMathError = false;
    std::array<ExprEntry, kStackSize> m_stack;
    int m_nTop = -1; // the index of the top entry
    ExprToken m_nToken = TOKEN_END;
    std::vector<ExprVariable> m_varList; // in the order of binding
    std::size_t m_nPos = 0;              // the next character to scan
};
