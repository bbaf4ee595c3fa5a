#pragma once

#include <QAccessibleWidget>
#include <QWidgetList>

class QGroupBox;

// A group box as screen readers see it: a grouping named by its spoken name
// that holds the controls its frame holds on screen. Those are the dialog's
// children, as the dialog manager wants, and would otherwise sit beside the
// group rather than in it.
class GroupAccessible final : public QAccessibleWidget {
public:
    explicit GroupAccessible(QGroupBox& box);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

// The group box among the control's siblings whose frame holds the control;
// the second form looks only among the siblings given.
QGroupBox* FramingGroupBox(const QWidget& control);
QGroupBox* FramingGroupBox(const QWidget& control, const QWidgetList& siblings);

// The controls of window in the Tab order, the order in which they were made.
QWidgetList ControlsInTabOrder(const QWidget& window);
