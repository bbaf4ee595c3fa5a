/*
 * Filters a fixed table of toolkit lines out of the message stream. QuietToolkitNotices puts
 * PassOnAllButNotices in front of the earlier handler, which HandlerBefore keeps. IsToolkitNotice
 * matches each message on its type, its category and the start of its trimmed text. Matching
 * messages are dropped, and every other one goes on unchanged.
 */
#include "platform/internal/workarounds/ToolkitNotices.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

struct Notice {
    QtMsgType type;
    const char* category;
    // How the line starts, spaces in front aside.
    QLatin1StringView start;
};

// Qt 6.4 writes several of them without a category ("default").
constexpr Notice kNotices[] = {
    {QtWarningMsg, "qt.accessibility.atspi", QLatin1StringView("Subscription string not handled:")},
    {QtWarningMsg, "default", QLatin1StringView("QSpiApplication::keyEventError")},
    {QtWarningMsg, "default",
     QLatin1StringView("QSpiApplication::notifyKeyboardListenerCallback with no queued key called")},
    {QtWarningMsg, "default", QLatin1StringView("OpenType support missing for ")},
    {QtInfoMsg, "qt.text.font.db", QLatin1StringView("OpenType support missing for ")},
    {QtWarningMsg, "qt.dbus.integration", QLatin1StringView("QDBusConnection: couldn't handle call to ")},
    {QtWarningMsg, "qt.dbus.integration", QLatin1StringView("Could not find slot ")},
};

// A function-local static, so the stored handler exists on first use whatever the order of static
// initialisation.
QtMessageHandler& HandlerBefore()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void PassOnAllButNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!IsToolkitNotice(type, context.category, message)) {
        HandlerBefore()(type, context, message);
    }
}

} // namespace

bool IsToolkitNotice(QtMsgType type, const char* category, const QString& message)
{
    // A message without a category never matches, even one whose text fits.
    if (category == nullptr) {
        return false;
    }
    // For example, a warning in category "default" reading "  OpenType support missing for X"
    // matches once its leading spaces are trimmed.
    return std::ranges::any_of(kNotices, [type, category, &message](const Notice& notice) {
        return notice.type == type && std::strcmp(notice.category, category) == 0
            && message.trimmed().startsWith(notice.start);
    });
}

void QuietToolkitNotices()
{
    // In front of the handler installed now, the toolkit's own when none was.
    const QtMessageHandler before = qInstallMessageHandler(&PassOnAllButNotices);
    // Without this check a second call would store the filter as its own predecessor and recurse
    // on every message.
    if (before != &PassOnAllButNotices) {
        HandlerBefore() = before;
    }
}
