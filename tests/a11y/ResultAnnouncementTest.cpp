// What the calculator tells screen readers as it writes its fields, with the
// toolkit's accessibility active (run-a11y.sh qt-test starts the bus): the
// result field reports its new text, and the window's announcer speaks it
// with the field's name, one message for all that one key changed.
#include "engine/KeyCodes.h"
#include "res/CalcDlgIds.h"
#include "ui/CalcDlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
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

// The result field's reported insertions and the notifications shown.
void RecordUpdate(QAccessibleEvent* event)
{
    QAccessibleInterface* source = event->accessibleInterface();
    if (source == nullptr)
        return;
    if (event->type() == QAccessible::TextUpdated && source->text(QAccessible::Name) == u"Result")
        g_updates.emplace_back(source->role(), static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted());
    else if (event->type() == QAccessible::ObjectShow && source->role() == QAccessible::Notification)
        g_updates.emplace_back(source->role(), source->text(QAccessible::Name));
}

class ResultAnnouncementTest : public ::testing::Test {
protected:
    ResultAnnouncementTest()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "Qt's accessibility did not become active: no accessibility bus";
        QAccessible::installUpdateHandler(RecordUpdate);
        EXPECT_TRUE(m_dialog.Create());
        m_dialog.GetSafeHwnd()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.GetSafeHwnd()));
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
            qobject_cast<QAbstractButton*>(m_dialog.GetDlgItem(key))->click();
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
    qobject_cast<QLineEdit*>(m_dialog.GetDlgItem(IDC_A1))->setText(QStringLiteral("50"));
    g_updates.clear();
    Press({KEY_DIGIT_7});
    const std::vector<Update> expected = {{QAccessible::EditableText, "7"},
                                          {QAccessible::Notification, "Result 7, a1 back to 30"}};
    EXPECT_EQ(g_updates, expected);
}

} // namespace
