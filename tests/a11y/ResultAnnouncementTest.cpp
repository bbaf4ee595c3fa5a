// What the calculator tells screen readers as it writes its fields, with the
// toolkit's accessibility active (run-a11y.sh qt-test starts the bus): the
// result field reports its new text, and the window's announcer speaks it
// with the field's name, one message for all that one key changed; every
// press is acknowledged, the unit the formula line switches to is spoken,
// and a field entered by Tab reports its focus before anything else.
#include "engine/KeyCodes.h"
#include "platform/dialog/MessageBox.h"
#include "platform/internal/WindowHandle.h"
#include "res/CalcDlgIds.h"
#include "ui/CalcDlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// Failures show texts as the user reads them.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using Update = std::pair<QAccessible::Role, QString>;

std::vector<Update> g_updates;

// What a1 reports: its focus, selection and cursor.
std::vector<QAccessible::Event> g_a1Events;

// An announcement as screen readers receive it, from the announcer's
// notification: the toolkit's announcement event where it has one, else the
// notification shown with the news as its name.
std::optional<QString> Announced(QAccessibleEvent& event, QAccessibleInterface& source)
{
    if (source.role() != QAccessible::Notification)
        return std::nullopt;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event.type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent&>(event).message();
#else
    if (event.type() == QAccessible::ObjectShow)
        return source.text(QAccessible::Name);
#endif
    return std::nullopt;
}

// The result field's reported insertions and the announcements.
void RecordUpdate(QAccessibleEvent* event)
{
    QAccessibleInterface* source = event->accessibleInterface();
    if (source == nullptr)
        return;
    if (source->role() == QAccessible::EditableText && source->text(QAccessible::Name) == u"a1")
        g_a1Events.push_back(event->type());
    if (event->type() == QAccessible::TextUpdated && source->text(QAccessible::Name) == u"Result")
        g_updates.emplace_back(source->role(), static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted());
    else if (const std::optional<QString> news = Announced(*event, *source))
        g_updates.emplace_back(source->role(), *news);
}

std::vector<QString> Notifications()
{
    std::vector<QString> spoken;
    for (const Update& update : g_updates)
        if (update.first == QAccessible::Notification)
            spoken.push_back(update.second);
    return spoken;
}

class ResultAnnouncementTest : public ::testing::Test {
protected:
    ResultAnnouncementTest()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "Qt's accessibility did not become active: no accessibility bus";
        QAccessible::installUpdateHandler(RecordUpdate);
        EXPECT_TRUE(m_dialog.Create());
        ToWidget(m_dialog.GetSafeHwnd())->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ToWidget(m_dialog.GetSafeHwnd())));
    }

    ~ResultAnnouncementTest() override
    {
        QAccessible::installUpdateHandler(nullptr);
        m_dialog.DestroyWindow();
    }

    // Presses each key and lets the announcer speak.
    void Press(std::initializer_list<int> keys)
    {
        for (const int key : keys)
            qobject_cast<QAbstractButton*>(ToWidget(m_dialog.GetDlgItem(key)))->click();
        QTest::qWait(50);
    }

    // The window takes the keyboard, as it does for its user.
    void Activate()
    {
        ToWidget(m_dialog.GetSafeHwnd())->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ToWidget(m_dialog.GetSafeHwnd())));
    }

    void Tab()
    {
        QTest::keyClick(ToWidget(m_dialog.GetSafeHwnd())->windowHandle(), Qt::Key_Tab);
        QTest::qWait(50);
    }

    CCalcDlg m_dialog;
};

TEST_F(ResultAnnouncementTest, TheFirstValuesAreNotNews)
{
    QTest::qWait(50);
    EXPECT_TRUE(std::none_of(g_updates.begin(), g_updates.end(),
                             [](const Update& update) { return update.first == QAccessible::Notification; }));
}

TEST_F(ResultAnnouncementTest, EqualsAnnouncesTheNewResult)
{
    Press({KEY_DIGIT_7, KEY_ADD, KEY_DIGIT_2});
    g_updates.clear();
    Press({KEY_EQUALS});
    const std::vector<Update> expected = {{QAccessible::EditableText, "9"}, {QAccessible::Notification, "Result 9"}};
    EXPECT_EQ(g_updates, expected);
}

