// The scanner half of CExprEvaluator: cuts the upper-cased text into tokens.
// Only ASCII characters have a meaning in a formula; any other one is unknown.
#include "expr/CExprEvaluator.h"

#include "expr/ExprKeywords.h"
#include "expr/StringToDouble.h"

#include <algorithm>
#include <string>

namespace {

// A number's exponent takes at most this many digits; a further digit starts the next token.
constexpr int kExponentDigits = 4;

bool IsDigit(char16_t c)
{
    return u'0' <= c && c <= u'9';
}

// The text is upper-cased, so its letters are A to Z.
bool IsLetter(char16_t c)
{
    return u'A' <= c && c <= u'Z';
}

// A name begins with a letter and goes on with letters, digits and "_".
bool IsNameCharacter(char16_t c)
{
    return IsLetter(c) || IsDigit(c) || c == u'_';
}

// Letters have no case in the language: a to z read as A to Z, and no other character changes.
char16_t ToUpper(char16_t c)
{
    return (u'a' <= c && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// The character at `index`, or NUL past the end, which ends every token. A NUL
// inside the text is told from the end by its position.
char16_t CharacterAt(std::u16string_view text, std::size_t index)
{
    return index < text.size() ? text[index] : u'\0';
}

// The tokens of one character; TOKEN_UNKNOWN for every other character.
ExprToken OneCharacterToken(char16_t c)
{
    switch (c) {
    case u'+':
        return TOKEN_PLUS;
    case u'-':
        return TOKEN_MINUS;
    case u'*':
        return TOKEN_TIMES;
    case u'/':
        return TOKEN_DIVIDE;
    case u'^':
        return TOKEN_POWER;
    case u'(':
        return TOKEN_LPAREN;
    case u')':
        return TOKEN_RPAREN;
    case u'!':
        return TOKEN_BANG;
    default:
        return TOKEN_UNKNOWN;
    }
}

} // namespace

ExprToken CExprEvaluator::ScanToken()
{
    const std::u16string_view text = m_strExpr.View();
    // Only spaces are blanks: a tab is an unknown character.
    while (CharacterAt(text, m_nPos) == u' ') {
        ++m_nPos;
    }
    if (m_nPos == text.size()) {
        return TOKEN_END;
    }
    const char16_t c = text[m_nPos];
    if (IsDigit(c) || c == u'.') {
        return ScanNumber();
    }
    if (IsLetter(c)) {
        return ScanName();
    }
    const ExprToken token = OneCharacterToken(c);
    if (token != TOKEN_UNKNOWN) {
        ++m_nPos;
    }
    return token;
}

// Digits with at most one point ("1.2.3" is 1.2 followed by .3), then an optional
// exponent: "E", a sign, and up to four digits. "2E" and "2E+" read as 2, and
// .5 reads as 0.5 wherever it stands.
ExprToken CExprEvaluator::ScanNumber()
{
    const std::u16string_view text = m_strExpr.View();
    std::size_t end = m_nPos;
    bool hasPoint = false;
    bool hasDigit = false;
    for (;; ++end) {
        if (IsDigit(CharacterAt(text, end))) {
            hasDigit = true;
        } else if (CharacterAt(text, end) == u'.' && !hasPoint) {
            hasPoint = true;
        } else {
            break;
        }
    }
    // "." alone, as in "1+.", is no number.
    if (!hasDigit) {
        return TOKEN_UNKNOWN;
    }
    if (CharacterAt(text, end) == u'E') {
        ++end;
        if (CharacterAt(text, end) == u'+' || CharacterAt(text, end) == u'-') {
            ++end;
        }
        for (int digits = 0; digits < kExponentDigits && IsDigit(CharacterAt(text, end)); ++digits) {
            ++end;
        }
    }
    // The number's characters are all ASCII, one byte each.
    std::string number;
    for (const char16_t c : text.substr(m_nPos, end - m_nPos)) {
        number += static_cast<char>(c);
    }
    m_cur.value = StringToDouble(number);
    m_nPos = end;
    return TOKEN_NUMBER;
}

// Keywords come before variables, so no variable can be named like a function or MOD.
ExprToken CExprEvaluator::ScanName()
{
    const std::u16string_view text = m_strExpr.View();
    std::size_t end = m_nPos;
    while (IsNameCharacter(CharacterAt(text, end))) {
        ++end;
    }
    const std::u16string_view name = text.substr(m_nPos, end - m_nPos);
    for (int keyword = 0; keyword < static_cast<int>(kExprKeywords.size()); ++keyword) {
        if (MatchKeyword(keyword, name)) {
            return keyword == kExprModKeyword ? TOKEN_MOD : TOKEN_FUNCTION;
        }
    }
    return ScanVariable(name) ? TOKEN_NUMBER : TOKEN_UNKNOWN;
}

// The whole name must equal the keyword: SQR does not match SQRT, and 5MOD3
// holds the name MOD3.
bool CExprEvaluator::MatchKeyword(int keyword, std::u16string_view name)
{
    if (name != kExprKeywords[keyword]) {
        return false;
    }
    m_cur.keyword = keyword;
    m_nPos += name.size();
    return true;
}

bool CExprEvaluator::ScanVariable(std::u16string_view name)
{
    m_nPos += name.size();
    double value = 0.0;
    if (!LookupVariable(name, value)) {
        return false;
    }
    m_cur.value = value;
    return true;
}

// The name in the text is upper-cased already; a bound name keeps its case and
// is compared upper-cased, in full.
bool CExprEvaluator::LookupVariable(std::u16string_view name, double& value) const
{
    const auto named = [name](const ExprVariable& variable) {
        return std::ranges::equal(variable.name.View(), name, {}, ToUpper);
    };
    const auto variable = std::ranges::find_if(m_varList, named);
    if (variable == m_varList.end()) {
        return false;
    }
    value = variable->value;
    return true;
}
