/*
 * Reactivates the closed box's owner, only on X11 and while it still shows.
 */
#include "platform/internal/workarounds/KeyboardAfterBox.h"

#include <QGuiApplication>
#include <QWidget>

void GiveKeyboardBackAfterBox(QWidget* owner)
{
    if (owner != nullptr && owner->isVisible() && QGuiApplication::platformName() == u"xcb") {
        owner->activateWindow();
    }
}
