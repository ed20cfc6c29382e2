/*
 * Compares formatted text with the same lines placed one by one through TextOut, pixel by pixel or
 * by the bounds of the ink. Small helpers make a fresh white page for each drawing, so the tests
 * need only state the text, rectangle and flags. The last part draws through a painter under
 * unequal scales and brings the results to device pixels, where they can be compared.
 */
#include "platform/gdi/DC.h"
#include "tests/support/Pixels.h"
#include "tests/support/PrintGeometry.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kvx::test {
namespace {

const CFont Sans{.face = "Liberation Sans", .height = 40};
// A fixed pitch, so the tests can count widths in letters.
const CFont Typewriter{.face = "Liberation Mono", .height = 40};
constexpr CSize PageSize{700, 300};

/// A white page with what `draw` puts on it in `font`.
CBitmap Drawn(const CFont& font, const std::function<void(CDC&)>& draw)
{
    CBitmap page = CBitmap::Mono(PageSize);
    CDC dc(page);
    dc.SelectFont(font);
    draw(dc);
    return page;
}

/// The same lines set one by one with TextOut, a line height apart.
CBitmap Lines(const CFont& font, CPoint at, const std::vector<QString>& lines)
{
    return Drawn(font, [&](CDC& dc) {
        // The position is this function's own copy and moves down by the selected font's line
        // height after each line.
        for (const QString& line : lines) {
            dc.TextOut(at, line);
            at.y += dc.GetTextMetrics().height;
        }
    });
}

// The rectangle is a copy, so a change that DrawText makes to it does not reach the caller; the
// drawn height does, if a pointer is given.
CBitmap Formatted(const CFont& font, const QString& text, CRect rect, DrawTextFormat format, int* height = nullptr)
{
    return Drawn(font, [&](CDC& dc) {
        const int drawn = dc.DrawText(text, rect, format);
        if (height)
            *height = drawn;
    });
}

TEST(DCDrawText, SetsLinesAsTextOutDoesAndEndsThemAtEveryKindOfLineEnd)
{
    const int lineHeight = Sans.Metrics().height;
    int height = 0;
    // A pair, a lone carriage return and a lone line feed each end one line, which makes four
    // lines and not five.
    const CBitmap drawn = Formatted(Sans, "To:\r\nAnn & Co\rFrom:\nBob", {20, 10, 600, 290}, DT_LEFT, &height);
    EXPECT_EQ(drawn.ToImage(), Lines(Sans, {20, 10}, {"To:", "Ann & Co", "From:", "Bob"}).ToImage());
    EXPECT_EQ(height, 4 * lineHeight);

    // On a single line the ends are blanks, and an ampersand is never a mnemonic's mark.
    const CBitmap single = Formatted(Sans, "To:\r\nAnn && Co", {20, 10, 600, 290}, DT_SINGLELINE, &height);
    // The pair becomes one blank, and both ampersands are kept.
    EXPECT_EQ(single.ToImage(), Lines(Sans, {20, 10}, {"To: Ann && Co"}).ToImage());
    EXPECT_EQ(height, lineHeight);
}

TEST(DCDrawText, AlignsAcrossAndOnASingleLineDown)
{
    const CRect box{50, 20, 650, 280};
    const int lineHeight = Sans.Metrics().height;
    struct Case {
        DrawTextFormat format;
        int left; ///< Where the line's cell starts.
        int top;
    };
    const int width = Sans.Extent("Ann & Co").cx;
    // Expected positions follow from the box and the measured text: centred, the free space is
    // halved; right or bottom, the cell ends at the edge.
    for (const Case& c :
         {Case{DT_LEFT, box.left, box.top}, Case{DT_CENTER, (box.left + box.right - width) / 2, box.top},
          Case{DT_RIGHT, box.right - width, box.top},
          Case{DT_SINGLELINE | DT_VCENTER, box.left, (box.top + box.bottom - lineHeight) / 2},
          Case{DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, box.right - width, box.bottom - lineHeight},
          // Without a single line there is nothing to centre down.
          Case{DT_VCENTER, box.left, box.top}}) {
        const CRect drawn = InkBounds(Formatted(Sans, "Ann & Co", box, c.format));
        const CRect expected = InkBounds(Lines(Sans, {c.left, c.top}, {"Ann & Co"}));
        // Halving may round either way, so one pixel is allowed across; down, the ink must match
        // exactly.
        EXPECT_NEAR(drawn.left, expected.left, 1) << c.format;
        EXPECT_NEAR(drawn.right, expected.right, 1) << c.format;
        EXPECT_EQ(drawn.top, expected.top) << c.format;
        EXPECT_EQ(drawn.bottom, expected.bottom) << c.format;
    }
}

TEST(DCDrawText, BreaksWordsOnlyWhenAskedAndMeasuresWithoutDrawing)
{
    const int letter = Typewriter.Extent("x").cx;
    // Ten and a half letters wide: "aaaa bbbb" takes nine and fits, while a third word would need
    // fourteen.
    const CRect box{10, 10, 10 + 10 * letter + letter / 2, 290};
    const QString text = "aaaa bbbb cccc dddd";
    EXPECT_EQ(Formatted(Typewriter, text, box, DT_WORDBREAK).ToImage(),
              Lines(Typewriter, box.TopLeft(), {"aaaa bbbb", "cccc dddd"}).ToImage());
    // Without word breaks the nineteen letters run past the box, and clipping has to be off for
    // them to match plain TextOut.
    EXPECT_EQ(Formatted(Typewriter, text, box, DT_NOCLIP).ToImage(),
              Lines(Typewriter, box.TopLeft(), {text}).ToImage());

    const int lineHeight = Typewriter.Metrics().height;
    struct Case {
        QString text;
        DrawTextFormat format;
        CRect rect;
        CRect measured;
    };
    // An empty rectangle grows to the widest line. With word breaks the blank at the break counts,
    // so the width is ten letters, not nine. A single line overrules word breaks and may exceed
    // the box. Empty text shrinks the box to nothing at its corner.
    for (const Case& c : {
             Case{"one\ntwo four",
                  DT_CALCRECT,
                  {5, 7, 5, 7},
                  {5, 7, 5 + Typewriter.Extent("two four").cx, 7 + 2 * lineHeight}},
             Case{text,
                  DT_CALCRECT | DT_WORDBREAK,
                  box,
                  {box.left, box.top, box.left + Typewriter.Extent("aaaa bbbb ").cx, box.top + 2 * lineHeight}},
             Case{text, DT_CALCRECT | DT_SINGLELINE | DT_WORDBREAK, box,
                  CRect::FromSize(box.TopLeft(), Typewriter.Extent(text))},
             Case{"", DT_CALCRECT, box, CRect::FromSize(box.TopLeft(), {})},
         }) {
        // DrawText writes the measured size back into the rectangle it is given, so each case
        // passes a copy.
        CRect rect = c.rect;
        // Starts at a value that no case expects, so the zero of the empty text must really have
        // been returned.
        int height = -1;
        EXPECT_EQ(CountPixels(Drawn(Typewriter, [&](CDC& dc) { height = dc.DrawText(c.text, rect, c.format); }),
                              Color::Black),
                  0);
        EXPECT_EQ(rect, c.measured) << c.text.toStdString();
        EXPECT_EQ(height, c.measured.Height()) << c.text.toStdString();
    }
}

TEST(DCDrawText, ExpandsTabsToTheirStopsInCharacters)
{
    const int letter = Typewriter.Metrics().averageCharWidth;
    // Finds where the cell of "b" begins: the ink of "a" is painted over with white, which leaves
    // "b" alone, and the gap that "b" has before its ink at position 0 is subtracted.
    const auto bStartsAt = [](DrawTextFormat format) {
        const CBitmap a = Formatted(Typewriter, "a", {0, 0, 700, 100}, format);
        const CBitmap ab = Formatted(Typewriter, "a\tb", {0, 0, 700, 100}, format);
        CBitmap onlyB = CBitmap::FromImage(ab.ToImage());
        CDC dc(onlyB);
        dc.FillSolidRect(InkBounds(a).Inflated(1, 1), Color::White);
        return InkBounds(onlyB).left - InkBounds(Lines(Typewriter, {}, {"b"})).left;
    };
    EXPECT_NEAR(bStartsAt(DT_EXPANDTABS), 8 * letter, 1);
    // With no width in the second byte the stops stay at eight characters.
    EXPECT_NEAR(bStartsAt(DT_TABSTOP), 8 * letter, 1);
    // The second byte holds the width, so 3 << 8 puts the stop after three characters.
    EXPECT_NEAR(bStartsAt(static_cast<DrawTextFormat>(DT_EXPANDTABS | DT_TABSTOP | (3 << 8))), 3 * letter, 1);
    // The tab width takes the place of other formats: 0x400 here is no DT_CALCRECT.
    EXPECT_NEAR(bStartsAt(static_cast<DrawTextFormat>(DT_TABSTOP | DT_CALCRECT)), 4 * letter, 1);
    // Without either flag a tab is set as a single blank.
    EXPECT_EQ(Formatted(Typewriter, "a\tb", {0, 0, 700, 100}, DT_LEFT).ToImage(),
              Lines(Typewriter, {}, {"a b"}).ToImage());
}

TEST(DCDrawText, ClipsToItsRectangleUnlessTold)
{
    const CRect box{100, 100, 200, 130};
    const CRect clipped = InkBounds(Formatted(Sans, "Wide words here", box, DT_CENTER));
    // The union with the box equals the box only if no ink lies outside it.
    EXPECT_EQ(clipped.United(box), box);
    // The ink must also nearly fill the width, which shows that the text was cut at the sides and
    // not shrunk or left out.
    EXPECT_GT(clipped.Width(), box.Width() - 4);
    const CRect unclipped = InkBounds(Formatted(Sans, "Wide words here", box, DT_CENTER | DT_NOCLIP));
    // Centred text that is too wide spreads past both edges, and a line of height 40 also passes
    // the bottom of a box only 30 high.
    EXPECT_LT(unclipped.left, box.left - 20);
    EXPECT_GT(unclipped.right, box.right + 20);
    EXPECT_GT(unclipped.bottom, box.bottom);
}

/// What a context that draws through a painter on a 600-dot image does with a text, in the current font.
struct Inked {
    CRect ink;    ///< Of TextOut, on the image.
    CSize extent; ///< Logical.
    int averageWidth;
    CRect rightAligned; ///< The ink of DrawText against the right edge of a box, counted from that edge.
};

// Measures and draws a text under the given scales, first with TextOut and then with DrawText
// against a right edge. Without a font the context keeps the one it starts with.
Inked ThroughPainter(double scaleX, double scaleY, const std::optional<CFont>& font, const QString& text)
{
    QImage paper(1200, 400, QImage::Format_RGB32);
    // 600 dots an inch are 23622 dots a metre, the unit in which an image keeps its resolution.
    const int dotsPerMetre = static_cast<int>(std::lround(600 / 0.0254));
    paper.setDotsPerMeterX(dotsPerMetre);
    paper.setDotsPerMeterY(dotsPerMetre);
    paper.fill(Color::White);
    QPainter painter(&paper);
    CDC dc(painter);
    dc.SetWindowExt({1000, 1000});
    // One logical unit becomes scaleX by scaleY pixels; 2.92 gives an extent of 2920 for 1000
    // units.
    dc.SetViewportExt({static_cast<int>(std::lround(1000 * scaleX)), static_cast<int>(std::lround(1000 * scaleY))});
    if (font)
        dc.SelectFont(*font);

    Inked inked{.extent = dc.GetTextExtent(text), .averageWidth = dc.GetTextMetrics().averageCharWidth};
    dc.TextOut({20, 20}, text);
    inked.ink = InkBounds(CBitmap::FromImage(paper));
    // The first text is wiped, so the next bounds are those of DrawText alone.
    paper.fill(Color::White);
    // Puts the right edge near pixel 1100 at any scale. For 2.70 it is unit 407, which lies at
    // pixel 1099; subtracting that edge below makes different scales comparable.
    CRect box{20, 20, static_cast<int>(std::lround(1100 / scaleX)), 400};
    dc.DrawText(text, box, DT_RIGHT);
    const int edge = static_cast<int>(std::lround(box.right * scaleX));
    inked.rightAligned = InkBounds(CBitmap::FromImage(paper)) - CSize{edge, 0};
    return inked;
}

TEST(DCTextThroughAPainter, KeepsItsShapeWhenTheScalesDiffer)
{
    const CFont bold{.face = "Liberation Sans", .height = 34, .bold = true};
    const Inked square = ThroughPainter(2.92, 2.92, bold, "To: Ann");
    // One scale is smaller and one larger than the 2.92 kept down the page. The letters must keep
    // the pixel width they have at equal scales and not stretch with the mapping.
    for (const double scaleX : {2.70, 3.40}) {
        const Inked mapped = ThroughPainter(scaleX, 2.92, bold, "To: Ann");
        EXPECT_NEAR(mapped.ink.Width(), square.ink.Width(), 1) << scaleX;
        EXPECT_EQ(mapped.ink.Height(), square.ink.Height()) << scaleX;
        // What the context says of the text is what it draws.
        EXPECT_NEAR(mapped.extent.cx * scaleX, square.extent.cx * 2.92, scaleX) << scaleX;
        EXPECT_EQ(mapped.extent.cy, square.extent.cy) << scaleX;
        // Widths are reported in whole logical units, and one unit is scaleX pixels, hence the
        // tolerance.
        EXPECT_NEAR(mapped.averageWidth * scaleX, square.averageWidth * 2.92, scaleX) << scaleX;
        EXPECT_NEAR(mapped.rightAligned.right, square.rightAligned.right, 1) << scaleX;
        EXPECT_NEAR(mapped.rightAligned.Width(), square.ink.Width(), 1) << scaleX;
    }
}

TEST(DCTextThroughAPainter, StartsWithTenPointsOnPaperUnderAnyMapping)
{
    // Ten points at 600 dots an inch.
    const Inked expected = ThroughPainter(1, 1, CFont{.height = 83}, "HH");
    EXPECT_EQ(CDC().GetCurrentFont(), CFont{});
    // Ten points are 10/72 of an inch, about 83 dots here. The ink has to keep that size at each
    // pair of scales, so the starting font goes by the paper and not by logical units.
    for (const auto& [scaleX, scaleY] : {std::pair{1.0, 1.0}, {2.70, 2.92}, {0.5, 0.25}}) {
        const Inked drawn = ThroughPainter(scaleX, scaleY, std::nullopt, "HH");
        EXPECT_NEAR(drawn.ink.Height(), expected.ink.Height(), 1) << scaleX << " by " << scaleY;
        EXPECT_NEAR(drawn.ink.Width(), expected.ink.Width(), 2) << scaleX << " by " << scaleY;
    }
}

} // namespace
} // namespace kvx::test
