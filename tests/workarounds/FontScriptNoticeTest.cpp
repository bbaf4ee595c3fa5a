// The toolkit's line about a font that cannot shape a script is kept off the
// program's output, in the words of each toolkit version; every other
// message goes on.
#include "platform/workarounds/FontScriptNotice.h"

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

TEST(FontScriptNoticeTest, OnlyTheFontsMissingScriptIsKeptBack)
{
    const MessageRow rows[] = {
        {QtWarningMsg, "default", R"(  OpenType support missing for "DejaVu Sans", script 11)", false},
        {QtInfoMsg, "qt.text.font.db", R"(OpenType support missing for "DejaVu Sans", script 11)", false},
        {QtWarningMsg, "qt.text.font.db", R"(OpenType support missing for "", script 30)", false},
        // Other words of the font database, or the same words as an error or elsewhere.
        {QtWarningMsg, "qt.text.font.db", "Populating font family aliases took 120 ms", true},
        {QtCriticalMsg, "default", R"(OpenType support missing for "DejaVu Sans", script 11)", true},
        {QtWarningMsg, "qt.qpa.xcb", R"(OpenType support missing for "DejaVu Sans", script 11)", true},
        {QtWarningMsg, "default", "QFont::setPointSizeF: Point size <= 0 (0.000000), must be greater than 0", true},
    };
    const QtMessageHandler before = qInstallMessageHandler(Record);
    QuietFontScriptNotice();
    for (const MessageRow& row : rows) {
        g_passedOn.clear();
        const QMessageLogger logger(nullptr, 0, nullptr, row.category);
        if (row.type == QtCriticalMsg) {
            logger.critical("%s", row.text);
        } else if (row.type == QtInfoMsg) {
            logger.info("%s", row.text);
        } else {
            logger.warning("%s", row.text);
        }
        EXPECT_EQ(!g_passedOn.isEmpty(), row.passedOn) << row.category << ": " << row.text;
    }
    qInstallMessageHandler(before);
}

} // namespace
