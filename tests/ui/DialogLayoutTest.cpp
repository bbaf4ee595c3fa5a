// The dialog as built from template 258: units, places, order and the state
// the calculator starts in.
#include "engine/KeyCodes.h"
#include "platform/dialog/DialogStyles.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/internal/Controls.h"
#include "platform/internal/dialog/DialogUnits.h"
#include "res/CalcDlgIds.h"
#include "tests/ui/CalcDialogFixture.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

#include <set>

namespace {

struct UnitsRow {
    int units;
    int pixelsX;
    int pixelsY;
};

TEST(DialogUnitsTest, RoundHalvesAwayFromZero)
{
    const UnitsRow rows[] = {
        {0, 0, 0},    {1, 2, 2},       {2, 3, 3},       {3, 5, 5},    {4, 6, 7},    {27, 41, 44},
        {15, 23, 24}, {229, 344, 372}, {212, 318, 345}, {-1, -2, -2}, {-3, -5, -5}, {-4, -6, -7},
    };
    for (const UnitsRow& row : rows) {
        EXPECT_EQ(DialogUnits::ToPixelsX(row.units), row.pixelsX) << "x of " << row.units << " units";
        EXPECT_EQ(DialogUnits::ToPixelsY(row.units), row.pixelsY) << "y of " << row.units << " units";
    }
}

TEST(DialogTemplateTest, HoldsFiftyOneControlsWithDistinctNumbers)
{
    const DialogTemplate* dialog = FindDialogTemplate(IDD_CALC_DIALOG);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FindDialogTemplate(259), nullptr);
    EXPECT_EQ(dialog->controls.size(), 51u);
    std::set<int> ids;
    int unnumbered = 0;
    for (const DialogControlTemplate& control : dialog->controls) {
        if (control.id == IDC_STATIC)
            ++unnumbered;
        else
            EXPECT_TRUE(ids.insert(control.id).second) << "id " << control.id << " twice";
        EXPECT_EQ(control.style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE) << control.caption;
    }
    EXPECT_EQ(unnumbered, 5); // the labels, the help line and the group box
}

// The offscreen screen has no panels: its work area is the whole screen.
TEST_F(CalcDialogTest, ClientAreaIs344By345AndCentredOnTheScreen)
{
    EXPECT_EQ(Window().size(), QSize(344, 345));
    const QRect screen = Window().screen()->geometry();
    EXPECT_EQ(Window().pos(),
              QPoint(screen.left() + (screen.width() - 344) / 2, screen.top() + (screen.height() - 345) / 2));
    EXPECT_TRUE(Window().windowFlags() & Qt::FramelessWindowHint);
}

struct PlaceRow {
    int id;
    QRect pixels;
};

TEST_F(CalcDialogTest, ControlsSitAtTheirTemplatePlacesInPixels)
{
    const PlaceRow rows[] = {
        {KEY_DIGIT_7, {138, 93, 41, 24}},
        {KEY_DIGIT_8, {177, 93, 41, 24}}, // keys overlap by two pixels
        {KEY_BACKSPACE, {138, 63, 62, 24}},
        {IDC_RESULT, {8, 33, 327, 23}},
        {IDC_EXPRESS, {57, 254, 278, 23}},
        {IDC_CAL, {53, 315, 57, 18}},
        {1, {212, 315, 57, 18}}, // "OK"
        {IDC_ANGLE, {15, 223, 54, 16}},
        {IDC_INV, {18, 68, 38, 16}},
        {IDC_CLOSE, {319, 0, 25, 21}}, // moved from its template place to the top-right corner
    };
    for (const PlaceRow& row : rows)
        EXPECT_EQ(Control(row.id).geometry(), row.pixels) << "control " << row.id;
}

TEST_F(CalcDialogTest, StartsWithTheInitialValuesAndTheFocusOnSeven)
{
    EXPECT_EQ(Window().windowTitle(), "Raruvid Udodidevud");
    EXPECT_EQ(Text(IDC_RESULT), "0");
    EXPECT_EQ(Text(IDC_A1), "30");
    EXPECT_EQ(Text(IDC_A2), "45");
    EXPECT_EQ(Text(IDC_EXPRESS), "exp(sin(a1)*cos(a2)+cos(a1)*sin(a2))");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(&Control(IDC_ANGLE))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(&Control(IDC_RADIAN))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(&Control(IDC_INV))->isChecked());
    EXPECT_EQ(FocusId(), KEY_DIGIT_7);
    EXPECT_TRUE(m_boxes.requests.empty());
}

// Tab walks the tab stops in template order and wraps; the static texts and
// the group box are not among them. The radio pair is one stop, its selected
// button: entering Express on the way has selected Radian.
TEST_F(CalcDialogTest, TabWalksTheTabStopsInTemplateOrder)
{
    std::vector<int> expected;
    for (const DialogControlTemplate& control : FindDialogTemplate(IDD_CALC_DIALOG)->controls) {
        if (control.style & WS_TABSTOP)
            expected.push_back(control.id == IDC_ANGLE ? IDC_RADIAN : control.id);
    }
    std::vector<int> visited{FocusId()};
    for (std::size_t step = 0; step < expected.size(); ++step) {
        PressKey(Qt::Key_Tab);
        visited.push_back(FocusId());
    }
    expected.push_back(expected.front());
    EXPECT_EQ(visited, expected);
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(FocusId(), expected[expected.size() - 2]);
}

// The first control of the template lies on top where controls overlap.
TEST_F(CalcDialogTest, EarlierControlsLieAboveLaterOnes)
{
    const QPoint overlap(178, 100); // inside both "7" and "8"
    EXPECT_EQ(ControlId(*Window().childAt(overlap)), KEY_DIGIT_7);
}

} // namespace
