#include "platform/access/AccessibilityStatus.h"

#include "platform/workarounds/BridgeCallGate.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

constexpr QLatin1StringView kBusService("org.a11y.Bus");
constexpr QLatin1StringView kBusPath("/org/a11y/bus");
constexpr QLatin1StringView kProperties("org.freedesktop.DBus.Properties");

} // namespace

void AccessibilityStatus::JoinBusAtStart()
{
    // The toolkit's own switch for joining the bus whatever its status says.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

QObject* AccessibilityStatus::ToolkitBridge()
{
    return QDBusConnection(QStringLiteral("a11y"))
        .objectRegisteredAt(QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"));
}

bool AccessibilityStatus::SwitchToolkit(bool on)
{
    QObject* bridge = ToolkitBridge();
    if (bridge == nullptr || bridge->metaObject()->indexOfSlot("enabledChanged(bool)") < 0) {
        return false;
    }
    return QMetaObject::invokeMethod(bridge, "enabledChanged", Q_ARG(bool, on));
}

AccessibilityStatus::AccessibilityStatus()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        return;
    }
    QAccessible::installActivationObserver(this);
    m_reread.setSingleShot(true);
    connect(&m_reread, &QTimer::timeout, this, &AccessibilityStatus::ReadStatus);
    // The bus's launcher announces every change of the status.
    session.connect(kBusService, kBusPath, kProperties, QStringLiteral("PropertiesChanged"), &m_reread, SLOT(start()));
    m_busWatcher.setConnection(session);
    m_busWatcher.setWatchMode(QDBusServiceWatcher::WatchForRegistration);
    m_busWatcher.addWatchedService(kBusService);
    connect(&m_busWatcher, &QDBusServiceWatcher::serviceRegistered, &m_reread, qOverload<>(&QTimer::start));
    ReadStatus();
}

AccessibilityStatus::~AccessibilityStatus()
{
    QAccessible::removeActivationObserver(this);
}

void AccessibilityStatus::ReadStatus()
{
    QDBusMessage request = QDBusMessage::createMethodCall(kBusService, kBusPath, kProperties, QStringLiteral("GetAll"));
    request << QStringLiteral("org.a11y.Status");
    // Asking must not start a bus that nobody has asked for.
    request.setAutoStartService(false);
    // A newer question replaces an older one still unanswered: the last answer counts.
    m_reading = std::make_unique<QDBusPendingCallWatcher>(QDBusConnection::sessionBus().asyncCall(request));
    connect(m_reading.get(), &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QVariantMap> reply = *call;
        const QVariantMap status = reply.isValid() ? reply.value() : QVariantMap();
        m_enabled = status.value(QStringLiteral("IsEnabled")).toBool()
            || status.value(QStringLiteral("ScreenReaderEnabled")).toBool();
        Apply();
    });
}

// The toolkit switches itself on when it joins the bus; the status decides
// once it has finished joining.
void AccessibilityStatus::accessibilityActiveChanged(bool active)
{
    if (active) {
        // The bridge starts serving its objects once it has told of the switch.
        QMetaObject::invokeMethod(this, &GuardBridgeCalls, Qt::QueuedConnection);
    }
    if (active != m_enabled) {
        QMetaObject::invokeMethod(this, &AccessibilityStatus::Apply, Qt::QueuedConnection);
    }
}

void AccessibilityStatus::Apply()
{
    GuardBridgeCalls();
    if (QAccessible::isActive() == m_enabled) {
        return;
    }
    SwitchToolkit(m_enabled);
}
