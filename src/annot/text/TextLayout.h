#pragma once

#include "annot/text/TextFormat.h"
#include "platform/Geometry.h"

#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace kvx {

class CDC;

/// The characters from offset `start` up to, but not including, `end`.
struct TextRange {
    int start = 0;
    int end = 0;

    [[nodiscard]] constexpr bool IsEmpty() const { return start == end; }
    [[nodiscard]] constexpr int Length() const { return end - start; }
    friend constexpr bool operator==(TextRange, TextRange) = default;
};

/// The ways a caret moves along the text.
enum class CaretStep { PreviousChar, NextChar, PreviousWord, NextWord, LineStart, LineEnd, TextStart, TextEnd };

/// A text broken into lines, in page units, with (0, 0) at its top left. It knows no widget and no zoom, so the
/// editor, the screen, the printer and the fax all show the same lines. Positions are offsets in the text;
/// CR LF, or either alone, ends a paragraph.
class CTextLayout {
public:
    /// Larger than any page, and within the fixed-point numbers that lines are measured in.
    static constexpr int Unlimited = 1 << 22;

    /// Lines that would begin below `height` are left out.
    CTextLayout(const QString& text, const TextFormat& format, int width, int height = Unlimited);

    /// The size to give `text` so that it has the lines that it would have at `maxWidth`, with no room to spare.
    [[nodiscard]] static CSize Measure(const QString& text, const TextFormat& format, int maxWidth = Unlimited);

    /// The width of the longest line, with the blanks at its end, and the height of all lines.
    [[nodiscard]] CSize GetExtent() const { return m_extent; }

    /// Draws in the context's text colour, with the layout's top left corner at `origin`.
    void Draw(CDC& dc, CPoint origin) const;

    /// The caret before `position`: as high as its line and without width.
    [[nodiscard]] CRect GetCaretRect(int position) const;
    /// What `range` covers: one rectangle for each of its lines.
    [[nodiscard]] std::vector<CRect> GetRangeRects(TextRange range) const;
    /// The caret position nearest to `point`.
    [[nodiscard]] int PositionAt(CPoint point) const;
    /// Where `step` takes a caret from `position`; never between CR and LF.
    [[nodiscard]] int Step(int position, CaretStep step) const;
    /// The word, or the run of blanks, at `position`.
    [[nodiscard]] TextRange WordAt(int position) const;

private:
    struct Line {
        QTextLine shaped;
        const QTextLayout* paragraph = nullptr;
        TextRange paragraphRange;
        TextRange range; ///< Without the paragraph's end.
        int top = 0;
        int bottom = 0;

        [[nodiscard]] bool IsWrapped() const { return range.end < paragraphRange.end; }
        /// `position` kept within the line, and counted from the paragraph's start.
        [[nodiscard]] int Local(int position) const;
        [[nodiscard]] int XOf(int position) const;
        /// The last position at which a caret shows in this line.
        [[nodiscard]] int LastPosition() const;
    };
    using LineIterator = std::vector<Line>::const_iterator;

    void AddParagraph(std::unique_ptr<QTextLayout> paragraph, TextRange range, CSize limit);
    [[nodiscard]] LineIterator LineOf(int position) const;
    [[nodiscard]] LineIterator LineAt(int y) const;
    [[nodiscard]] int StepBack(int position, QTextLayout::CursorMode mode) const;
    [[nodiscard]] int StepForward(int position, QTextLayout::CursorMode mode) const;

    std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
    std::vector<Line> m_lines; ///< Never empty.
    CSize m_extent;
};

} // namespace kvx
