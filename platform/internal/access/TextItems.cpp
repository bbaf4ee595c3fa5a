#include "platform/internal/access/TextItems.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

// The offsets where pieces start, then the end of the text: piece i runs from
// bounds[i] to bounds[i + 1]. An empty text has no piece.
using Bounds = std::vector<int>;

void Add(Bounds& bounds, qsizetype position)
{
    if (position > bounds.back()) {
        bounds.push_back(static_cast<int>(position));
    }
}

// Each step of the finder moves forward until it reports no further boundary.
void AddFinderBounds(Bounds& bounds, const QString& text, QTextBoundaryFinder::BoundaryType type)
{
    QTextBoundaryFinder finder(type, text);
    for (qsizetype position = finder.toNextBoundary(); position != -1; position = finder.toNextBoundary()) {
        // A word piece is a word or a run of what lies between two words;
        // a boundary inside such a run ("((") starts no piece.
        constexpr QTextBoundaryFinder::BoundaryReasons kWordEdges = QTextBoundaryFinder::StartOfItem
            | QTextBoundaryFinder::EndOfItem;
        if (type != QTextBoundaryFinder::Word || (finder.boundaryReasons() & kWordEdges)) {
            Add(bounds, position);
        }
    }
}

Bounds ItemBounds(const QString& text, QAccessible::TextBoundaryType kind)
{
    Bounds bounds{0};
    switch (kind) {
    case QAccessible::CharBoundary:
        AddFinderBounds(bounds, text, QTextBoundaryFinder::Grapheme);
        break;
    case QAccessible::WordBoundary:
        AddFinderBounds(bounds, text, QTextBoundaryFinder::Word);
        break;
    case QAccessible::SentenceBoundary:
        AddFinderBounds(bounds, text, QTextBoundaryFinder::Sentence);
        break;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        for (qsizetype position = text.indexOf(u'\n'); position != -1; position = text.indexOf(u'\n', position + 1)) {
            Add(bounds, position + 1);
        }
        break;
    case QAccessible::NoBoundary:
        break;
    }
    Add(bounds, text.size());
    return bounds;
}

// The piece holding offset; the count of pieces stands for the empty place at
// the end of the text.
int ItemIndex(const Bounds& bounds, int offset, bool endInLastItem)
{
    const int items = static_cast<int>(bounds.size()) - 1;
    if (offset == bounds.back() && endInLastItem && items > 0) {
        return items - 1;
    }
    return static_cast<int>(std::upper_bound(bounds.begin(), bounds.end(), offset) - bounds.begin()) - 1;
}

} // namespace

TextItem FindTextItem(const QString& text, int offset, QAccessible::TextBoundaryType kind, TextItemPlace place)
{
    const int length = static_cast<int>(text.size());
    if (offset == -1) {
        offset = length;
    }
    if (offset < 0 || offset > length) {
        return {};
    }
    const Bounds bounds = ItemBounds(text, kind);
    const int items = static_cast<int>(bounds.size()) - 1;
    const bool endInLastItem = kind != QAccessible::CharBoundary && !text.endsWith(u'\n');
    const int index = ItemIndex(bounds, offset, endInLastItem);
    const auto piece = [&bounds](int i) { return TextItem{bounds[i], bounds[i + 1]}; };
    switch (place) {
    case TextItemPlace::Before:
        return index >= 1 ? piece(index - 1) : TextItem{0, 0};
    case TextItemPlace::At:
        return index < items ? piece(index) : TextItem{length, length};
    case TextItemPlace::After:
        return index + 1 < items ? piece(index + 1) : TextItem{length, length};
    }
    return {};
}
