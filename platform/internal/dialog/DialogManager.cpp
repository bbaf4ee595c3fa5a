/*
 * Watches every event of the application and acts only on those for widgets in one dialog's
 * window: Enter, Escape and F1 become commands or help, other keys go to RadioGroups, and a close
 * request becomes IDCANCEL. Commands reach the dialog as WM_COMMAND messages, as a button's click
 * would.
 */
#include "platform/internal/dialog/DialogManager.h"

#include "platform/dialog/MessageBox.h"
#include "platform/internal/MessageDispatch.h"

#include <QApplication>
#include <QKeyEvent>

#include <utility>

DialogManager::DialogManager(QWidget& dialog, std::span<QWidget* const> controls, std::function<void()> help)
    : m_dialog(&dialog)
    , m_radioGroups(controls)
    , m_help(std::move(help))
{
    // Keys are taken before the focused control sees them, as a dialog's
    // message loop does; only events for this dialog's window are looked at.
    qApp->installEventFilter(this);
}

DialogManager::~DialogManager()
{
    qApp->removeEventFilter(this);
}

bool DialogManager::eventFilter(QObject* watched, QEvent* event)
{
    // QPointer turns null once the dialog is destroyed, so the filter then lets every event
    // through.
    if (!m_dialog || !watched->isWidgetType()) {
        return false;
    }
    auto& widget = static_cast<QWidget&>(*watched);
    // Widgets in other windows, such as a message box opened over the dialog, are left alone.
    if (widget.window() != m_dialog.data()) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        return HandleKey(widget, static_cast<const QKeyEvent&>(*event));
    }
    if (event->type() == QEvent::Close && &widget == m_dialog.data()) {
        // Ignoring the close keeps the window open; whether it closes is left to what IDCANCEL
        // does.
        event->ignore();
        SendCommand(IDCANCEL);
        return true;
    }
    return false;
}

bool DialogManager::HandleKey(QWidget& target, const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SendCommand(IDOK);
        return true;
    case Qt::Key_Escape:
        SendCommand(IDCANCEL);
        return true;
    case Qt::Key_F1:
        m_help();
        return true;
    default:
        // A key RadioGroups does not take returns false and reaches the focused control.
        return m_radioGroups.HandleKey(target, event);
    }
}

void DialogManager::SendCommand(int id)
{
    // The low word of wParam carries the id and the high word BN_CLICKED, as from a button click.
    SendToWindow(m_dialog.data(), MSG{WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), BN_CLICKED)});
}
