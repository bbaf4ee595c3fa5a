/*
 * Stores a control's id and style as dynamic properties on the widget itself, so they live and die
 * with it. FindControl scans the parent's direct children, and SendNotification sends WM_COMMAND
 * to the parent.
 */
#include "platform/internal/Controls.h"

#include "platform/CWnd.h"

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
    // Stored as uint and read back with toUInt, which gives 0 when the property is unset.
    control.setProperty(controlStyleProperty, static_cast<uint>(style));
}

DWORD ControlStyle(const QWidget& control)
{
    return control.property(controlStyleProperty).toUInt();
}

HWND FindControl(const QWidget& parent, int id)
{
    const auto children = parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // isValid tells an unset property, whose toInt is also 0, apart from an explicit id 0.
        if (child->property(controlIdProperty).isValid() && ControlId(*child) == id) {
            return child;
        }
    }
    return nullptr;
}

void SendNotification(QWidget& control, UINT notifyCode)
{
    const auto id = static_cast<UINT>(ControlId(control));
    SendMessage(control.parentWidget(), WM_COMMAND, MAKEWPARAM(id, notifyCode), reinterpret_cast<LPARAM>(&control));
}
