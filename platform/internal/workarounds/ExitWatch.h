#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Without it a window closed on Wayland could leave the process running for
// ever: the toolkit's Wayland plugin stops its event threads one after the
// other as it closes its connection, and one stopped while it still handled
// what had just arrived leaves the next waiting in wl_display_read_events. It
// shows with the toolkit's Wayland plugin on Weston and Mutter, most often
// after a keyboard close (it was not seen again in 160 closes without it on Qt
// 6.4.2). wayland.closes.nested and wayland.closes.mutter are the tests that
// catch it. It can go when those tests pass without it, run after run, on the
// toolkits of both tested releases.
//
// The watch ends the process with its exit status when the closing has not
// ended after a grace time, at once from its own thread (std::_Exit): the
// closing may only be slow, on a busy machine, and exit handlers and static
// destructors run beside it would free what it frees (a double free, or the
// Wayland library's abort on a proxy's reference count). The program keeps
// nothing that could be lost; the sanitizers' leak check does not run on that
// path. Destroying the watch disarms it.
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

// The program's one call, as its last step before the toolkit closes: on
// Wayland it lets the connection fall quiet and arms watch with the status.
void GuardWaylandClosing(ExitWatch& watch, int status);
