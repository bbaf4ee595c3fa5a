#pragma once

#include "platform/WinTypes.h"

class QWidget;

// A window handle is the widget itself behind an opaque type, so the public
// headers name no toolkit type; only the platform converts between the two.
inline QWidget* ToWidget(HWND window)
{
    return reinterpret_cast<QWidget*>(window);
}

inline HWND ToHandle(QWidget* widget)
{
    return reinterpret_cast<HWND>(widget);
}
