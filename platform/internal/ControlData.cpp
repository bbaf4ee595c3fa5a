/*
 * A control's id is stored as its object name in decimal, and its style on the StyledControl base,
 * reached by cross-cast. Template order comes from walking the parent's focus chain and taking the
 * direct children that have an id.
 */
#include "platform/internal/ControlData.h"

#include <QWidget>

#include <array>
#include <charconv>

namespace {

bool HasId(const QWidget& widget)
{
    return !widget.objectName().isEmpty();
}

} // namespace

void SetControlId(QWidget& control, int id)
{
    control.setObjectName(QString::number(id));
}

int ControlId(const QWidget& control)
{
    bool isNumber = false;
    // A name that is not a whole decimal number, such as one set for another purpose, reads as 0.
    const int id = control.objectName().toInt(&isNumber);
    return isNumber ? id : 0;
}

void SetControlStyle(QWidget& control, DWORD style)
{
    if (auto* styled = dynamic_cast<StyledControl*>(&control)) {
        styled->SetStyle(style);
    }
}

DWORD ControlStyle(const QWidget& control)
{
    const auto* styled = dynamic_cast<const StyledControl*>(&control);
    return styled != nullptr ? styled->Style() : 0;
}

std::vector<QWidget*> ControlsInTemplateOrder(const QWidget& parent)
{
    std::vector<QWidget*> controls;
    // The focus chain is circular, so the walk stops when it comes back to the parent. The parent
    // check skips grandchildren.
    for (QWidget* widget = parent.nextInFocusChain(); widget != &parent; widget = widget->nextInFocusChain()) {
        if (widget->parentWidget() == &parent && HasId(*widget)) {
            controls.push_back(widget);
        }
    }
    return controls;
}

QWidget* NextControl(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    // The walk also stops at the parent, so the last control in the chain gets null instead of
    // wrapping round to the first.
    for (QWidget* widget = control.nextInFocusChain(); widget != &control && widget != parent;
         widget = widget->nextInFocusChain()) {
        if (widget->parentWidget() == parent && HasId(*widget)) {
            return widget;
        }
    }
    return nullptr;
}

QWidget* FindControl(const QWidget& parent, int id)
{
    // The id as a name, made once without an allocation: a window's every
    // exchange looks up its fields.
    std::array<char, 12> digits{};
    // Twelve characters hold any int: -2147483648 takes eleven. to_chars writes no terminator, so
    // the view ends at the returned pointer.
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), id).ptr;
    const QLatin1StringView name(digits.data(), end);
    for (QObject* child : parent.children()) {
        // Only direct children are searched, and the first in child-list order wins.
        if (child->isWidgetType() && child->objectName() == name) {
            return static_cast<QWidget*>(child);
        }
    }
    return nullptr;
}
