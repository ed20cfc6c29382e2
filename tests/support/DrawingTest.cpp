/*
 * Checks the drawing helpers, pens and cursors without a screen to look at. The drawing tests
 * paint on small bitmaps in memory and compare the ink as text sketches, as bounds or as a count
 * of pixels. In a sketch "#" is ink and "." is paper. Arrow heads are compared as computed points,
 * and the cursor test asks a window which cursor it was given.
 */
#include "support/Drawing.h"

#include "platform/gdi/DC.h"
#include "platform/window/Wnd.h"
#include "support/CursorCache.h"
#include "support/Pens.h"
#include "tests/support/Pixels.h"
#include "tests/support/PrintGeometry.h"

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

CBitmap Box(CSize size, const CRect& rect, const ShadedBoxStyle& style)
{
    CBitmap bitmap = CBitmap::Colored(size);
    CDC dc(bitmap);
    DrawShadedBox(dc, rect, style);
    // Drawing must leave the device context with its default pen and brush, whatever the style;
    // this checks it for every box drawn here.
    EXPECT_EQ(dc.GetPen(), CPen{});
    EXPECT_EQ(dc.GetBrush(), CBrush{});
    return bitmap;
}

TEST(Drawing, ASquareBorderHasOnlyTheChosenSides)
{
    // The corners are given in reverse, from (4, 3) to (0, 0), so each case also needs the
    // rectangle to be put in order. Its right and bottom edges are exclusive: the ink covers
    // columns 0 to 3 and rows 0 to 2.
    const auto border = [](std::uint8_t sides) { return SketchOf(Box({5, 4}, {4, 3, 0, 0}, {.sides = sides})); };
    EXPECT_EQ(border(BorderSide::All), (Sketch{"####.", "#..#.", "####.", "....."}));
    // The right side stops above the bottom row, and in the next case the left side starts below
    // the top row; those corner pixels come with the bottom and top sides.
    EXPECT_EQ(border(BorderSide::Top | BorderSide::Right), (Sketch{"####.", "...#.", ".....", "....."}));
    EXPECT_EQ(border(BorderSide::Left), (Sketch{".....", "#....", "#....", "....."}));
    EXPECT_EQ(InkBounds(Box({5, 4}, {0, 0, 4, 3}, {.border = Border::None})), CRect{});
}

TEST(Drawing, ARoundBoxIsFilledWithoutGapsAndRoundsOnlyTheChosenCorners)
{
    const CRect rect{2, 2, 62, 52};
    const std::pair<std::uint8_t, CPoint> corners[] = {{BorderSide::TopLeft, {2, 2}},
                                                       {BorderSide::TopRight, {62, 2}},
                                                       {BorderSide::BottomLeft, {2, 52}},
                                                       {BorderSide::BottomRight, {62, 52}}};
    for (const std::uint8_t sides : {0x0F, 0x1F, 0x2F, 0x4F, 0x8F, 0xFF}) {
        const CBitmap box = Box({66, 56}, rect, {Shade::Black, Border::Round, LineCode::Single, sides});
        // A round border reaches one pixel further than a square one: for a right edge of 62 the
        // ink includes column 62, so its bounds end at 63.
        EXPECT_EQ(InkBounds(box), (CRect{2, 2, 63, 53}));
        // At a rounded corner the outermost pixel stays paper; at any other the red line passes
        // through it.
        for (const auto& [bit, point] : corners)
            EXPECT_EQ(box.Pixel(point.x, point.y), sides & bit ? Color::White : Color::Red);
        // One unbroken run of ink per row. A gap between border and filling, as in ".##.##.",
        // would not match.
        for (const std::string& row : SketchOf(box))
            EXPECT_THAT(row, testing::MatchesRegex("[.]*#*[.]*"));
    }
}

TEST(Drawing, BoxAndShadowTogetherFillTheRectangle)
{
    // The last case is a direction without a name, which is drawn like BottomRight.
    const std::pair<ShadowDirection, CRect> cases[] = {
        {ShadowDirection::BottomRight, {21, 21, 110, 70}}, {ShadowDirection::BottomLeft, {10, 21, 99, 70}},
        {ShadowDirection::TopRight, {21, 10, 110, 59}},    {ShadowDirection::TopLeft, {10, 10, 99, 59}},
        {ShadowDirection{9}, {21, 21, 110, 70}},
    };
    for (const auto& [direction, shadowBounds] : cases) {
        const CRect rect{10, 10, 110, 70};
        const DropShadow shadow{4, direction};
        EXPECT_EQ(InkBounds(Box({120, 80}, rect, {.shadow = shadow})), rect);

        const CBitmap shadowAlone = Box({120, 80}, rect, {.border = Border::None, .shadow = shadow});
        EXPECT_EQ(InkBounds(shadowAlone), shadowBounds);
        // Only the part of the shadow that the box would not cover is painted. For BottomRight it
        // spans 89 by 49 pixels, and the box, ending 4 pixels short of the rectangle, takes 85 by
        // 45 out of that: 4361 - 3825 = 536.
        EXPECT_EQ(CountPixels(shadowAlone, Color::Black), 89 * 49 - 85 * 45);
    }
}

