#pragma once

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

// Without it a message box on Wayland had the toolkit's own frame, with
// minimise and maximise buttons a box must not have, or, where the toolkit
// draws no frame (software rendering, as in the test sessions), no title bar
// and no close box at all. It shows with Qt 6.4 (6.8 untried without it) on
// every Wayland compositor that leaves the frame to the client (Weston,
// Mutter). wayland.nested fails without it. It can go when the toolkit's
// Wayland frame follows a dialog's window flags and is drawn wherever the
// compositor draws none.
//
// The box goes frameless and this bar, over a top margin the box makes for it,
// shows the caption and a close box; a press on the bar moves the box through
// the window system. Where a window manager draws the frame (X11) the box
// keeps that frame and gets no bar.
class BoxTitleBar final : public QWidget {
public:
    // Gives box the bar when the window system needs one; box owns it.
    static void AddTo(QWidget& box);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit BoxTitleBar(QWidget& box);

    QPointer<QWidget> m_box;
    QLabel* m_caption;
    QToolButton* m_closeBox;
};
