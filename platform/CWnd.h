#pragma once

#include "platform/CCmdTarget.h"
#include "platform/CRect.h"
#include "platform/MessageMap.h"
#include "platform/WinTypes.h"
#include "text/CString.h"

#include <memory>

class WindowBinding;

// A window object: the program's view of one toolkit widget (its HWND).
//
// A CWnd never owns its widget; the widget's Qt parent (or whoever created a
// top-level one) does. Binding (SubclassWindow) routes the widget's events
// through this object as messages until it is unbound or either side dies;
// every operation on a window whose widget is gone does nothing and reports
// failure.
//
// How a subclass handles messages: give it a static table (see MessageMap.h)
// and override GetMessageMap. A handler may call Default() to hand the message
// it is handling to the default processing: for a message that came from Qt
// that is the widget's own event handling (the button's press, release and
// move tracking, a dialog's painting of its background), for a sent message
// the layer's window procedure (DefaultWindowProcedure). A handler that does
// not call Default() replaces the default processing.
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    // Binds this object to an existing widget; FALSE if either is bound already.
    BOOL SubclassWindow(HWND hWnd);
    HWND UnsubclassWindow();
    HWND GetSafeHwnd() const;
    // The object bound to hWnd, or null when none is.
    static CWnd* FromHandlePermanent(HWND hWnd);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Hands the message being handled to the default processing.
    LRESULT Default();
    const MSG* GetCurrentMessage() const;

    const MessageMap* GetMessageMap() const override;
    static const MessageMap* GetThisMessageMap();

    // The child control with the given id, or null.
    HWND GetDlgItem(int nID) const;
    // Centres the window over its screen and keeps it inside the screen's
    // work area (WindowPlacement.h).
    void CenterWindow();
    void GetWindowText(CString& rString) const;
    void SetWindowText(const CString& text);
    void GetClientRect(CRect* lpRect) const;
    // The background is always erased: widgets repaint their whole background.
    void InvalidateRect(const CRect* lpRect, BOOL bErase = TRUE);
    void UpdateWindow();
    // Returns non-zero if the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);

    // While a window holds the capture it receives every mouse message of its
    // top-level window, also those for points outside itself, and the pointer
    // leaving that window as a move just outside it. A window that cannot
    // take mouse input now (hidden, disabled, blocked by a modal window) does
    // not get it, and the holder loses it, after WM_CANCELMODE, as soon as it
    // can no longer take any (see MouseCapture). Returns the previous holder,
    // if bound.
    CWnd* SetCapture();
    static CWnd* GetCapture();

protected:
    // Called right after binding, before any message arrives.
    virtual void PreSubclassWindow();
    // Dispatches one message: the message tables first, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct CurrentMessage {
        MSG msg;
        bool fromToolkit = false;
    };
    LRESULT Deliver(const MSG& msg, bool fromToolkit);

    std::unique_ptr<WindowBinding> m_binding;
    CurrentMessage m_current;
};

BOOL ReleaseCapture();
// Sends to whatever window hWnd is: its bound object, or the default procedure.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message; it is sent to the window (SendMessage) once the program
// is back in its message loop. A window that is gone by then gets nothing.
// FALSE for a null handle or before the toolkit has started.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
