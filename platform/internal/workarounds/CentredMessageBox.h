#pragma once

#include <QMessageBox>
#include <QPoint>

#include <optional>

// Without it "Please enter a number." stood 10 and 40 pixels off the middle of
// the calculator, and under i3 off by the width and title of i3's frame: the
// toolkit centres a dialog allowing for a frame around its owner that the
// frameless calculator does not have, and i3 puts its frame, not the box, where
// the box asks to be. It shows on X11 with Qt 6.4 (6.8 untried without it), on
// a bare server and under i3; on Wayland the compositor places the box.
// e2e.message_box.bare fails without it, and e2e.message_box.i3 without the
// second move. It can go when the toolkit centres a dialog over a frameless
// owner and i3 places a managed window where it asked to be.
//
// The box is centred, inside the work area, once its size is final (its show
// event comes before the window system is asked to show it); a move the window
// manager reports as the frame's rather than the box's is asked for once more.
// Other moves (the user's) are left alone.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Where the box asked to be, until it asked once more.
    std::optional<QPoint> m_asked;
};
