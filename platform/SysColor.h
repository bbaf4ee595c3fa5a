#pragma once

#include "platform/WinTypes.h"

inline constexpr int COLOR_WINDOWFRAME = 6;

// Black for every index: the program asks only for the window-frame colour,
// the colour of its button captions, and black keeps any text readable on the
// light skin.
constexpr COLORREF GetSysColor(int)
{
    return RGB(0, 0, 0);
}
