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
// asked to be (i3) reports the box elsewhere before it is first painted; the
// box then asks once more, and such a manager honours a move of a managed
// window. Moves after the first painting are the user's.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the box asked to be, until it has been painted.
    std::optional<QPoint> m_asked;
};
