/*
 * Checks what the setup previews and BlitBitmap paint by looking at pixels. A preview is given a
 * size in device pixels, its grid or page is set, and a snapshot of it is sampled at chosen points
 * or has its dark pixels counted. The expected places are computed in the tests and not asked of
 * the windows, so a change to a preview's geometry must be repeated here. BlitBitmap needs no
 * window: it draws between small bitmaps, which are compared as rows of text.
 */
#include "platform/gdi/DC.h"
#include "print/setup/BlitBitmap.h"
#include "print/setup/PageLayoutPreviewWnd.h"
#include "print/setup/PageNumberPreviewWnd.h"
#include "tests/support/Input.h"
#include "tests/support/Pixels.h"
#include "tests/support/Repaint.h"

#include <QPalette>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::ElementsAre;

/// Sizes a window so that its client area has `size` device pixels.
void ResizeClient(CWnd& window, QSize size)
{
    // Widgets are sized in logical pixels. At a ratio of 2, a wanted size of 120 by 150 becomes a
    // widget of 60 by 75.
    window.resize(size / window.devicePixelRatio());
    Activate(window);
}

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

int DarkPixels(const QImage& image, const CRect& area)
{
    int count = 0;
    // The right and bottom edges are exclusive, so an empty area counts 0. The area must lie
    // inside the image.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += IsDark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

TEST(PageLayoutPreview, DrawsRowsByColumnsOfPagesFramedWhenBordersAreOn)
{
    struct Case {
        int rows, columns;
        bool borders;
    };
    for (const Case test : {Case{2, 3, true}, Case{2, 3, false}, Case{1, 1, true}, Case{4, 2, true}}) {
        SCOPED_TRACE(testing::Message() << test.rows << " x " << test.columns << (test.borders ? " framed" : ""));
        CPageLayoutPreviewWnd preview;
        ResizeClient(preview, {120, 150});
        preview.SetGrid(test.rows, test.columns);
        preview.m_borders = test.borders;
        // `m_borders` is a plain field, and setting it tells the window nothing; Refresh has to
        // come after it and before the snapshot.
        preview.Refresh();
        const QImage shown = Snapshot(preview);

        // Whole-number division, as the preview is expected to do it: 4 rows in 150 give cells 37
        // high, and the 2 pixels left over stay below the last row.
        const int width = 120 / test.columns;
        const int height = 150 / test.rows;
        for (int row = 0; row < test.rows; ++row) {
            for (int column = 0; column < test.columns; ++column) {
                // 2 × 3 in 120 × 150 gives cells of 40 × 75, drawn as (2, 2, 38, 73), (42, 2, 78, 73) ...
                const CRect cell = CRect::FromSize({column * width, row * height}, {width, height}).Inflated(-2, -2);
                const CPoint middle = cell.Center();
                EXPECT_EQ(IsDark(shown.pixel(cell.left, middle.y)), test.borders);
                EXPECT_EQ(IsDark(shown.pixel(cell.right - 1, middle.y)), test.borders);
                EXPECT_EQ(IsDark(shown.pixel(middle.x, cell.top)), test.borders);
                EXPECT_EQ(IsDark(shown.pixel(middle.x, cell.bottom - 1)), test.borders);
                // One pixel left of the frame is the gap between cells, which stays light with or
                // without borders.
                EXPECT_FALSE(IsDark(shown.pixel(cell.left - 1, middle.y)));

                // The text lines are a half-tone: about half of a line's pixels, never all of them.
                const CRect inside = cell.Inflated(-1, -1);
                // Without the outermost pixels the frame is not counted, so the text is measured
                // alike in both modes. A cell of 36 by 71 leaves 34 by 69, or 2346 pixels, of
                // which more than 293 and fewer than 1173 must be dark.
                const int dark = DarkPixels(shown, inside);
                EXPECT_GT(dark, inside.Width() * inside.Height() / 8);
                EXPECT_LT(dark, inside.Width() * inside.Height() / 2);
            }
        }
    }
}

TEST(PageLayoutPreview, FollowsItsSizeAndPaintsCellsTooSmallForText)
{
    CPageLayoutPreviewWnd preview;
    ResizeClient(preview, {60, 60});
    preview.SetGrid(8, 10);
    preview.Refresh();
    // Cells of 6 × 7 leave a line of no more than a pixel, yet the painting ends.
    EXPECT_GT(DarkPixels(Snapshot(preview), preview.GetClientRect()), 0);

    ResizeClient(preview, {200, 240});
    ProcessEvents();
    // 10 columns in 200 are 20 wide, so the second cell's frame stands at 20 + 2, and 15 is half
    // the height of the first row, 240 / 8 = 30. No Refresh is called after the resize, so the
    // window must repaint by itself.
    EXPECT_TRUE(IsDark(Snapshot(preview).pixel(20 + 2, 15))) << "the cells span the new size at once";
    EXPECT_TRUE(EqualsFullRepaint(preview));
}

TEST(PageNumberPreview, DrawsTheNumberInTheBandAtTheBottomOfThePageByItsAlignment)
{
    CPageNumberPreviewWnd preview;
    preview.m_pictureId = BitmapId::PagePicture;
    ResizeClient(preview, {240, 100});
    // The page picture is the second quarter of the width; its lowest line is the band.
    const CRect picture{60, 0, 120, 100};
    // The band runs from 63 to 117, a width of 54, so each third is 18 wide.
    const CRect band{picture.left + 3, 75, picture.right - 3, picture.bottom - 3};
    const int third = band.Width() / 3;

    struct Case {
        int alignment;
        int fromThird;
    };
    // Alignments 0, 1 and 2 put the number in the left, middle and right third. A value outside
    // these, such as 7, is drawn like 0.
    for (const Case test : {Case{2, 2}, Case{1, 1}, Case{0, 0}, Case{7, 0}}) {
        SCOPED_TRACE(testing::Message() << "alignment " << test.alignment);
        preview.SetPage(1, test.alignment);
        const QImage shown = Snapshot(preview);
        for (int part = 0; part < 3; ++part) {
            const CRect area{band.left + part * third, band.top, band.left + (part + 1) * third, band.bottom};
            EXPECT_EQ(DarkPixels(shown, area) > 0, part == test.fromThird) << "third " << part;
        }
        EXPECT_EQ(shown.pixel(picture.left + 10, 5), qRgb(0xfc, 0xfc, 0xfc)) << "the paper of the page picture";
        EXPECT_EQ(shown.pixel(picture.left - 5, 50), preview.palette().color(QPalette::Button).rgb());
    }
}

TEST(PageNumberPreview, ShowsTheNumberItIsGiven)
{
    CPageNumberPreviewWnd preview;
    ResizeClient(preview, {240, 100});
    preview.SetPage(1, CPageNumberPreviewWnd::Left);
    // The digits are not read, just their ink compared: 188 must leave more than twice the dark
    // pixels of a lone 1.
    const int one = DarkPixels(Snapshot(preview), preview.GetClientRect());
    preview.SetPage(188, CPageNumberPreviewWnd::Left);
    EXPECT_GT(DarkPixels(Snapshot(preview), preview.GetClientRect()), 2 * one);
}

TEST(BlitBitmap, CopiesFromTheSourcesTopLeftOrStretchesTheWholeSource)
{
    CBitmap source = CBitmap::Mono({4, 2});
    // The rectangle gives edges, not a size, so column 1 alone turns black and both rows of the
    // source read ".#..".
    CDC(source).FillSolidRect({1, 0, 2, 2}, Color::Black);

    CBitmap copied = CBitmap::Mono({6, 2});
    CDC copyDC(copied);
    // Copying starts at the source's column 1, so the black column lands at 0 and keeps its width
    // of one.
    EXPECT_TRUE(BlitBitmap(copyDC, {0, 0, 6, 2}, {1, 0, 3, 2}, source, false));
    EXPECT_THAT(SketchOf(copied), ElementsAre("#.....", "#....."));

    CBitmap stretched = CBitmap::Mono({8, 2});
    CDC stretchDC(stretched);
    // The source rectangle is empty, yet the whole bitmap is taken: 4 columns spread over 8, and
    // column 1 covers columns 2 and 3.
    EXPECT_TRUE(BlitBitmap(stretchDC, {0, 0, 8, 2}, {}, source, true));
    EXPECT_THAT(SketchOf(stretched), ElementsAre("..##....", "..##...."));

    EXPECT_FALSE(BlitBitmap(stretchDC, {3, 0, 3, 2}, {}, source, true)) << "an empty target";
    EXPECT_FALSE(BlitBitmap(stretchDC, {0, 0, 8, 2}, {}, CBitmap(), true)) << "no bitmap";
}

} // namespace
} // namespace kvx::test
