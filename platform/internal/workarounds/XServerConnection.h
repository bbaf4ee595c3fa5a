#pragma once

#include <functional>
#include <memory>

struct xcb_connection_t;

// Without it a start on an X server that resets whenever its last client leaves
// (Xvfb, or an X server started without a display manager) could fail while
// another client came and went: the server dropped the toolkit's connection in
// its setup as it reset, and the toolkit aborted, or the probe's own check was
// the last client to leave and reset the server under the start. It shows on
// X11 alone (seen with Qt 6.4; 6.8 untried without it). e2e.reset_starts.bare
// fails without it. It can go when the toolkit tries a connection again that a
// resetting server dropped in its setup.
//
// A connection to the X server that DISPLAY names, with its setup completed:
// a client the server counts, so the server does not reset while it is open.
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
