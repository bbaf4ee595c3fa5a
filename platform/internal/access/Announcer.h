#pragma once

#include <QStringList>
#include <QWidget>

// News that screen readers would not tell by themselves, told without moving
// the focus. They present what happens to the focused control, and ignore a
// field the program writes while a key has the focus. A window's announcer is
// a status bar that is never shown, holding one notification, from which each
// announcement comes. Where the toolkit has an announcement event (Qt 6.8 and
// later) the notification sends it, and screen readers speak its text alone;
// on an older toolkit the announcement becomes the notification's name and
// shows it, which screen readers speak at once, alone, without a role name
// since it sits in a status bar (later screen readers would say "notification"
// first). What is announced in one turn of the event loop is spoken as one
// message, so no part cuts off another.
class Announcer final : public QWidget {
public:
    // Owned by window, which it serves.
    explicit Announcer(QWidget& window);

    // The announcer of the window, or null when it has none.
    static Announcer* Of(const QWidget& window);
    // The announcer whose notification this is, or null.
    static Announcer* OfMessage(const QWidget& message);

    // Whether a screen reader listens: while none does, nothing is announced
    // and no work is done for it.
    static bool Listening();

    void Announce(const QString& news);

private:
    void Speak();

    QWidget m_message;
    QStringList m_pending;
};

// News about widget, announced by its window's announcer once the window is on
// screen.
void AnnounceInWindow(const QWidget& widget, const QString& news);

// A control's text the program has just written, announced with the control's
// name ("Result 9") once its window is on screen: the first values a window is
// given are not news. A radio button the program selects is announced by its
// name alone, with an empty text ("Radian").
void AnnounceNewText(const QWidget& control, const QString& text);
