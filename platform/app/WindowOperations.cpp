/*
 * Turns handles into toolkit widgets and acts on them directly. The repaint flag is ignored
 * because the toolkit repaints on its own.
 */
#include "platform/app/WindowOperations.h"

#include "platform/internal/WindowHandle.h"

#include <QApplication>
#include <QWidget>

namespace {

HWND FocusedWindow()
{
    return ToHandle(QApplication::focusWidget());
}

} // namespace

BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL)
{
    if (hWnd == nullptr) {
        return FALSE;
    }
    ToWidget(hWnd)->setGeometry(x, y, nWidth, nHeight);
    return TRUE;
}

HWND SetFocus(HWND hWnd)
{
    // Read before the change, so the caller gets the earlier window even when the focus then
    // moves.
    HWND previous = FocusedWindow();
    if (hWnd != nullptr) {
        ToWidget(hWnd)->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}
