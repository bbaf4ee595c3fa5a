#include "platform/dialog/MessageBox.h"

#include "platform/CWnd.h"
#include "platform/app/WinApp.h"
#include "platform/internal/QtText.h"
#include "platform/internal/WindowHandle.h"
#include "platform/internal/workarounds/BoxTitleBar.h"
#include "platform/internal/workarounds/CentredMessageBox.h"
#include "platform/internal/workarounds/KeyboardAfterBox.h"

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

// The program's message box with one icon, told from boxes of any other
// origin. The icon is set first: setting it lays the box out anew, which
// would undo the room a title bar makes.
class ProgramBox final : public CentredMessageBox {
public:
    ProgramBox(QWidget* owner, QMessageBox::Icon icon)
        : CentredMessageBox(owner)
    {
        setIcon(icon);
        // Where the style makes a box's text selectable, the toolkit reports
        // the text's changes as those of an editable text, which its label
        // is not to screen readers, and says so on stderr: set before any
        // text, this keeps the label plain.
        setTextInteractionFlags(Qt::NoTextInteraction);
        setStandardButtons(QMessageBox::Ok);
        // A small modal dialog with a title and a close box only (a bar of its
        // own where the toolkit would draw the frame), and a plain "OK"
        // without the style's icon. The box adds hints of its own to those
        // it is given.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        button(QMessageBox::Ok)->setIcon(QIcon());
        setWindowModality(Qt::ApplicationModal);
        BoxTitleBar::AddTo(*this);
    }
};

// The box of owner with icon, made at its first message and kept, hidden,
// until owner goes: after a box closes, screen readers still work through
// what it told them while it showed (its window's deactivation, say) and ask
// about it, and a box destroyed at once would leave all those questions
// unanswered. A box that shows still (a message while another is open) is
// not taken.
QMessageBox& BoxOf(QWidget& owner, QMessageBox::Icon icon)
{
    for (QObject* child : owner.children()) {
        // The class has no meta-object of its own, so the language's cast.
        auto* box = dynamic_cast<ProgramBox*>(child);
        if (box != nullptr && box->icon() == icon && !box->isVisible()) {
            return *box;
        }
    }
    // Owned by owner, as its child.
    return *new ProgramBox(&owner, icon); // NOLINT(cppcoreguidelines-owning-memory)
}

void Show(QMessageBox& box, const MessageBoxRequest& request)
{
    box.setWindowTitle(ToQString(request.caption));
    box.setText(ToQString(request.text));
    box.exec();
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
    // Tied to the calculator, which it sits over and blocks.
    const QPointer<QWidget> owner = OwnerWindow();
    if (owner) {
        Show(BoxOf(*owner, IconOf(nType)), request);
        // The keyboard goes back to the calculator, and there to its focus
        // widget (the field a failed exchange gives the focus to).
        GiveKeyboardBackAfterBox(owner.data());
        return IDOK;
    }
    // With no window open, nothing stays to ask about the box.
    ProgramBox box(nullptr, IconOf(nType));
    Show(box, request);
    return IDOK;
}
