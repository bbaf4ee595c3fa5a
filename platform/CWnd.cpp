/*
 * Implements the window object over a Qt widget. SubclassWindow creates a WindowBinding whose
 * callback feeds each toolkit event into Deliver, which records it as the current message and runs
 * WindowProc. WindowProc tries the class's message table and otherwise falls to DefWindowProc,
 * which hands the toolkit event in hand back to the widget, or else calls DefaultWindowProcedure.
 * The other methods act on the widget behind GetSafeHwnd and, when none is bound, do nothing or
 * give a null, empty or FALSE result.
 */
#include "platform/CWnd.h"

#include "platform/internal/ControlData.h"
#include "platform/internal/DefaultWindowProcedure.h"
#include "platform/internal/MessageDispatch.h"
#include "platform/internal/MouseCapture.h"
#include "platform/internal/QtText.h"
#include "platform/internal/WidgetText.h"
#include "platform/internal/WindowBinding.h"
#include "platform/internal/WindowHandle.h"
#include "platform/internal/WindowPlacement.h"
#include "platform/internal/WindowRegistry.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

CWnd::CWnd() = default;

CWnd::~CWnd() = default;

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    QWidget* widget = ToWidget(hWnd);
    // Refuses a null widget, a second binding for this object, and a widget the registry already
    // lists as bound.
    if (widget == nullptr || m_binding || WindowRegistry::Find(widget) != nullptr) {
        return FALSE;
    }
    // The callback marks binding messages as fromToolkit, which lets DefWindowProc hand them back
    // to the widget.
    m_binding = std::make_unique<WindowBinding>(
        *this, *widget, [this](const MSG& msg, bool fromToolkit) { return Deliver(msg, fromToolkit); });
    // Runs after m_binding is set, so an override can already use GetSafeHwnd.
    PreSubclassWindow();
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    // Read before the reset, since GetSafeHwnd gives null once m_binding is gone.
    HWND hWnd = GetSafeHwnd();
    m_binding.reset();
    return hWnd;
}

HWND CWnd::GetSafeHwnd() const
{
    return m_binding ? ToHandle(m_binding->Widget()) : nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    QWidget* widget = ToWidget(hWnd);
    const WindowBinding* binding = WindowRegistry::Find(widget);
    // Returns the object only when the found binding is for exactly this widget.
    return binding != nullptr && binding->Widget() == widget ? &binding->Window() : nullptr;
}

