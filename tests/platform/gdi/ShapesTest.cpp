/*
 * Draws through a device context onto small bitmaps and checks the pixels that come out. Where
 * one-bit and coloured bitmaps must agree, a test loops over both factories with one shared
 * expectation. Results are read back as a text sketch, ink bounds, a pixel count or a whole image
 * compared with an earlier copy. The mapping test runs on a context without a bitmap, and the
 * window test sets the areas reported through a callback against the pixels that changed.
 */
#include "platform/gdi/DC.h"
#include "tests/support/Pixels.h"
#include "tests/support/PrintGeometry.h"

#include <gmock/gmock.h>

#include <climits>

namespace kvx::test {
namespace {

// The MoveTo restarts a dash pattern, and the pixel at `to` stays undrawn: {0, 0} to {4, 4} marks
// four pixels.
void Line(CDC& dc, CPoint from, CPoint to)
{
    dc.MoveTo(from);
    dc.LineTo(to);
}

TEST(DCShapes, EndPointsAndFarEdgesAreLeftOut)
{
    for (const auto make : {&CBitmap::Mono, &CBitmap::Colored}) {
        CBitmap bitmap = make({20, 5});
        CDC dc(bitmap);
        dc.SelectPen({PenStyle::Solid, 0, qRgb(255, 255, 0)});
        Line(dc, {0, 0}, {4, 4});
        // Given from the far corner, this still covers columns 5 to 9 and rows 0 to 3.
        dc.Rectangle({10, 4, 5, 0});
        dc.FillSolidRect({11, 1, 13, 3}, Color::Black);
        dc.Ellipse({14, 0, 19, 5});
        EXPECT_EQ(SketchOf(bitmap), (Sketch{
                                        "#....#####.....###..",
                                        ".#...#...#.##.#...#.",
                                        "..#..#...#.##.#...#.",
                                        "...#.#####....#...#.",
                                        "...............###..",
                                    }));
    }
}

TEST(DCShapes, PenWidthFollowsTheScaleButNeverVanishes)
{
    struct Case {
        int width, windowExt, viewportExt, pixels;
    };
    // {8, 2, 1} scales 8 by 1/2 to 4 pixels; {2, 9, 1} would give 2/9 of a pixel and is held at 1;
    // width 0 stays 1 even at triple scale.
    for (const Case c : {Case{0, 1, 3, 1}, {2, 1, 1, 2}, {3, 1, 1, 3}, {8, 1, 1, 8}, {8, 2, 1, 4}, {2, 9, 1, 1}}) {
        CBitmap bitmap = CBitmap::Mono({40, 40});
        CDC dc(bitmap);
        dc.SetWindowExt({c.windowExt, c.windowExt});
        dc.SetViewportExt({c.viewportExt, c.viewportExt});
        dc.SelectPen({PenStyle::Solid, c.width});
        Line(dc, dc.DPtoLP(CPoint{10, 20}), dc.DPtoLP(CPoint{30, 20}));
        EXPECT_EQ(InkBounds(bitmap).Height(), c.pixels) << "width " << c.width;
    }
}

TEST(DCShapes, DashesRunOnThroughShortLinesAndRestartAtAMove)
{
    CBitmap bitmap = CBitmap::Mono({14, 2});
    CDC dc(bitmap);
    dc.SelectPen({PenStyle::Dot});
    dc.MoveTo({0, 0});
    // If every LineTo restarted the pattern, these two-pixel pieces would join into an unbroken
    // line.
    for (int x = 2; x <= 14; x += 2)
        dc.LineTo({x, 0});
    // Fourteen pixels into a six-pixel pattern leave two marks of a dash used up, so without the
    // restart this row would begin with one mark, not three.
    Line(dc, {0, 1}, {14, 1});
    EXPECT_EQ(SketchOf(bitmap), (Sketch{"###...###...##", "###...###...##"}));
}

TEST(DCShapes, XorFeedbackShowsAndASecondDrawingRemovesIt)
{
    const CRect rect{5, 5, 55, 35};
    const std::function<void(CDC&)> drawings[] = {
        [&](CDC& dc) { dc.Rectangle(rect); },
        [&](CDC& dc) { dc.Ellipse(rect); },
        [&](CDC& dc) { Line(dc, rect.TopLeft(), rect.BottomRight()); },
        [&](CDC& dc) { dc.DrawFocusRect(rect); },
        [&](CDC& dc) {
            // One pixel wide, so the left and right edges share a column; inverting it twice would
            // leave nothing to see.
            dc.DrawFocusRect({5, 5, 6, 35});
        },
        [&](CDC& dc) { dc.InvertRect(rect); },
    };
    for (const auto make : {&CBitmap::Mono, &CBitmap::Colored}) {
        CBitmap bitmap = make({60, 40});
        CDC dc(bitmap);
        dc.FillSolidRect({20, 0, 40, 40}, qRgb(10, 150, 90));
        const QImage before = bitmap.ToImage();
        dc.SetMixMode(MixMode::Xor);
        dc.SelectPen({PenStyle::Dot});
        dc.SelectBrush(CBrush::Solid(Color::Black));
        for (const auto& draw : drawings) {
            draw(dc);
            EXPECT_NE(bitmap.ToImage(), before);
            draw(dc);
            EXPECT_EQ(bitmap.ToImage(), before);
        }
    }
}

TEST(DCShapes, ADottedXorOutlineShowsOnLightAndDarkAndOnlyOnItsEdge)
{
    const CRect rect{5, 5, 55, 35};
    const CRect dark{20, 0, 40, 40};
    for (const auto make : {&CBitmap::Mono, &CBitmap::Colored}) {
        CBitmap bitmap = make({60, 40});
        CDC dc(bitmap);
        dc.FillSolidRect(dark, Color::Black);
        const QImage before = bitmap.ToImage();
        dc.SetMixMode(MixMode::Xor);
        dc.SelectPen({PenStyle::Dot});
        // Black has no bits to flip, so the inside must stay as it was and only the outline may
        // differ.
        dc.SelectBrush(CBrush::Solid(Color::Black));
        dc.Rectangle(rect);
        const QImage after = bitmap.ToImage();

        int onLight = 0;
        int onDark = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) == before.pixel(x, y))
                    continue;
                const bool onEdge = rect.Contains({x, y}) &&
                                    (x == rect.left || x == rect.right - 1 || y == rect.top || y == rect.bottom - 1);
                EXPECT_TRUE(onEdge) << x << "," << y;
                ++(dark.Contains({x, y}) ? onDark : onLight);
            }
        }
        // About every other pixel of the 120 light and 40 dark ones along the edge.
        EXPECT_GE(onLight, 50);
        EXPECT_GE(onDark, 15);
    }
}

