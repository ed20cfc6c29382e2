/*
 * Checks a tracker rectangle with plain points and a bitmap, without any window. One test asks
 * which handle a point hits and which cursor belongs to it; the other takes a resize from
 * BeginResize through ResizeTo to EndResize and compares the bitmap before and after, because the
 * outline may leave no trace.
 */
#include "platform/window/RectTracker.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

TEST(RectTracker, HitsHandlesInsideAndOutside)
{
    struct Case {
        std::uint32_t style;
        CPoint point;
        CRectTracker::Hit hit;
        Qt::CursorShape cursor;
    };
    constexpr std::uint32_t Inside = CRectTracker::DottedLine | CRectTracker::ResizeInside;
    constexpr std::uint32_t Outside = CRectTracker::SolidLine | CRectTracker::ResizeOutside;
    // The rectangle (20, 20, 120, 80), handles of 7 pixels.
    const Case cases[] = {
        {Inside, {20, 20}, CRectTracker::HitTopLeft, Qt::SizeFDiagCursor},
        {Inside, {119, 20}, CRectTracker::HitTopRight, Qt::SizeBDiagCursor},
        {Inside, {119, 79}, CRectTracker::HitBottomRight, Qt::SizeFDiagCursor},
        {Inside, {20, 79}, CRectTracker::HitBottomLeft, Qt::SizeBDiagCursor},
        {Inside, {70, 21}, CRectTracker::HitTop, Qt::SizeVerCursor},
        {Inside, {118, 50}, CRectTracker::HitRight, Qt::SizeHorCursor},
        {Inside, {70, 78}, CRectTracker::HitBottom, Qt::SizeVerCursor},
        {Inside, {21, 50}, CRectTracker::HitLeft, Qt::SizeHorCursor},
        {Inside, {60, 40}, CRectTracker::HitMiddle, Qt::SizeAllCursor},
        {Outside, {15, 15}, CRectTracker::HitTopLeft, Qt::SizeFDiagCursor},
        {Outside, {22, 22}, CRectTracker::HitMiddle, Qt::SizeAllCursor},
        {CRectTracker::DottedLine, {20, 20}, CRectTracker::HitMiddle, Qt::SizeAllCursor},
    };
    // The style decides what a point means: (20, 20) is the corner handle when handles lie inside
    // and the middle when there are none, and (22, 22) is the middle when they lie outside.
    for (const Case& c : cases) {
        const CRectTracker tracker({20, 20, 120, 80}, c.style);
        EXPECT_EQ(tracker.HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
        Qt::CursorShape shape{};
        ASSERT_TRUE(CRectTracker::CursorOf(c.hit, shape));
        EXPECT_EQ(shape, c.cursor);
    }
    Qt::CursorShape shape{};
    // The right edge is exclusive: 119 is the last column that belongs to the rectangle.
    EXPECT_EQ(CRectTracker({20, 20, 120, 80}, Inside).HitTest({120, 50}), CRectTracker::HitNothing);
    EXPECT_FALSE(CRectTracker::CursorOf(CRectTracker::HitNothing, shape));
    // Outside handles add their 7 pixels on every side: 20 - 7 = 13, 120 + 7 = 127 and 80 + 7 =
    // 87.
    EXPECT_EQ(CRectTracker({20, 20, 120, 80}, Outside).GetTrueRect(), CRect(13, 13, 127, 87));
}

TEST(RectTracker, ResizesByTheDraggedHandleAndErasesItsOutline)
{
    CBitmap bitmap = CBitmap::Colored({200, 120});
    CDC dc(bitmap);
    const QImage before = bitmap.ToImage();

    CRectTracker tracker({20, 20, 120, 80}, CRectTracker::DottedLine | CRectTracker::ResizeInside);
    EXPECT_FALSE(tracker.BeginResize({60, 40})); // the middle moves, it does not resize
    ASSERT_TRUE(tracker.BeginResize({20, 50}));  // the left edge
    tracker.ResizeTo({150, 55}, &dc);
    EXPECT_FALSE(bitmap.ToImage() == before);
    // This step also has to remove the outline of the step before, or its remains would show in
    // the comparison at the end. The left edge goes to 140 while the right one stays at 120, and
    // the change in y has no effect on a side handle.
    tracker.ResizeTo({140, 10}, &dc);
    EXPECT_TRUE(tracker.EndResize(&dc));
    // Past the right edge it turns over; the rectangle comes out normalised, its height kept.
    EXPECT_EQ(tracker.m_rect, CRect(120, 20, 140, 80));
    EXPECT_TRUE(bitmap.ToImage() == before);

    // This is the last pixel of the new rectangle, so it takes the bottom right handle. Ending
    // where the drag began reports no change.
    ASSERT_TRUE(tracker.BeginResize({139, 79}));
    tracker.ResizeTo({139, 79});
    EXPECT_FALSE(tracker.EndResize());
    EXPECT_FALSE(tracker.IsResizing());
}

} // namespace
} // namespace kvx::test
