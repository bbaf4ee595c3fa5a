/*
 * Maps each widget to the binding that ties it to a window object, in one function-local map made
 * on first use.
 */
#include "platform/internal/WindowRegistry.h"

#include <unordered_map>

namespace {

std::unordered_map<QWidget*, WindowBinding*>& Windows()
{
    static std::unordered_map<QWidget*, WindowBinding*> windows;
    return windows;
}

} // namespace

void WindowRegistry::Add(QWidget* widget, WindowBinding& binding)
{
    // Adding a widget again replaces its earlier binding rather than keeping both.
    Windows()[widget] = &binding;
}

void WindowRegistry::Remove(QWidget* widget)
{
    Windows().erase(widget);
}

WindowBinding* WindowRegistry::Find(QWidget* widget)
{
    if (widget == nullptr) {
        return nullptr;
    }
    const auto found = Windows().find(widget);
    return found == Windows().end() ? nullptr : found->second;
}
