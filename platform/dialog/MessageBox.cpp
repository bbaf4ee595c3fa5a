#include "platform/dialog/MessageBox.h"

#include "platform/CWnd.h"
#include "platform/dialog/WinApp.h"
#include "platform/internal/QtText.h"
#include "platform/internal/WindowHandle.h"
#include "platform/internal/dialog/BoxTitleBar.h"
#include "platform/internal/dialog/CentredMessageBox.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QPushButton>

namespace {

MessageBoxHook& Hook()
{
    static MessageBoxHook hook;
    return hook;
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The window the box belongs to: the modal dialog running (the calculator),
// else the active window, else the main window. The window system keeps a
// box above the window it is tied to (its transient parent).
QWidget* OwnerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow(); active != nullptr) {
        return active;
    }
    const CWinApp* application = AfxGetApp();
    return application != nullptr && application->m_pMainWnd != nullptr
        ? ToWidget(application->m_pMainWnd->GetSafeHwnd())
        : nullptr;
}

// The keyboard goes back to the window the box belonged to, and there to its
// focus widget (the field a failed exchange gives the focus to). On X11 a
// window manager hands it back of its own accord; without one the X server
// gives it to the root window, and keys typed then are lost. On Wayland the
// compositor hands it back.
void GiveKeyboardBack(const QPointer<QWidget>& owner)
{
    if (owner && owner->isVisible() && QGuiApplication::platformName() == u"xcb") {
        owner->activateWindow();
    }
}

} // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

int AfxMessageBox(const CString& text, UINT nType)
{
    const MessageBoxRequest request{AfxGetAppName(), text, nType};
    if (Hook()) {
        return Hook()(request);
    }
    // Tied to the calculator, which it sits over and blocks: a small modal
    // dialog with a title and a close box only (a bar of its own where the
    // toolkit would draw the frame), and a plain "OK" without the style's icon.
    const QPointer<QWidget> owner = OwnerWindow();
    CentredMessageBox box(IconOf(nType), ToQString(request.caption), ToQString(request.text), QMessageBox::Ok, owner);
    // The box adds hints of its own to those it is given.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    BoxTitleBar::AddTo(box);
    box.exec();
    GiveKeyboardBack(owner);
    return IDOK;
}