TEST(DCShapes, GreyIsDitheredToItsLightness)
{
    // The white share of the 64 pixels is grey / 256: 160 gives 40, and 255 gives 63.75, rounded
    // to 64.
    for (const auto& [grey, white] : {std::pair{0, 0}, {64, 16}, {128, 32}, {160, 40}, {255, 64}}) {
        CBitmap bitmap = CBitmap::Mono({8, 8});
        CDC(bitmap).FillSolidRect({0, 0, 8, 8}, qRgb(grey, grey, grey));
        EXPECT_EQ(CountPixels(bitmap, Color::White), white) << grey;
    }
}

TEST(DCShapes, ExtremeCoordinatesAreDrawnWhereTheyShow)
{
    CBitmap bitmap = CBitmap::Mono({8, 3});
    CDC dc(bitmap);
    // Three times these coordinates passes the 32-bit range, so a product kept in an int would
    // wrap. Without a fill, the ellipse has only an outline, far outside the bitmap.
    dc.SetViewportExt({3, 1});
    dc.SelectBrush(CBrush::Null());
    dc.Ellipse({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    Line(dc, {INT_MIN, 1}, {INT_MAX, 1});
    EXPECT_EQ(SketchOf(bitmap), (Sketch{"........", "########", "........"}));
}

TEST(DCMapping, ConvertsBothWaysWithoutADevice)
{
    CDC dc;
    dc.SetWindowExt({1728, 1296});
    dc.SetViewportExt({800, 600});
    // A zero extent must be ignored: the next check still gets 800 by 600.
    dc.SetViewportExt({0, 0});
    EXPECT_EQ(dc.LPtoDP(CRect{1728, 1296, 0, 0}), (CRect{800, 600, 0, 0}));

    // 33 * 2.16 is 71.28, which becomes 71; back again, -71 / 2.16 is -32.87, which must round to
    // -33 and not be cut to -32.
    dc.SetWindowOrg(dc.DPtoLP(CPoint{33, 501}));
    EXPECT_EQ(dc.LPtoDP(CPoint{}), (CPoint{-33, -501}));
    EXPECT_EQ(dc.DPtoLP(CSize{400, 300}), (CSize{864, 648}));
    for (int i = -50; i < 50; ++i)
        EXPECT_EQ(dc.LPtoDP(dc.DPtoLP(CPoint{i, i})), (CPoint{i, i}));

    const CRect target{100, 200, 300, 260};
    // Taken under the outer mapping: MapRectTo must put its source exactly here, and leaving the
    // scope must bring that mapping back.
    const CRect onDevice = dc.LPtoDP(target);
    {
        const SavedDC saved(dc);
        dc.MapRectTo({-7, 3, 1000, 2000}, target);
        EXPECT_EQ(dc.LPtoDP(CRect{-7, 3, 1000, 2000}), onDevice);
    }
    EXPECT_EQ(dc.LPtoDP(target), onDevice);
}

TEST(DCWindowImage, KeepsToItsClipAndReportsWhatItTouched)
{
    QImage image(200, 60, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    const QRegion clip = QRegion(0, 0, 150, 60) - QRect(30, 10, 20, 20);
    const std::function<void(CDC&)> drawings[] = {
        [](CDC& dc) {
            dc.FillSolidRect({0, 0, 500, 500}, Color::Red);
        },
        [](CDC& dc) {
            dc.Ellipse({20, 5, 190, 50});
        },
        [](CDC& dc) {
            dc.TextOut({15, 0}, "Wide enough");
        },
    };
    for (const auto& draw : drawings) {
        image.fill(Color::White);
        QRegion touched;
        CDC dc(image, clip, [&touched](const QRect& area) { touched += area; });
        dc.SetWindowOrg({5, 0});
        dc.SetBkMode(BkMode::Transparent);
        dc.SelectFont({.height = 40});
        // With the origin at 5 this is columns 100 to 109 of the image, the band taken out of
        // `allowed`; the pixel ratio of 2 must not scale it.
        dc.ExcludeClipRect({105, 0, 115, 60});
        draw(dc);

        // A pixel may change only inside the clip, outside the excluded band and within a reported
        // area, so a change that was not reported fails too.
        const QRegion allowed = (clip - QRect(100, 0, 10, 60)) & touched;
        QRegion changed;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != Color::White)
                    changed += QRect(x, y, 1, 1);
            }
        }
        // Shows that the drawing got close to the clip's right end at 150, so a blank image cannot
        // pass.
        EXPECT_GT(changed.boundingRect().right(), 140);
        EXPECT_TRUE((changed - allowed).isEmpty());
    }
}

