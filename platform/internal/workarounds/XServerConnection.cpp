#include "platform/internal/workarounds/XServerConnection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// A reset takes a few milliseconds; a loaded machine may stretch it.
constexpr std::chrono::milliseconds g_firstPause{5};
constexpr std::chrono::milliseconds g_longestPause{200};
constexpr std::chrono::seconds g_tryingTime{2};

} // namespace

void XServerConnection::Disconnect::operator()(xcb_connection_t* connection) const
{
    xcb_disconnect(connection);
}

XServerConnection XServerConnection::Open(const std::function<bool()>& serverListens)
{
    const auto deadline = std::chrono::steady_clock::now() + g_tryingTime;
    std::chrono::milliseconds pause = g_firstPause;
    XServerConnection opened;
    for (;;) {
        // A failed connection is an object too, and is freed the same way.
        opened.m_connection.reset(xcb_connect(nullptr, nullptr));
        if (xcb_connection_has_error(opened.m_connection.get()) == 0) {
            return opened;
        }
        opened.Close();
        if (std::chrono::steady_clock::now() + pause > deadline || !serverListens()) {
            return opened;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, g_longestPause);
    }
}
