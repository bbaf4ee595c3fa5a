/*
 * Arm starts one thread that waits up to grace for the destructor to set m_done; on timeout it
 * unlocks and calls std::exit(status).
 */
#include "platform/workarounds/ExitWatch.h"

#include <cstdlib>

ExitWatch::~ExitWatch()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_done = true;
    }
    m_disarmed.notify_one();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ExitWatch::Arm(int status, std::chrono::milliseconds grace)
{
    // A second Arm leaves the first wait and its status in force.
    if (m_thread.joinable()) {
        return;
    }
    m_thread = std::thread([this, status, grace] {
        std::unique_lock lock(m_mutex);
        if (!m_disarmed.wait_for(lock, grace, [this] { return m_done; })) {
            lock.unlock();
            std::exit(status);
        }
    });
}
