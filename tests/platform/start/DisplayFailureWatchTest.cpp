#include "platform/internal/workarounds/DisplayFailureWatch.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>
#include <string>

// The toolkit started for real on a display that is not there, in a child
// process each: what it says on the way is the toolkit's own text, which the
// watch recognises, so these tests fail when a toolkit version words it
// differently.

namespace {

// No X server has this number: its sockets are not there.
constexpr const char* absentX = ":65001";

[[noreturn]] void StartToolkit(const char* platform, const char* display)
{
    DisplayFailureWatch watch("raruvid", display);
    std::string name = "raruvid";
    std::string option = "-platform";
    std::string chosen = platform;
    char* argv[] = {name.data(), option.data(), chosen.data(), nullptr};
    int argc = 3;
    const QGuiApplication toolkit(argc, argv);
    watch.StartEnded();
    std::_Exit(0);
}

class DisplayFailureWatchTest : public ::testing::Test {
protected:
    DisplayFailureWatchTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(DisplayFailureWatchTest, AnXServerThatIsNotThereEndsTheStartWithOneLine)
{
    EXPECT_EXIT(
        {
            setenv("DISPLAY", absentX, 1);
            StartToolkit("xcb", absentX);
        },
        testing::ExitedWithCode(1),
        testing::Eq(std::string("raruvid: cannot connect to display \"") + absentX + "\"\n"));
}

TEST_F(DisplayFailureWatchTest, ACompositorThatIsNotThereEndsTheStartWithOneLine)
{
    EXPECT_EXIT(
        {
            setenv("XDG_RUNTIME_DIR", testing::TempDir().c_str(), 1);
            setenv("WAYLAND_DISPLAY", "wayland-raruvid-absent", 1);
            unsetenv("WAYLAND_SOCKET");
            StartToolkit("wayland", "wayland-raruvid-absent");
        },
        testing::ExitedWithCode(1),
        testing::Eq(std::string("raruvid: cannot connect to display \"wayland-raruvid-absent\"\n")));
}

// Not a display failure: the toolkit's own account stays, without its abort.
TEST_F(DisplayFailureWatchTest, AnyOtherFailureOfTheStartIsToldAsTheToolkitTellsIt)
{
    EXPECT_EXIT(StartToolkit("raruvid-no-such-platform", ""), testing::ExitedWithCode(1), "raruvid-no-such-platform");
}

} // namespace
