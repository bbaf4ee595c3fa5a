#include "platform/access/BridgeChatter.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

struct Chatter {
    const char* category;
    QLatin1StringView start;
};

// The bridge's own words; Qt 6.4 writes its key messages without a category.
constexpr Chatter kChatter[] = {
    {"qt.accessibility.atspi", QLatin1StringView("Subscription string not handled:")},
    {"default", QLatin1StringView("QSpiApplication::keyEventError")},
    {"default", QLatin1StringView("QSpiApplication::notifyKeyboardListenerCallback with no queued key called")},
};

// Whether a message, by its type, logging category and text, is the bridge's chatter.
bool IsBridgeChatter(QtMsgType type, const char* category, const QString& message)
{
    if (type != QtWarningMsg || category == nullptr) {
        return false;
    }
    return std::ranges::any_of(kChatter, [category, &message](const Chatter& chatter) {
        return std::strcmp(chatter.category, category) == 0 && message.startsWith(chatter.start);
    });
}

QtMessageHandler& HandlerBefore()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void PassOnAllButChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!IsBridgeChatter(type, context.category, message)) {
        HandlerBefore()(type, context, message);
    }
}

} // namespace

void QuietBridgeChatter()
{
    if (HandlerBefore() == nullptr) {
        // The toolkit's own handler when none was installed before.
        HandlerBefore() = qInstallMessageHandler(&PassOnAllButChatter);
    }
}
