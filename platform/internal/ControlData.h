#pragma once

#include "platform/WinTypes.h"

#include <vector>

class QWidget;

// What a control widget carries for the window layer, on the widget itself:
// its control id as its object name, by which a parent's child is found, and
// its window style, which every control class keeps (StyledControl). A dialog
// makes its controls in template order, which the toolkit keeps as the order
// of the window's focus chain (Tab): that is the order ControlsInTemplateOrder
// gives, whatever raising and lowering the controls does to the list of
// children.
void SetControlId(QWidget& control, int id);
// 0 for a widget that was given no id.
int ControlId(const QWidget& control);
// Does nothing for a widget of no control class.
void SetControlStyle(QWidget& control, DWORD style);
// 0 for a widget of no control class, or one given no style.
DWORD ControlStyle(const QWidget& control);

// The children of parent that were given an id, in the order they were made.
std::vector<QWidget*> ControlsInTemplateOrder(const QWidget& parent);
// The control made after control in the same parent, or null for the last.
QWidget* NextControl(const QWidget& control);

// The child of parent with the given id, or null; of two with the same id,
// either.
QWidget* FindControl(const QWidget& parent, int id);

// The window style of a control, kept by the control's own class.
class StyledControl {
public:
    DWORD Style() const { return m_style; }
    void SetStyle(DWORD style) { m_style = style; }

protected:
    StyledControl() = default;
    ~StyledControl() = default;
    StyledControl(const StyledControl&) = default;
    StyledControl& operator=(const StyledControl&) = default;

private:
    DWORD m_style = 0;
};

// A toolkit widget class used as a control class as it is.
template <class Widget>
class Control final : public Widget, public StyledControl {
public:
    using Widget::Widget;
};
