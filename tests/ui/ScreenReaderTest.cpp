// What screen readers meet, without one listening: the controls' names, words
// a person would say, not glyphs; the words each key adds to what the fields
// announce; the window's accessible children in the Tab order; fields that
// keep their selection as the focus leaves; and no announcement at all while
// nobody listens. tests/a11y checks what is announced with the bus up.
#include "engine/KeyCodes.h"
#include "platform/internal/Controls.h"
#include "platform/internal/access/Announcer.h"
#include "res/CalcDlgIds.h"
#include "tests/ui/CalcDialogFixture.h"
#include "ui/KeyEcho.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <string>
#include <variant>
#include <vector>

namespace {

struct NameRow {
    int id;
    const char* name;
};

TEST_F(CalcDialogTest, ScreenReadersNameTheControlsInWords)
{
    const NameRow rows[] = {
        {KEY_POWER, "x to the power of y"},
        {KEY_NEGATE, "change sign"},
        {KEY_RECIPROCAL, "reciprocal"},
        {KEY_FACTORIAL, "factorial"},
        {KEY_PERCENT, "percent"},
        {KEY_CLEAR, "clear"},
        {KEY_CLEAR_ENTRY, "clear entry"},
        {KEY_PI, "pi"},
        {KEY_E, "e"},
        {KEY_ADD, "plus"},
        {KEY_EQUALS, "equals"},
        {KEY_POINT, "decimal point"},
        {KEY_DIGIT_7, "7"},
        {KEY_DIGIT_0, "0"},
        {IDC_INV, "inverse"},
        {IDC_CLOSE, "close"},
        {IDC_CAL, "calculate"},
        {IDC_RESULT, "Result"},
        {IDC_A1, "a1"},
        {IDC_A2, "a2"},
        {IDC_EXPRESS, "expression"},
        {IDC_ANGLE, "Angle"},
        {IDC_RADIAN, "Radian"},
    };
    for (const NameRow& row : rows)
        EXPECT_EQ(Control(row.id).accessibleName(), row.name) << "control " << row.id;
    EXPECT_EQ(Control(IDC_INV).accessibleDescription(), "The next function key computes its inverse");
}

// A key left out of the names would be read by its caption: "x^y", "CE", "sin".
TEST_F(CalcDialogTest, EveryControlIsNamedAndNoKeyByItsCaption)
{
    const QRegularExpression words(QStringLiteral("^([0-9]|OK|[a-z]+( [a-z]+)*)$"));
    for (const int id : CCalcDlg::kSkinButtonIds) {
        const auto* key = qobject_cast<const QAbstractButton*>(&Control(id));
        ASSERT_NE(key, nullptr) << "control " << id;
        const QString name = key->accessibleName();
        const bool isDigitOrOk = name.size() == 1 || name == u"OK";
        EXPECT_TRUE(words.match(name).hasMatch() && (name != key->text() || isDigitOrOk))
            << "control " << id << " is named " << name.toStdString();
    }
    for (const QWidget* control : ControlsInTemplateOrder(Window())) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << "control " << ControlId(*control);
    }
}

struct AnnouncementRow {
    const char* kind;
    int key;
    const char16_t* shownBefore;
    const char16_t* shownAfter;
    const char16_t* words;
};

// A changed value is announced by the result field ("Result 9"); a key adds
// only what that leaves unsaid.
TEST(KeyAnnouncementTest, EveryKindOfKeyIsAcknowledgedWithTheValueOnce)
{
    const AnnouncementRow rows[] = {
        {"digit", KEY_DIGIT_7, u"0", u"7", u""},
        {"digit on a full display", KEY_DIGIT_7, u"123456789012345", u"123456789012345", u"Still 123456789012345"},
        {"operator", KEY_ADD, u"7", u"7", u"7 plus"},
        {"operator", KEY_SUBTRACT, u"7", u"7", u"7 minus"},
        {"operator", KEY_MULTIPLY, u"12", u"12", u"12 times"},
        {"operator", KEY_DIVIDE, u"-0.5", u"-0.5", u"-0.5 divided by"},
        {"operator", KEY_POWER, u"2", u"2", u"2 to the power of"},
        {"operator completing another", KEY_MULTIPLY, u"2", u"9", u"times"},
        {"one-operand key", KEY_SQUARE, u"9", u"81", u""},
        {"one-operand key", KEY_FACTORIAL, u"1", u"1", u"Still 1"},
        {"C", KEY_CLEAR, u"0", u"0", u"Still 0"},
        {"C", KEY_CLEAR, u"84", u"0", u""},
        {"CE", KEY_CLEAR_ENTRY, u"0", u"0", u"Still 0"},
        {"Backspace", KEY_BACKSPACE, u"0", u"0", u"Still 0"},
        {"Backspace", KEY_BACKSPACE, u"12", u"1", u""},
        {"=", KEY_EQUALS, u"7", u"84", u""},
        {"a second =", KEY_EQUALS, u"84", u"84", u"Still 84"},
        {"Cal", IDC_CAL, u"0", u"1", u""},
        {"Cal again", IDC_CAL, u"1", u"1", u"Still 1"},
        {"a value that is no number", KEY_EQUALS, u"-nan", u"-nan", u"Still -nan"},
    };
    for (const AnnouncementRow& row : rows) {
        EXPECT_EQ(KeyAnnouncement(row.key, row.shownBefore, row.shownAfter).Str(), row.words) << row.kind;
    }
}

