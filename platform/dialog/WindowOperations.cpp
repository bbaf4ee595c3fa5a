/*
 * Window moves and focus on widget handles. The repaint flag of MoveWindow is ignored, and
 * SetFocus returns the widget that had the focus before.
 */
#include "platform/dialog/WindowOperations.h"

#include <QApplication>
#include <QWidget>

BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL)
{
    if (hWnd == nullptr) {
        return FALSE;
    }
    hWnd->setGeometry(x, y, nWidth, nHeight);
    return TRUE;
}

HWND SetFocus(HWND hWnd)
{
    HWND previous = GetFocus();
    if (hWnd != nullptr) {
        hWnd->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

HWND GetFocus()
{
    return QApplication::focusWidget();
}
