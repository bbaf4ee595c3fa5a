#include "platform/internal/access/Announcer.h"

#include <QAccessible>
#include <QTimer>

// A window of its own, never shown: inside the dialog the notification would
// be spoken with the dialog's title and texts before it.
Announcer::Announcer(QWidget& window)
    : QWidget(&window, Qt::Tool)
    , m_message(this)
{
}

// The class has no meta-object of its own, so the toolkit's casts and child
// searches would take any widget for it; the language's cast does not.
Announcer* Announcer::Of(const QWidget& window)
{
    for (QObject* child : window.children()) {
        if (auto* announcer = dynamic_cast<Announcer*>(child)) {
            return announcer;
        }
    }
    return nullptr;
}

Announcer* Announcer::OfMessage(const QWidget& message)
{
    auto* announcer = dynamic_cast<Announcer*>(message.parentWidget());
    return announcer != nullptr && &announcer->m_message == &message ? announcer : nullptr;
}

bool Announcer::Listening()
{
    return QAccessible::isActive();
}

void Announcer::Announce(const QString& news)
{
    if (m_pending.isEmpty()) {
        QTimer::singleShot(0, this, &Announcer::Speak);
    }
    m_pending.append(news);
}

void Announcer::Speak()
{
    const QString news = m_pending.join(QStringLiteral(", "));
    m_pending.clear();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&m_message, news);
    QAccessible::updateAccessibility(&announcement);
#else
    m_message.setAccessibleName(news);
    QAccessibleEvent shown(&m_message, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

void AnnounceInWindow(const QWidget& widget, const QString& news)
{
    if (!Announcer::Listening()) {
        return;
    }
    const QWidget& window = *widget.window();
    Announcer* announcer = Announcer::Of(window);
    if (announcer != nullptr && window.isVisible()) {
        announcer->Announce(news);
    }
}

void AnnounceNewText(const QWidget& control, const QString& text)
{
    if (Announcer::Listening()) {
        AnnounceInWindow(control, QStringList{control.accessibleName(), text}.join(u' ').trimmed());
    }
}
