#pragma once

#include <memory>

// Keeps the toolkit's accessibility in step with the accessibility bus while
// the program runs: active while the bus's status (org.a11y.Status) says that
// accessibility or a screen reader is enabled, quiet otherwise. A screen reader
// started after the program switches it on, as one started before does.
//
// The toolkit reads that status only once, as it starts, and can join the bus
// only then: a program started before any screen reader would stay unseen. So
// JoinBusAtStart has it join whenever there is a bus, and the status object
// then switches its activity. Without a session bus nothing changes.
class AccessibilityStatus final {
public:
    // Before the application object exists.
    static void JoinBusAtStart();

    // Once the application object exists; follows the status until destroyed.
    AccessibilityStatus();
    ~AccessibilityStatus();
    AccessibilityStatus(const AccessibilityStatus&) = delete;
    AccessibilityStatus& operator=(const AccessibilityStatus&) = delete;

    // What the bus's status last said.
    bool IsEnabled() const;

private:
    class Follower;
    std::unique_ptr<Follower> m_follower;
};
