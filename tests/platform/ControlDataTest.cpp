// A control's id and style, kept on the widget itself: a parent's controls
// found by id and listed in the order they were made, and nothing found of a
// control once it is destroyed.
#include "platform/internal/ControlData.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace {

class ControlDataTest : public ::testing::Test {
protected:
    QWidget* Add(int id)
    {
        auto* control = new QWidget(&m_window);
        SetControlId(*control, id);
        return control;
    }

    QWidget m_window;
};

TEST_F(ControlDataTest, FindsEachControlOfItsParentByItsId)
{
    QWidget* first = Add(10);
    QWidget* second = Add(20);
    QWidget other;
    auto* stranger = new QWidget(&other);
    SetControlId(*stranger, 30);
    auto* grandchild = new QWidget(first);
    SetControlId(*grandchild, 40);

    EXPECT_EQ(FindControl(m_window, 10), first);
    EXPECT_EQ(FindControl(m_window, 20), second);
    EXPECT_EQ(FindControl(m_window, 30), nullptr) << "a control of another window";
    EXPECT_EQ(FindControl(other, 30), stranger);
    EXPECT_EQ(FindControl(m_window, 40), nullptr) << "a control of a control";
    EXPECT_EQ(FindControl(m_window, 0), nullptr) << "no control was given 0";
    EXPECT_EQ(ControlId(*second), 20);
    EXPECT_EQ(ControlId(m_window), 0) << "a widget given no id";
    SetControlId(*first, -1);
    EXPECT_EQ(FindControl(m_window, -1), first);
    EXPECT_EQ(FindControl(m_window, 10), nullptr) << "an id given up";
}

// Raising and lowering reorder the toolkit's list of children, which the
// template order does not follow; a child without an id is no control.
TEST_F(ControlDataTest, ListsControlsInTheOrderMadeWhateverTheirStacking)
{
    QWidget* first = Add(3);
    auto* notAControl = new QWidget(&m_window);
    QWidget* second = Add(1);
    QWidget* third = Add(2);
    third->lower();
    first->raise();
    static_cast<void>(notAControl);

    EXPECT_EQ(ControlsInTemplateOrder(m_window), (std::vector<QWidget*>{first, second, third}));
    EXPECT_TRUE(ControlsInTemplateOrder(*first).empty());
}

TEST_F(ControlDataTest, EachControlKeepsItsStyle)
{
    auto* control = new Control<QWidget>(&m_window);
    EXPECT_EQ(ControlStyle(*control), 0u);
    SetControlStyle(*control, 0x50010000);
    EXPECT_EQ(ControlStyle(*control), 0x50010000u);
    SetControlStyle(m_window, 0x50010000);
    EXPECT_EQ(ControlStyle(m_window), 0u) << "a widget of no control class";
}

TEST_F(ControlDataTest, TheNextControlIsTheOneMadeAfterIt)
{
    QWidget* first = Add(1);
    static_cast<void>(new QWidget(&m_window));
    QWidget* second = Add(2);
    first->raise();
    EXPECT_EQ(NextControl(*first), second);
    EXPECT_EQ(NextControl(*second), nullptr);
}

TEST_F(ControlDataTest, ADestroyedControlIsFoundNoMore)
{
    QWidget* first = Add(1);
    QWidget* second = Add(2);
    delete first;
    EXPECT_EQ(FindControl(m_window, 1), nullptr);
    EXPECT_EQ(ControlsInTemplateOrder(m_window), std::vector<QWidget*>{second});
}

} // namespace
