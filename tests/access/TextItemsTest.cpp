// The pieces of a field's text that screen readers read by: every boundary
// type at every offset, the end of the text included, answers with a piece
// that holds the offset and meets its neighbours.
#include "platform/internal/access/TextItems.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

void PrintTo(const TextItem& item, std::ostream* out)
{
    *out << '[' << item.start << ", " << item.end << ')';
}

namespace {

constexpr QAccessible::TextBoundaryType kKinds[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
};

// The fields' own texts, and texts that reach the rules' corners.
const char16_t* const kTexts[] = {
    u"",         u"30",        u"-0",   u"1.5e+020", u"exp(sin(a1)*cos(a2)+cos(a1)*sin(a2))",
    u"  a  b  ", u"One. Two.", u"x\ny", u"x\n",      u"a\U0001F600b",
};

struct PieceRow {
    const char16_t* text;
    int offset;
    QAccessible::TextBoundaryType kind;
    TextItemPlace place;
    TextItem expected;
    const char* what;
};

TEST(TextItemsTest, FindsThePieceAskedFor)
{
    using Q = QAccessible;
    using P = TextItemPlace;
    const PieceRow rows[] = {
        {u"30", 2, Q::WordBoundary, P::At, {0, 2}, "the word ending at the end (the request that froze)"},
        {u"30", -1, Q::WordBoundary, P::At, {0, 2}, "-1 stands for the end"},
        {u"30", 2, Q::WordBoundary, P::Before, {0, 0}, "no word before the only one"},
        {u"30", 2, Q::WordBoundary, P::After, {2, 2}, "no word after the end"},
        {u"30", 2, Q::CharBoundary, P::At, {2, 2}, "no character at the end"},
        {u"30", 2, Q::CharBoundary, P::Before, {1, 2}, "the character before the end"},
        {u"30", 0, Q::CharBoundary, P::After, {1, 2}, "the character after the first"},
        {u"exp(sin(a1)", 3, Q::WordBoundary, P::At, {3, 4}, "a bracket between words"},
        {u"exp(sin(a1)", 5, Q::WordBoundary, P::At, {4, 7}, "inside a word"},
        {u"exp(sin(a1)", 11, Q::WordBoundary, P::At, {10, 11}, "the closing bracket at the end"},
        {u"exp(sin(a1)", 4, Q::WordBoundary, P::Before, {3, 4}, "before a word's start"},
        {u"exp(sin(a1)", 5, Q::WordBoundary, P::After, {7, 8}, "after the word holding the offset"},
        {u"1.5e+020", 0, Q::WordBoundary, P::At, {0, 4}, "a number's digits and point are one word"},
        {u"a\U0001F600b", 1, Q::CharBoundary, P::At, {1, 3}, "a character outside the basic plane is one"},
        {u"One. Two.", 6, Q::SentenceBoundary, P::At, {5, 9}, "the second sentence"},
        {u"x\ny", 0, Q::LineBoundary, P::At, {0, 2}, "a line with its break"},
        {u"x\ny", 3, Q::LineBoundary, P::At, {2, 3}, "the last line at the end"},
        {u"x\n", 2, Q::LineBoundary, P::At, {2, 2}, "after a break the end starts an empty line"},
        {u"x\n", 2, Q::WordBoundary, P::Before, {1, 2}, "the break before the empty line"},
        {u"30", 1, Q::NoBoundary, P::At, {0, 2}, "the whole text"},
        {u"", 0, Q::WordBoundary, P::At, {0, 0}, "an empty text"},
        {u"30", 3, Q::WordBoundary, P::At, {-1, -1}, "past the end"},
        {u"30", -2, Q::CharBoundary, P::Before, {-1, -1}, "before the start"},
    };
    for (const PieceRow& row : rows)
        EXPECT_EQ(FindTextItem(QString::fromUtf16(row.text), row.offset, row.kind, row.place), row.expected)
            << row.what;
}

// Over every text, kind and offset: the piece at an offset holds it, the
// piece before ends where it starts and the piece after starts where it ends;
// the end of the text belongs to the last piece unless a character or a new
// line is asked for.
TEST(TextItemsTest, EveryOffsetOfEveryKindHasANeighbouringPiece)
{
    for (const char16_t* raw : kTexts) {
        const QString text = QString::fromUtf16(raw);
        const int length = static_cast<int>(text.size());
        for (const QAccessible::TextBoundaryType kind : kKinds) {
            for (int offset = 0; offset <= length; ++offset) {
                const TextItem at = FindTextItem(text, offset, kind, TextItemPlace::At);
                const TextItem before = FindTextItem(text, offset, kind, TextItemPlace::Before);
                const TextItem after = FindTextItem(text, offset, kind, TextItemPlace::After);
                const auto where = [&] {
                    return testing::Message()
                        << '"' << text.toStdString() << "\" kind " << kind << " offset " << offset;
                };
                ASSERT_TRUE(0 <= at.start && at.start <= at.end && at.end <= length) << where();
                if (offset < length) {
                    EXPECT_TRUE(at.start <= offset && offset < at.end) << where();
                } else if (kind != QAccessible::CharBoundary && length > 0 && !text.endsWith(u'\n')) {
                    EXPECT_TRUE(at.start < at.end && at.end == length) << where();
                }
                EXPECT_EQ(before.start < before.end ? before.end : 0, at.start) << where();
                EXPECT_EQ(after.start < after.end ? after.start : length, at.end) << where();
            }
        }
    }
}

} // namespace
