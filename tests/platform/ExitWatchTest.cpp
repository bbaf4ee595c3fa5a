#include "platform/internal/workarounds/ExitWatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

// An exit handler that would show in the status had it run.
void ChangeTheStatus()
{
    std::_Exit(7);
}

} // namespace

// A closing that hangs, or is only slow: the watch ends the process at once
// with the status it was given. No exit handler runs beside the closing still
// under way (the toolkit's would free what its closing frees).
TEST(ExitWatchTest, EndsAHangingClosingAtOnceWithItsStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(ChangeTheStatus);
            ExitWatch watch;
            watch.Arm(0, 50ms);
            std::this_thread::sleep_for(20s);
            std::_Exit(3);
        },
        testing::ExitedWithCode(0), "");
}

// A closing that ends in time: the watch is disarmed at once and the process
// goes on.
TEST(ExitWatchTest, LetsAClosingThatEndsInTimeGoOn)
{
    const auto start = std::chrono::steady_clock::now();
    {
        ExitWatch watch;
        watch.Arm(3, 20s);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}
