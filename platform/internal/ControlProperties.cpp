#include "platform/internal/ControlProperties.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* controlIdProperty = "raruvidControlId";
constexpr const char* controlStyleProperty = "raruvidControlStyle";

} // namespace

void SetControlId(QWidget& control, int id)
{
    control.setProperty(controlIdProperty, id);
}

int ControlId(const QWidget& control)
{
    return control.property(controlIdProperty).toInt();
}

void SetControlStyle(QWidget& control, DWORD style)
{
    control.setProperty(controlStyleProperty, static_cast<uint>(style));
}

DWORD ControlStyle(const QWidget& control)
{
    return control.property(controlStyleProperty).toUInt();
}

QWidget* FindControl(const QWidget& parent, int id)
{
    const auto children = parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->property(controlIdProperty).isValid() && ControlId(*child) == id) {
            return child;
        }
    }
    return nullptr;
}
