/*
 * Routes the toolkit's messages through one handler whose state sits in a single mutex-guarded
 * Watched. The constructor installs Handle and keeps the handler it replaced. While starting is
 * set, Handle copies each message into held, and StartEnded replays them to that handler. A broken
 * connection, or a fatal message after a refused display, prints one line and ends with status 1.
 * The destructor replays anything still held, then reinstalls the replaced handler.
 */
#include "platform/internal/workarounds/DisplayFailureWatch.h"

#include "platform/internal/workarounds/DisplayProbe.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// A message held back during the start, with copies of the texts its
// context points to.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

struct Watched {
    std::mutex mutex;
    std::string program;
    std::string display;
    bool starting = false;
    // Stays set once any message during the start has said that the display was refused or that
    // the connection broke.
    bool displayRefused = false;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};

Watched& Current()
{
    static Watched watched;
    return watched;
}

const char* OrNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

// The toolkit's platforms say so before their plugin is given up.
bool SaysDisplayRefused(const QString& text)
{
    return text.startsWith(u"could not connect to display") || text.startsWith(u"Failed to create wl_display");
}

bool SaysConnectionBroke(const QString& text)
{
    return text.startsWith(u"The X11 connection broke") || text.startsWith(u"The Wayland connection");
}

[[noreturn]] void EndWithLine(const Watched& watched, const std::string& line)
{
    std::fprintf(stderr, "%s: %s\n", watched.program.c_str(), line.c_str());
    // std::_Exit runs no atexit handlers or static destructors, so the exit code of the
    // half-started toolkit never runs.
    std::_Exit(1);
}

void PassOn(const std::vector<HeldMessage>& held, QtMessageHandler handler)
{
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                         OrNull(message.category));
        handler(message.type, context, message.text);
    }
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Watched& watched = Current();
    std::unique_lock lock(watched.mutex);
    if (!watched.starting) {
        if (SaysConnectionBroke(text)) {
            EndWithLine(watched, "lost the connection to display \"" + watched.display + '"');
        }
        const QtMessageHandler previous = watched.previous;
        // Released before calling out: if the previous handler logs, Handle runs again and would
        // otherwise block on this mutex.
        lock.unlock();
        previous(type, context, text);
        return;
    }
    const bool broke = SaysConnectionBroke(text);
    watched.displayRefused = watched.displayRefused || broke || SaysDisplayRefused(text);
    // Example: with display ":0", a refusal followed by a fatal message prints `program: cannot
    // connect to display ":0"` instead of the toolkit's own text.
    if (broke || (type == QtFatalMsg && watched.displayRefused)) {
        EndWithLine(watched, DisplayProbe::CannotConnectTo(watched.display));
    }
    // Empty strings stand for null context pointers; OrNull turns them back into null when the
    // message is replayed.
    watched.held.push_back({type, context.file != nullptr ? context.file : "", context.line,
                            context.function != nullptr ? context.function : "",
                            context.category != nullptr ? context.category : "", text});
    if (type == QtFatalMsg) {
        // The toolkit's own account, without its abort.
        PassOn(watched.held, watched.previous);
        std::_Exit(1);
    }
}

} // namespace

DisplayFailureWatch::DisplayFailureWatch(std::string program, std::string display)
{
    Watched& watched = Current();
    const std::scoped_lock lock(watched.mutex);
    watched.program = std::move(program);
    watched.display = std::move(display);
    watched.starting = true;
    watched.displayRefused = false;
    watched.held.clear();
    // qInstallMessageHandler returns the handler it replaced, and every path later forwards to
    // that handler.
    watched.previous = qInstallMessageHandler(&Handle);
}

DisplayFailureWatch::~DisplayFailureWatch()
{
    // Held messages are replayed before the old handler is reinstalled, so none of them are lost.
    StartEnded();
    Watched& watched = Current();
    const std::scoped_lock lock(watched.mutex);
    qInstallMessageHandler(watched.previous);
}

void DisplayFailureWatch::StartEnded()
{
    Watched& watched = Current();
    std::unique_lock lock(watched.mutex);
    if (!watched.starting) {
        return;
    }
    watched.starting = false;
    const std::vector<HeldMessage> held = std::exchange(watched.held, {});
    const QtMessageHandler previous = watched.previous;
    // The replay runs outside the lock on a moved-out copy, and since starting is now false,
    // messages logged meanwhile go straight to the previous handler.
    lock.unlock();
    PassOn(held, previous);
}
