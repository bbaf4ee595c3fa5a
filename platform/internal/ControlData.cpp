#include "platform/internal/ControlData.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kStyleProperty = "controlStyle";

QString NameOf(int id)
{
    return QString::number(id);
}

} // namespace

void SetControlId(QWidget& control, int id)
{
    control.setObjectName(NameOf(id));
}

int ControlId(const QWidget& control)
{
    bool isNumber = false;
    const int id = control.objectName().toInt(&isNumber);
    return isNumber ? id : 0;
}

void SetControlStyle(QWidget& control, DWORD style)
{
    control.setProperty(kStyleProperty, QVariant::fromValue<DWORD>(style));
}

DWORD ControlStyle(const QWidget& control)
{
    return control.property(kStyleProperty).value<DWORD>();
}

std::vector<QWidget*> ControlsInTemplateOrder(const QWidget& parent)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget = parent.nextInFocusChain(); widget != &parent; widget = widget->nextInFocusChain()) {
        if (widget->parentWidget() == &parent && ControlId(*widget) != 0) {
            controls.push_back(widget);
        }
    }
    return controls;
}

QWidget* FindControl(const QWidget& parent, int id)
{
    return parent.findChild<QWidget*>(NameOf(id), Qt::FindDirectChildrenOnly);
}
