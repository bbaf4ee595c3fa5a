// The toolkit's lines about what neither the program nor its user can act on
// are kept off the program's output, in the words of each toolkit version;
// every other message goes on, the same words elsewhere or of another kind
// among them.
#include "platform/internal/workarounds/ToolkitNotices.h"

#include <gtest/gtest.h>

#include <QMessageLogger>
#include <QStringList>

namespace {

QStringList g_passedOn;

void Record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_passedOn.append(message);
}

struct MessageRow {
    QtMsgType type;
    const char* category;
    const char* text;
    bool passedOn;
};

void Write(const MessageRow& row)
{
    const QMessageLogger logger(nullptr, 0, nullptr, row.category);
    switch (row.type) {
    case QtCriticalMsg:
        logger.critical("%s", row.text);
        break;
    case QtInfoMsg:
        logger.info("%s", row.text);
        break;
    default:
        logger.warning("%s", row.text);
        break;
    }
}

TEST(ToolkitNoticesTest, OnlyTheToolkitsNoticesAreKeptBack)
{
    const MessageRow rows[] = {
        {QtWarningMsg, "qt.accessibility.atspi", R"(Subscription string not handled: "Window:Destroy:")", false},
        {QtWarningMsg, "default", R"(QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.NoReply" "")", false},
        {QtWarningMsg, "default", "QSpiApplication::notifyKeyboardListenerCallback with no queued key called", false},
        {QtWarningMsg, "default", R"(  OpenType support missing for "DejaVu Sans", script 11)", false},
        {QtInfoMsg, "qt.text.font.db", R"(OpenType support missing for "", script 30)", false},
        {QtWarningMsg, "qt.dbus.integration", "QDBusConnection: couldn't handle call to GetItems, no slot matched",
         false},
        {QtWarningMsg, "qt.dbus.integration", "Could not find slot DeviceEventControllerAdaptor::GenerateMouseEvent",
         false},
        // Objects the program let go while screen readers still ask about them.
        {QtWarningMsg, "qt.accessibility.atspi", R"(Could not find accessible on path: "/org/a11y/atspi/accessible/1")",
         true},
        {QtWarningMsg, "qt.accessibility.atspi", "Received text event for invalid interface.", true},
        // The same words elsewhere, or of another kind.
        {QtWarningMsg, "default", R"(Subscription string not handled: "Window:Destroy:")", true},
        {QtWarningMsg, "qt.qpa.xcb", "QSpiApplication::keyEventError", true},
        {QtCriticalMsg, "qt.accessibility.atspi", R"(Subscription string not handled: "Window:Destroy:")", true},
        {QtCriticalMsg, "default", R"(OpenType support missing for "DejaVu Sans", script 11)", true},
        {QtWarningMsg, "qt.dbus.integration", "QDBusConnection: warning: could not send signal", true},
        {QtWarningMsg, "qt.text.font.db", "Populating font family aliases took 120 ms", true},
        {QtWarningMsg, "default", "Could not connect to display", true},
    };
    const QtMessageHandler before = qInstallMessageHandler(Record);
    QuietToolkitNotices();
    for (const MessageRow& row : rows) {
        g_passedOn.clear();
        Write(row);
        EXPECT_EQ(!g_passedOn.isEmpty(), row.passedOn) << row.category << ": " << row.text;
    }
    qInstallMessageHandler(before);
}

} // namespace
