#pragma once

#include "platform/WinTypes.h"

#include <vector>

class QWidget;

// What a control widget carries for the window layer, on the widget itself,
// so that any kind of widget can be a control: its control id as its object
// name, by which the toolkit finds a child (findChild), and its window style
// as a property. A dialog makes its controls in template order, which the
// toolkit keeps as the order of the window's focus chain (Tab): that is the
// order ControlsInTemplateOrder gives, whatever raising and lowering the
// controls does to the list of children.
void SetControlId(QWidget& control, int id);
// 0 for a widget that was given no id.
int ControlId(const QWidget& control);
void SetControlStyle(QWidget& control, DWORD style);
// 0 for a widget that was given no style.
DWORD ControlStyle(const QWidget& control);

// The children of parent that were given an id, in the order they were made.
std::vector<QWidget*> ControlsInTemplateOrder(const QWidget& parent);

// The child of parent with the given id, or null; of two with the same id,
// either.
QWidget* FindControl(const QWidget& parent, int id);
