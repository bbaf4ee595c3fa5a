#pragma once

class QAbstractButton;
class QString;
class QWidget;

// What screen readers are told when the program changes a dialog's field.
// They present only the focused control's changes, so a field's new text is
// announced: a new result is heard whatever has the focus.

// A text the program has written into field.
void AnnounceWrittenText(const QWidget& field, const QString& text);

// A write that went back over the user's typing to the text the program wrote
// before, named so ("a1 back to 30"): the user has not yet had it read.
void AnnounceRestoredText(const QWidget& field, const QString& text);

// A radio button the program selected, announced by its name ("Radian").
void AnnounceSelected(const QAbstractButton& button);
