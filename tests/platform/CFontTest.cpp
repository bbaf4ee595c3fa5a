/*
 * Checks fonts made from logical font arguments. A positive height is taken as the cell height and
 * a negative one as the pixel size. It also checks weight, italics, how face names map to
 * families, and the count of live drawing objects.
 */
#include "platform/CFont.h"
#include "platform/internal/DrawingObjectCount.h"
#include "platform/internal/ToolkitFont.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

namespace {

TEST(CFont, CreatesTheCaptionFontFromAFaceThatMayNotBeInstalled)
{
    CFont font;
    // The caption font: cell height 13, bold, Swiss family, Verdana.
    ASSERT_TRUE(font.CreateFont(13, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, u"Verdana"));
    ASSERT_NE(ToolkitFont::Of(font), nullptr);
    EXPECT_TRUE(ToolkitFont::Of(font)->bold());
    const int cell = QFontMetrics(*ToolkitFont::Of(font)).height();
    // A positive height is the whole cell, so the line height may be at most 13; 11 leaves slack
    // for whichever face is used.
    EXPECT_LE(cell, 13);
    EXPECT_GE(cell, 11);
    EXPECT_FALSE(QFontInfo(*ToolkitFont::Of(font)).family().isEmpty());
}

// The faces the resources name are drawn with the font the package installs,
// whatever the machine's font configuration prefers for them.
TEST(CFont, ResolvesTheResourcesFacesToDejaVuSans)
{
    // Face matching ignores case, as VERDANA shows; Sans and Nimbus Sans are kept as given.
    const struct {
        const char16_t* face;
        const char* family;
    } rows[] = {
        {u"Verdana", "DejaVu Sans"}, {u"VERDANA", "DejaVu Sans"},     {u"MS Sans Serif", "DejaVu Sans"},
        {u"Sans", "Sans"},           {u"Nimbus Sans", "Nimbus Sans"},
    };
    for (const auto& row : rows) {
        CFont font;
        font.CreateFont(13, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, row.face);
        EXPECT_EQ(ToolkitFont::Of(font)->families(), QStringList{row.family}) << row.family;
    }
}

TEST(CFont, HeightAndWeightFollowTheirConventions)
{
    struct Row {
        int height;
        int weight;
        int pixelSize;
        QFont::Weight expectedWeight;
    };
    // A weight of 5000 is capped at 1000, the toolkit's highest weight, and 0 gives normal.
    const Row rows[] = {
        {-20, 0, 20, QFont::Normal},
        {-9, FW_NORMAL, 9, QFont::Normal},
        {-9, 5000, 9, QFont::Weight(1000)},
    };
    for (const Row& row : rows) {
        CFont font;
        // The sixth argument, 1, asks for italics in every row.
        font.CreateFont(row.height, 0, 0, 0, row.weight, 1, 0, 0, 0, 0, 0, 0, 0, nullptr);
        EXPECT_EQ(ToolkitFont::Of(font)->pixelSize(), row.pixelSize) << row.height;
        EXPECT_EQ(ToolkitFont::Of(font)->weight(), row.expectedWeight) << row.weight;
        EXPECT_TRUE(ToolkitFont::Of(font)->italic());
    }
}

TEST(CFont, CountsAsOneDrawingObjectWhileCreated)
{
    const int before = LiveDrawingObjects();
    {
        CFont font;
        font.CreateFont(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Sans");
        // Re-creating replaces the font, so the count rises by one only.
        font.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Sans");
        EXPECT_EQ(LiveDrawingObjects(), before + 1);
        EXPECT_TRUE(font.DeleteObject());
        EXPECT_EQ(font.GetSafeHandle(), nullptr);
        // Left created, so the destructor must free it for the count to come back.
        font.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Sans");
    }
    EXPECT_EQ(LiveDrawingObjects(), before);
}

} // namespace
