#include "platform/internal/DefaultWindowProcedure.h"
#include "platform/internal/WindowHandle.h"

#include "platform/internal/MouseCapture.h"
#include "platform/internal/PressCancel.h"
#include "platform/internal/WindowBinding.h"
#include "platform/internal/WindowRegistry.h"

#include <QAbstractButton>

namespace {

LRESULT SetButtonState(QWidget* hWnd, WPARAM pushed)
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

LRESULT CancelMode(QWidget* hWnd)
{
    if (auto* button = dynamic_cast<PressCancel*>(hWnd)) {
        button->CancelPress();
    }
    if (hWnd != nullptr && MouseCapture::Holder() == hWnd) {
        MouseCapture::Release();
    }
    return 0;
}

// Only the control's bound window object sees the reflected request: an
// unbound control has nobody to draw it.
LRESULT ReflectDrawItem(const MSG& msg)
{
    const auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(msg.lParam); // NOLINT(performance-no-int-to-ptr)
    if (item == nullptr) {
        return FALSE;
    }
    const WindowBinding* binding = WindowRegistry::Find(ToWidget(item->hwndItem));
    if (binding == nullptr) {
        return FALSE;
    }
    return binding->Send(MSG{OCM_DRAWITEM, msg.wParam, msg.lParam});
}

} // namespace

LRESULT DefaultWindowProcedure(QWidget* hWnd, const MSG& msg)
{
    switch (msg.message) {
    case BM_SETSTATE:
        return SetButtonState(hWnd, msg.wParam);
    case WM_CANCELMODE:
        return CancelMode(hWnd);
    case WM_DRAWITEM:
        return ReflectDrawItem(msg);
    default:
        return 0;
    }
}
