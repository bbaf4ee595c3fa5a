#pragma once

#include <QDBusVirtualObject>
#include <QPointer>

// Stands between the accessibility bus and the toolkit's bridge, which serves
// the program's accessible objects there. Without it one call from any program
// on the bus ended the calculator: the bridge reads arguments a call does not
// carry, edits the text of objects without editable text with offsets it never
// checks (DeleteText(0, -2147483647) on a button), pads text out to any length
// asked (InsertText with a length of 2^31 took 4 GB), visits every offset of a
// range however long, and answers an action only after it has run, so a
// message box it opens held the caller until it closed.
//
// Shows in Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13), on every display. The
// bus fuzzer (a11y.bus-fuzz) fails without it. It can go when the toolkit's
// bridge checks each call's signature and ranges and answers actions before
// running them, and a11y.bus-fuzz passes with GuardBridgeCalls doing nothing.
//
// The gate takes the bridge's place on the bus's connection and lets through
// only the calls of its table (BridgeCalls.h) with the right signature and
// arguments in range; it answers the rest itself, an unknown object, method
// or argument with the bus's error, the edits, actions and focus requests by
// replying first and carrying them out from the event loop, on objects a
// modal window does not block.
class BridgeCallGate final : public QDBusVirtualObject {
public:
    // Owned by the bridge it guards, as its child.
    explicit BridgeCallGate(QDBusVirtualObject& bridge);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QPointer<QDBusVirtualObject> m_bridge;
};

// Puts the gate in front of the toolkit's bridge once the bridge serves its
// objects; does nothing before that, or once the gate stands.
void GuardBridgeCalls();
// Whether the gate stands in front of the bridge.
bool BridgeCallsGuarded();
