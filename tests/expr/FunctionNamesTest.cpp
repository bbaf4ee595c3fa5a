// The formula language's functions are named in three places: the help line under the formula,
// the scanner's keyword table and the evaluator's switch over functions. A name that one of them
// gains or loses would be a function the help promises but the scanner rejects, or one the
// scanner accepts but the evaluator passes its argument through unchanged.
#include "expr/ExprFunctions.h"
#include "expr/ExprKeywords.h"
#include "res/FunctionHelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// "Variable and Function include ABS, ATAN, ROUND,SIN, SGN." lists ABS, ATAN, ROUND, SIN, SGN.
std::vector<std::string> HelpLineNames()
{
    const std::string_view help = kFunctionHelp;
    const std::string_view lead = "include ";
    std::string list(help.substr(help.find(lead) + lead.size()));
    std::ranges::replace(list, ',', ' ');
    std::ranges::replace(list, '.', ' ');
    std::istringstream words(list);
    std::vector<std::string> names;
    for (std::string name; words >> name;) {
        names.push_back(name);
    }
    return names;
}

std::string Narrow(std::u16string_view name)
{
    return {name.begin(), name.end()};
}

// Whether the evaluator's switch has a case for keyword number `keyword`. Every function moves
// at least one of these arguments, or fails on it; a keyword without a case passes both through.
bool EvaluatorApplies(int keyword)
{
    for (const double argument : {-0.5, 2.5}) {
        const ExprResult result = ApplyFunction(keyword, argument);
        if (!result.ok || result.value != argument) {
            return true;
        }
    }
    return false;
}

TEST(FunctionNames, HelpLineAndKeywordTableListTheSameFunctionsInOrder)
{
    std::vector<std::string> functionKeywords;
    for (const std::u16string_view keyword : kExprKeywords) {
        if (keyword != u"MOD") {
            functionKeywords.push_back(Narrow(keyword));
        }
    }
    EXPECT_EQ(HelpLineNames(), functionKeywords);
}

TEST(FunctionNames, EvaluatorAppliesEveryFunctionKeywordAndNoOther)
{
    for (std::size_t keyword = 0; keyword < kExprKeywords.size(); ++keyword) {
        const bool isFunction = kExprKeywords[keyword] != u"MOD";
        EXPECT_EQ(EvaluatorApplies(static_cast<int>(keyword)), isFunction) << Narrow(kExprKeywords[keyword]);
    }
}

}
