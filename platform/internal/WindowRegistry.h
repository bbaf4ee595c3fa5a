#pragma once

class QWidget;

class WindowBinding;

// Which binding ties a window object to which widget. One thread, no locking.
namespace WindowRegistry {
void Add(QWidget* widget, WindowBinding& binding);
void Remove(QWidget* widget);
WindowBinding* Find(QWidget* widget);
} // namespace WindowRegistry
