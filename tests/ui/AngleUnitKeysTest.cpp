// The Angle/Radian pair from the keyboard: one tab stop, its selected button,
// where the pair stands in template order; the arrow keys select the other
// button as a click does, so the keypad computes in the new unit.
#include "engine/KeyCodes.h"
#include "res/CalcDlgIds.h"
#include "tests/ui/CalcDialogFixture.h"

#include <QAbstractButton>

namespace {

bool IsChecked(QWidget& control)
{
    return qobject_cast<QAbstractButton*>(&control)->isChecked();
}

// Shift+Tab from "7" goes back round through E, tanh, cosh, sinh, PI and Inv.
TEST_F(CalcDialogTest, ShiftTabReachesTheSelectedAngleUnitAfterInv)
{
    for (int step = 0; step < 6; ++step)
        PressKey(Qt::Key_Backtab);
    EXPECT_EQ(FocusId(), IDC_INV);
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(FocusId(), IDC_ANGLE);
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(FocusId(), KEY_FACTORIAL);
}

struct ArrowRow {
    Qt::Key key;
    int selected; // the button focused and checked afterwards
    int angleMode;
};

// Each arrow moves on from the button the row before left selected, round the pair.
TEST_F(CalcDialogTest, ArrowKeysSelectTheOtherUnitAsAClickDoes)
{
    Control(IDC_ANGLE).setFocus(Qt::TabFocusReason);
    const ArrowRow rows[] = {
        {Qt::Key_Right, IDC_RADIAN, 1}, {Qt::Key_Right, IDC_ANGLE, 0}, {Qt::Key_Left, IDC_RADIAN, 1},
        {Qt::Key_Up, IDC_ANGLE, 0},     {Qt::Key_Down, IDC_RADIAN, 1},
    };
    for (const ArrowRow& row : rows) {
        PressKey(row.key);
        EXPECT_EQ(FocusId(), row.selected) << "key " << row.key;
        EXPECT_TRUE(IsChecked(Control(row.selected))) << "key " << row.key;
        EXPECT_EQ(m_dialog.m_nAngleMode, row.angleMode) << "key " << row.key;
    }
    // The keypad now works in radians: sin 90 is not 1.
    for (const char* key : {"9", "0", "sin"})
        ClickCaption(key);
    EXPECT_EQ(Text(IDC_RESULT), "0.893996663600558");
}

// Entering Express selects Radian, which then takes the pair's tab stop.
TEST_F(CalcDialogTest, TheTabStopMovesWithTheSelectionTheProgramMakes)
{
    Click(IDC_EXPRESS);
    ASSERT_TRUE(IsChecked(Control(IDC_RADIAN)));
    Control(IDC_INV).setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(FocusId(), IDC_RADIAN);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(FocusId(), IDC_RADIAN);
    EXPECT_EQ(Control(IDC_ANGLE).focusPolicy(), Qt::ClickFocus);
}

// A field that is not a number stops the mode's read: the message, then the
// focus in the field, not on the newly selected button.
TEST_F(CalcDialogTest, AnArrowThatMeetsAFieldThatIsNotANumberLeavesTheFocusInTheField)
{
    Paste(IDC_A1, "x");
    Control(IDC_ANGLE).setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(m_boxes.requests.size(), 1u);
    EXPECT_EQ(FocusId(), IDC_A1);
    EXPECT_TRUE(IsChecked(Control(IDC_RADIAN)));
    EXPECT_EQ(m_dialog.m_nAngleMode, 0);
}

} // namespace
