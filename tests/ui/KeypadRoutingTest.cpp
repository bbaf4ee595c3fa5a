// Every skinned button clicked with the mouse reaches its handler: keypad keys
// the engine as their key, Cal the formula, OK and Close the end of the dialog.
#include "res/CalcDlgIds.h"
#include "tests/ui/CalcDialogFixture.h"

#include <QWidget>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each row drives one skinned button: its clicks are replayed in order by caption, and `result` is
// then compared with the text of IDC_RESULT, while a null `result` means the dialog must have
// closed.
struct ButtonRow {
    const char* button;              // the caption of the button under test
    std::vector<const char*> clicks; // clicked in turn; they include the button
    const char* result;              // the result field afterwards, or null when the dialog ends
};

// Some rows click more than the button itself because its effect has to be visible in the result.
// For example, "0" comes after "1" so that "10" shows the key was handled. Operators are checked
// only through "=". Results are compared as the displayed text, with its rounding, such as
// "1.1752011936438" for sinh.
const ButtonRow kButtonRows[] = {
    {"0", {"1", "0"}, "10"},
    {"1", {"1"}, "1"},
    {"2", {"2"}, "2"},
    {"3", {"3"}, "3"},
    {"4", {"4"}, "4"},
    {"5", {"5"}, "5"},
    {"6", {"6"}, "6"},
    {"7", {"7"}, "7"},
    {"8", {"8"}, "8"},
    {"9", {"9"}, "9"},
    {".", {"1", ".", "5"}, "1.5"},
    {"+", {"2", "+", "3", "="}, "5"},
    {"-", {"2", "-", "3", "="}, "-1"},
    {"*", {"2", "*", "3", "="}, "6"},
    {"/", {"3", "/", "2", "="}, "1.5"},
    {"=", {"1", "+", "2", "="}, "3"},
    {"x^y", {"2", "x^y", "3", "="}, "8"},
    {"Backspace", {"1", "2", "3", "Backspace"}, "12"},
    {"CE", {"1", "2", "CE"}, "0"},
    {"C", {"5", "/", "3", "C"}, "0"},
    {"+/-", {"5", "+/-"}, "-5"},
    {"%", {"5", "0", "%"}, "0.5"},
    {"1/x", {"4", "1/x"}, "0.25"},
    {"x^2", {"3", "x^2"}, "9"},
    {"x^3", {"2", "x^3"}, "8"},
    {"n!", {"5", "n!"}, "120"},
    {"ln", {"1", "ln"}, "0"},
    {"log", {"1", "0", "0", "log"}, "2"},
    {"sin", {"3", "0", "sin"}, "0.5"},
    {"cos", {"6", "0", "cos"}, "0.5"},
    {"tan", {"4", "5", "tan"}, "1"},
    {"sinh", {"1", "sinh"}, "1.1752011936438"},
    {"cosh", {"1", "cosh"}, "1.54308063481524"},
    {"tanh", {"1", "tanh"}, "0.761594155955765"},
    {"PI", {"PI"}, "3.14159265358979"},
    {"E", {"E"}, "2.71828182845905"},
    {"Cal", {"Cal"}, "0.678560500673256"},
    {"OK", {"OK"}, nullptr},
    {"Close", {"Close"}, nullptr},
};

// gtest calls this to print the parameter in failure messages, so a row is named by its caption
// rather than by its raw bytes.
void PrintTo(const ButtonRow& row, std::ostream* out)
{
    *out << '"' << row.button << '"';
}

class ButtonRoutingTest : public CalcDialogTest, public ::testing::WithParamInterface<ButtonRow> { };

TEST_P(ButtonRoutingTest, ClickReachesItsHandler)
{
    const ButtonRow& row = GetParam();
    for (const char* caption : row.clicks)
        ClickCaption(caption);
    if (row.result != nullptr) {
        EXPECT_EQ(Text(IDC_RESULT), row.result);
        EXPECT_TRUE(Window().isVisible());
    } else {
        EXPECT_FALSE(Window().isVisible()) << "the dialog did not end";
    }
    // No row may make the dialog ask for a message box.
    EXPECT_TRUE(m_boxes.requests.empty());
}

// Parameterised test names may hold only letters, digits and underscores. Any other character
// becomes _code_, so "x^y" gives "x_94_y" and "+/-" gives "_43__47__45_".
std::string RowName(const ::testing::TestParamInfo<ButtonRow>& info)
{
    std::string name;
    for (const char character : std::string(info.param.button)) {
        if (std::isalnum(static_cast<unsigned char>(character)))
            name += character;
        else
            name += "_" + std::to_string(static_cast<int>(character)) + "_";
    }
    return name;
}

// `kButtonRows` holds 39 rows, one per skinned button.
INSTANTIATE_TEST_SUITE_P(AllThirtyNine, ButtonRoutingTest, ::testing::ValuesIn(kButtonRows), RowName);

// Both lists are sorted before they are compared, so their order does not matter. A caption listed
// twice, or a skinned button missing from the table, makes the vectors differ.
TEST(ButtonRoutingTableTest, CoversEverySkinnedButton)
{
    std::vector<int> covered;
    for (const ButtonRow& row : kButtonRows)
        covered.push_back(ControlWithCaption(row.button));
    std::vector<int> skinned(CCalcDlg::kSkinButtonIds.begin(), CCalcDlg::kSkinButtonIds.end());
    std::sort(covered.begin(), covered.end());
    std::sort(skinned.begin(), skinned.end());
    EXPECT_EQ(covered, skinned);
}

} // namespace
