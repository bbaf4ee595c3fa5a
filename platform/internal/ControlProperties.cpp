#include "platform/internal/ControlProperties.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

constexpr const char* controlIdProperty = "raruvidControlId";
constexpr const char* controlStyleProperty = "raruvidControlStyle";
constexpr const char* controlIndexProperty = "raruvidControlIndex";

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

void SetControlIndex(QWidget& control, int index)
{
    control.setProperty(controlIndexProperty, index);
}

std::vector<QWidget*> ControlsInTemplateOrder(const QWidget& parent)
{
    const auto children = parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    std::vector<QWidget*> controls;
    std::copy_if(children.begin(), children.end(), std::back_inserter(controls),
                 [](const QWidget* child) { return child->property(controlIndexProperty).isValid(); });
    std::ranges::sort(controls, {},
                      [](const QWidget* control) { return control->property(controlIndexProperty).toInt(); });
    return controls;
}
