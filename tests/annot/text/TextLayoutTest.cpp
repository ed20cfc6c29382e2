/*
 * Checks how a text is broken into lines, aligned, measured and walked through with the caret,
 * mostly in a typewriter face where widths can be counted in letters. LineStarts() and Walk() turn
 * a layout into lists of positions by calling Step() and PositionAt(), so a failure shows which
 * position went wrong. The last test covers sizes that would overflow if nothing bounded them.
 */
#include "platform/gdi/TextLayout.h"
#include "annot/text/TextFormat.h"

#include "tests/support/PrintGeometry.h"

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::ElementsAre;

const LayoutFormat Typewriter = TextFormat{.faceName = "Liberation Mono", .pointSize = 10}.Layout();

/// A width with room for so many letters and a half.
int Columns(int letters)
{
    // For 5 letters this measures 11 and halves the result. The spare half letter keeps rounding
    // from pushing the fifth letter onto the next line.
    return CTextLayout(QString(2 * letters + 1, u'x'), Typewriter, CTextLayout::Unlimited).GetExtent().cx / 2;
}

std::vector<int> LineStarts(const CTextLayout& layout)
{
    std::vector<int> starts;
    // Goes down by the height of the caret, which works because all lines of a layout here share
    // one format.
    for (int y = 0; y < layout.GetExtent().cy; y += layout.GetCaretRect(0).Height())
        starts.push_back(layout.Step(layout.PositionAt({0, y}), CaretStep::LineStart));
    return starts;
}

std::vector<int> Walk(const CTextLayout& layout, int from, CaretStep step)
{
    std::vector<int> visited;
    // Step() returns the position it was given when it can go no further, which ends the walk.
    for (int next = layout.Step(from, step); next != from; next = layout.Step(from, step))
        visited.push_back(from = next);
    return visited;
}

TEST(TextLayout, BreaksAtBlanksThenWithinWordsAndAtEveryKindOfLineEnd)
{
    const auto starts = [](const QString& text) { return LineStarts(CTextLayout(text, Typewriter, Columns(5))); };
    EXPECT_THAT(starts(""), ElementsAre(0));
    // "ab cd" fills the five columns; the blank at 5 stays on that line and the next one starts at
    // 6.
    EXPECT_THAT(starts("ab cd ef"), ElementsAre(0, 6));
    EXPECT_THAT(starts("abcdefghijkl"), ElementsAre(0, 5, 10));
    // A lone \r, a lone \n and \r\n each end a line. The one starting at 7 is empty, and so is the
    // last, at 9, after the final line end.
    EXPECT_THAT(starts("a\r\nb\nc\r\r\n"), ElementsAre(0, 3, 5, 7, 9));
    // Even a width below zero leaves one letter on each line, so the layout makes progress.
    EXPECT_THAT(LineStarts(CTextLayout("abc", Typewriter, -7)), ElementsAre(0, 1, 2));
}

TEST(TextLayout, AMeasuredSizeIsJustEnoughForTheSameLines)
{
    const QString text = "Affix off the fjord, Wolf:\tpay $1,250.00 by Friday if fit f f\r\n  Yours, Jeff ";
    for (const char* face : {"Arial", "Liberation Serif", "Z003"}) {
        for (const Alignment justify : {Alignment::Left, Alignment::Centre, Alignment::Right}) {
            const LayoutFormat format = TextFormat{.faceName = face, .italic = true, .justify = justify}.Layout();
            for (int width = 120; width < 1200; width += 13) {
                const CTextLayout wide(text, format, width);
                const int needed = CTextLayout::Measure(text, format, width).cx;
                // Laid out again at the measured width, the text must break at the same places.
                // The bound below keeps the measure from simply returning the full width offered.
                ASSERT_EQ(LineStarts(CTextLayout(text, format, needed)), LineStarts(wide)) << face << " at " << width;
                ASSERT_LE(needed, std::min(width, wide.GetExtent().cx + 20));
            }
        }
    }
}

TEST(TextLayout, AlignsLinesAndSetsTabsEveryHalfInch)
{
    // Gives the gaps to the left and to the right of the text within a width of 400.
    const auto ends = [](Alignment justify) {
        const CTextLayout layout("abc", TextFormat{.justify = justify}.Layout(), 400);
        return std::pair(layout.GetCaretRect(0).left, 400 - layout.GetCaretRect(3).left);
    };
    EXPECT_EQ(ends(Alignment::Left).first, 0);
    EXPECT_EQ(ends(Alignment::Right).second, 0);
    EXPECT_NEAR(ends(Alignment::Centre).first, ends(Alignment::Centre).second, 1);
    EXPECT_EQ(ends(Alignment{1}), ends(Alignment::Left));
    // Position 4 follows two tabs, and 2 * 98 dots make 196, one inch.
    EXPECT_EQ(CTextLayout("a\tb\tc", Typewriter, 400).GetCaretRect(4).left, 196);
}

TEST(TextLayout, CaretStepsOverALineEndAtOnceAndStaysInItsLine)
{
    const CTextLayout lines("ab\r\n\r\nc d", Typewriter, Columns(5));
    // The line ends occupy 2 to 3 and 4 to 5, so the caret never stops at 3 or 5, inside one of
    // them.
    EXPECT_THAT(Walk(lines, 0, CaretStep::NextChar), ElementsAre(1, 2, 4, 6, 7, 8, 9));
    EXPECT_THAT(Walk(lines, 9, CaretStep::PreviousChar), ElementsAre(8, 7, 6, 4, 2, 1, 0));
    EXPECT_THAT(Walk(lines, 0, CaretStep::NextWord), ElementsAre(2, 4, 6, 8, 9));

    const CTextLayout wrapped("abcd efgh", Typewriter, Columns(5));
    EXPECT_THAT(Walk(wrapped, 9, CaretStep::PreviousWord), ElementsAre(5, 0));
    // The first line ends at 4, before the blank, since 5 is already the start of the second line.
    // Points outside the text go to the nearest line: 4 from above, 9 from below.
    EXPECT_EQ(wrapped.Step(1, CaretStep::LineEnd), 4);
    EXPECT_EQ(wrapped.PositionAt({9999, -50}), 4);
    EXPECT_EQ(wrapped.PositionAt({9999, 9999}), 9);
    EXPECT_EQ(wrapped.WordAt(9), (TextRange{5, 9}));
}

TEST(TextLayout, HugeSizesAndTextsStayWithinBounds)
{
    // At this size a line is about 178,000 dots high, and 20,000 of them would exceed a 32-bit
    // int. The layout has to stop soon after passing Unlimited.
    const CTextLayout giant(QString(20000, u'\n'), TextFormat{.pointSize = 65535}.Layout(), 100);
    EXPECT_GE(giant.GetExtent().cy, CTextLayout::Unlimited);
    EXPECT_LT(giant.GetExtent().cy, 2 * CTextLayout::Unlimited);
    // The last argument stops the layout shortly after a height of 200, however much text is left.
    EXPECT_LT(CTextLayout(QString(60000, u'x'), Typewriter, 100, 200).GetExtent().cy, 250);
}

} // namespace
} // namespace kvx::test
