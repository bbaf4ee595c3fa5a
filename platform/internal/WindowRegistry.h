#pragma once

#include "platform/WinTypes.h"

class WindowBinding;

// Which binding ties a window object to which widget. One thread, no locking.
namespace WindowRegistry {
void Add(HWND widget, WindowBinding& binding);
void Remove(HWND widget);
WindowBinding* Find(HWND widget);
} // namespace WindowRegistry
