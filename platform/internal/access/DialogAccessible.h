#pragma once

#include <QAccessibleWidget>
#include <QWidgetList>

// A dialog window as screen readers walk it (object navigation, flat review):
// its controls in the Tab order, whatever their stacking; a group box in the
// place of the first control its frame holds, with those controls inside it
// (GroupAccessible); and no static text that a control's description begins
// with, so that text is read with its control, when asked, and not as loose
// text each time the window comes back.
class DialogAccessible final : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget& dialog);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QWidgetList Children() const;
};
