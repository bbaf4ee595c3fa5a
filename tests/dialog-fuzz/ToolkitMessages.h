#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <QtMessageHandler>

// Records every message the toolkit or the program writes through Qt's
// message handler (qDebug, qWarning and the rest, whichever thread writes
// them) instead of letting it reach stderr, behind the program's filter of
// the toolkit's notices: each one is a line a user would see there.
// Installed for its lifetime.
class ToolkitMessages {
public:
    ToolkitMessages();
    ~ToolkitMessages();
    ToolkitMessages(const ToolkitMessages&) = delete;
    ToolkitMessages& operator=(const ToolkitMessages&) = delete;

    // The messages since the last call, each with its type, category and,
    // where the toolkit's build keeps it, the function that wrote it.
    std::vector<std::string> Take();

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_previous;
};
