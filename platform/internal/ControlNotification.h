#pragma once

#include "platform/WinTypes.h"

class QWidget;

// Sends WM_COMMAND with the notification code and the control's id to the
// control's parent, as a control reports a click or a focus change.
void SendNotification(QWidget& control, UINT notifyCode);
