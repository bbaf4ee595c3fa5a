#pragma once

#include "platform/internal/ControlData.h"

#include <QGroupBox>

// The group box control: a frame drawn on the dialog around a group of
// controls, with the dialog's own background inside it (the toolkit's styles
// would fill the inside with a shade of their own). The frame's top line runs
// through the middle of the first line of text; a title interrupts it near
// the left corner. The box takes neither the focus nor the mouse: presses go
// through to the dialog.
class GroupBoxControl final : public QGroupBox, public StyledControl {
public:
    GroupBoxControl(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
