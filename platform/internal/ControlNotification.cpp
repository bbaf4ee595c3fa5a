/*
 * Packs the control id into the low word of wParam and the code into its high word, puts the
 * control in lParam, and sends WM_COMMAND to the parent.
 */
#include "platform/internal/ControlNotification.h"

#include "platform/internal/ControlData.h"
#include "platform/internal/MessageDispatch.h"

#include <QWidget>

void SendNotification(QWidget& control, UINT notifyCode)
{
    const auto id = static_cast<UINT>(ControlId(control));
    SendToWindow(control.parentWidget(),
                 MSG{WM_COMMAND, MAKEWPARAM(id, notifyCode), reinterpret_cast<LPARAM>(&control)});
}
