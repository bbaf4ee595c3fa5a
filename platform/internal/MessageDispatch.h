#pragma once

#include "platform/MessageMap.h"

class QWidget;

// Sends msg to whatever window hWnd is: its bound window object, or else the
// default procedure (hWnd may be null).
LRESULT SendToWindow(QWidget* hWnd, const MSG& msg);

// Tells the holder of the mouse capture that it is losing it (WM_CANCELMODE).
void SendCancelMode(QWidget& holder);
