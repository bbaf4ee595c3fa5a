/*
 * Builds the radio groups once from the controls in template order, then moves the selection on
 * arrow keys. The constructor splits the controls at each WS_GROUP and keeps only the radio
 * buttons. For a group where any button has WS_TABSTOP, it places the one tab stop and places it
 * again on every toggle. HandleKey finds the target's group and walks round it from the target in
 * the key's direction. It skips disabled or hidden buttons and clicks the first one it reaches.
 */
#include "platform/internal/dialog/RadioGroups.h"

#include "platform/dialog/DialogStyles.h"
#include "platform/internal/ControlData.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

namespace {

// -1 for the button before, 1 for the one after, 0 for any other key.
int StepOf(const QKeyEvent& event)
{
    // Any modifier other than the keypad flag makes the key no step, so Ctrl+Right gives 0.
    if (event.modifiers() & ~Qt::KeypadModifier) {
        return 0;
    }
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    default:
        return 0;
    }
}

} // namespace

RadioGroups::RadioGroups(std::span<QWidget* const> controls)
{
    Group group;
    bool tabStop = false;
    // close ends the group gathered so far; it runs at each WS_GROUP control and once more after
    // the loop for the last group.
    const auto close = [this, &group, &tabStop] {
        if (tabStop) {
            PlaceTabStop(group);
            for (QRadioButton* button : group) {
                // The lambda captures its own copy of the group, so it stays valid after group is
                // moved into m_groups and cleared.
                QObject::connect(button, &QAbstractButton::toggled, button, [group] { PlaceTabStop(group); });
            }
        }
        // Runs of controls between two WS_GROUP controls that hold no radio button leave no group
        // behind.
        if (!group.empty()) {
            m_groups.push_back(std::move(group));
        }
        group.clear();
        tabStop = false;
    };
    for (QWidget* control : controls) {
        if (ControlStyle(*control) & WS_GROUP) {
            close();
        }
        if (auto* button = qobject_cast<QRadioButton*>(control)) {
            group.push_back(button);
            tabStop = tabStop || (ControlStyle(*control) & WS_TABSTOP);
        }
    }
    close();
}

void RadioGroups::PlaceTabStop(const Group& group)
{
    const auto checked = std::find_if(group.begin(), group.end(), [](QRadioButton* b) { return b->isChecked(); });
    // With nothing checked, the first button takes StrongFocus and the rest only ClickFocus.
    const QRadioButton* stop = checked != group.end() ? *checked : group.front();
    for (QRadioButton* button : group) {
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

const RadioGroups::Group* RadioGroups::GroupOf(const QWidget& button) const
{
    for (const Group& group : m_groups) {
        if (std::find(group.begin(), group.end(), &button) != group.end()) {
            return &group;
        }
    }
    return nullptr;
}

bool RadioGroups::HandleKey(QWidget& target, const QKeyEvent& event)
{
    const int step = StepOf(event);
    const Group* group = step != 0 ? GroupOf(target) : nullptr;
    if (group == nullptr) {
        return false;
    }
    const auto size = static_cast<int>(group->size());
    const auto from = static_cast<int>(std::find(group->begin(), group->end(), &target) - group->begin());
    for (int distance = 1; distance < size; ++distance) {
        // Adding size keeps the left operand positive, since distance is below size: with from 0,
        // step -1 and size 3, (0 - 1 + 3) % 3 = 2 wraps to the last button.
        QPointer<QRadioButton> next = (*group)[static_cast<std::size_t>((from + step * distance + size) % size)];
        if (!next->isEnabled() || next->isHidden()) {
            continue;
        }
        next->click();
        // The click can destroy the button, which QPointer turns to null, or move the focus
        // elsewhere; the focus follows only if the target still holds it.
        if (next != nullptr && QApplication::focusWidget() == &target) {
            next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        }
        break;
    }
    // The key is taken even when no other button was enabled and shown.
    return true;
}
