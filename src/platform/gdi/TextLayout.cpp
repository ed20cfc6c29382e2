/*
 * Splits a text into paragraphs at its line breaks, has Qt shape each into lines, and stacks those
 * lines downwards in one list. The constructor does all of this; drawing, caret movement and hit
 * testing then only look up that list, by position or by height. Positions count characters of the
 * whole text, while Qt counts from the start of a paragraph, so they are converted on the way in
 * and out. The lookups rely on a list that is in ascending order and has at least one line.
 */
#include "platform/gdi/TextLayout.h"

#include "platform/QtGeometry.h"
#include "platform/gdi/DC.h"

#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QtMath>

#include <algorithm>

namespace kvx {
namespace {

/// The paragraph that begins at `start`, without the characters that end it.
TextRange ParagraphFrom(QStringView text, int start)
{
    const auto end = std::find_if(text.begin() + start, text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return {start, static_cast<int>(end - text.begin())};
}

QTextOption OptionsOf(const LayoutFormat& format)
{
    QTextOption options;
    options.setAlignment(format.alignment & Qt::AlignHorizontal_Mask);
    options.setTextDirection(Qt::LeftToRight);
    options.setWrapMode(format.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    options.setTabStopDistance(std::max(1, format.tabWidth));
    options.setUseDesignMetrics(true);
    options.setFlags(QTextOption::IncludeTrailingSpaces);
    return options;
}

} // namespace

int CTextLayout::Line::Local(int position) const
{
    return std::clamp(position, range.start, range.end) - paragraphRange.start;
}

int CTextLayout::Line::XOf(int position) const
{
    return qRound(shaped.cursorToX(Local(position)));
}

int CTextLayout::Line::LastPosition() const
{
    // The position behind a wrapped line already belongs to the next one.
    return IsWrapped() ? paragraphRange.start + paragraph->previousCursorPosition(Local(range.end)) : range.end;
}

CTextLayout::CTextLayout(const QString& text, const LayoutFormat& format, int width, int height)
{
    const QFont font = format.font.ToQFont();
    const QTextOption options = OptionsOf(format);
    // At least 1 each way, so that even a height of zero lets the first line in.
    const CSize limit{std::clamp(width, 1, Unlimited), std::clamp(height, 1, Unlimited)};
    const Pitch pitch{format.lineHeight, format.lineHeight > 0 ? format.font.Metrics().ascent : 0};

    // Start may equal the size, so an empty text has one empty line, and "a\n" has a second one at
    // position 2.
    for (int start = 0; start <= text.size() && m_extent.cy < limit.cy;) {
        const TextRange range = ParagraphFrom(text, start);
        auto paragraph = std::make_unique<QTextLayout>(text.sliced(range.start, range.Length()), font);
        paragraph->setTextOption(options);
        paragraph->setCacheEnabled(true);
        AddParagraph(std::move(paragraph), range, limit, pitch);
        // A "\r\n" counts as one break: in "a\r\nb" the second paragraph starts at 3.
        start = range.end + (QStringView(text).sliced(range.end).startsWith(u"\r\n") ? 2 : 1);
    }
}

CSize CTextLayout::Measure(const QString& text, const LayoutFormat& format, int maxWidth)
{
    const CTextLayout roomy(text, format, maxWidth);
    // A letter that leans out of its cell can ask for more than its line's width, so the fit is tried out.
    for (int slack = 0; roomy.m_extent.cx + slack < maxWidth; slack = 2 * slack + 1) {
        // Slack runs 0, 1, 3, 7 and so on until the lines break as they did in the full width.
        // From an extent of 100 with a maximum of 110, the widths tried are 100, 101, 103 and 107,
        // then 110 is returned.
        const CTextLayout tight(text, format, roomy.m_extent.cx + slack);
        if (std::ranges::equal(tight.m_lines, roomy.m_lines, {}, &Line::range, &Line::range))
            return roomy.m_extent + CSize{slack, 0};
    }
    return {maxWidth, roomy.m_extent.cy};
}

void CTextLayout::AddParagraph(std::unique_ptr<QTextLayout> paragraph, TextRange range, CSize limit, Pitch pitch)
{
    paragraph->beginLayout();
    while (m_extent.cy < limit.cy) {
        QTextLine shaped = paragraph->createLine();
        if (!shaped.isValid())
            break;
        shaped.setLeadingIncluded(pitch.height <= 0);
        shaped.setLineWidth(limit.cx);
        // At a fixed pitch the baseline lies at the format font's ascent, even if another font
        // supplied taller glyphs: with ascents of 12 and 15 the line moves to -3. The position is
        // relative to the line's own top, which Draw adds.
        if (pitch.height > 0)
            shaped.setPosition({0, pitch.ascent - shaped.ascent()});

        // Lines are a whole number of units apart, so that each falls alike on the rows of a fax.
        const int top = m_extent.cy;
        m_extent.cy += pitch.height > 0 ? pitch.height : qCeil(shaped.height());
        // An unwrapped line can be wider than the limit, but the extent never is.
        m_extent.cx = std::max(m_extent.cx, std::min(qCeil(shaped.naturalTextWidth()), limit.cx));
        const int start = range.start + shaped.textStart();
        // The plain pointer stays good when the paragraph's owner is moved into the list below,
        // since the layout itself stays where it is.
        m_lines.push_back({shaped, paragraph.get(), range, {start, start + shaped.textLength()}, top, m_extent.cy});
    }
    paragraph->endLayout();
    m_paragraphs.push_back(std::move(paragraph));
}

void CTextLayout::Draw(CDC& dc, CPoint origin, bool withinWidth) const
{
    // Accents and swashes may reach into the neighbouring lines.
    const CRect visible = dc.GetClipBox().Inflated(0, m_lines.front().bottom);
    // Starts at the line under the visible top, so lines further up cost nothing.
    for (auto line = LineAt(visible.top - origin.y); line != m_lines.end(); ++line) {
        const CPoint lineOrigin = origin + CSize{0, line->top};
        if (lineOrigin.y >= visible.bottom)
            break;
        for (const QGlyphRun& run : line->shaped.glyphRuns())
            dc.DrawGlyphRun(ToQt(lineOrigin), run, withinWidth);
    }
}

std::vector<CRect> CTextLayout::GetLineRects() const
{
    std::vector<CRect> rects;
    rects.reserve(m_lines.size());
    for (const Line& line : m_lines)
        rects.push_back({line.XOf(line.range.start), line.top, line.XOf(line.range.end), line.bottom});
    return rects;
}

CRect CTextLayout::GetCaretRect(int position) const
{
    const Line& line = *LineOf(position);
    const int x = line.XOf(position);
    return {x, line.top, x, line.bottom};
}

std::vector<CRect> CTextLayout::GetRangeRects(TextRange range) const
{
    std::vector<CRect> rects;
    if (range.IsEmpty())
        return rects;
    // Lines cut by the range give their covered part and those between give their whole width,
    // because XOf clamps to the line.
    for (auto line = LineOf(range.start); line != m_lines.end() && line->range.start < range.end; ++line) {
        CRect rect{line->XOf(range.start), line->top, line->XOf(range.end), line->bottom};
        // The end of a paragraph shows about as wide as a blank.
        if (!line->IsWrapped() && range.end > line->range.end)
            rect.right += rect.Height() / 4;
        rects.push_back(rect);
    }
    return rects;
}

int CTextLayout::PositionAt(CPoint point) const
{
    const Line& line = *LineAt(point.y);
    // A point to the right of a wrapped line would give the position that belongs to the next
    // line, so it is held back to the last one on this line.
    return std::min(line.paragraphRange.start + line.shaped.xToCursor(point.x), line.LastPosition());
}

int CTextLayout::Step(int position, CaretStep step) const
{
    switch (step) {
    case CaretStep::PreviousChar:
        return StepBack(position, QTextLayout::SkipCharacters);
    case CaretStep::NextChar:
        return StepForward(position, QTextLayout::SkipCharacters);
    case CaretStep::PreviousWord:
        return StepBack(position, QTextLayout::SkipWords);
    case CaretStep::NextWord:
        return StepForward(position, QTextLayout::SkipWords);
    case CaretStep::LineStart:
        return LineOf(position)->range.start;
    case CaretStep::LineEnd:
        return LineOf(position)->LastPosition();
    case CaretStep::TextStart:
        return 0;
    case CaretStep::TextEnd:
        return m_lines.back().range.end;
    }
    return position;
}

TextRange CTextLayout::WordAt(int position) const
{
    const Line& line = *LineOf(position);
    const TextRange paragraph = line.paragraphRange;
    if (paragraph.IsEmpty())
        return paragraph;

    QTextBoundaryFinder words(QTextBoundaryFinder::Word, line.paragraph->text());
    // Behind the last character there is no word to find, so the end of a paragraph selects its
    // last word.
    words.setPosition(std::min(line.Local(position), paragraph.Length() - 1));
    // The order matters: going back from the end just found gives the start of the same word. In
    // "ab cd", position 4 leads to 5 and then to 3.
    const auto end = static_cast<int>(words.toNextBoundary());
    const auto start = static_cast<int>(words.toPreviousBoundary());
    return {paragraph.start + start, paragraph.start + end};
}

CTextLayout::LineIterator CTextLayout::LineOf(int position) const
{
    const auto start = [](const Line& line) { return line.range.start; };
    // The last line that starts at or before the position, so a position at a wrap falls on the
    // later line. Without the lower bound of 0, a negative position would step in front of the
    // first line.
    return std::prev(std::ranges::upper_bound(m_lines, std::max(position, 0), {}, start));
}

CTextLayout::LineIterator CTextLayout::LineAt(int y) const
{
    return std::prev(std::ranges::upper_bound(m_lines, std::max(y, 0), {}, &Line::top));
}

int CTextLayout::StepBack(int position, QTextLayout::CursorMode mode) const
{
    const auto line = LineOf(position);
    if (position > line->paragraphRange.start)
        return line->paragraphRange.start + line->paragraph->previousCursorPosition(line->Local(position), mode);
    // At a paragraph's start the line before is the last of its paragraph, so its end lies in
    // front of the break, and "\r\n" is crossed in one step.
    return line == m_lines.begin() ? 0 : std::prev(line)->range.end;
}

int CTextLayout::StepForward(int position, QTextLayout::CursorMode mode) const
{
    const auto line = LineOf(position);
    if (position < line->paragraphRange.end)
        return line->paragraphRange.start + line->paragraph->nextCursorPosition(line->Local(position), mode);
    const auto next = std::next(line);
    return next == m_lines.end() ? line->range.end : next->range.start;
}

} // namespace kvx
