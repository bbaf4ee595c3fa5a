// The program follows the accessibility bus's status while it runs: a screen
// reader that sets IsEnabled (or ScreenReaderEnabled) after the program has
// started switches the toolkit's accessibility on, and clearing both switches
// it off. Runs with the bus and its launcher up (run-a11y.sh qt-test).
#include "platform/internal/access/AccessibilityStatus.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

namespace {

// Sets one of the status's properties as a screen reader does.
void SetStatus(const char* property, bool value)
{
    QDBusMessage set = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Set"));
    set << QStringLiteral("org.a11y.Status") << QString::fromLatin1(property)
        << QVariant::fromValue(QDBusVariant(value));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(set);
    ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
}

struct StatusRow {
    bool isEnabled;
    bool screenReaderEnabled;
};

TEST(AccessibilityStatusTest, TheToolkitsAccessibilityFollowsTheBusStatus)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "the toolkit did not join the accessibility bus";
    const AccessibilityStatus status;
    const StatusRow rows[] = {{false, false}, {true, false}, {false, false}, {false, true}, {true, true}};
    for (const StatusRow& row : rows) {
        SetStatus("IsEnabled", row.isEnabled);
        SetStatus("ScreenReaderEnabled", row.screenReaderEnabled);
        const bool enabled = row.isEnabled || row.screenReaderEnabled;
        EXPECT_TRUE(QTest::qWaitFor([enabled] { return QAccessible::isActive() == enabled; }, 5000))
            << "IsEnabled " << row.isEnabled << ", ScreenReaderEnabled " << row.screenReaderEnabled;
        EXPECT_EQ(status.IsEnabled(), enabled);
    }
}

} // namespace
