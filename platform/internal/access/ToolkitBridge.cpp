/*
 * Finds the toolkit's accessibility bridge on its own "a11y" D-Bus connection and calls its
 * enabledChanged slot by name, checking first that the slot exists.
 */
#include "platform/internal/access/ToolkitBridge.h"

#include <QDBusConnection>
#include <QMetaObject>
#include <QObject>

QObject* ToolkitBridge()
{
    return QDBusConnection(QStringLiteral("a11y"))
        .objectRegisteredAt(QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"));
}

bool SwitchToolkit(bool on)
{
    QObject* bridge = ToolkitBridge();
    if (bridge == nullptr || bridge->metaObject()->indexOfSlot("enabledChanged(bool)") < 0) {
        return false;
    }
    return QMetaObject::invokeMethod(bridge, "enabledChanged", Q_ARG(bool, on));
}