const MessageMap* CWnd::GetThisMessageMap()
{
    // No entries of its own; lookups continue into CCmdTarget's table through the base pointer.
    static constexpr MessageMap map{&CCmdTarget::GetThisMessageMap, {}};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

void CWnd::PreSubclassWindow()
{
    // A plain window has nothing to prepare; subclasses that do override this.
}

LRESULT CWnd::Deliver(const MSG& msg, bool fromToolkit)
{
    // A handler that sends to this same window re-enters Deliver; restoring the outer message
    // afterwards keeps Default and GetCurrentMessage right for the outer handler.
    const CurrentMessage outer = m_current;
    m_current = CurrentMessage{msg, fromToolkit};
    const LRESULT result = WindowProc(msg.message, msg.wParam, msg.lParam);
    m_current = outer;
    return result;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Deliver(MSG{message, wParam, lParam}, false);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(GetSafeHwnd(), message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const MSG msg{message, wParam, lParam};
    // A matched entry always returns 0, whether or not its handler called Default.
    if (const MessageEntry* entry = FindMessageEntry(GetMessageMap(), msg)) {
        entry->invoke(*this, msg);
        return 0;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const MSG msg{message, wParam, lParam};
    // Only a message that came from the binding, with all three fields equal, counts as the event
    // in hand. A toolkit WM_MOUSEMOVE passed on with a changed lParam goes to
    // DefaultWindowProcedure instead.
    const bool isCurrentEvent = m_current.fromToolkit && m_current.msg.message == message
        && m_current.msg.wParam == wParam && m_current.msg.lParam == lParam;
    if (isCurrentEvent && m_binding) {
        return m_binding->ForwardCurrentEvent() ? 1 : 0;
    }
    return DefaultWindowProcedure(ToWidget(GetSafeHwnd()), msg);
}

LRESULT CWnd::Default()
{
    // Before any delivery this is WM_NULL with zero parameters, not from the toolkit.
    return DefWindowProc(m_current.msg.message, m_current.msg.wParam, m_current.msg.lParam);
}

const MSG* CWnd::GetCurrentMessage() const
{
    return &m_current.msg;
}

HWND CWnd::GetDlgItem(int nID) const
{
    QWidget* hWnd = ToWidget(GetSafeHwnd());
    return hWnd != nullptr ? ToHandle(FindControl(*hWnd, nID)) : nullptr;
}

void CWnd::CenterWindow()
{
    QWidget* hWnd = ToWidget(GetSafeHwnd());
    if (hWnd == nullptr) {
        return;
    }
    // Falls back to the primary screen; with no screen at all the window stays put.
    const QScreen* screen = hWnd->screen() != nullptr ? hWnd->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    hWnd->move(CentredPosition(hWnd->size(), screen->geometry(), screen->availableGeometry()));
}

void CWnd::GetWindowText(CString& rString) const
{
    QWidget* hWnd = ToWidget(GetSafeHwnd());
    rString = hWnd != nullptr ? FromQString(WidgetText(*hWnd)) : CString();
}

void CWnd::SetWindowText(const CString& text)
{
    if (QWidget* hWnd = ToWidget(GetSafeHwnd())) {
        SetWidgetText(*hWnd, ToQString(text));
    }
}

void CWnd::GetClientRect(CRect* lpRect) const
{
    QWidget* hWnd = ToWidget(GetSafeHwnd());
    // A null lpRect gets nothing written; otherwise a 200 by 100 widget gives (0, 0, 200, 100).
    if (lpRect == nullptr) {
        return;
    }
    *lpRect = hWnd != nullptr ? CRect(0, 0, hWnd->width(), hWnd->height()) : CRect();
}

void CWnd::InvalidateRect(const CRect* lpRect, BOOL)
{
    QWidget* hWnd = ToWidget(GetSafeHwnd());
    if (hWnd == nullptr) {
        return;
    }
    // Edges become origin and size, so (10, 20, 50, 60) becomes x 10, y 20, 40 by 40; update only
    // schedules the paint.
    if (lpRect == nullptr) {
        hWnd->update();
    } else {
        hWnd->update(QRect(lpRect->left, lpRect->top, lpRect->Width(), lpRect->Height()));
    }
}

void CWnd::UpdateWindow()
{
    if (QWidget* hWnd = ToWidget(GetSafeHwnd())) {
        // Paints at once, unlike InvalidateRect's update.
        hWnd->repaint();
    }
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    QWidget* hWnd = ToWidget(GetSafeHwnd());
    if (hWnd == nullptr) {
        return FALSE;
    }
    // Read before the change, so TRUE means it was disabled.
    const BOOL wasDisabled = hWnd->isEnabled() ? FALSE : TRUE;
    hWnd->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

CWnd* CWnd::SetCapture()
{
    // Read before taking, so this window is returned if it already held the capture.
    CWnd* const previous = GetCapture();
    if (QWidget* hWnd = ToWidget(GetSafeHwnd())) {
        MouseCapture::Take(*hWnd, &SendCancelMode);
    }
    return previous;
}

CWnd* CWnd::GetCapture()
{
    // A holder with no bound object gives null.
    return FromHandlePermanent(ToHandle(MouseCapture::Holder()));
}

BOOL ReleaseCapture()
{
    MouseCapture::Release();
    return TRUE;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToWindow(ToWidget(hWnd), MSG{message, wParam, lParam});
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* widget = ToWidget(hWnd);
    // Without an application object there is no event loop to queue on.
    if (widget == nullptr || QCoreApplication::instance() == nullptr) {
        return FALSE;
    }
    // Queued with the widget as context: a widget deleted meanwhile drops the call.
    QMetaObject::invokeMethod(
        widget,
        [target = QPointer<QWidget>(widget), message, wParam, lParam] {
            if (target) {
                SendToWindow(target.data(), MSG{message, wParam, lParam});
            }
        },
        Qt::QueuedConnection);
    // TRUE means queued, not delivered.
    return TRUE;
}
