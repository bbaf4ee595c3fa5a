#pragma once

#include <QAccessibleWidget>

class QRadioButton;

// A radio button as screen readers see it: its name (its caption unless it
// has a spoken name), its selection, the toggle action, and as its label the
// group box whose frame it sits in. With that label a screen reader says the
// group's name as the focus enters the group ("Angle unit, Angle, selected").
// Inside that group box it also sits, as on screen (GroupAccessible).
class RadioAccessible final : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton& button);

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QAccessibleInterface* parent() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;

private:
    QRadioButton& Button() const;
};
