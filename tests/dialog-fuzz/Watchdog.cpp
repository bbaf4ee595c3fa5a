/*
 * A thread waits, under the one mutex it shares with Starting and the destructor, for the beat
 * count to change. m_thread is constructed after every other member, so Watch finds them all
 * initialized. A whole patience with no change prints the last description and aborts. The
 * destructor sets the stop flag under the lock, wakes the thread and joins it.
 */
#include "tests/dialog-fuzz/Watchdog.h"

#include <cstdio>
#include <cstdlib>

Watchdog::Watchdog(std::chrono::seconds patience)
    : m_patience(patience)
    , m_thread([this] { Watch(); })
{
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_changed.notify_one();
    m_thread.join();
}

void Watchdog::Starting(std::string description)
{
    {
        const std::lock_guard lock(m_lock);
        m_current = std::move(description);
        ++m_beats;
    }
    m_changed.notify_one();
}

void Watchdog::Watch()
{
    std::unique_lock lock(m_lock);
    while (!m_stopping) {
        const unsigned long long beats = m_beats;
        // wait_for returns false only when the time ran out and no new beat or stop came.
        if (!m_changed.wait_for(lock, m_patience, [&] { return m_stopping || m_beats != beats; })) {
            std::fprintf(stderr, "dialog fuzzer: FAILED: no event for %lld seconds; the last one did not return:\n%s\n",
                         static_cast<long long>(m_patience.count()), m_current.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }
}
