#pragma once

#include <QAccessible>
#include <QString>

// The pieces of a field's text that screen readers ask for: characters, words
// (runs of letters and digits, and the runs of other characters between them),
// sentences, lines, or the whole text. Every request is answered from one pass
// over the text, whatever the offset, so no request can keep the program busy.
//
// An offset at the end of the text belongs to the piece that ends there, as a
// cursor at the end sits in the last word. There is no character at the end,
// though, and after a line break the end starts a new, empty line.

// Where the piece lies relative to the offset.
enum class TextItemPlace { Before, At, After };

// [start, end) of a piece; both -1 when the offset lies outside the text. A
// piece that does not exist (the one before the first) is empty and lies
// where the text starts or ends.
struct TextItem {
    int start = -1;
    int end = -1;

    friend bool operator==(const TextItem&, const TextItem&) = default;
};

// Offset -1 stands for the end of the text, as screen readers use it.
TextItem FindTextItem(const QString& text, int offset, QAccessible::TextBoundaryType kind, TextItemPlace place);
