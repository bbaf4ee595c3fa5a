/*
 * Routes a message to the window object the registry binds to the widget, or else to the default
 * procedure.
 */
#include "platform/internal/MessageDispatch.h"

#include "platform/internal/DefaultWindowProcedure.h"
#include "platform/internal/WindowBinding.h"
#include "platform/internal/WindowRegistry.h"

LRESULT SendToWindow(QWidget* hWnd, const MSG& msg)
{
    if (const WindowBinding* binding = WindowRegistry::Find(hWnd)) {
        return binding->Send(msg);
    }
    return DefaultWindowProcedure(hWnd, msg);
}

void SendCancelMode(QWidget& holder)
{
    SendToWindow(&holder, MSG{WM_CANCELMODE});
}
