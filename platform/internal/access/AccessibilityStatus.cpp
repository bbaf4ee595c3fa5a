#include "platform/internal/access/AccessibilityStatus.h"

#include "platform/internal/access/ToolkitBridge.h"
#include "platform/internal/workarounds/BridgeCallGate.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

namespace {

constexpr QLatin1StringView kBusService("org.a11y.Bus");
constexpr QLatin1StringView kBusPath("/org/a11y/bus");
constexpr QLatin1StringView kProperties("org.freedesktop.DBus.Properties");

} // namespace

// Follows the bus's status and the toolkit's activity.
class AccessibilityStatus::Follower final : public QObject, private QAccessible::ActivationObserver {
public:
    Follower();
    ~Follower() override;
    Follower(const Follower&) = delete;
    Follower& operator=(const Follower&) = delete;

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

void AccessibilityStatus::JoinBusAtStart()
{
    // The toolkit's own switch for joining the bus whatever its status says.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

AccessibilityStatus::AccessibilityStatus()
    : m_follower(std::make_unique<Follower>())
{
}

AccessibilityStatus::~AccessibilityStatus() = default;

bool AccessibilityStatus::IsEnabled() const
{
    return m_follower->IsEnabled();
}

AccessibilityStatus::Follower::Follower()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        return;
    }
    QAccessible::installActivationObserver(this);
    m_reread.setSingleShot(true);
    connect(&m_reread, &QTimer::timeout, this, &Follower::ReadStatus);
    // The bus's launcher announces every change of the status.
    session.connect(kBusService, kBusPath, kProperties, QStringLiteral("PropertiesChanged"), &m_reread, SLOT(start()));
    m_busWatcher.setConnection(session);
    m_busWatcher.setWatchMode(QDBusServiceWatcher::WatchForRegistration);
    m_busWatcher.addWatchedService(kBusService);
    connect(&m_busWatcher, &QDBusServiceWatcher::serviceRegistered, &m_reread, qOverload<>(&QTimer::start));
    ReadStatus();
}

AccessibilityStatus::Follower::~Follower()
{
    QAccessible::removeActivationObserver(this);
}

void AccessibilityStatus::Follower::ReadStatus()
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
void AccessibilityStatus::Follower::accessibilityActiveChanged(bool active)
{
    if (active) {
        // The bridge starts serving its objects once it has told of the switch.
        QMetaObject::invokeMethod(this, &GuardBridgeCalls, Qt::QueuedConnection);
    }
    if (active != m_enabled) {
        QMetaObject::invokeMethod(this, &Follower::Apply, Qt::QueuedConnection);
    }
}

void AccessibilityStatus::Follower::Apply()
{
    GuardBridgeCalls();
    if (QAccessible::isActive() == m_enabled) {
        return;
    }
    SwitchToolkit(m_enabled);
}
