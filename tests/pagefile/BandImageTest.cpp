/*
 * Exercises a page image that is stored as horizontal bands, whose pixel blocks come from a shared
 * pool and can be evicted when memory is short. The fixture fills an image of 200 by 300 pixels
 * with noise, and the tests edit, paste, turn, swap or evict it and compare every pixel with a
 * page computed independently. The pool asks the fixture for the amount of free memory, so a test
 * creates a shortage by lowering one field.
 */
#include "pagefile/image/DLImageList.h"

#include "platform/gdi/Bitmap.h"
#include "tests/support/PagePixels.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// A page of the given size whose pixel (x, y) is black where `isBlack` says.
template <class Rule>
PagePixels PageBy(int width, int height, Rule isBlack)
{
    PagePixels page(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            page.Set(x, y, isBlack(x, y));
    }
    return page;
}

class BandImage : public testing::Test {
protected:
    // The inner check reports how the pixels differ, and the returned value lets the caller's own
    // check report the line in the test.
    bool Shows(const PagePixels& expected) const
    {
        const testing::AssertionResult same = SamePixels(PagePixels::Of(image), expected);
        EXPECT_TRUE(same);
        return same;
    }

    // The order of these members matters. The pool's callback reads freeMemory, and the image is
    // built from both the pool and the noise, so each has to be initialised before its user.
    std::uint64_t freeMemory = CBlockList::MinFreeMemory;
    CBlockList pool{[this] { return freeMemory; }};
    const PagePixels noise = PagePixels::Noise(1, 200, 300);
    CDLImageList image = noise.ToBands(pool);
};

// Bands are 96 lines high, and a line on a border belongs to the band that ends there: 96 gives
// band 0 and 97 gives band 1. Below the last line the result is null and the output parameter
// receives the page height, 300.
TEST_F(BandImage, FindsTheBandThatEndsAtOrBelowALine)
{
    for (const auto& [line, band] : {std::pair{0, 0}, {96, 0}, {97, 1}, {300, 3}}) {
        int firstLine = -1;
        EXPECT_EQ(image.FindBand(line, firstLine), &image.GetBand(band)) << line;
        EXPECT_EQ(firstLine, band * BandLines);
    }
    int height = 0;
    EXPECT_EQ(image.FindBand(301, height), nullptr);
    EXPECT_EQ(height, 300);
    EXPECT_EQ(CDLImageList().GetWidth(), 0);
}

TEST_F(BandImage, AReusedBlockKeepsNothingOfItsLastBand)
{
    ASSERT_EQ(image.EditArea(pool, AreaEdit::Invert, image.GetBounds()), PageResult::Ok);
    image.RemoveAllBands();

    // The pool still counts four blocks, so the new band received one of the given-up blocks. It
    // must come back white and without undo.
    ASSERT_NE(image.AddBand().GetBlock(pool, 200), nullptr);
    EXPECT_EQ(pool.GetCount(), 4);
    EXPECT_FALSE(image.HasUndo());
    EXPECT_TRUE(Shows(PagePixels(200, 96)));
}

TEST_F(BandImage, SwappingKeepsBitsAndUndo)
{
    ASSERT_EQ(image.EditArea(pool, AreaEdit::Clear, {0, 0, 200, 100}), PageResult::Ok);
    // The second call must not harm what the first one stored.
    image.SwapOut();
    image.SwapOut();
    EXPECT_TRUE(image.IsSwappedOut());
    EXPECT_EQ(image.GetBand(0).GetAttachedBlock()->GetBits(), nullptr);
    EXPECT_TRUE(Shows(PagePixels(noise).Fill({0, 0, 200, 100}, false)));

    image.Undo();
    EXPECT_TRUE(image.SwapIn());
    EXPECT_NE(image.GetBand(0).GetAttachedBlock()->GetBits(), nullptr);
    EXPECT_TRUE(Shows(noise));
}

