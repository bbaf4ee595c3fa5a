#pragma once

#include <QMessageBox>
#include <QPoint>

#include <optional>

// A message box centred on the window it belongs to (its parent's window),
// kept inside the work area, where the window system lets a program place
// its windows (X11; on Wayland the compositor places them). The toolkit
// centres a dialog itself, but allows for a frame around the owner that a
// frameless window such as the calculator does not have (10 and 40 pixels
// off). The box's size is final only in its show event, which comes before
// the window system is asked to show the box.
//
// A window manager that puts its frame, rather than the box, where the box
// asked to be (i3) reports the box moved by the frame's width and title; the
// box then asks once more, and such a manager places a managed window as
// asked. Other moves (the user's) are left alone.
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
