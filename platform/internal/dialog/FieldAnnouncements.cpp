/*
 * Each announcement goes through AnnounceNewText on the given control: a restored text gets the
 * prefix "back to ", and a selected button passes an empty text.
 */
#include "platform/internal/dialog/FieldAnnouncements.h"

#include "platform/access/Announcer.h"

#include <QAbstractButton>
#include <QString>

void AnnounceWrittenText(const QWidget& field, const QString& text)
{
    AnnounceNewText(field, text);
}

void AnnounceRestoredText(const QWidget& field, const QString& text)
{
    AnnounceNewText(field, QStringLiteral("back to ") + text);
}

void AnnounceSelected(const QAbstractButton& button)
{
    AnnounceNewText(button, QString());
}
