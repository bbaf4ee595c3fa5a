#include "platform/CButton.h"

void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
    // An owner-drawn button's face is its subclass's to draw.
}

void CButton::SetState(BOOL bHighlight)
{
    SendMessage(BM_SETSTATE, bHighlight != FALSE ? 1 : 0);
}

LRESULT CButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == OCM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); // NOLINT(performance-no-int-to-ptr)
        return TRUE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
