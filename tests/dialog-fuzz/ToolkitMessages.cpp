#include "tests/dialog-fuzz/ToolkitMessages.h"

#include "platform/internal/workarounds/ToolkitNotices.h"

#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <utility>

namespace {

std::mutex g_lock;
std::vector<std::string> g_messages;

const char* TypeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "qDebug";
    case QtInfoMsg:
        return "qInfo";
    case QtWarningMsg:
        return "qWarning";
    case QtCriticalMsg:
        return "qCritical";
    case QtFatalMsg:
        return "qFatal";
    }
    return "message";
}

// The offscreen platform leaves some window operations to the base of every
// platform's window, which says so: lines of the test platform alone, as the
// desktop's platforms (xcb, Wayland) carry out these operations themselves.
bool OffscreenPlatformLine(const QString& message)
{
    static constexpr std::array kLines = {
        u"This plugin does not support propagateSizeHints()",
        u"This plugin does not support raise()",
        u"This plugin does not support lower()",
        u"This plugin does not support setParent!",
        u"This plugin does not support grabbing the mouse",
        u"This plugin does not support grabbing the keyboard",
    };
    return QGuiApplication::platformName() == u"offscreen"
        && std::ranges::any_of(kLines, [&message](const char16_t* line) { return message == line; });
}

} // namespace

ToolkitMessages::ToolkitMessages()
    : m_previous(qInstallMessageHandler(&ToolkitMessages::Record))
{
    // What reaches the record is what the program's entry lets reach stderr.
    QuietToolkitNotices();
}

ToolkitMessages::~ToolkitMessages()
{
    qInstallMessageHandler(m_previous);
}

void ToolkitMessages::Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (OffscreenPlatformLine(message)) {
        return;
    }
    std::string line = std::string(TypeName(type)) + " [category " + (context.category ? context.category : "?");
    if (context.function != nullptr) {
        line += std::string(", in ") + context.function;
    }
    line += "] " + message.toStdString();
    const std::lock_guard lock(g_lock);
    g_messages.push_back(std::move(line));
}

std::vector<std::string> ToolkitMessages::Take()
{
    const std::lock_guard lock(g_lock);
    return std::exchange(g_messages, {});
}
