#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the process with its exit status when the program's last steps hang.
// Armed just before the toolkit closes its connection to the window system;
// if the closing has not ended after the grace time, the watch calls
// std::exit with the status from its own thread, so the exit handlers, static
// destructors and the sanitizers' checks at exit still run. Destroying the
// watch disarms it. It guards against the toolkit waiting for ever on its
// Wayland event thread; nothing of the program is lost, since the program
// keeps nothing.
class ExitWatch final {
public:
    ExitWatch() = default;
    ~ExitWatch();
    ExitWatch(const ExitWatch&) = delete;
    ExitWatch& operator=(const ExitWatch&) = delete;

    // Starts the watch; arming a watch again does nothing.
    void Arm(int status, std::chrono::milliseconds grace);

private:
    std::mutex m_mutex;
    std::condition_variable m_disarmed;
    bool m_done = false;
    std::thread m_thread;
};
