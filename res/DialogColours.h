#pragma once

#include "platform/WinTypes.h"

// The application's dialog colours: black text on the light blue that the skin bitmaps are drawn
// to sit on. The skin generator (tools/skin/palette.py) reads the background from this line.
inline constexpr COLORREF kDialogBackground = RGB(204, 235, 255);
inline constexpr COLORREF kDialogText = RGB(0, 0, 0);
