#include "platform/internal/DefaultWindowProcedure.h"

#include "platform/CButton.h"
#include "platform/internal/ButtonControl.h"
#include "platform/internal/MouseCapture.h"

#include <QAbstractButton>

namespace {

LRESULT SetButtonState(HWND hWnd, WPARAM pushed)
{
    auto* button = qobject_cast<QAbstractButton*>(hWnd);
    if (button == nullptr) {
        return 0;
    }
    button->setDown(pushed != 0);
    // An owner-drawn face may have changed although the pushed state did not:
    // after a click the button is up already when its owner sets the face back.
    button->repaint();
    return 0;
}

LRESULT CancelMode(HWND hWnd)
{
    if (auto* button = dynamic_cast<ButtonControl*>(hWnd)) {
        button->CancelPress();
    }
    if (hWnd != nullptr && MouseCapture::Holder() == hWnd) {
        MouseCapture::Release();
    }
    return 0;
}

LRESULT ReflectDrawItem(LPARAM lParam)
{
    auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam); // NOLINT(performance-no-int-to-ptr)
    if (item == nullptr) {
        return FALSE;
    }
    auto* button = dynamic_cast<CButton*>(CWnd::FromHandlePermanent(item->hwndItem));
    if (button == nullptr) {
        return FALSE;
    }
    button->DrawItem(item);
    return TRUE;
}

} // namespace

LRESULT DefaultWindowProcedure(HWND hWnd, const MSG& msg)
{
    switch (msg.message) {
    case BM_SETSTATE:
        return SetButtonState(hWnd, msg.wParam);
    case WM_CANCELMODE:
        return CancelMode(hWnd);
    case WM_DRAWITEM:
        return ReflectDrawItem(msg.lParam);
    default:
        return 0;
    }
}
