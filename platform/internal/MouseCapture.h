#pragma once

class QWidget;

// The mouse capture: at most one widget holds it, and while it does every
// pointer event of its window is its own, also one over another widget of the
// window, in the holder's coordinates; and the pointer leaving the window
// reaches it as a move one pixel past the window's edge nearest to where the
// pointer was last seen, so the holder sees the pointer go. It is made of the
// window's own pointer events as the toolkit delivers them, the same on every
// window system: nothing is asked of the window system, so no other window's
// mouse is ever held. Moves beyond the window reach the holder only during a
// press, whose moves the window system gives the pressed window anyway.
//
// A press the toolkit delivered itself, before the capture began, is left to
// the toolkit until its release, which the toolkit must see to forget the
// press; a move without buttons shows such a press over (its release went
// elsewhere), and from then on the events are the holder's.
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

// While one exists, the capture going back during a pointer event it routed,
// or with a cancel, is followed at once by a move to the widget under the
// pointer, as the window system the program's design comes from sends one
// whenever the capture changes hands: the key under a pointer held still
// after a click, or reached in one move from a key that held the capture,
// shows its hover face without waiting for the next motion. The program's
// entry makes one for its whole run; without one, a test sees each pointer
// event's own effect alone.
class MovesOnRelease final {
public:
    MovesOnRelease();
    ~MovesOnRelease();
    MovesOnRelease(const MovesOnRelease&) = delete;
    MovesOnRelease& operator=(const MovesOnRelease&) = delete;
};
} // namespace MouseCapture
