#pragma once

#include "platform/dialog/DialogTemplate.h"

class QWidget;

// A new control of the item's class and style, a child of dialog with the
// item's caption: a push button, radio button, check box or group box, an
// edit field, or a static text. Clicks on buttons are sent to the dialog as
// BN_CLICKED. Its id, style, place and accessible name are left to the caller.
QWidget* CreateControl(QWidget& dialog, const DialogControlTemplate& item);
