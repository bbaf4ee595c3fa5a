// The message box as screen readers meet it, with the toolkit's accessibility
// active (run-a11y.sh qt-test starts the bus). They work through what the box
// told them while it showed after it has closed, and ask about it: every
// object they were told of must still answer. And no text change is reported
// for an object screen readers cannot read as text: the toolkit could not pass
// it on, and says so on stderr.
#include "platform/dialog/MessageBox.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

QSet<QAccessible::Id> g_told;
QStringList g_textChangesWithoutText;

void RecordEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* source = event->accessibleInterface();
    if (source == nullptr)
        return;
    g_told.insert(QAccessible::uniqueId(source));
    const QAccessible::Event type = event->type();
    const bool textChange = type == QAccessible::TextInserted || type == QAccessible::TextRemoved
        || type == QAccessible::TextUpdated;
    if (textChange && source->textInterface() == nullptr)
        g_textChangesWithoutText.append(source->text(QAccessible::Name));
}

struct Shown {
    bool showed = false;
    QPointer<QMessageBox> box;
};

// Shows the real box over window and closes it with its OK button.
Shown ShowAndClose(QWidget& window)
{
    Shown shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        shown = {true, box};
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    AfxMessageBox(CString(u"Please enter a number."), MB_OK | MB_ICONEXCLAMATION);
    return shown;
}

TEST(MessageBoxAccessTest, TheBoxStillAnswersAfterItClosesAndReportsNoTextChanges)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000));
    QWidget window(nullptr, Qt::Dialog);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    g_told.clear();
    g_textChangesWithoutText.clear();
    QAccessible::installUpdateHandler(RecordEvent);
    const Shown first = ShowAndClose(window);
    const Shown second = ShowAndClose(window);
    QAccessible::installUpdateHandler(nullptr);
    ASSERT_TRUE(first.showed && second.showed) << "no message box showed";
    ASSERT_NE(first.box, nullptr) << "the box was destroyed as it closed";
    EXPECT_EQ(second.box.data(), first.box.data()) << "each message made a box of its own";
    EXPECT_FALSE(first.box->isVisible());
    for (const QAccessible::Id id : g_told)
        EXPECT_NE(QAccessible::accessibleInterface(id), nullptr) << "an object screen readers were told of is gone";
    EXPECT_TRUE(g_textChangesWithoutText.isEmpty())
        << "text changes reported for: " << g_textChangesWithoutText.join(u", ").toStdString();
}

} // namespace
