#include "view/imaging/Despeckle.h"
#include "pagefile/image/DLImageList.h"
#include "tests/support/PagePixels.h"
#include "view/imaging/DespeckleArea.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// One pass over a page of a single band, as a cleanup makes it.
PagePixels Cleaned(const PagePixels& page, int level, CRect area = {0, 0, 0, 0})
{
    CBlockList pool;
    CDLImageList image = page.ToBands(pool);
    const bool done = DespeckleArea(image, pool, area.IsEmpty() ? image.GetBounds() : area, level);
    EXPECT_TRUE(done);
    return PagePixels::Of(image);
}

/// The same pass pixel by pixel, as the rule states it, to judge the one that skips white bytes.
void ReferenceStrip(PagePixels& page, std::vector<std::uint8_t>& state, int firstByte, int bytes, int level)
{
    const int columns = bytes * 8;
    const auto black = [&](int r, int c) { return page.IsBlack(firstByte * 8 + c, r) ? 1u : 0u; };
    for (int r = 0; r + 1 < page.Height(); ++r) {
        for (int c = 1; c + 1 < columns; ++c) {
            unsigned k = state[c - 1];
            state[c - 1] = black(r, c - 1);
            k += state[c - 1] + black(r + 1, c - 1) + state[c];
            state[c] = black(r, c);
            k += state[c] + black(r + 1, c);
            if (r != page.Height() - 2) {
                k += state[c + 1];
                state[c + 1] = black(r, c + 1);
                k += state[c + 1] + black(r + 1, c + 1);
            }
            if (state[c] == 1 && k < static_cast<unsigned>(level))
                page.Set(firstByte * 8 + c, r, false);
        }
    }
}

TEST(Despeckle, DegreesMoveThePageLevelAndNeverBelowZero)
{
    EXPECT_EQ(CleanupLevel(5, CleanupDegree::Light), 4);
    EXPECT_EQ(CleanupLevel(5, CleanupDegree::Medium), 5);
    EXPECT_EQ(CleanupLevel(5, CleanupDegree::Heavy), 6);
    EXPECT_EQ(CleanupLevel(0, CleanupDegree::Light), 0);
}

TEST(Despeckle, SpecksAndSmallSquaresGoByTheirCounts)
{
    struct Case {
        const char* what;
        CRect black;
        int level;
        int survivors;
    };
    const Case cases[] = {
        {"a lone pixel at level 3", {20, 20, 21, 21}, 3, 0},
        {"a lone pixel at level 2", {20, 20, 21, 21}, 2, 1},
        {"a 2 by 2 square at level 5 keeps its top row", {20, 20, 22, 22}, 5, 2},
        {"a 2 by 2 square at level 6", {20, 20, 22, 22}, 6, 0},
        {"a square at level 0", {20, 20, 40, 40}, 0, 400},
    };
    for (const Case& c : cases) {
        const PagePixels after = Cleaned(PagePixels(64, 60).Fill(c.black), c.level);
        EXPECT_EQ(after.CountBlack(), c.survivors) << c.what;
        if (c.survivors == 2) {
            EXPECT_TRUE(after.IsBlack(20, 20) && after.IsBlack(21, 20)) << c.what;
        }
    }
}

TEST(Despeckle, TheSpanTheBandsLastRowAndTheSpanEdgesAreKept)
{
    // Specks on every row of two bands; the area covers columns 13 to 40 of rows 10 to 11 only.
    PagePixels page(128, 150);
    for (int y = 0; y < 150; y += 3)
        for (int x = 2; x < 126; x += 4)
            page.Set(x, y);
    page.Set(50, 95).Set(50, 149);
    const PagePixels after = Cleaned(page, 5, {13, 10, 40, 12});
    // Bytes 1 to 5: the lead of 3 pixels takes in byte 1; the band's other rows too, but not band 1.
    for (int y = 0; y < 150; y += 3)
        for (int x = 2; x < 126; x += 4) {
            const bool inside = y < 95 && x > 8 && x < 47;
            EXPECT_EQ(after.IsBlack(x, y), !inside) << x << "," << y;
        }
    EXPECT_TRUE(after.IsBlack(50, 95)) << "outside the span";

    // The last row of a band is read but never changed.
    const PagePixels lastRow = Cleaned(PagePixels(64, 96).Set(20, 95), 9);
    EXPECT_TRUE(lastRow.IsBlack(20, 95));
}

TEST(Despeckle, SkippingWhiteBytesGivesThePixelByPixelResult)
{
    for (int seed = 0; seed < 3; ++seed) {
        const PagePixels noise = PagePixels::Noise(seed, 96, 40);
        PagePixels page(96, 40);
        // Sparse noise, so that whole white bytes lie between black pixels.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 96; ++x)
                if (noise.IsBlack(x, y) && noise.IsBlack((x * 7 + 3) % 96, (y * 5 + 1) % 40))
                    page.Set(x, y);
        for (int level : {3, 5, 7}) {
            PagePixels expected = page;
            std::vector<std::uint8_t> state(96, 0);
            ReferenceStrip(expected, state, 0, 12, level);
            EXPECT_TRUE(SamePixels(Cleaned(page, level), expected)) << seed << " " << level;
        }
    }
}

TEST(Despeckle, AnAreaOffTheImageIsNoPass)
{
    CBlockList pool;
    CDLImageList image = PagePixels(64, 60).ToBands(pool);
    EXPECT_FALSE(DespeckleArea(image, pool, {100, 100, 200, 200}, 5));
    CDLImageList empty;
    EXPECT_FALSE(DespeckleArea(empty, pool, {0, 0, 10, 10}, 5));
}

} // namespace
} // namespace kvx::test
