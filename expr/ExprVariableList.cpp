/*
 * Finds the first bound variable whose long name matches, with the case of letters ignored.
 */
#include "expr/ExprVariableList.h"

#include "expr/ExprCharacters.h"

#include <algorithm>

const ExprVariable* ExprVariableList::FindLongName(std::string_view name) const
{
    return FindFirst([this, name](const ExprVariable& variable) {
        // The length test must come first, since only a variable whose name is this long has
        // longName set.
        return variable.length == name.size()
            && std::ranges::equal(m_longNames[variable.longName], name, {}, ToUpper, ToUpper);
    });
}
