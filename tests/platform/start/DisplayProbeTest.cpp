#include "platform/internal/workarounds/DisplayProbe.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <variant>

// Which window system the toolkit is started on, from the settings and what
// answers. A compositor here is a socket that accepts connections; no X
// server answers, so these rows cover the order and the fallback, and the
// end-to-end tests the X server that does answer.

namespace {

const std::array<const char*, 6> settings = {"QT_QPA_PLATFORM", "DISPLAY",          "WAYLAND_DISPLAY",
                                             "WAYLAND_SOCKET",  "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"};

// A socket that listens in the runtime folder, as a compositor's does.
class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path)
        : m_path(path)
        , m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        ::unlink(path.c_str());
        const bool listening = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
            && ::listen(m_fd, 4) == 0;
        EXPECT_TRUE(listening) << path;
    }
    ~ListeningSocket()
    {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

private:
    std::string m_path;
    int m_fd;
};

class DisplayProbeTest : public ::testing::Test {
protected:
    DisplayProbeTest()
    {
        std::string folder = testing::TempDir() + "display-probe-XXXXXX";
        if (::mkdtemp(folder.data()) != nullptr) {
            m_runtimeFolder = folder;
        }
        for (const char* name : settings) {
            if (const char* value = std::getenv(name)) {
                m_saved[name] = value;
            }
        }
    }
    ~DisplayProbeTest() override
    {
        for (const char* name : settings) {
            if (const auto saved = m_saved.find(name); saved != m_saved.end()) {
                setenv(name, saved->second.c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
        ::rmdir(m_runtimeFolder.c_str());
    }

    // Sets these and clears every other setting the probe reads; the runtime
    // folder is the test's own.
    void Settings(const std::map<std::string, std::string>& values) const
    {
        for (const char* name : settings) {
            unsetenv(name);
        }
        setenv("XDG_RUNTIME_DIR", m_runtimeFolder.c_str(), 1);
        for (const auto& [name, value] : values) {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }

    std::string m_runtimeFolder;

private:
    std::map<std::string, std::string> m_saved;
};

// No X server has this number: its sockets are not there.
constexpr const char* absentX = ":65001";

struct Row {
    const char* what;
    std::map<std::string, std::string> settings;
    // The compositor socket that answers, if any.
    const char* compositor;
    // The platform the toolkit is started on and the display named, or
    // (with an empty platform) why none answers.
    const char* platform;
    const char* expected;
};

TEST_F(DisplayProbeTest, TheToolkitStartsOnTheFirstWindowSystemThatAnswers)
{
    const Row rows[] = {
        {"a Wayland session",
         {{"WAYLAND_DISPLAY", "wayland-probe"}, {"DISPLAY", absentX}},
         "wayland-probe",
         "wayland",
         "wayland-probe"},
        {"no session named: X first, then the compositor's default socket",
         {{"DISPLAY", absentX}},
         "wayland-0",
         "wayland",
         "wayland-0"},
        {"the list's first entry that answers, with its name and options",
         {{"QT_QPA_PLATFORM", "xcb:option=1;wayland-egl"}, {"WAYLAND_DISPLAY", "wayland-probe"}},
         "wayland-probe",
         "wayland-egl",
         "wayland-probe"},
        {"a platform other than X and Wayland", {{"QT_QPA_PLATFORM", "offscreen;xcb"}}, nullptr, "offscreen", ""},
        {"nothing answers",
         {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"WAYLAND_DISPLAY", "wayland-probe"}, {"DISPLAY", absentX}},
         nullptr,
         "",
         "cannot connect to display \"wayland-probe\" or \":65001\""},
        {"an X session with DISPLAY unset",
         {{"XDG_SESSION_TYPE", "x11"}},
         nullptr,
         "",
         "cannot connect to a display: DISPLAY and WAYLAND_DISPLAY are not set"},
    };
    for (const Row& row : rows) {
        Settings(row.settings);
        std::optional<ListeningSocket> compositor;
        if (row.compositor != nullptr) {
            compositor.emplace(m_runtimeFolder + "/" + row.compositor);
        }
        const std::variant<DisplayProbe::Choice, std::string> found = DisplayProbe::Choose();
        if (*row.platform == '\0') {
            const std::string* reason = std::get_if<std::string>(&found);
            ASSERT_NE(reason, nullptr) << row.what;
            EXPECT_EQ(*reason, row.expected) << row.what;
            continue;
        }
        const DisplayProbe::Choice* choice = std::get_if<DisplayProbe::Choice>(&found);
        ASSERT_NE(choice, nullptr) << row.what << ": " << std::get<std::string>(found);
        EXPECT_EQ(choice->platform, row.platform) << row.what;
        EXPECT_EQ(choice->display, row.expected) << row.what;
        EXPECT_FALSE(choice->connection.IsOpen()) << row.what;
    }
}

} // namespace
