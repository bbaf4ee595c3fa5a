#include "platform/internal/access/DialogAccessible.h"

#include "platform/internal/access/GroupAccessible.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <iterator>

namespace {

// A static text that a control's description begins with, as the help line
// under a field begins the field's description.
bool RepeatsADescription(const QWidget& control, const QWidgetList& controls)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr || label->text().isEmpty()) {
        return false;
    }
    return std::any_of(controls.begin(), controls.end(), [label](const QWidget* other) {
        return other->accessibleDescription().startsWith(label->text());
    });
}

} // namespace

DialogAccessible::DialogAccessible(QWidget& dialog)
    : QAccessibleWidget(&dialog, QAccessible::Dialog)
{
}

QWidgetList DialogAccessible::Children() const
{
    // Screen readers ask for the children one by one, each time anew: the
    // group boxes are found once per answer, not once per control.
    const QWidgetList controls = ControlsInTabOrder(*widget());
    QWidgetList boxes;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(boxes),
                 [](const QWidget* control) { return qobject_cast<const QGroupBox*>(control) != nullptr; });
    QWidgetList children;
    for (QWidget* control : controls) {
        QWidget* place = control;
        if (QGroupBox* box = FramingGroupBox(*control, boxes)) {
            place = box;
        }
        if (!children.contains(place) && !RepeatsADescription(*place, controls)) {
            children.append(place);
        }
    }
    return children;
}

int DialogAccessible::childCount() const
{
    return static_cast<int>(Children().size());
}

QAccessibleInterface* DialogAccessible::child(int index) const
{
    const QWidgetList children = Children();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int DialogAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) {
        return -1;
    }
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
}