TEST(Drawing, NoPaperShowsBetweenARoundBorderAndItsShadow)
{
    for (const LineCode line : {LineCode::Single, LineCode::Double, LineCode::Triple, LineCode::Quadruple}) {
        const ShadedBoxStyle style{Shade::Black, Border::Round, line, BorderSide::All, DropShadow{6}};
        for (const std::string& row : SketchOf(Box({120, 90}, {10, 10, 110, 80}, style)))
            EXPECT_THAT(row, testing::MatchesRegex("[.]*#*[.]*")) << static_cast<int>(line);
    }
}

TEST(Drawing, ArrowHeads)
{
    struct Case {
        CPoint from;
        CPoint to;
        Arrow arrow;
        std::vector<ArrowHead> heads;
    };
    // The same list serves both directions of the diagonal, so the order of the heads must not
    // depend on which end the line starts from.
    const std::vector<ArrowHead> diagonal{{{{4, 13}, {0, 0}, {13, 4}}}, {{{87, 96}, {100, 100}, {96, 87}}}};
    // On the level line each head is 12 long and 12 wide with its tip on the end point. On the
    // upright line the tip lies 12 beyond the end, at 122 for 110, and both cases give the same
    // head. An arrow code without a meaning gives no heads.
    const Case cases[] = {
        {{10, 50}, {110, 50}, Arrow::Both, {{{{22, 44}, {10, 50}, {22, 56}}}, {{{98, 44}, {110, 50}, {98, 56}}}}},
        {{0, 0}, {100, 100}, Arrow::Both, diagonal},
        {{100, 100}, {0, 0}, Arrow::Both, diagonal},
        {{0, 100}, {100, 0}, Arrow::End, {ArrowHead{{{87, 4}, {100, 0}, {96, 13}}}}},
        {{50, 10}, {50, 110}, Arrow::Beginning, {ArrowHead{{{44, 110}, {50, 122}, {56, 110}}}}},
        {{50, 110}, {50, 10}, Arrow::End, {ArrowHead{{{44, 110}, {50, 122}, {56, 110}}}}},
        {{0, 0}, {100, 100}, Arrow{604}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrowHeads(c.from, c.to, c.arrow), c.heads);
}

TEST(Drawing, AnIconLosesTheColumnsThatPassTheWindowsEdge)
{
    const auto icon = [](int left) {
        CBitmap window = CBitmap::Colored({10, 6});
        CDC dc(window);
        // The icon with its frame takes 7 columns, starting 2 to the right of `left`. From 3 it
        // would end at 12 in a window 10 wide, so it is drawn 2 columns narrower with its right
        // border kept. From 6 it would lose 5, the whole width of the bitmap, and nothing is
        // drawn.
        DrawIconBitmap(dc, {left, 0, left + 9, 4}, CBitmap::Mono({5, 8}));
        return SketchOf(window);
    };
    EXPECT_EQ(icon(0), (Sketch{"..#####...", "..#...#...", "..#...###.", "..#######.", "....#####.", "....#####."}));
    EXPECT_EQ(icon(3), (Sketch{".....###..", ".....#.#..", ".....#.###", ".....#####", ".......###", ".......###"}));
    EXPECT_EQ(icon(6), Sketch(6, ".........."));
}

TEST(Pens, CoverCodesAreBlackAndUnknownOnesThinRed)
{
    EXPECT_EQ(oPens::GetPen(LineCode{638}), (CPen{PenStyle::Solid, 4, Color::Red}));
    EXPECT_EQ(oPens::GetPen(LineCode{2}), (CPen{PenStyle::Dot, 0, Color::Black}));
    EXPECT_EQ(oPens::GetPen(LineCode{7}), (CPen{PenStyle::Solid, 0, Color::Red}));
}

TEST(CursorCache, LoadsOnceAndPutsBackACursorThatWasReplaced)
{
    struct Blank : CWnd {
        void OnPaint(CDC&) override {}
    } window;
    window.SetCapture();
    oCursors::SetCursor(CursorId::Pencil);
    const qint64 pencil = window.cursor().pixmap().cacheKey();
    // Changed behind the cache's back, so asking for the pencil again has to set it anew although
    // it was the last cursor asked for. The equal cache key shows that the same pixmap was used
    // and not a second one loaded.
    window.setCursor(Qt::WaitCursor);
    oCursors::SetCursor(CursorId::Pencil);
    EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window.cursor().pixmap().cacheKey(), pencil);

    oCursors::SetCursor(CursorId::None);
    EXPECT_EQ(window.cursor().shape(), Qt::IBeamCursor);
}

} // namespace
} // namespace kvx::test
