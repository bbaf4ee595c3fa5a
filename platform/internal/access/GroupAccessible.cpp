/*
 * Gives a group box's accessible children as the sibling controls its frame holds on screen, found
 * afresh on every query by walking the parent's focus chain and testing each control's geometry
 * against this one box. childCount, child and indexOfChild each rebuild the same list, so their
 * indices agree while the layout stays put. FramingGroupBox is shared with radio buttons, which
 * take the box as their parent and label.
 */
#include "platform/internal/access/GroupAccessible.h"

#include <QGroupBox>

namespace {

QWidgetList FramedControls(QGroupBox& box)
{
    QWidgetList framed;
    // A box without a parent has no siblings to frame, so it has no children.
    if (box.parentWidget() == nullptr) {
        return framed;
    }
    const QWidgetList controls = ControlsInTabOrder(*box.parentWidget());
    // With only this box to test against, a control counts when this box's frame holds it,
    // whatever other boxes hold it too.
    const QWidgetList boxes{&box};
    for (QWidget* control : controls) {
        if (FramingGroupBox(*control, boxes) == &box) {
            framed.append(control);
        }
    }
    return framed;
}

} // namespace

GroupAccessible::GroupAccessible(QGroupBox& box)
    : QAccessibleWidget(&box, QAccessible::Grouping)
{
}

int GroupAccessible::childCount() const
{
    return static_cast<int>(FramedControls(*static_cast<QGroupBox*>(widget())).size());
}

QAccessibleInterface* GroupAccessible::child(int index) const
{
    const QWidgetList framed = FramedControls(*static_cast<QGroupBox*>(widget()));
    // An index outside the list gives null rather than an interface.
    return index >= 0 && index < framed.size() ? QAccessible::queryAccessibleInterface(framed.at(index)) : nullptr;
}

int GroupAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) {
        return -1;
    }
    // A child that is not a widget, or not framed by this box, gives -1 from indexOf.
    return static_cast<int>(
        FramedControls(*static_cast<QGroupBox*>(widget())).indexOf(qobject_cast<QWidget*>(child->object())));
}

QGroupBox* FramingGroupBox(const QWidget& control, const QWidgetList& siblings)
{
    // A group box is never framed itself, so nested boxes stay siblings.
    if (qobject_cast<const QGroupBox*>(&control) != nullptr) {
        return nullptr;
    }
    for (QWidget* sibling : siblings) {
        auto* box = qobject_cast<QGroupBox*>(sibling);
        // Geometries are in the parent's coordinates; the first box in sibling order that wholly
        // contains the control wins, e.g. a box at (10,10,200x100) holds a control at
        // (20,30,80x20).
        if (box != nullptr && box->geometry().contains(control.geometry())) {
            return box;
        }
    }
    return nullptr;
}

QGroupBox* FramingGroupBox(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    return parent != nullptr ? FramingGroupBox(control, parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                             : nullptr;
}

// The focus chain runs through every widget in the order they were made; the
// walk is bounded, as a chain is the toolkit's to keep.
QWidgetList ControlsInTabOrder(const QWidget& window)
{
    QWidgetList controls;
    // The number of descendants bounds the walk, so a chain that loops without returning to window
    // still ends.
    const qsizetype bound = window.findChildren<QWidget*>().size();
    QWidget* next = window.nextInFocusChain();
    for (qsizetype step = 0; step < bound && next != &window; ++step, next = next->nextInFocusChain()) {
        // Only direct children that are not windows of their own are controls.
        if (next->parentWidget() == &window && !next->isWindow()) {
            controls.append(next);
        }
    }
    return controls;
}
