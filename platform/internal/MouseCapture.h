#pragma once

class QWidget;

// The mouse capture: at most one widget holds it, and while it does it
// receives every pointer event of its window, also for points outside itself.
//
// Where the window system grabs the pointer for ordinary windows (X11) the
// capture is such a grab, which also brings the moves outside the window.
// Elsewhere (Wayland grabs only for popup windows) nothing is asked of the
// window system: the window's pointer events are routed to the holder, and
// the pointer leaving the window reaches it as a move just outside the window.
//
// Whenever the capture changes hands its change listener is called; the
// pointer tracker listens, to send the widget under the pointer (or the new
// holder) a mouse move soon after (see PointerTracker).
//
// The capture never outlives the holder's ability to take mouse input. When a
// modal window blocks the holder's window, that window is deactivated or
// hidden, or the holder itself is hidden or disabled, the holder is told with
// cancel (WM_CANCELMODE, whose default processing ends a button's press and
// gives the capture back); a holder that keeps the message from the default
// processing loses the capture all the same.
namespace MouseCapture {
using Cancel = void (*)(QWidget& holder);
// Gives the capture to widget, taking it from any other holder. A widget that
// cannot take mouse input now (hidden, disabled, or in a window blocked by a
// modal one) does not get it.
void Take(QWidget& widget, Cancel cancel);
void Release();
// The widget holding the capture, or null.
QWidget* Holder();
// The one function called whenever the capture changes hands; null for none.
void SetChangeListener(void (*listener)());
} // namespace MouseCapture
