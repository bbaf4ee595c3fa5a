#include "platform/internal/workarounds/ExitWatch.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>

namespace {

// How long the toolkit may take to close its connection to the window system.
constexpr std::chrono::milliseconds g_closingTime{1000};

// A keyboard close destroys the window while the key is handled, so the
// compositor's answers (leave events, deleted objects) arrive just as the
// program ends: the round trip brings them all in, and the pause lets the
// toolkit's threads go back to waiting. The closing itself still sends
// requests the compositor answers, so the hang stays possible; the watch ends it.
void LetWindowSystemSettle()
{
    QGuiApplication::sync();
    constexpr std::chrono::milliseconds pauseTime{100};
    QEventLoop pause;
    QTimer::singleShot(pauseTime, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

ExitWatch::~ExitWatch()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_done = true;
    }
    m_disarmed.notify_one();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ExitWatch::Arm(int status, std::chrono::milliseconds grace)
{
    if (m_thread.joinable()) {
        return;
    }
    m_thread = std::thread([this, status, grace] {
        std::unique_lock lock(m_mutex);
        if (!m_disarmed.wait_for(lock, grace, [this] { return m_done; })) {
            // At once: exit handlers and static destructors run beside a
            // closing still under way would free what it frees.
            std::_Exit(status);
        }
    });
}

void GuardWaylandClosing(ExitWatch& watch, int status)
{
    if (!QGuiApplication::platformName().startsWith(u"wayland")) {
        return;
    }
    LetWindowSystemSettle();
    watch.Arm(status, g_closingTime);
}
