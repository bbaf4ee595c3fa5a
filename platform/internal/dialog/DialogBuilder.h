#pragma once

#include "platform/dialog/DialogTemplate.h"

#include <QWidget>

#include <memory>
#include <vector>

// A dialog's window made from its template: a top-level widget of the
// template's size with every control created, placed and styled. The widget
// owns the controls; the list holds them in template order, which is also their
// tab order and z-order (the first control lies on top). The widget also holds
// an announcer for screen readers (Announcer.h), which is not a control.
struct DialogWindow {
    std::unique_ptr<QWidget> window;
    std::vector<QWidget*> controls;
};

DialogWindow BuildDialogWindow(const DialogTemplate& dialogTemplate);
