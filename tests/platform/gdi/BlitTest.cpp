/*
 * Copies one-bit pages to screens at many scales, and small stamps into one-bit memory, then
 * counts or compares pixels. Two helpers send a page through a scaled context in bands. The tests
 * require that reduction keeps thin black lines, that bands and tiles join as one piece would, and
 * that bits outside the target stay as they were. Conversions between pictures and bitmaps, and
 * reading back from a device, are checked at the end.
 */
#include "platform/gdi/DC.h"
#include "tests/support/Pixels.h"
#include "tests/support/PrintGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kvx::test {
namespace {

constexpr int BandLines = 96;

// Each band is a bitmap over the page's own rows, placed in page coordinates, so the context alone
// decides where its edges round to. A page of 193 rows goes out as 96, 96 and 1.
void BlitInBands(CDC& dc, const CBitmap& page, RasterOp op = RasterOp::Copy)
{
    for (int y = 0; y < page.Height(); y += BandLines) {
        const CSize size{page.Width(), std::min(BandLines, page.Height() - y)};
        dc.BitBlt(CRect::FromSize({0, y}, size), CBitmap::OverBits(page.Row(y), size, page.Stride()), {}, op);
    }
}

// Maps the whole page onto a square of the given side; a side larger than the page enlarges it.
// The extents must be set before the bands are sent, because their rectangles are in page units.
CBitmap Reduced(const CBitmap& page, int side, RasterOp op = RasterOp::Copy)
{
    CBitmap screen = CBitmap::Colored({side, side});
    CDC dc(screen);
    dc.SetWindowExt(page.Size());
    dc.SetViewportExt(screen.Size());
    BlitInBands(dc, page, op);
    return screen;
}

TEST(DCBlit, AOnePixelLineSurvivesAnyReduction)
{
    // The last band has a single row, which at most scales is thinner than a pixel.
    constexpr int Side = 2 * BandLines + 1;
    // Takes in the page's first and last lines, both sides of the first band border (95 and 96),
    // and row 192, which is a band of its own.
    for (const int at : {0, 1, 63, 64, BandLines - 1, BandLines, Side - 2, Side - 1}) {
        CBitmap across = CBitmap::Mono({Side, Side});
        CDC(across).FillSolidRect({0, at, Side, at + 1}, Color::Black);
        CBitmap down = CBitmap::Mono({Side, Side});
        CDC(down).FillSolidRect({at, 0, at + 1, Side}, Color::Black);
        // Tries each size from 2 to 10, then every thirteenth: 23, 36 and so on up to 192.
        for (int side = 2; side <= Side; side += side < 10 ? 1 : 13) {
            SCOPED_TRACE(testing::Message() << "line " << at << " at size " << side);
            // Exactly one pixel for each step along the line: fewer means a gap, more means the
            // line was spread over two rows.
            EXPECT_EQ(CountPixels(Reduced(across, side), Color::Black), side);
            EXPECT_EQ(CountPixels(Reduced(down, side), Color::Black), side);
            // The line comes out white on black, so the reduction has to favour the source's black
            // before it inverts.
            EXPECT_EQ(CountPixels(Reduced(across, side, RasterOp::NotCopy), Color::White), side);
        }
    }
}

TEST(DCBlit, BandsLeaveNoSeam)
{
    CBitmap page = CBitmap::Mono({500, 500});
    CDC(page).FillSolidRect({0, 0, 500, 500}, Color::Black);
    // The last size is larger than the page, so the borders are tried under enlargement as well.
    for (const int side : {37, 101, 231, 499, 613})
        EXPECT_EQ(CountPixels(Reduced(page, side), Color::White), 0) << side;
}

TEST(DCBlit, RepaintingTheClipBoxGivesTheSamePixelsAsAFullRepaint)
{
    CBitmap page = CBitmap::Mono({400, 400});
    // A fixed seed gives the same dots in each run.
    std::minstd_rand random(1);
    for (int i = 0; i < 9000; ++i)
        CDC(page).SetPixel({static_cast<int>(random() % 400), static_cast<int>(random() % 400)}, Color::Black);

    // The image is 90 pixels square, so each of these sizes covers it completely. At 1111 it shows
    // only about 32 page pixels across.
    for (const int side : {93, 200, 333, 400, 1111}) {
        const auto paint = [&](QImage& image, const QRect& invalid) {
            CDC dc(image, invalid);
            dc.SetWindowExt(page.Size());
            dc.SetViewportExt({side, side});
            // The box is in page units. At size 93 one screen pixel spans about 4.3 page pixels,
            // so the box has to reach all that a clipped pixel touches, or tiles would lose ink at
            // their edges.
            const CRect box = dc.GetClipBox().Intersected({0, 0, 400, 400});
            dc.BitBlt(box, page, box.TopLeft());
        };
        QImage whole(90, 90, QImage::Format_RGB32);
        QImage tiled = whole.copy();
        paint(whole, whole.rect());
        // Seven by seven tiles of 13 pixels reach 91, just past the image's 90, so no strip is
        // left unpainted.
        for (int tile = 0; tile < 49; ++tile)
            paint(tiled, {tile % 7 * 13, tile / 7 * 13, 13, 13});
        EXPECT_EQ(tiled, whole) << side;
    }
}

TEST(DCBlit, UnreducedAcrossEveryPixelIsTheSourcesWhateverItsPlaceInAByte)
{
    // At 100% the bits are copied as they are, one row to one row; reduced down only, a pixel is black where any of
    // its rows is. Qt's own reading of the one-bit bits is the judge.
    CBitmap page = CBitmap::Mono({61, 8});
    std::minstd_rand random(7);
    // Fills whole strides, so the bits past column 60 are random too and would show if a copy ran
    // over the row's end.
    for (int y = 0; y < page.Height(); ++y)
        std::generate_n(page.Row(y), page.Stride(), [&] { return static_cast<std::uint8_t>(random()); });
    const QImage source = page.ToImage();
    const auto black = [&source](int x, int y) { return qGray(source.pixel(x, y)) < 128; };

    for (const int rowsPerPixel : {1, 2}) {
        for (const RasterOp op : {RasterOp::Copy, RasterOp::NotCopy}) {
            for (const int from : {0, 3, 8, 13}) {
                // With the starts above, these widths begin and end on, before and after byte
                // borders, and the last one reaches the page's final column.
                for (const int width : {1, 7, 8, 9, 33, 61 - from}) {
                    for (const int at : {0, 5}) {
                        SCOPED_TRACE(testing::Message()
                                     << rowsPerPixel << " rows a pixel, from " << from << ", " << width << " wide, at "
                                     << at << ", op " << static_cast<int>(op));
                        QImage screen(70, 8, QImage::Format_RGB32);
                        // Grey is neither possible result, so a pixel written outside the target
                        // shows up.
                        screen.fill(Color::LightGrey);
                        CDC dc(screen, screen.rect());
                        dc.SetViewportExt({1, 1});
                        // Across, one unit is one pixel; down, one or two rows fall on a pixel, so
                        // the 8 rows fill 8 or 4.
                        dc.SetWindowExt({1, rowsPerPixel});
                        dc.BitBlt({at, 0, at + width, page.Height()}, page, {from, 0}, op);
                        for (int y = 0; y < page.Height() / rowsPerPixel; ++y) {
                            for (int x = 0; x < screen.width(); ++x) {
                                QRgb expected = Color::LightGrey;
                                if (x >= at && x < at + width) {
                                    bool ink = false;
                                    for (int row = y * rowsPerPixel; row < (y + 1) * rowsPerPixel; ++row)
                                        ink = ink || black(from + x - at, row);
                                    // Under Copy ink gives black; under NotCopy the absence of ink
                                    // does.
                                    expected = ink == (op == RasterOp::Copy) ? Color::Black : Color::White;
                                }
                                ASSERT_EQ(screen.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF) << x << ", " << y;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(DCBlit, ChangesTheCallersBitsAndNothingBesideThem)
{
    // Each row has 12 pixels in 3 bytes, so the low half of its second byte and the whole third
    // byte are no pixels and must keep 0x55.
    std::vector<std::uint8_t> bits(6, 0x55);
    const std::array<std::uint8_t, 1> source{0b0011'0101};
    const CBitmap stamp = CBitmap::OverBits(source.data(), {8, 1}, 1);
    CBitmap band = CBitmap::OverBits(bits.data(), {12, 2}, 3);
    const QImage snapshot = band.ToImage();

    CDC dc(band);
    // The stamp is 8 wide and the band ends at column 12, so its first six bits, 001101, land in
    // columns 6 to 11.
    dc.BitBlt({6, 0, 99, 1}, stamp);
    // Starts two columns off the left edge, so source bits 110101 meet columns 0 to 5 and are
    // stored inverted as 001010. Columns 6 and 7 lie past the stamp and stay.
    dc.BitBlt({-2, 1, 99, 99}, stamp, {}, RasterOp::NotCopy);
    // Source bits 0011 and the 0101 already there leave 0001 in columns 8 to 11.
    dc.BitBlt({8, 1, 12, 2}, stamp, {}, RasterOp::And);
    EXPECT_EQ(bits, (std::vector<std::uint8_t>{0b0101'0100, 0b1101'0101, 0x55, 0b0010'1001, 0b0001'0101, 0x55}));
}

TEST(Bitmap, ConvertsPictures)
{
    QImage lineArt(3, 1, QImage::Format_MonoLSB);
    // Index 1 is black here, while a set bit in a bitmap is white, and the lowest bit comes first,
    // so the bits cannot be taken over as they are.
    lineArt.setColorTable({Color::White, Color::Black});
    lineArt.fill(0);
    lineArt.setPixel(0, 0, 1);
    EXPECT_TRUE(CBitmap::FromImage(lineArt).IsMono());
    EXPECT_EQ(SketchOf(CBitmap::FromImage(lineArt)), Sketch{"#.."});

    QImage colored(3, 1, QImage::Format_ARGB32);
    // Nearly white still turns black, while pure white and the fully transparent pixel become
    // white.
    colored.setPixel(0, 0, qRgb(250, 250, 250));
    colored.setPixel(1, 0, Color::White);
    colored.setPixel(2, 0, qRgba(0, 0, 0, 0));
    EXPECT_EQ(SketchOf(CBitmap::FromImage(colored).ToMono()), Sketch{"#.."});
    EXPECT_TRUE(CBitmap::FromImage({}).ToMono().IsNull());

    // One bit to one bit: the same pixels, in a copy of its own whose bits past the last pixel are white.
    std::array<std::uint8_t, 4> rows{0b1010'0000, 0b0000'0101, 0x7F, 0x00};
    const CBitmap mono = CBitmap::OverBits(rows.data(), {11, 2}, 2).ToMono();
    rows.fill(0);
    EXPECT_EQ(SketchOf(mono), (Sketch{".#.########", "#.......###"}));
    // Columns 8 to 10 are black, and the five bits after them, 00101 in the source, are all set.
    EXPECT_EQ(mono.Row(0)[1], 0b0001'1111);
}

TEST(DCBlit, GrabReadsBackAndFillsWhatIsOffTheDevice)
{
    CBitmap screen = CBitmap::Colored({4, 4});
    CDC dc(screen);
    dc.SetPixel({0, 3}, Color::Red);
    dc.IntersectClipRect({2, 0, 4, 1});
    // Takes columns -1 to 1 of rows 2 and 3. Column -1 is off the device and gets the fill colour;
    // the red pixel is found at (1, 1) although the clip leaves it out.
    const CBitmap copy = dc.Grab({-1, 2, 2, 4}, Color::LightGrey);
    EXPECT_EQ(SketchOf(copy), (Sketch{"#..", "##."}));
    EXPECT_EQ(copy.Pixel(0, 0), Color::LightGrey);
    EXPECT_EQ(copy.Pixel(1, 1), Color::Red);
}

} // namespace
} // namespace kvx::test
