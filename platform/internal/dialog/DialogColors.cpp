/*
 * Keeps the dialog colours in one function-local static, replaced by each
 * SetApplicationDialogColors call and copied out by each query.
 */
#include "platform/internal/dialog/DialogColors.h"

namespace {

std::optional<DialogColors>& Colors()
{
    static std::optional<DialogColors> colors;
    return colors;
}

} // namespace

void SetApplicationDialogColors(DialogColors colors)
{
    Colors() = colors;
}

std::optional<DialogColors> ApplicationDialogColors()
{
    return Colors();
}
