#include "platform/workarounds/FontScriptNotice.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <cstring>

namespace {

// Qt 6.4 writes it as a warning of its own, with two spaces in front; Qt 6.8
// as information of its font database.
bool IsFontScriptNotice(QtMsgType type, const char* category, const QString& message)
{
    const bool fromFontDatabase = category != nullptr
        && (std::strcmp(category, "default") == 0 || std::strcmp(category, "qt.text.font.db") == 0);
    return (type == QtWarningMsg || type == QtInfoMsg) && fromFontDatabase
        && message.trimmed().startsWith(QLatin1StringView("OpenType support missing for "));
}

QtMessageHandler& HandlerBefore()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void PassOnAllButFontScriptNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!IsFontScriptNotice(type, context.category, message)) {
        HandlerBefore()(type, context, message);
    }
}

} // namespace

void QuietFontScriptNotice()
{
    if (HandlerBefore() == nullptr) {
        // The toolkit's own handler when none was installed before.
        HandlerBefore() = qInstallMessageHandler(&PassOnAllButFontScriptNotice);
    }
}
