/*
 * Pins down the arithmetic that layout code relies on: rounding and overflow in MulDiv, and
 * rectangles that exclude their right and bottom edges.
 */
#include "platform/QtGeometry.h"
#include "tests/support/PrintGeometry.h"

#include <gtest/gtest.h>

namespace kvx {
namespace {

TEST(MulDiv, RoundsHalfAwayFromZeroAndReportsWhatDoesNotFit)
{
    // 1 << 30 times 6 does not fit in 32 bits, yet the quotient 3 << 28 does, so the product must
    // be formed in a wider type. A zero denominator or a quotient that does not fit gives -1.
    const struct {
        int value, numerator, denominator, expected;
    } cases[] = {{5, 1, 2, 3},  {-5, 1, 2, -3},           {5, 1, -2, -3}, {-5, 1, -2, 3},     {4, 1, 3, 1},
                 {0, 7, -2, 0}, {1 << 30, 6, 8, 3 << 28}, {1, 1, 0, -1},  {1 << 30, 4, 1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.value, c.numerator, c.denominator), c.expected) << c.value << '/' << c.denominator;
}

TEST(Rect, LeavesOutItsRightAndBottomEdges)
{
    const CRect rect{10, 10, 20, 20};
    EXPECT_TRUE(rect.Contains({19, 19}));
    EXPECT_FALSE(rect.Contains({20, 19}));
    EXPECT_FALSE(rect.Intersects({20, 10, 30, 20}));
    EXPECT_EQ(FromQt(ToQt(rect)), rect);
}

TEST(Rect, CountsAsEmptyUntilNormalised)
{
    const CRect crossed{20, 20, 10, 10};
    // A crossed rectangle adds nothing to a union until Normalized swaps its edges.
    EXPECT_EQ(crossed.United({0, 0, 5, 5}), (CRect{0, 0, 5, 5}));
    EXPECT_EQ(crossed.Normalized().United({0, 0, 5, 5}), (CRect{0, 0, 20, 20}));
}

} // namespace
} // namespace kvx
