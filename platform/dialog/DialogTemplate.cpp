/*
 * Searches the executable's dialog table in order for the id: the first match wins, and an unknown
 * id gives null.
 */
#include "platform/dialog/DialogTemplate.h"

#include <algorithm>

const DialogTemplate* FindDialogTemplate(UINT id)
{
    const std::span<const DialogResource> dialogs = ProgramDialogs();
    const auto found = std::ranges::find(dialogs, id, &DialogResource::id);
    return found != dialogs.end() ? found->dialog : nullptr;
}
