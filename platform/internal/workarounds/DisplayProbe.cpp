#include "platform/internal/workarounds/DisplayProbe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool IsSet(const char* name)
{
    return !Environment(name).empty();
}

// A connection to a Unix socket; a name starting with '@' is Linux's
// abstract namespace.
bool SocketAnswers(const std::string& path)
{
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    socklen_t length = sizeof(sa_family_t) + path.size();
    if (path.front() == '@') {
        address.sun_path[0] = '\0';
    } else {
        ++length;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return connected;
}

// DISPLAY is "[host]:number[.screen]"; a local server listens on
// /tmp/.X11-unix/X<number>, on Linux also in the abstract namespace. The
// socket of a server on another host is not looked at: it is taken as there.
bool XServerListens(const std::string& display)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix") {
        return true;
    }
    std::string number = display.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const std::string path = "/tmp/.X11-unix/X" + number;
    return SocketAnswers("@" + path) || SocketAnswers(path);
}

// A plain connection to the socket tells quickly that no server is there; a
// server that listens may still drop the connection as it resets, or refuse
// it, which only a real connection shows.
XServerConnection ConnectToXServer(const std::string& display)
{
    if (!XServerListens(display)) {
        return {};
    }
    return XServerConnection::Open([&display] { return XServerListens(display); });
}

// The compositor's socket: WAYLAND_DISPLAY, "wayland-0" when unset, in
// XDG_RUNTIME_DIR unless it is a path.
std::string WaylandDisplayName()
{
    const std::string name = Environment("WAYLAND_DISPLAY");
    return name.empty() ? "wayland-0" : name;
}

bool CompositorAnswers()
{
    if (IsSet("WAYLAND_SOCKET")) {
        return true;
    }
    const std::string name = WaylandDisplayName();
    if (name.front() == '/') {
        return SocketAnswers(name);
    }
    const std::string runtimeFolder = Environment("XDG_RUNTIME_DIR");
    return !runtimeFolder.empty() && SocketAnswers(runtimeFolder + "/" + name);
}

enum class WindowSystem { X11, Wayland, Other };

struct Platform {
    WindowSystem system;
    std::string entry;
};

WindowSystem SystemOf(std::string_view entry)
{
    entry = entry.substr(0, entry.find(':'));
    if (entry == "xcb") {
        return WindowSystem::X11;
    }
    if (entry.starts_with("wayland")) {
        return WindowSystem::Wayland;
    }
    return WindowSystem::Other;
}

// The platforms the toolkit would try in turn: QT_QPA_PLATFORM's list, else
// either of the two, the session's first.
std::vector<Platform> PlatformsTried()
{
    const std::string list = Environment("QT_QPA_PLATFORM");
    if (list.empty()) {
        const Platform x11{WindowSystem::X11, "xcb"};
        const Platform wayland{WindowSystem::Wayland, "wayland"};
        if (IsSet("WAYLAND_DISPLAY") || Environment("XDG_SESSION_TYPE") == "wayland") {
            return {wayland, x11};
        }
        return {x11, wayland};
    }
    std::vector<Platform> tried;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        if (end > 0) {
            const std::string_view entry = rest.substr(0, end);
            tried.push_back({SystemOf(entry), std::string(entry)});
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return tried;
}

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';
}

// Why nothing answered: the displays tried, else the settings missing.
std::string WhyNone(const std::vector<std::string>& names, const std::vector<std::string>& unset)
{
    if (!names.empty()) {
        std::string reason = "cannot connect to display ";
        for (std::size_t i = 0; i < names.size(); ++i) {
            reason += (i > 0 ? " or " : "") + names[i];
        }
        return reason;
    }
    std::string reason = "cannot connect to a display: ";
    for (std::size_t i = 0; i < unset.size(); ++i) {
        reason += (i > 0 ? " and " : "") + unset[i];
    }
    return reason + (unset.size() > 1 ? " are not set" : " is not set");
}

} // namespace

std::string DisplayProbe::CannotConnectTo(const std::string& display)
{
    return "cannot connect to display " + Quoted(display);
}

std::variant<DisplayProbe::Choice, std::string> DisplayProbe::Choose()
{
    const std::vector<Platform> tried = PlatformsTried();
    const bool waylandAsked = IsSet("QT_QPA_PLATFORM") || IsSet("WAYLAND_DISPLAY");
    std::vector<std::string> names;
    std::vector<std::string> unset;
    for (const Platform& platform : tried) {
        switch (platform.system) {
        case WindowSystem::Other:
            return Choice{platform.entry, {}, {}};
        case WindowSystem::X11: {
            const std::string display = Environment("DISPLAY");
            if (display.empty()) {
                unset.emplace_back("DISPLAY");
            } else if (XServerConnection connection = ConnectToXServer(display); connection.IsOpen()) {
                return Choice{platform.entry, display, std::move(connection)};
            } else {
                names.push_back(Quoted(display));
            }
            break;
        }
        case WindowSystem::Wayland:
            if (CompositorAnswers()) {
                return Choice{platform.entry, WaylandDisplayName(), {}};
            }
            if (waylandAsked) {
                names.push_back(Quoted(WaylandDisplayName()));
            } else {
                unset.emplace_back("WAYLAND_DISPLAY");
            }
            break;
        }
    }
    if (tried.empty()) {
        // QT_QPA_PLATFORM of separators only: the toolkit's own default.
        return Choice{};
    }
    return WhyNone(names, unset);
}
