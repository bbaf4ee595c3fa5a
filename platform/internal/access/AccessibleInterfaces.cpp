/*
 * Supplies the toolkit with the program's accessible interfaces through one factory function. Edit
 * fields, radio buttons and group boxes get their own classes by class name. A plain widget
 * becomes a status bar, a notification or a dialog, depending on what it is.
 */
#include "platform/internal/access/AccessibleInterfaces.h"

#include "platform/internal/access/Announcer.h"
#include "platform/internal/access/DialogAccessible.h"
#include "platform/internal/access/FieldAccessible.h"
#include "platform/internal/access/GroupAccessible.h"
#include "platform/internal/access/RadioAccessible.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The toolkit asks with the name of each class of the object, most derived
// first, until one answer is not null. The toolkit owns what is returned.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto& widget = static_cast<QWidget&>(*object);
    if (className == u"QLineEdit") {
        return new FieldAccessible(static_cast<QLineEdit&>(widget));
    }
    if (className == u"QRadioButton") {
        return new RadioAccessible(static_cast<QRadioButton&>(widget));
    }
    if (className == u"QGroupBox") {
        return new GroupAccessible(static_cast<QGroupBox&>(widget));
    }
    // Announcer has no meta-object of its own, so the toolkit reaches it only under the plain
    // widget name; the remaining cases are tried at that name alone, and any other name is left to
    // the toolkit.
    if (className != u"QWidget") {
        return nullptr;
    }
    if (dynamic_cast<Announcer*>(&widget) != nullptr) {
        return new QAccessibleWidget(&widget, QAccessible::StatusBar);
    }
    if (Announcer::OfMessage(widget) != nullptr) {
        return new QAccessibleWidget(&widget, QAccessible::Notification);
    }
    if (widget.isWindow() && widget.windowType() == Qt::Dialog) {
        return new DialogAccessible(widget);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(&CreateInterface);
}
