/*
 * Paints known pages through DrawPageBands into an image and reads the pixels back, so the checks
 * rest on exact colours and positions. PagePixels supplies the page and turns it into bands, and
 * Screen sets up a device context whose extents express the zoom before handing both to the
 * painter. Each test picks page marks whose place on the screen can be worked out by hand from the
 * scale.
 */
#include "view/views/BandPainter.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "platform/gdi/DC.h"
#include "tests/support/PagePixels.h"
#include "view/views/Zoom.h"

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

/// A client area of `client` pixels showing the page at `display.zoom`, scrolled to `scrolled` in client pixels.
class Screen {
public:
    // Red is a colour the painter is not expected to produce, so a pixel that is still red was
    // never painted.
    explicit Screen(CSize client) : m_image(client.cx, client.cy, QImage::Format_RGB32) { m_image.fill(Qt::red); }

    QImage Draw(const PagePixels& page, const BandDisplay& display, CPoint scrolled = {}, const CRect& zoomRect = {})
    {
        CBlockList pool;
        CDLImageList image = page.ToBands(pool);
        CDC dc(m_image, QRegion(m_image.rect()));
        const CSize client{m_image.width(), m_image.height()};
        // The window is measured in page units and the viewport in client pixels. Both must be set
        // before DPtoLP below, which turns the scroll offset into page units by their ratio.
        dc.SetWindowExt(CalculateExtents(display.zoom, {page.Width(), page.Height()}, client, zoomRect));
        dc.SetViewportExt(client);
        const CPoint scrolledOnPage = dc.DPtoLP(scrolled);
        DrawPageBands(dc, image, pool, scrolledOnPage, dc.GetClipBox(), display);
        return m_image;
    }

private:
    QImage m_image;
};

// Splits at mid-grey. The red background has a grey value of 87 and so counts as black here, which
// is why the check for unpainted pixels compares the colour itself.
bool IsBlack(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

TEST(BandPainter, AtFullSizeThePageIsCopiedPixelForPixelAndInvertedOnRequest)
{
    const PagePixels page = PagePixels::Sample(3, 320, 300);
    const QImage shown = Screen({200, 150}).Draw(page, {}, {40, 100});
    const QImage inverted = Screen({200, 150}).Draw(page, {.inverted = true}, {40, 100});
    int differences = 0;
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            differences += IsBlack(shown, x, y) != page.IsBlack(x + 40, y + 100);
            // Counts equal pixels as differences, because an inverted pixel has to be the opposite
            // of the page's.
            differences += IsBlack(inverted, x, y) == page.IsBlack(x + 40, y + 100);
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(BandPainter, AtAQuarterEveryThinLineShowsAndNoSeamBetweenBands)
{
    PagePixels page(1728, 2200);
    for (int y = 5; y < 2200; y += 37)
        page.Fill({0, y, 1728, y + 1});
    // Page column 1000 falls on screen column 250 at a quarter, the column read below.
    page.Fill({1000, 0, 1001, 2200});
    const QImage shown = Screen({432, 550}).Draw(page, {.zoom = ZoomCode::Quarter});
    for (int y = 5; y < 2200; y += 37)
        EXPECT_TRUE(IsBlack(shown, 10, y / 4)) << "line at " << y;
    int seams = 0;
    for (int y = 0; y < 550; ++y)
        seams += !IsBlack(shown, 250, y);
    EXPECT_EQ(seams, 0) << "the upright line is whole";
}

TEST(BandPainter, EnhancedBlocksAreGreyedByTheirBlackPixels)
{
    PagePixels page(1728, 200);
    // Pairs of black pixels in a 4 by 4 block and the grey expected for it. A black pixel takes 16
    // off 255, so 1 gives 239 and 13 gives 47, while 14 already gives full black.
    const std::vector<std::pair<int, int>> blocks{{0, 255}, {1, 239}, {13, 47}, {14, 0}};
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        // Fills a block row by row from page row 100, which is screen row 25 at a quarter.
        for (int pixel = 0; pixel < blocks[block].first; ++pixel)
            page.Set(static_cast<int>(block) * 4 + pixel % 4, 100 + pixel / 4);
    }
    const QImage shown = Screen({432, 50}).Draw(page, {.zoom = ZoomCode::Quarter, .enhanced = true});
    for (std::size_t block = 0; block < blocks.size(); ++block)
        EXPECT_EQ(qGray(shown.pixel(static_cast<int>(block), 25)), blocks[block].second) << blocks[block].first;
}

TEST(BandPainter, AZoomRectangleIsDrawnPlainEvenWhenEnhanced)
{
    PagePixels page(1728, 200);
    page.Set(10, 10);
    const QImage shown =
        Screen({200, 100}).Draw(page, {.zoom = ZoomCode::Rectangle, .enhanced = true}, {}, {0, 0, 100, 50});
    // A 100 by 50 rectangle on a 200 by 100 client doubles the page, so page pixel 10 covers
    // screen pixels 20 and 21.
    EXPECT_TRUE(IsBlack(shown, 20, 20));
    EXPECT_EQ(qGray(shown.pixel(21, 21)), 0);
    EXPECT_EQ(qGray(shown.pixel(30, 30)), 255);
}

TEST(BandPainter, WhatThePageDoesNotCoverIsLeftAlone)
{
    const PagePixels page = PagePixels::Sample(1, 160, 100);
    const QImage shown = Screen({200, 150}).Draw(page, {});
    EXPECT_EQ(shown.pixel(170, 20), QColor(Qt::red).rgb());
    EXPECT_EQ(shown.pixel(20, 120), QColor(Qt::red).rgb());
}

} // namespace
} // namespace kvx::test
