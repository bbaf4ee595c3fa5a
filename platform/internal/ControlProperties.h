#pragma once

#include "platform/WinTypes.h"

#include <vector>

class QWidget;

// What every control widget carries for the window layer: its control id and
// its window style, kept as properties of the widget so that any kind of
// widget can be a control. The dialog's controls are created with these set.
void SetControlId(QWidget& control, int id);
int ControlId(const QWidget& control);
void SetControlStyle(QWidget& control, DWORD style);
DWORD ControlStyle(const QWidget& control);
// A control's place in its dialog's template, which is the order of Tab and of
// the z-order. Kept apart from the toolkit's list of children, which raising a
// widget reorders.
void SetControlIndex(QWidget& control, int index);

// The controls among parent's children, in template order.
std::vector<QWidget*> ControlsInTemplateOrder(const QWidget& parent);

// The child of parent with the given control id, or null.
QWidget* FindControl(const QWidget& parent, int id);
