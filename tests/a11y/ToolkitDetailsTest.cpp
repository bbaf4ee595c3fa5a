// The toolkit's private details the program leans on, checked on the toolkit
// installed: none is promised from one version to the next, and what each one
// gives would go without any other test failing, so each check says what
// would come back. Runs with the bus and its launcher up (run-a11y.sh
// qt-test), which start with the bus's status saying no screen reader is on.
#include "platform/internal/access/ToolkitBridge.h"
#include "platform/internal/dialog/EditControl.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

std::vector<QAccessible::Event> g_events;

void RecordEvent(QAccessibleEvent* event)
{
    g_events.push_back(event->type());
}

bool ReportedASelection()
{
    return std::ranges::count(g_events, QAccessible::TextSelectionChanged) > 0;
}

// Records what reaches screen readers while it lives.
class EventRecorder {
public:
    EventRecorder()
    {
        g_events.clear();
        QAccessible::installUpdateHandler(RecordEvent);
    }
    ~EventRecorder() { QAccessible::installUpdateHandler(nullptr); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
};

// The program starts the toolkit on the bus whatever the bus's status says
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), finds the bridge the toolkit keeps on
// its own connection, and switches the toolkit's accessibility through the
// bridge's slot.
TEST(ToolkitDetailsTest, TheProgramReachesTheToolkitsBridgeToTheBus)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return ToolkitBridge() != nullptr; }, 10000))
        << "No bridge to the accessibility bus: the toolkit did not join the bus on "
           "QT_LINUX_ACCESSIBILITY_ALWAYS_ON, or no longer registers its bridge at "
           "/org/a11y/atspi/registry/deviceeventcontroller on its connection \"a11y\". "
           "A screen reader started after the program would not find it.";
    ASSERT_TRUE(SwitchToolkit(false))
        << "The toolkit's bridge has no slot enabledChanged(bool): the program can no longer "
           "follow the bus's status, and a screen reader that stops leaves the work of one behind.";
    EXPECT_TRUE(QTest::qWaitFor([] { return !QAccessible::isActive(); }, 5000))
        << "enabledChanged(false) no longer switches the toolkit's accessibility off";
    ASSERT_TRUE(SwitchToolkit(true));
    EXPECT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        << "enabledChanged(true) no longer switches the toolkit's accessibility on";
}

// A field entered by Tab selects its text quietly: the selection is reported
// through the signals of the line edit's inner control, which the field blocks.
TEST(ToolkitDetailsTest, ALineEditReportsItsSelectionThroughItsInnerControl)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000));
    QWidget window;
    EditControl field(&window, 0);
    field.setText(QStringLiteral("30"));
    QObject* control = EditControl::LineControlOf(field);
    ASSERT_NE(control, nullptr)
        << "The toolkit's line edit has no inner control of class QWidgetLineControl any more: "
           "a field entered by Tab reports its selection again, and screen readers read its value twice.";
    const EventRecorder recorder;
    {
        const QSignalBlocker quiet(control);
        field.selectAll();
    }
    EXPECT_FALSE(ReportedASelection())
        << "The line edit reports its selection without its inner control's signals: a field entered "
           "by Tab reports its selection again, and screen readers read its value twice.";
    field.deselect();
    field.selectAll();
    EXPECT_TRUE(ReportedASelection()) << "the line edit reports no selection at all";
}

// A field keeps its selection as the focus leaves for another control: the
// field tells the toolkit that the window lost the focus instead, for which
// the line edit keeps its selection.
TEST(ToolkitDetailsTest, ALineEditKeepsItsSelectionWhenItsWindowLosesTheFocus)
{
    QWidget window;
    EditControl field(&window, 0);
    field.setText(QStringLiteral("30"));
    field.setSelection(0, 1);
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&field, &leaving);
    EXPECT_EQ(field.selectedText(), "3")
        << "The line edit no longer keeps its selection when its window loses the focus: a field "
           "the focus leaves loses its selection, and screen readers say \"Text unselected\".";
}

} // namespace
