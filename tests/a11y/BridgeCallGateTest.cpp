// Calls on the accessibility bus, as any program there may send them, reach
// the toolkit's bridge only through the gate the program puts in front of it:
// the calls that ended the program are answered without harm, a call the
// bridge would misread is refused with the bus's error, and an action is
// answered before its handler runs, so a modal box it opens holds nobody.
// Runs with the bus up (run-a11y.sh qt-test); the calls go to the program's
// own objects through its own connection to the bus.
#include "platform/internal/workarounds/BridgeCallGate.h"
#include "platform/internal/access/ToolkitBridge.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The extremes of a 32-bit int, sent as offsets and lengths; the least is written as a subtraction
// because 2147483648 alone is not an int literal, so its negation would not be an int either.
constexpr int kLeast = -2147483647 - 1;
constexpr int kMost = 2147483647;

// Builds the bus path of a widget's accessible object: its interface's unique id under the prefix
// the bridge serves its objects at.
QString PathOf(QObject& object)
{
    return QStringLiteral("/org/a11y/atspi/accessible/%1")
        .arg(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&object)));
}

// Calls the program's own object over the connection named a11y, addressed to that connection's
// own unique name, so the call goes out on the bus and comes back in through the gate.
QDBusMessage Call(const QString& path, const QString& interface, const QString& member, const QVariantList& arguments)
{
    const QDBusConnection bus(QStringLiteral("a11y"));
    QDBusMessage call = QDBusMessage::createMethodCall(bus.baseService(), path, interface, member);
    call.setArguments(arguments);
    // A call that gets no answer ends after 1000 ms with an error reply, so a hang shows as a
    // failed check rather than a stuck test.
    QDBusPendingCall pending = bus.asyncCall(call, 1000);
    pending.waitForFinished();
    return pending.reply();
}

class BridgeCallGateTest : public ::testing::Test {
protected:
    // Runs once for the suite, installing the gate only after the bridge exists and the toolkit's
    // accessibility is active; if the gate did not take hold the whole suite stops, as every later
    // call would reach the bridge unchecked.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return ToolkitBridge() != nullptr; }, 10000));
        SwitchToolkit(true);
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000));
        GuardBridgeCalls();
        ASSERT_TRUE(BridgeCallsGuarded())
            << "The toolkit's bridge no longer serves its objects as a virtual object at "
               "/org/a11y/atspi/accessible on its connection \"a11y\": calls from the bus reach it "
               "unchecked, and one DeleteText(0, -2147483647) on a button ends the program.";
    }

    // Each test gets a new window holding one widget of each kind the calls aim at, and no call is
    // sent until the window is exposed.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(&m_button);
        layout->addWidget(&m_label);
        layout->addWidget(&m_field);
        layout->addWidget(&m_check);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    // m_window is declared first so it is destroyed last: the widgets, reparented to it by the
    // layout, are destroyed before it and leave it, so it does not delete them a second time.
    QWidget m_window;
    QPushButton m_button{QStringLiteral("7")};
    QLabel m_label{QStringLiteral("a1")};
    QLineEdit m_field{QStringLiteral("30")};
    QCheckBox m_check{QStringLiteral("Inv")};
};

struct CallRow {
    const char* what;
    const char* interface;
    const char* member;
    QVariantList arguments;
    // The bus's error name, or empty for a reply.
    const char* error;
};

TEST_F(BridgeCallGateTest, CallsThatEndedTheProgramAreAnsweredAndLeaveEveryTextAsItWas)
{
    const QString editable = QStringLiteral("org.a11y.atspi.EditableText");
    const QString text = QStringLiteral("org.a11y.atspi.Text");
    const std::pair<const char*, QObject*> objects[] = {
        {"the window", &m_window}, {"a push button", &m_button}, {"a label", &m_label}, {"a field", &m_field}};
    for (const auto& [name, object] : objects) {
        const QString path = PathOf(*object);
        // Offsets and lengths at the int extremes: a deletion and a cut reaching far below zero,
        // an insertion at the greatest position, and one whose length is the greatest int.
        for (const auto& [member, arguments] : {
                 std::pair{"DeleteText", QVariantList{0, -2147483647}},
                 std::pair{"CutText", QVariantList{0, kLeast}},
                 std::pair{"InsertText", QVariantList{kMost, QStringLiteral("inf"), 3}},
                 std::pair{"InsertText", QVariantList{0, QStringLiteral("inf"), kMost}},
             }) {
            // Every object gets every call, with text or without, and each must come back as a
            // plain reply, not an error.
            const QDBusMessage reply = Call(path, editable, QString::fromLatin1(member), arguments);
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << member << " on " << name;
        }
    }
    // Pending events run before the texts are read, so a change the calls left queued would show
    // in them.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_button.text(), "7");
    EXPECT_EQ(m_label.text(), "a1");
    // The field takes "inf" at its end and at its start: the length asked for is no more than the text.
    EXPECT_EQ(m_field.text(), "inf30inf");
    // A range from the least to the greatest int, with coordinate type 0, must also be answered.
    const QDBusMessage extents = Call(PathOf(m_field), text, QStringLiteral("GetRangeExtents"), {kLeast, kMost, 0u});
    EXPECT_EQ(extents.type(), QDBusMessage::ReplyMessage);
}

