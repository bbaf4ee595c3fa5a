#pragma once

#include <functional>
#include <memory>

struct xcb_connection_t;

// A connection to the X server that DISPLAY names, with its setup completed:
// a client the server counts. While one is open the server does not reset,
// and a reset is what drops connections still in their setup: an X server
// started without a display manager resets whenever its last client leaves.
// libxcb does the connecting, so authority files and remote displays work as
// for any other client.
class XServerConnection final {
public:
    // No connection.
    XServerConnection() = default;

    // Connects, and while the server drops the connection during its setup
    // (as a resetting server does) tries again for a short while, as long as
    // serverListens says the server is still there. Not open when no attempt
    // succeeded.
    static XServerConnection Open(const std::function<bool()>& serverListens);

    bool IsOpen() const { return m_connection != nullptr; }
    // Hangs up; a server left without clients then resets.
    void Close() { m_connection.reset(); }

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };

    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
};