TEST(DCText, FillsTheCellThatItMeasures)
{
    const CFont font{.face = "MS Sans Serif", .height = CFont::HeightOfPoints(14), .underline = true};
    const QString text = "Hello, fax page";
    EXPECT_EQ(font.height, 38);
    EXPECT_EQ(font.Extent(text), (CFont{.face = "Liberation Sans", .height = 38}.Extent(text)));
    EXPECT_THAT(FontFaces(), testing::IsSupersetOf({"Arial", "MS Sans Serif"}));

    for (const auto make : {&CBitmap::Mono, &CBitmap::Colored}) {
        CBitmap bitmap = make({400, 80});
        CDC dc(bitmap);
        dc.SelectFont(font);
        dc.SetTextColor(Color::Red);
        dc.TextOut({10, 10}, text);
        const CRect cell = CRect::FromSize({10, 10}, font.Extent(text));
        const CRect ink = InkBounds(bitmap);
        // The union equals the cell only when no ink lies outside it; the underline then makes the
        // ink about as wide as the text.
        EXPECT_EQ(ink.United(cell), cell);
        EXPECT_NEAR(ink.Width(), cell.Width(), 1);
        EXPECT_GT(ink.Height(), cell.Height() * 3 / 4);
    }
}

TEST(DCText, SmallLettersKeepTheirThinStrokesOnOneBit)
{
    // At these sizes a lone hyphen or bar can be thinner than a pixel, yet it must leave at least
    // one black.
    for (int height = 6; height < 16; ++height) {
        for (const char* stroke : {"-", "|"}) {
            CBitmap bitmap = CBitmap::Mono({20, 20});
            CDC dc(bitmap);
            dc.SelectFont({.face = "Times New Roman", .height = height});
            dc.TextOut({2, 2}, stroke);
            EXPECT_GT(CountPixels(bitmap, Color::Black), 0) << stroke << " at " << height;
        }
    }
}

} // namespace
} // namespace kvx::test
