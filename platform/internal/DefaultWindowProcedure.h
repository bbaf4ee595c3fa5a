#pragma once

#include "platform/MessageMap.h"

class QWidget;

// The layer's own processing of a sent message, for whatever kind of widget
// hWnd is (hWnd may be null): what a window does with a message that neither
// its tables nor its handlers took.
//   BM_SETSTATE    a button shows itself pushed (WPARAM non-zero) or not, and
//                  repaints even when that state does not change
//   WM_CANCELMODE  a button ends a press without a click, and a window holding
//                  the mouse capture gives it back
//   WM_DRAWITEM    passed back to the control it came from as OCM_DRAWITEM, which
//                  a bound CButton answers with its DrawItem
// Any other message is ignored and gives 0.
LRESULT DefaultWindowProcedure(QWidget* hWnd, const MSG& msg);
