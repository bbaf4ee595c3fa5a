#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Without it a window closed on Wayland could leave the process running for
// ever: the toolkit's Wayland plugin stops its event threads one after the
// other as it closes its connection, and one stopped while it still handled
// what had just arrived leaves the next waiting in wl_display_read_events. It
// shows with Qt 6.4 and 6.8 on Weston and Mutter, most often after a keyboard
// close. wayland.closes.nested and wayland.closes.mutter fail without it. It
// can go when the toolkit's Wayland connection closes without that hang (no
// close of the twenty per kind in those tests hangs with the watch left out).
//
// The watch ends the process with its exit status when the closing has not
// ended after a grace time, calling std::exit from its own thread, so the exit
// handlers, static destructors and the sanitizers' checks still run; the
// program keeps nothing that could be lost. Destroying the watch disarms it.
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
