// A one-line edit field as screen readers read it through the toolkit: the
// program's own accessible text, answering every piece at once, one attribute
// run over the text, and requests with offsets outside the text neither
// crashing nor corrupting the field.
#include "platform/internal/access/AccessibleInterfaces.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

class FieldAccessibleTest : public ::testing::Test {
protected:
    FieldAccessibleTest()
    {
        InstallAccessibleInterfaces();
        m_field.setText(QStringLiteral("exp(sin(a1))"));
        m_field.resize(200, 24);
        m_field.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_field));
    }

    QAccessibleInterface& Interface() { return *QAccessible::queryAccessibleInterface(&m_field); }
    QAccessibleTextInterface& Text() { return *Interface().textInterface(); }

    QLineEdit m_field;
};

TEST_F(FieldAccessibleTest, IsAnEditableTextWithTheFieldsText)
{
    ASSERT_NE(Interface().textInterface(), nullptr);
    ASSERT_NE(Interface().editableTextInterface(), nullptr);
    EXPECT_EQ(Interface().role(), QAccessible::EditableText);
    EXPECT_TRUE(Interface().state().editable);
    EXPECT_EQ(Interface().text(QAccessible::Value), "exp(sin(a1))");
    EXPECT_EQ(Text().characterCount(), 12);
}

// Offset -2 is the cursor: at the end, the word is the last one.
TEST_F(FieldAccessibleTest, WordAtTheCursorAtTheEndIsTheLastPiece)
{
    m_field.end(false);
    int start = 0;
    int end = 0;
    EXPECT_EQ(Text().textAtOffset(-2, QAccessible::WordBoundary, &start, &end), "))");
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 12);
    EXPECT_EQ(Text().textBeforeOffset(12, QAccessible::CharBoundary, &start, &end), ")");
    EXPECT_EQ(Text().textAfterOffset(12, QAccessible::WordBoundary, &start, &end), "");
    EXPECT_EQ(start, 12);
}

// Every offset the text has, and some outside it, for every kind and place.
TEST_F(FieldAccessibleTest, EveryPieceRequestReturnsTextMatchingItsOffsets)
{
    using Request = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    const Request requests[] = {&QAccessibleTextInterface::textBeforeOffset, &QAccessibleTextInterface::textAtOffset,
                                &QAccessibleTextInterface::textAfterOffset};
    const QString shown = m_field.text();
    for (int kind = QAccessible::CharBoundary; kind <= QAccessible::NoBoundary; ++kind) {
        for (int offset = -3; offset <= shown.size() + 1; ++offset) {
            for (const Request request : requests) {
                int start = 0;
                int end = 0;
                const QString piece = (Text().*request)(offset, static_cast<QAccessible::TextBoundaryType>(kind),
                                                        &start, &end);
                const bool outside = offset < -2 || offset > shown.size();
                EXPECT_EQ(start == -1, outside) << "kind " << kind << " offset " << offset;
                EXPECT_EQ(piece, outside ? QString() : shown.mid(start, end - start))
                    << "kind " << kind << " offset " << offset;
            }
        }
    }
}

// A run of no attributes from the start to the end: a reader reads the value whole.
TEST_F(FieldAccessibleTest, OneAttributeRunCoversTheText)
{
    for (const int offset : {0, 5, 12, -1}) {
        int start = -5;
        int end = -5;
        EXPECT_EQ(Text().attributes(offset, &start, &end), "");
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 12) << offset;
    }
    int start = 0;
    int end = 0;
    Text().attributes(13, &start, &end);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(end, -1);
}

struct ChangeRow {
    const char* what;
    void (*change)(QAccessibleInterface&);
    const char* text;
    int selectionStart;
    int selectionLength;
};

// Offsets outside the text are taken as its nearest end: no padding, no
// negative selection, nothing lost.
TEST_F(FieldAccessibleTest, ChangesWithOffsetsOutsideTheTextStayInsideIt)
{
    const ChangeRow rows[] = {
        {"insert past the end", [](QAccessibleInterface& i) { i.editableTextInterface()->insertText(99, "+1"); },
         "exp(sin(a1))+1", -1, 0},
        {"insert before the start", [](QAccessibleInterface& i) { i.editableTextInterface()->insertText(-4, "2*"); },
         "2*exp(sin(a1))", -1, 0},
        {"delete a reversed range", [](QAccessibleInterface& i) { i.editableTextInterface()->deleteText(8, 3); },
         "exp(sin(a1))", -1, 0},
        {"replace up to past the end",
         [](QAccessibleInterface& i) { i.editableTextInterface()->replaceText(4, 40, "x)"); }, "exp(x)", -1, 0},
        {"select past both ends", [](QAccessibleInterface& i) { i.textInterface()->setSelection(0, -7, 70); },
         "exp(sin(a1))", 0, 12},
        {"select backwards", [](QAccessibleInterface& i) { i.textInterface()->setSelection(0, 9, 4); }, "exp(sin(a1))",
         4, 5},
    };
    for (const ChangeRow& row : rows) {
        m_field.setText(QStringLiteral("exp(sin(a1))"));
        row.change(Interface());
        EXPECT_EQ(m_field.text(), row.text) << row.what;
        EXPECT_EQ(m_field.selectionStart(), row.selectionStart) << row.what;
        EXPECT_EQ(m_field.selectedText().size(), row.selectionLength) << row.what;
    }
    int start = 0;
    int end = 0;
    Text().selection(0, &start, &end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 9);
    EXPECT_EQ(Text().text(-5, 100), "exp(sin(a1))");
    EXPECT_EQ(Text().text(6, 2), "");
}

// Characters lie left to right inside the field, where the field itself
// places its cursor before each.
TEST_F(FieldAccessibleTest, CharacterRectanglesFollowTheTextInsideTheField)
{
    const QRect field(m_field.mapToGlobal(QPoint(0, 0)), m_field.size());
    int previousRight = field.left();
    for (int offset = 0; offset < 12; ++offset) {
        const QRect character = Text().characterRect(offset);
        EXPECT_TRUE(field.contains(character)) << offset;
        EXPECT_GT(character.width(), 0) << offset;
        EXPECT_GE(character.left(), previousRight - 1) << offset;
        previousRight = character.right();
        // Just inside its left edge the nearest place between characters is before it.
        EXPECT_EQ(Text().offsetAtPoint(QPoint(character.left() + 1, character.center().y())), offset);
    }
    EXPECT_TRUE(Text().characterRect(12).isEmpty());
}

} // namespace
