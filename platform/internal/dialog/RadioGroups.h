#pragma once

#include <span>
#include <vector>

class QKeyEvent;
class QRadioButton;
class QWidget;

// The radio buttons of a dialog in their groups, as the template makes them: a
// group starts at a control with WS_GROUP and runs up to the next one, and
// holds the radio buttons in between.
// - A group whose buttons carry a tab stop has exactly one: the checked button,
//   or the first when none is checked. Tab lands on the selection.
// - Left and Up select the button before the focused one, Right and Down the
//   one after it, round the group, and the focus follows. Selecting is a click,
//   so the dialog hears of it as of a click by mouse; if the click has moved
//   the focus elsewhere (a field refused its text), the focus stays there.
class RadioGroups {
public:
    // The controls in template order; they outlive this object.
    explicit RadioGroups(std::span<QWidget* const> controls);

    // Moves the selection for an arrow key on a grouped button; false for
    // every other key and target, which the caller passes on.
    bool HandleKey(QWidget& target, const QKeyEvent& event);

private:
    using Group = std::vector<QRadioButton*>;

    static void PlaceTabStop(const Group& group);
    const Group* GroupOf(const QWidget& button) const;

    std::vector<Group> m_groups;
};