// A control by its name, or a group by its name with its members.
using TreeNode = std::variant<std::string, std::pair<std::string, std::vector<std::string>>>;

std::vector<TreeNode> ChildrenOf(QAccessibleInterface& parent)
{
    std::vector<TreeNode> nodes;
    for (int index = 0; index < parent.childCount(); ++index) {
        QAccessibleInterface* child = parent.child(index);
        EXPECT_EQ(parent.indexOfChild(child), index);
        EXPECT_EQ(child->parent()->object(), parent.object()) << child->text(QAccessible::Name).toStdString();
        const std::string name = child->text(QAccessible::Name).toStdString();
        if (child->childCount() == 0) {
            nodes.emplace_back(name);
            continue;
        }
        std::vector<std::string> members;
        for (int member = 0; member < child->childCount(); ++member) {
            members.push_back(child->child(member)->text(QAccessible::Name).toStdString());
            EXPECT_EQ(child->child(member)->parent()->object(), child->object());
        }
        nodes.emplace_back(std::pair{name, members});
    }
    return nodes;
}

// Object navigation walks the keypad as Tab does; the radio pair sits in its
// group as on screen, and the help line is the formula field's description.
TEST_F(CalcDialogTest, TheWindowsAccessibleChildrenComeInTheTabOrder)
{
    using Group = std::pair<std::string, std::vector<std::string>>;
    const std::vector<TreeNode> expected = {
        "7",
        "8",
        "9",
        "divide",
        "4",
        "5",
        "6",
        "multiply",
        "1",
        "2",
        "3",
        "minus",
        "0",
        "change sign",
        "decimal point",
        "plus",
        "square",
        "percent",
        "reciprocal",
        "equals",
        "backspace",
        "clear entry",
        "clear",
        "Result",
        "OK",
        "a1",
        "a1",
        "a2",
        "a2",
        "Express",
        "expression",
        "calculate",
        "close",
        "sine",
        "x to the power of y",
        "cosine",
        "cube",
        "tangent",
        "natural logarithm",
        "common logarithm",
        "factorial",
        Group{"Angle unit", {"Angle", "Radian"}},
        "inverse",
        "pi",
        "hyperbolic sine",
        "hyperbolic cosine",
        "hyperbolic tangent",
        "e",
    };
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ChildrenOf(*window), expected);
    EXPECT_TRUE(Control(IDC_EXPRESS).accessibleDescription().startsWith(u"Variable and Function include ABS"));
}

// The platform's edit control keeps its selection when the focus leaves and
// merely stops showing it; Tab into it selects the whole text again.
TEST_F(CalcDialogTest, LeavingAFieldKeepsItsSelectionUnshown)
{
    auto& a1 = static_cast<QLineEdit&>(Control(IDC_A1));
    Control(ControlWithCaption("OK")).setFocus();
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(FocusId(), IDC_A1);
    EXPECT_EQ(a1.selectedText(), "30");
    const QColor shownHighlight = a1.palette().color(QPalette::Highlight);
    a1.setSelection(0, 1);
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(FocusId(), IDC_A2);
    EXPECT_EQ(a1.selectedText(), "3");
    EXPECT_EQ(a1.palette().color(QPalette::Highlight), a1.palette().color(QPalette::Base));
    PressKey(Qt::Key_Backtab);
    EXPECT_EQ(a1.selectedText(), "30");
    EXPECT_EQ(a1.palette().color(QPalette::Highlight), shownHighlight);
}

// Keys that would announce something, text typed and replaced, and the unit
// switched by the formula line: without a screen reader none is announced.
TEST_F(CalcDialogTest, NothingIsAnnouncedWhileNoScreenReaderListens)
{
    ASSERT_FALSE(QAccessible::isActive());
    Paste(IDC_A1, QStringLiteral("50"));
    for (const int key :
         std::initializer_list<int>{KEY_DIGIT_7, KEY_ADD, KEY_ADD, KEY_EQUALS, KEY_EQUALS, KEY_CLEAR, IDC_CAL}) {
        qobject_cast<QAbstractButton*>(&Control(key))->click();
    }
    Control(IDC_EXPRESS).setFocus();
    QTest::qWait(20);
    Announcer* announcer = Announcer::Of(Window());
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_EQ(bar->childCount(), 1);
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "");
}

} // namespace
