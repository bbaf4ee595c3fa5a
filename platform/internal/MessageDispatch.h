#pragma once

#include "platform/MessageMap.h"

// Sends msg to whatever window hWnd is: its bound window object, or else the
// default procedure (hWnd may be null).
LRESULT SendToWindow(HWND hWnd, const MSG& msg);