TEST_F(BandImage, ABlockGivenUpWhileSwappedOutIsNeverHandedOut)
{
    image.SwapOut();
    image.RemoveAllBands();
    EXPECT_EQ(pool.FindFreeBlock(200), nullptr);
    pool.FreeUnusedBlocks();
    EXPECT_EQ(pool.GetCount(), 0);
}

TEST_F(BandImage, ShortMemoryEvictsTheTwoOldestBlocksWithoutUndo)
{
    // Bands 0 and 1 would be the oldest. Undo data protects the first and the touch makes the
    // second recent, so bands 2 and 3 lose their blocks.
    image.GetBand(0).GetAttachedBlock()->SaveUndo();
    image.GetBand(1).TouchBlock();
    --freeMemory;

    EXPECT_NE(pool.NewBlock(64), nullptr);
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(image.GetBand(band).GetAttachedBlock() != nullptr, band < 2) << band;
    // A pool without blocks has nothing to evict, so the request fails.
    EXPECT_EQ(CBlockList([] { return 0; }).NewBlock(64), nullptr);
}

TEST_F(BandImage, EvictionLosesNeitherEditsNorUndo)
{
    freeMemory = 0;
    ASSERT_EQ(image.EditArea(pool, AreaEdit::Clear, {50, 0, 100, 300}), PageResult::Ok);
    while (pool.GetCount() > 1)
        pool.FreeLeastRecentBlock();
    // This edit crosses all four bands with a single block in the pool, so each band has to give
    // the block up to the next. One undo afterwards takes back both edits.
    ASSERT_EQ(image.EditArea(pool, AreaEdit::Clear, {100, 0, 150, 300}), PageResult::Ok);
    EXPECT_EQ(pool.GetCount(), 1);
    EXPECT_TRUE(Shows(PagePixels(noise).Fill({50, 0, 150, 300}, false)));

    image.Undo();
    EXPECT_FALSE(image.HasUndo());
    EXPECT_TRUE(Shows(noise));
}

TEST_F(BandImage, EditsCoverExactlyTheirArea)
{
    // Of pixels 10 to 29, six lie in byte 1 (10 to 15), byte 2 is covered whole, and six lie in
    // byte 3 (24 to 29).
    EXPECT_EQ(GetRowByteSpan(10, 30), (RowSpan{2, 3, 6, 6}));

    // The areas cover byte and band borders, a strip inside one byte, a single line, an area
    // larger than the page, swapped corners, an empty width and an area just outside the page. All
    // of them must report Ok.
    const CRect areas[] = {{10, 10, 30, 20},   {16, 90, 32, 200}, {2, 0, 5, 96}, {3, 96, 8, 97},      {8, 5, 11, 6},
                           {-9, -9, 999, 999}, {30, 20, 10, 10},  {5, 5, 5, 50}, {200, 300, 250, 350}};
    for (const CRect& area : areas) {
        SCOPED_TRACE(testing::Message() << area.left << ", " << area.top);
        const auto inside = [&](int x, int y) { return area.Normalized().Contains({x, y}); };
        ASSERT_EQ(image.EditArea(pool, AreaEdit::Invert, area), PageResult::Ok);
        EXPECT_TRUE(Shows(PageBy(200, 300, [&](int x, int y) { return noise.IsBlack(x, y) != inside(x, y); })));
        ASSERT_EQ(image.EditArea(pool, AreaEdit::Clear, area), PageResult::Ok);
        EXPECT_TRUE(Shows(PagePixels(noise).Fill(area.Normalized(), false)));
        image.Undo();
        EXPECT_TRUE(Shows(noise));
    }
}

