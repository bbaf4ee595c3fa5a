#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>

// Sends the widget under the pointer a mouse move when the mouse capture
// changes hands and when the pointer enters a window, as the window system
// the program's design comes from does: a button that gave the capture back
// as the pointer moved onto its neighbour, or a window entered straight onto
// a button, shows the hover face at once instead of at the next motion.
//
// It watches the application's windows for where the pointer was last seen
// (Wayland has no global pointer position) and sends the move later, from
// the event loop, to the capture's holder or else to the widget there, in the
// active window or in any other, as the desktop's programs follow the pointer
// in windows that do not have the keyboard. It sends nothing while the
// pointer is outside the windows, to a window blocked by a modal window, or
// to a disabled widget. One exists while the program runs.
class PointerTracker final : public QObject {
public:
    PointerTracker();
    ~PointerTracker() override;
    PointerTracker(const PointerTracker&) = delete;
    PointerTracker& operator=(const PointerTracker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks for a move to the widget under the pointer; requests made before
    // it is sent are sent as one. Does nothing where no tracker exists.
    static void SendMoveSoon();
    void SendMove();

    QPointer<QWindow> m_window;
    QPointF m_position;
    bool m_movePending = false;
};
