// The control tables: a parent's controls by id and in template order, each
// control's id and style, and nothing left of a control once it is destroyed.
#include "platform/internal/ControlProperties.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace {

// Controls made out of order, as a window that raises and lowers them would
// list them; the template order is their index.
class ControlPropertiesTest : public ::testing::Test {
protected:
    QWidget* Add(int id, int index)
    {
        auto* control = new QWidget(&m_window);
        SetControlId(*control, id);
        SetControlIndex(*control, index);
        return control;
    }

    QWidget m_window;
};

TEST_F(ControlPropertiesTest, FindsEachControlOfItsParentByItsId)
{
    QWidget* second = Add(20, 1);
    QWidget* first = Add(10, 0);
    QWidget other;
    auto* stranger = new QWidget(&other);
    SetControlId(*stranger, 30);

    EXPECT_EQ(FindControl(m_window, 10), first);
    EXPECT_EQ(FindControl(m_window, 20), second);
    EXPECT_EQ(FindControl(m_window, 30), nullptr) << "a control of another window";
    EXPECT_EQ(FindControl(other, 30), stranger);
    EXPECT_EQ(FindControl(m_window, 0), nullptr) << "no control was given 0";
    EXPECT_EQ(FindControl(*first, 10), nullptr) << "a control has no controls";
    EXPECT_EQ(ControlId(*second), 20);
    EXPECT_EQ(ControlId(m_window), 0) << "a widget given no id";
}

TEST_F(ControlPropertiesTest, TheControlGivenAnIdFirstKeepsIt)
{
    QWidget* first = Add(-1, 0);
    QWidget* second = Add(-1, 1);
    EXPECT_EQ(FindControl(m_window, -1), first);

    // Given a new id, the first gives the old one up to the next with it.
    SetControlId(*first, 7);
    EXPECT_EQ(FindControl(m_window, 7), first);
    EXPECT_EQ(FindControl(m_window, -1), second);
    delete second;
    EXPECT_EQ(FindControl(m_window, -1), nullptr);
}

TEST_F(ControlPropertiesTest, ListsControlsInTemplateOrderNotInTheOrderMade)
{
    QWidget* third = Add(3, 2);
    QWidget* first = Add(1, 0);
    QWidget* second = Add(2, 1);
    auto* notAControl = new QWidget(&m_window);
    static_cast<void>(notAControl);

    EXPECT_EQ(ControlsInTemplateOrder(m_window), (std::vector<QWidget*>{first, second, third}));
    SetControlIndex(*third, -1);
    EXPECT_EQ(ControlsInTemplateOrder(m_window), (std::vector<QWidget*>{third, first, second}));
}

TEST_F(ControlPropertiesTest, KeepsEachControlsStyle)
{
    QWidget* control = Add(1, 0);
    EXPECT_EQ(ControlStyle(*control), 0u);
    SetControlStyle(*control, 0x50010000);
    EXPECT_EQ(ControlStyle(*control), 0x50010000u);
    EXPECT_EQ(ControlStyle(m_window), 0u);
}

// A control deleted on its own, and the controls of a window deleted with it,
// are found no more: a look-up never hands out a destroyed widget.
TEST_F(ControlPropertiesTest, ADestroyedControlIsFoundNoMore)
{
    QWidget* first = Add(1, 0);
    QWidget* second = Add(2, 1);
    delete first;
    EXPECT_EQ(FindControl(m_window, 1), nullptr);
    EXPECT_EQ(ControlsInTemplateOrder(m_window), std::vector<QWidget*>{second});

    auto window = std::make_unique<QWidget>();
    const QWidget* gone = window.get();
    // The window owns it.
    SetControlId(*new QWidget(window.get()), 5);
    window.reset();
    auto replacement = std::make_unique<QWidget>();
    // A window made later, perhaps where the old one was, starts without controls.
    EXPECT_EQ(FindControl(*replacement, 5), nullptr) << (replacement.get() == gone ? "same address" : "");
    EXPECT_TRUE(ControlsInTemplateOrder(*replacement).empty());
}

} // namespace
