/*
 * Serves a radio button to screen readers, with the group box FramingGroupBox finds as both its
 * accessible parent and an added label relation, so the tree matches GroupAccessible, which lists
 * the button among the box's children. Both the toggle and press actions click the button.
 */
#include "platform/internal/access/RadioAccessible.h"

#include "platform/internal/access/GroupAccessible.h"

#include <QGroupBox>
#include <QRadioButton>

RadioAccessible::RadioAccessible(QRadioButton& button)
    : QAccessibleWidget(&button, QAccessible::RadioButton)
{
}

QRadioButton& RadioAccessible::Button() const
{
    return *static_cast<QRadioButton*>(widget());
}

QAccessible::State RadioAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button().isChecked();
    state.pressed = Button().isDown();
    return state;
}

QString RadioAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && Button().accessibleName().isEmpty()) {
        // The caption with its mnemonic marks dropped, e.g. "&Degrees" is read as "Degrees".
        return QString(Button().text()).remove(u'&');
    }
    return QAccessibleWidget::text(type);
}

QStringList RadioAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (Button().isEnabled()) {
        // The toggle action is listed first, and only while the button is enabled.
        names.prepend(toggleAction());
    }
    return names;
}

void RadioAccessible::doAction(const QString& actionName)
{
    if (actionName == toggleAction() || actionName == pressAction()) {
        if (Button().isEnabled()) {
            // click() emits clicked, so the dialog is notified as for a mouse click; a disabled
            // button ignores the action.
            Button().click();
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface* RadioAccessible::parent() const
{
    // A button outside any group box keeps its widget parent.
    if (QGroupBox* box = FramingGroupBox(Button())) {
        return QAccessible::queryAccessibleInterface(box);
    }
    return QAccessibleWidget::parent();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> RadioAccessible::relations(QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    // match is a set of flags; the box is added only when labels are asked for.
    if (match & QAccessible::Label) {
        if (QGroupBox* box = FramingGroupBox(Button())) {
            found.append({QAccessible::queryAccessibleInterface(box), QAccessible::Label});
        }
    }
    return found;
}
