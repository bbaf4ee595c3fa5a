#pragma once

#include <QAccessible>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QTimer>

#include <memory>

class QDBusPendingCallWatcher;

// Keeps the toolkit's accessibility in step with the accessibility bus while
// the program runs: active while the bus's status (org.a11y.Status) says that
// accessibility or a screen reader is enabled, quiet otherwise. A screen reader
// started after the program switches it on, as one started before does.
//
// The toolkit reads that status only once, as it starts, and can join the bus
// only then: a program started before any screen reader would stay unseen. So
// JoinBusAtStart has it join whenever there is a bus, and the status object
// then switches its activity. Without a session bus nothing changes.
class AccessibilityStatus final : public QObject, private QAccessible::ActivationObserver {
public:
    // Before the application object exists.
    static void JoinBusAtStart();

    // The toolkit's bridge to the accessibility bus once it has joined, else
    // null. The toolkit keeps it private: the bridge registers itself on a
    // connection of its own, named "a11y", as the device event controller.
    static QObject* ToolkitBridge();
    // Switches the toolkit's accessibility on or off through the bridge's own
    // slot, enabledChanged(bool); false when there is no bridge or no slot.
    static bool SwitchToolkit(bool on);

    // Once the application object exists; follows the status until destroyed.
    AccessibilityStatus();
    ~AccessibilityStatus() override;
    AccessibilityStatus(const AccessibilityStatus&) = delete;
    AccessibilityStatus& operator=(const AccessibilityStatus&) = delete;

    // What the bus's status last said.
    bool IsEnabled() const { return m_enabled; }

private:
    void accessibilityActiveChanged(bool active) override;
    void ReadStatus();
    void Apply();

    bool m_enabled = false;
    // A change of the status, or a new bus, has the status read again.
    QTimer m_reread;
    QDBusServiceWatcher m_busWatcher;
    std::unique_ptr<QDBusPendingCallWatcher> m_reading;
};
