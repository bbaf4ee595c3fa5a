#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// The mouse capture where the window system has no pointer grab for the
// holder's window (see MouseCapture). While it exists, every pointer event of
// the holder's window goes to the holder instead of the widget under the
// pointer, in the holder's coordinates; and the pointer leaving the window
// reaches the holder as a move one pixel outside the window, past the edge
// nearest to where the pointer was last seen. Moves outside the window are
// not seen: the window system does not report them. A press that Qt delivered
// itself, before the routing began, is left to Qt to the end: Qt sends its
// moves and its release to the pressed widget, and must see the release to
// forget that press. A press whose release never came (the compositor took it
// for a window move) ends with the first move without buttons, which goes to
// the holder.
class PointerRouting final : public QObject {
public:
    explicit PointerRouting(QWidget& holder);
    ~PointerRouting() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_holder;
    QPointer<QWindow> m_window;
    // In the window's coordinates; at first the holder's centre, where the
    // pointer was when the holder took the capture.
    QPointF m_lastPoint;
    bool m_qtTracksPress;
};
