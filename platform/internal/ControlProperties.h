#pragma once

#include "platform/WinTypes.h"

#include <vector>

class QWidget;

// What every control widget carries for the window layer: its control id and
// its window style, so that any kind of widget can be a control. The dialog's
// controls are created with these set. They are kept in tables beside the
// widgets, which also find a parent's control by its id: every look-up takes
// the same few steps however many controls a window has. A control leaves the
// tables when it is destroyed; its parent is the one it had when it was first
// given a property.
void SetControlId(QWidget& control, int id);
// 0 for a widget that was given no id.
int ControlId(const QWidget& control);
void SetControlStyle(QWidget& control, DWORD style);
DWORD ControlStyle(const QWidget& control);
// A control's place in its dialog's template, which is the order of Tab and of
// the z-order. Kept apart from the toolkit's list of children, which raising a
// widget reorders.
void SetControlIndex(QWidget& control, int index);

// The controls of parent that have a place, in template order.
std::vector<QWidget*> ControlsInTemplateOrder(const QWidget& parent);

// The control of parent with the given id, or null; of two with the same id,
// the one given it first.
QWidget* FindControl(const QWidget& parent, int id);