// Text typed into a1 and not yet read is replaced by a key: both changes are told at once.
TEST_F(ResultAnnouncementTest, AllAKeyChangesIsOneMessage)
{
    qobject_cast<QLineEdit*>(ToWidget(m_dialog.GetDlgItem(IDC_A1)))->setText(QStringLiteral("50"));
    g_updates.clear();
    Press({KEY_DIGIT_7});
    const std::vector<Update> expected = {{QAccessible::EditableText, "7"},
                                          {QAccessible::Notification, "Result 7, a1 back to 30"}};
    EXPECT_EQ(g_updates, expected);
}

struct PressRow {
    std::initializer_list<int> before;
    int key;
    const char* spoken;
};

// One message per press, with the value once, whether it changed or not.
TEST_F(ResultAnnouncementTest, EveryPressIsAcknowledged)
{
    const PressRow rows[] = {
        {{}, KEY_DIGIT_7, "Result 7"},
        {{KEY_DIGIT_7}, KEY_ADD, "7 plus"},
        {{KEY_DIGIT_7, KEY_ADD, KEY_DIGIT_2}, KEY_MULTIPLY, "Result 9, times"},
        {{KEY_DIGIT_7, KEY_ADD, KEY_DIGIT_2, KEY_EQUALS}, KEY_EQUALS, "Still 9"},
        {{}, KEY_CLEAR, "Still 0"},
        {{KEY_DIGIT_9}, KEY_SQUARE, "Result 81"},
        {{KEY_DIGIT_4, KEY_DIGIT_2}, KEY_BACKSPACE, "Result 4"},
        {{KEY_DIGIT_1}, IDC_CAL, "Result 0.678560500673256"},
        {{KEY_DIGIT_1, IDC_CAL}, IDC_CAL, "Still 0.678560500673256"},
    };
    for (const PressRow& row : rows) {
        Press({KEY_CLEAR});
        Press(row.before);
        g_updates.clear();
        Press({row.key});
        EXPECT_EQ(Notifications(), std::vector<QString>{QString::fromUtf8(row.spoken)}) << row.spoken;
    }
}

// Entering the formula line switches the keypad to Radian and puts back the
// a1 the user typed: both are told, the unit only when it changes.
TEST_F(ResultAnnouncementTest, EnteringTheFormulaTellsTheUnitAndWhatItPutsBack)
{
    Activate();
    qobject_cast<QLineEdit*>(ToWidget(m_dialog.GetDlgItem(IDC_A1)))->setText(QStringLiteral("50"));
    g_updates.clear();
    ToWidget(m_dialog.GetDlgItem(IDC_EXPRESS))->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);
    EXPECT_EQ(Notifications(), std::vector<QString>{"a1 back to 30, Radian"});

    ToWidget(m_dialog.GetDlgItem(IDC_A2))->setFocus(Qt::TabFocusReason);
    g_updates.clear();
    ToWidget(m_dialog.GetDlgItem(IDC_EXPRESS))->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);
    EXPECT_EQ(Notifications(), std::vector<QString>{});
}

// A field entered by Tab has its text selected before it reports the focus,
// so screen readers read the value once, with the field; leaving it reports
// nothing of its selection.
TEST_F(ResultAnnouncementTest, AFieldReportsItsFocusFirstAndNothingAsTheFocusLeaves)
{
    Activate();
    ToWidget(m_dialog.GetDlgItem(IDOK))->setFocus();
    g_a1Events.clear();
    Tab();
    ASSERT_EQ(QApplication::focusWidget(), ToWidget(m_dialog.GetDlgItem(IDC_A1)));
    ASSERT_FALSE(g_a1Events.empty());
    EXPECT_EQ(g_a1Events.front(), QAccessible::Focus);
    EXPECT_EQ(qobject_cast<QLineEdit*>(ToWidget(m_dialog.GetDlgItem(IDC_A1)))->selectedText(), "30");
    g_a1Events.clear();
    Tab();
    EXPECT_EQ(std::count(g_a1Events.begin(), g_a1Events.end(), QAccessible::TextSelectionChanged), 0);
}

} // namespace
