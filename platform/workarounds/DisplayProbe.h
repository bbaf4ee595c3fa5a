#pragma once

#include "platform/workarounds/XServerConnection.h"

#include <string>
#include <variant>

// Finds out, before the toolkit starts, which window system it can reach, so
// that it starts on that one alone: it neither falls back from one to the
// other (printing why the first failed) nor aborts when none answers. The
// window systems are tried in the order the toolkit would try them:
// QT_QPA_PLATFORM's list; else Wayland first where the session is Wayland's
// (WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland say so), then X; else X first,
// then Wayland. The X server DISPLAY names is tried with a real connection,
// the Wayland compositor (WAYLAND_DISPLAY, else wayland-0) with a connection
// to its socket. A platform other than these two, or an inherited Wayland
// socket (WAYLAND_SOCKET), is taken as answering, since only the toolkit can
// tell.
namespace DisplayProbe {

struct Choice {
    // What the toolkit is to start on: the entry of QT_QPA_PLATFORM with its
    // options ("xcb:option=value"), else "xcb" or "wayland".
    std::string platform;
    // The display as the user names it (":0", "wayland-0"); empty for a
    // platform other than X and Wayland.
    std::string display;
    // The connection that found the X server, kept until the toolkit holds
    // its own so that the server cannot reset in between; closing it first
    // would also make the check the last client to leave. Not open elsewhere.
    XServerConnection connection;
};

// The first window system that answers; else why none does, naming what was
// tried, such as `cannot connect to display ":97"`.
std::variant<Choice, std::string> Choose();

// `cannot connect to display "name"`.
std::string CannotConnectTo(const std::string& display);

} // namespace DisplayProbe
