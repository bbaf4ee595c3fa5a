// The program's dialogs: the calculator window, template 258.
#include "res/DialogTemplate258.h"

namespace {

constexpr auto kDialogs = std::to_array<DialogResource>({{IDD_CALC_DIALOG, &dialog258::kDialog258}});

} // namespace

std::span<const DialogResource> ProgramDialogs()
{
    return kDialogs;
}