TEST_F(BridgeCallGateTest, CallsTheBridgeWouldMisreadAreRefusedWithTheBussError)
{
    const QString root = QStringLiteral("/org/a11y/atspi/accessible/root");
    const QString button = PathOf(m_button);
    const CallRow rows[] = {
        {"an argument missing", "org.a11y.atspi.Action", "DoAction", {}, "org.freedesktop.DBus.Error.InvalidArgs"},
        {"an argument of another type",
         "org.a11y.atspi.Component",
         "Contains",
         {1, 2, QStringLiteral("x")},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"a coordinate type the bridge does not know",
         "org.a11y.atspi.Component",
         "GetExtents",
         {7u},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"a property read without its name",
         "org.freedesktop.DBus.Properties",
         "Get",
         {QStringLiteral("org.a11y.atspi.Accessible")},
         "org.freedesktop.DBus.Error.UnknownMethod"},
        {"every property at once",
         "org.freedesktop.DBus.Properties",
         "GetAll",
         {QStringLiteral("org.a11y.atspi.Accessible")},
         "org.freedesktop.DBus.Error.NotSupported"},
        {"text of an object without text",
         "org.a11y.atspi.Text",
         "GetText",
         {0, -1},
         "org.freedesktop.DBus.Error.UnknownMethod"},
        {"a method nobody has",
         "org.a11y.atspi.Accessible",
         "Frobnicate",
         {},
         "org.freedesktop.DBus.Error.UnknownMethod"},
        {"a well-formed call", "org.a11y.atspi.Accessible", "GetRole", {}, ""},
    };
    // Each row goes to the push button; a row with an empty error expects an answer, whose error
    // name is empty too.
    for (const CallRow& row : rows) {
        const QDBusMessage reply = Call(button, QString::fromLatin1(row.interface), QString::fromLatin1(row.member),
                                        row.arguments);
        EXPECT_EQ(reply.errorName(), QString::fromLatin1(row.error)) << row.what;
    }
    EXPECT_EQ(Call(QStringLiteral("/org/a11y/atspi/accessible/5"), QStringLiteral("org.a11y.atspi.Accessible"),
                   QStringLiteral("GetRole"), {})
                  .errorName(),
              "org.freedesktop.DBus.Error.UnknownObject")
        << "an object the toolkit never numbered";
    // A property read from the root still reaches the bridge: the reply's first argument is a
    // variant wrapping the toolkit's name.
    EXPECT_EQ(Call(root, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                   {QStringLiteral("org.a11y.atspi.Application"), QStringLiteral("ToolkitName")})
                  .arguments()
                  .value(0)
                  .value<QDBusVariant>()
                  .variant()
                  .toString(),
              "Qt")
        << "a property read through the gate";
}

// The check box's handler opens a modal box, as the calculator's mode keys do
// when a field holds no number: the caller has its answer before the box.
TEST_F(BridgeCallGateTest, AnActionIsAnsweredBeforeItsHandlerRuns)
{
    bool handlerRan = false;
    QObject::connect(&m_check, &QCheckBox::toggled, [this, &handlerRan] {
        handlerRan = true;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("raruvid"), QStringLiteral("Please enter a number."),
                        QMessageBox::Ok, &m_window);
        // The timer accepts the box after 50 ms, so exec returns on its own and the handler
        // finishes.
        QTimer::singleShot(50, &box, &QDialog::accept);
        box.exec();
    });
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&m_check)->actionInterface();
    ASSERT_NE(actions, nullptr);
    // DoAction takes an index into the check box's action names, so the toggle's place is looked
    // up; indexOf gives -1 when there is none.
    const int toggle = static_cast<int>(actions->actionNames().indexOf(QAccessibleActionInterface::toggleAction()));
    ASSERT_GE(toggle, 0);
    const QDBusMessage reply = Call(PathOf(m_check), QStringLiteral("org.a11y.atspi.Action"),
                                    QStringLiteral("DoAction"), {toggle});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    // handlerRan is still false here only if the reply came before the toggle's handler ran.
    EXPECT_FALSE(handlerRan) << "the answer waited for the handler";
    // The action itself then runs once events are processed, checking the box.
    EXPECT_TRUE(QTest::qWaitFor([&handlerRan] { return handlerRan; }, 2000)) << "the action never ran";
    EXPECT_TRUE(m_check.isChecked());
}

} // namespace
