#include "platform/internal/workarounds/BridgeCallGate.h"

#include "platform/internal/workarounds/BridgeAnswers.h"
#include "platform/internal/workarounds/BridgeCalls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <climits>

namespace {

// The toolkit's bridge serves its objects on a connection of its own, under one path.
constexpr QLatin1StringView kConnection("a11y");
constexpr QLatin1StringView kObjects("/org/a11y/atspi/accessible");
constexpr QLatin1StringView kRoot("/org/a11y/atspi/accessible/root");
constexpr QLatin1StringView kProperties("org.freedesktop.DBus.Properties");

// The object a path names, as the bridge finds it: the application at the
// root, any other by the toolkit's number for it, which starts at 2^31.
QAccessibleInterface* ObjectAt(const QString& path)
{
    QAccessibleInterface* object = nullptr;
    if (path == kRoot) {
        object = QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    } else if (path.startsWith(kObjects) && path.size() > kObjects.size() && path.at(kObjects.size()) == u'/') {
        bool isNumber = false;
        const QAccessible::Id id = QStringView(path).mid(kObjects.size() + 1).toUInt(&isNumber);
        if (isNumber && id > static_cast<QAccessible::Id>(INT_MAX)) {
            object = QAccessible::accessibleInterface(id);
        }
    }
    return object != nullptr && object->isValid() ? object : nullptr;
}

// A call as the bridge names it: a property's read is "Get" and its name,
// its write "Set" and its name; empty when the call is no such read or write.
struct Asked {
    QByteArray interface;
    QByteArray name;
};

Asked AskedOf(const QDBusMessage& message)
{
    if (message.interface() != kProperties) {
        return {message.interface().toUtf8(), message.member().toUtf8()};
    }
    const bool read = message.member() == u"Get" && message.signature() == u"ss";
    const bool write = message.member() == u"Set" && message.signature() == u"ssv";
    if (!read && !write) {
        return {};
    }
    const QList<QVariant> arguments = message.arguments();
    return {arguments.at(0).toString().toUtf8(), (message.member() + arguments.at(1).toString()).toUtf8()};
}

bool Offers(QAccessibleInterface& object, BridgeCalls::Needs needs, const QString& path)
{
    switch (needs) {
    case BridgeCalls::Needs::Text:
        return object.textInterface() != nullptr;
    case BridgeCalls::Needs::Application:
        return path == kRoot;
    case BridgeCalls::Needs::Nothing:
        break;
    }
    return true;
}

bool Refuse(const QDBusMessage& message, const QDBusConnection& connection, QDBusError::ErrorType error)
{
    if (message.isReplyRequired()) {
        connection.send(message.createErrorReply(
            error,
            QStringLiteral("%1.%2 is not answered on %3").arg(message.interface(), message.member(), message.path())));
    }
    return true;
}

// The bus's error for a call the table does not let through, or none.
std::optional<QDBusError::ErrorType> Unfit(QAccessibleInterface& object, const QDBusMessage& message,
                                           const BridgeCalls::Call* call)
{
    if (message.interface() == kProperties && message.member() == u"GetAll") {
        return QDBusError::NotSupported;
    }
    if (call == nullptr || !Offers(object, call->needs, message.path())) {
        return QDBusError::UnknownMethod;
    }
    if (message.signature() != QLatin1StringView(call->signature)) {
        return QDBusError::InvalidArgs;
    }
    // The signature holds: a call with a range to check has arguments.
    if (call->last != BridgeCalls::Last::Anything
        && !BridgeCalls::InRange(call->last, message.arguments().constLast().toUInt())) {
        return QDBusError::InvalidArgs;
    }
    return std::nullopt;
}

} // namespace

BridgeCallGate::BridgeCallGate(QDBusVirtualObject& bridge)
    : QDBusVirtualObject(&bridge)
    , m_bridge(&bridge)
{
}

QString BridgeCallGate::introspect(const QString& path) const
{
    return m_bridge && ObjectAt(path) != nullptr ? m_bridge->introspect(path) : QString();
}

bool BridgeCallGate::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    // The bus library answers these itself, asking introspect() for this object's part.
    if (message.interface() == u"org.freedesktop.DBus.Introspectable"
        || message.interface() == u"org.freedesktop.DBus.Peer") {
        return false;
    }
    QAccessibleInterface* object = ObjectAt(message.path());
    if (object == nullptr) {
        return Refuse(message, connection, QDBusError::UnknownObject);
    }
    const Asked asked = AskedOf(message);
    const BridgeCalls::Call* call = BridgeCalls::Find(std::string_view(asked.interface), std::string_view(asked.name));
    if (const std::optional<QDBusError::ErrorType> error = Unfit(*object, message, call)) {
        return Refuse(message, connection, *error);
    }
    switch (call->answer) {
    case BridgeCalls::Answer::Bridge:
        return (m_bridge && m_bridge->handleMessage(message, connection))
            || Refuse(message, connection, QDBusError::UnknownMethod);
    case BridgeCalls::Answer::Unsupported:
        return Refuse(message, connection, QDBusError::NotSupported);
    case BridgeCalls::Answer::BridgeNoReply:
        if (m_bridge) {
            m_bridge->handleMessage(message, connection);
        }
        if (message.isReplyRequired()) {
            connection.send(message.createReply());
        }
        return true;
    default:
        AnswerInPlaceOfBridge(call->answer, *object, message, connection);
        return true;
    }
}

void GuardBridgeCalls()
{
    QDBusConnection connection(kConnection);
    auto* served = qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(kObjects));
    if (served == nullptr || dynamic_cast<BridgeCallGate*>(served) != nullptr) {
        return;
    }
    connection.unregisterObject(kObjects);
    auto* gate = new BridgeCallGate(*served);
    if (!connection.registerVirtualObject(kObjects, gate, QDBusConnection::SubPath)) {
        // Better the bridge unguarded than the program unheard.
        gate->deleteLater();
        connection.registerVirtualObject(kObjects, served, QDBusConnection::SubPath);
    }
}

bool BridgeCallsGuarded()
{
    return dynamic_cast<BridgeCallGate*>(QDBusConnection(kConnection).objectRegisteredAt(kObjects)) != nullptr;
}
