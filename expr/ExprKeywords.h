#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The names the scanner recognises before any variable, in the order it tries
// them: the 13 functions, in the order the help line (res/FunctionHelp.h)
// lists them, then MOD. A keyword is known by its index here.
inline constexpr auto kExprKeywords = std::to_array<std::u16string_view>({
    u"ABS",
    u"ATAN",
    u"COS",
    u"EXP",
    u"LN",
    u"ROUND",
    u"SIN",
    u"SQRT",
    u"SQR",
    u"TRUNC",
    u"NOT",
    u"BOOL",
    u"SGN",
    u"MOD",
});
inline constexpr int kExprModKeyword =
    static_cast<int>(std::ranges::find(kExprKeywords, u"MOD") - kExprKeywords.begin());