TEST_F(BandImage, PastesAndCopiesAcrossBandsAndEdges)
{
    const PagePixels patch = PagePixels::Noise(2, 37, 200);
    const CBitmap bitmap = CBitmap::FromImage(patch.ToImage());
    // The patch of 37 by 200 lands across band borders, exactly on a byte and band border, over
    // the top left corner, over the bottom right corner and wholly off the page. The copy keeps
    // the full patch size even where it reaches beyond the page.
    for (const CPoint at : {CPoint{13, 50}, {8, 96}, {-5, -7}, {190, 250}, {500, 500}}) {
        SCOPED_TRACE(at.x);
        const CRect area = CRect::FromSize(at, bitmap.Size());
        ASSERT_EQ(image.PasteBitmap(pool, bitmap, at), PageResult::Ok);
        const PagePixels pasted = PageBy(200, 300, [&](int x, int y) {
            return area.Contains({x, y}) ? patch.IsBlack(x - at.x, y - at.y) : noise.IsBlack(x, y);
        });
        EXPECT_TRUE(Shows(pasted));
        EXPECT_TRUE(SamePixels(PagePixels::Of(image.CopyArea(area).ToImage()),
                               PageBy(37, 200, [&](int x, int y) { return pasted.IsBlack(x + at.x, y + at.y); })));
        image.Undo();
    }
    EXPECT_TRUE(Shows(noise));
    EXPECT_EQ(CDLImageList().PasteBitmap(pool, bitmap, {}), PageResult::NothingToDo);
}

TEST_F(BandImage, AClockwiseTurnOfAFaxPageKeepsItsLastLines)
{
    image = PagePixels(1728, 2175).Set(0, 0).Set(5, 2174).ToBands(pool);
    ASSERT_EQ(image.RotateClockwise90(pool), PageResult::Ok);
    // A turned row is padded to a multiple of 32 pixels, so 2175 lines become a width of 2176. The
    // pixel (0, 0) moves to x = 2174, and the padding column stays at the right edge.
    EXPECT_TRUE(Shows(PagePixels(2176, 1728).Set(2174, 0).Set(0, 5)));
    // The turned page has 1728 lines, which is 18 bands of 96. The blocks of the source page are
    // gone from the pool.
    EXPECT_EQ(pool.GetCount(), 18);
}

TEST_F(BandImage, TurnsMapEveryPixelHoweverShortMemoryIs)
{
    using Turn = PageResult (CDLImageList::*)(CBlockList&);
    const std::pair<Turn, PagePixels> turns[] = {
        {&CDLImageList::Flip180, PageBy(200, 300, [&](int x, int y) { return noise.IsBlack(199 - x, 299 - y); })},
        {&CDLImageList::RotateClockwise90, PageBy(320, 200, [&](int x, int y) { return noise.IsBlack(y, 299 - x); })},
        {&CDLImageList::RotateCounterclockwise90,
         PageBy(320, 200, [&](int x, int y) { return noise.IsBlack(199 - y, x); })},
    };
    for (const std::uint64_t memory : {CBlockList::MinFreeMemory, std::uint64_t{0}}) {
        freeMemory = memory;
        for (const auto& [turn, expected] : turns) {
            image = noise.ToBands(pool);
            // Leaves undo data behind, which the turn has to discard because it belongs to the old
            // layout.
            image.UseBand(pool, 0)->SaveUndo();
            ASSERT_EQ((image.*turn)(pool), PageResult::Ok);
            EXPECT_TRUE(Shows(expected));
            EXPECT_FALSE(image.HasUndo());
        }
    }
}

TEST_F(BandImage, AFailedTurnChangesNothing)
{
    // With every block evicted and no free memory, the turn cannot obtain a block for its result.
    while (pool.FreeLeastRecentBlock()) {
    }
    freeMemory = 0;
    EXPECT_EQ(image.RotateCounterclockwise90(pool), PageResult::SetUpFailed);
    EXPECT_EQ(image.Flip180(pool), PageResult::SetUpFailed);
    EXPECT_TRUE(Shows(noise));
    EXPECT_EQ(CDLImageList().Flip180(pool), PageResult::NothingToDo);
}

} // namespace
} // namespace kvx::test
