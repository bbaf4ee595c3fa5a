#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Ends the process when the event being handled does not return in time: a
// hang would otherwise stop the run without saying where. It prints the event
// and the replay line, and aborts.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds patience);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // An event starts: what to print if it does not come back.
    void Starting(std::string description);

private:
    void Watch();

    std::chrono::seconds m_patience;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::string m_current;
    unsigned long long m_beats = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
