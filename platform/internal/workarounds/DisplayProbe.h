#pragma once

#include "platform/internal/workarounds/XServerConnection.h"

#include <string>
#include <variant>

// Without it a start that found the first window system of its list missing
// printed the toolkit's lines about it before the window opened on the next,
// and a start with no display could not name the one it tried (without the
// failure watch too, the toolkit aborted). It shows with Qt 6.4 (6.8 untried
// without it) on X11 and Wayland alike. e2e.no_display fails without it. It can
// go when the toolkit falls back without a word and names the display it could
// not open.
//
// It finds out, before the toolkit starts, which window system answers, so that
// the toolkit starts on that one alone. They are tried in the order the toolkit
// would try them: QT_QPA_PLATFORM's list; else Wayland first where the session
// is Wayland's (WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland), then X; else X
// first. The X server that DISPLAY names is tried with a real connection, the
// compositor with a connection to its socket; another platform, or an
// inherited Wayland socket, is taken as answering, since only the toolkit can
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
