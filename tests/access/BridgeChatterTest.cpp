// The toolkit's bridge to the accessibility bus warns about what a screen
// reader does; exactly those warnings are kept off the program's output, and
// every other message, the bridge's own about the program included, goes on.
#include "platform/access/BridgeChatter.h"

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

TEST(BridgeChatterTest, OnlyTheBridgesWordsAboutScreenReadersAreKeptBack)
{
    const MessageRow rows[] = {
        {QtWarningMsg, "qt.accessibility.atspi", R"(Subscription string not handled: "Window:Destroy:")", false},
        {QtWarningMsg, "default", R"(QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.NoReply" "")", false},
        {QtWarningMsg, "default", "QSpiApplication::notifyKeyboardListenerCallback with no queued key called", false},
        // Objects the program let go while screen readers still ask about them.
        {QtWarningMsg, "qt.accessibility.atspi", R"(Could not find accessible on path: "/org/a11y/atspi/accessible/1")",
         true},
        {QtWarningMsg, "qt.accessibility.atspi", "Received text event for invalid interface.", true},
        // The same words elsewhere, or not as a warning.
        {QtWarningMsg, "default", R"(Subscription string not handled: "Window:Destroy:")", true},
        {QtWarningMsg, "qt.qpa.xcb", "QSpiApplication::keyEventError", true},
        {QtCriticalMsg, "qt.accessibility.atspi", R"(Subscription string not handled: "Window:Destroy:")", true},
        {QtWarningMsg, "default", "Could not connect to display", true},
    };
    const QtMessageHandler before = qInstallMessageHandler(Record);
    QuietBridgeChatter();
    for (const MessageRow& row : rows) {
        g_passedOn.clear();
        const QMessageLogger logger(nullptr, 0, nullptr, row.category);
        if (row.type == QtCriticalMsg) {
            logger.critical("%s", row.text);
        } else {
            logger.warning("%s", row.text);
        }
        EXPECT_EQ(!g_passedOn.isEmpty(), row.passedOn) << row.category << ": " << row.text;
    }
    qInstallMessageHandler(before);
}

} // namespace
