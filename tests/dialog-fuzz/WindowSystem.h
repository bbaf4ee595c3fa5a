#pragma once

#include "tests/dialog-fuzz/FuzzEvent.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>

class CWnd;

// The desktop around the calculator on Qt's offscreen platform, which has no
// window system of its own: it delivers each FuzzEvent through the toolkit's
// window-system entry points as a desktop would.
// - The pointer goes to the topmost window under it: an open menu, then a
//   message box, then the calculator, then another program's window. A
//   window the pointer enters or leaves gets Enter or Leave. While a mouse
//   button is down, moves and the release go to the window that took the
//   press, wherever the pointer is (the window system's implicit grab), and
//   the window under the pointer is learnt only after the release.
// - A press on an inactive window activates it first (click to focus); on
//   the calculator while its message box is open, it activates the box.
// - Keys, input-method text and pastes go to the window with the keyboard
//   focus; with another program's window active, to nobody of ours. A window
//   of the program that is hidden or closed while it has the focus hands it
//   to the topmost of the program's windows left.
// - Deactivate activates another program's window; Hide, Show, Minimize and
//   Restore act on the calculator window, the close request on the topmost
//   of the program's windows. The calculator is not hidden while its message
//   box is open: shown again, it would stand above its own box in the
//   toolkit's stack of modal windows, which no window manager's unmapping
//   and mapping does.
// Qt drops what a modal window blocks, as it does for any window system.
class WindowSystem {
public:
    WindowSystem();
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // The calculator window now running, or null between two of them.
    void SetDialog(CWnd* dialog);
    // Returns once the program has handled the event, also when its handling
    // ran a modal loop of its own.
    void Deliver(const FuzzEvent& event);

    Qt::MouseButtons Buttons() const { return m_buttons; }
    // Whether the calculator window is hidden because a Hide event hid it.
    bool DialogHiddenByUser() const { return m_hiddenByUser; }
    bool DialogMinimized() const;
    QWidget* Dialog() const { return m_dialogWidget; }
    // Another program's window, in the screen's coordinates.
    QRect OtherProgramGeometry() const;
    // The window with the keyboard focus, if it is the program's and shown.
    QWindow* KeyboardWindow() const;

private:
    QWindow* DialogWindow() const;
    bool IsBox(const QWindow& window) const;
    QWindow* WindowAt(QPoint global) const;
    QWindow* TopmostProgramWindow() const;
    bool Usable(const QWindow* window) const;
    void MovePointer(QPoint global);
    void Press(Qt::MouseButton button);
    void Release(Qt::MouseButton button);
    void SendMouse(QWindow* window, QEvent::Type type, Qt::MouseButton button);
    void EnterUnderPointer();
    void SendKey(const FuzzEvent& event);
    void Commit(const QString& text);
    void Activate(QWindow* window);
    void RevertFocus();
    QPoint Resolve(const FuzzEvent& event) const;

    CWnd* m_dialog = nullptr;
    QPointer<QWidget> m_dialogWidget;
    std::unique_ptr<QWindow> m_otherProgram;
    QPoint m_pointer{-100, -100};
    Qt::MouseButtons m_buttons;
    QPointer<QWindow> m_pressWindow;
    // The buttons went down over no window of the program's: their moves and
    // releases belong to the desktop.
    bool m_pressOnDesktop = false;
    QPointer<QWindow> m_under;
    // Mouse events carry times, which never go back, also from one window
    // system to the next in a process: the toolkit keeps the last press's.
    static ulong s_timestamp;
    bool m_hiddenByUser = false;
};
