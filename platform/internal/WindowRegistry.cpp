#include "platform/internal/WindowRegistry.h"

#include <unordered_map>

namespace {

std::unordered_map<HWND, WindowBinding*>& Windows()
{
    static std::unordered_map<HWND, WindowBinding*> windows;
    return windows;
}

} // namespace

void WindowRegistry::Add(HWND widget, WindowBinding& binding)
{
    Windows()[widget] = &binding;
}

void WindowRegistry::Remove(HWND widget)
{
    Windows().erase(widget);
}

WindowBinding* WindowRegistry::Find(HWND widget)
{
    if (widget == nullptr) {
        return nullptr;
    }
    const auto found = Windows().find(widget);
    return found == Windows().end() ? nullptr : found->second;
}
