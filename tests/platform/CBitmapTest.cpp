/*
 * Checks loading bitmaps from the test resources by number. It covers the size they report, failed
 * loads that must leave the object empty, and the count of live drawing objects.
 */
#include "platform/CBitmap.h"
#include "platform/internal/DrawingObjectCount.h"
#include "tests/platform/FixtureResources.h"

#include <gtest/gtest.h>

namespace {

TEST(CBitmap, LoadsByNumberAndReportsItsSize)
{
    struct Row {
        const char* name;
        LPCTSTR resource;
    };
    const Row rows[] = {
        {"MAKEINTRESOURCE", MAKEINTRESOURCE(fixtureGradient)},
        // Only the low 16 bits of an id name a resource.
        {"id above 16 bits", MAKEINTRESOURCE(fixtureGradient + 0x10000)},
    };
    for (const Row& row : rows) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(row.resource)) << row.name;
        BITMAP size;
        // GetObject reports the bytes it filled, which is the size of BITMAP.
        EXPECT_EQ(bitmap.GetObject(&size), static_cast<int>(sizeof(BITMAP))) << row.name;
        // The gradient fixture is 3 x 2.
        EXPECT_EQ(size.bmWidth, 3) << row.name;
        EXPECT_EQ(size.bmHeight, 2) << row.name;
    }
}

TEST(CBitmap, AFailedLoadLeavesItEmptyAndFreesWhatItHeld)
{
    struct Row {
        const char* name;
        LPCTSTR resource;
    };
    const Row rows[] = {
        {"no such id", MAKEINTRESOURCE(999)},
        {"string name", u"IDB_ANYTHING"},
        {"null name", nullptr},
        {"malformed bitmap", MAKEINTRESOURCE(fixtureMalformed)},
    };
    const int before = LiveDrawingObjects();
    for (const Row& row : rows) {
        CBitmap bitmap;
        // A good load comes first, so each failing load has a bitmap to free.
        ASSERT_TRUE(bitmap.LoadBitmap(fixtureGradient)) << row.name;
        EXPECT_FALSE(bitmap.LoadBitmap(row.resource)) << row.name;
        EXPECT_EQ(bitmap.GetSafeHandle(), nullptr) << row.name;
        BITMAP size;
        EXPECT_EQ(bitmap.GetObject(&size), 0) << row.name;
        // The count being back at its start shows the earlier bitmap was freed.
        EXPECT_EQ(LiveDrawingObjects(), before) << row.name;
    }
}

TEST(CBitmap, CountsAsOneDrawingObjectWhileLoaded)
{
    const int before = LiveDrawingObjects();
    {
        CBitmap bitmap;
        EXPECT_EQ(LiveDrawingObjects(), before);
        bitmap.LoadBitmap(fixtureGradient);
        // A second load replaces the first instead of adding an object.
        bitmap.LoadBitmap(fixtureQuadrants);
        EXPECT_EQ(LiveDrawingObjects(), before + 1);
        EXPECT_TRUE(bitmap.DeleteObject());
        EXPECT_FALSE(bitmap.DeleteObject());
        // Left loaded, so the destructor must free it for the count to come back.
        bitmap.LoadBitmap(fixtureGradient);
    }
    EXPECT_EQ(LiveDrawingObjects(), before);
}

} // namespace
