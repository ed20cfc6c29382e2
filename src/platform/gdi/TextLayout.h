#pragma once

#include "platform/Geometry.h"
#include "platform/gdi/Font.h"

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

/// How a layout sets its text.
struct LayoutFormat {
    CFont font;
    /// Left, centre or right within the width.
    Qt::Alignment alignment = Qt::AlignLeft;
    /// Whether lines break at the width, between words where they can; otherwise only where the text ends them.
    bool wrap = true;
    /// The distance between tab stops.
    int tabWidth = PagePixelsPerInch / 2;
    /// When above 0, lines stand this far apart and each has its baseline at the font's ascent, as a line of TextOut
    /// does; otherwise they stand as far apart as the font asks, with its leading.
    int lineHeight = 0;
};

/// The ways a caret moves along the text.
enum class CaretStep { PreviousChar, NextChar, PreviousWord, NextWord, LineStart, LineEnd, TextStart, TextEnd };

/// A text broken into lines, in the units of its font, with (0, 0) at its top left. It knows no widget and no zoom, so
/// the editor, the screen, the printer and the fax all show the same lines. Positions are offsets in the text;
/// CR LF, or either alone, ends a paragraph.
class CTextLayout {
public:
    /// Larger than any page, and within the fixed-point numbers that lines are measured in.
    static constexpr int Unlimited = 1 << 22;

    /// Lines that would begin below `height` are left out.
    CTextLayout(const QString& text, const LayoutFormat& format, int width, int height = Unlimited);

    /// The size to give `text` so that it has the lines that it would have at `maxWidth`, with no room to spare.
    [[nodiscard]] static CSize Measure(const QString& text, const LayoutFormat& format, int maxWidth = Unlimited);

    /// The width of the longest line, with the blanks at its end, and the height of all lines.
    [[nodiscard]] CSize GetExtent() const { return m_extent; }

    /// Where the text of each line stands, with the blanks at its end.
    [[nodiscard]] std::vector<CRect> GetLineRects() const;

    /// Draws in the context's text colour, with the layout's top left corner at `origin`; `withinWidth` as
    /// CDC::DrawGlyphRun has it.
    void Draw(CDC& dc, CPoint origin, bool withinWidth = false) const;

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

    /// How far apart lines stand, and where their baselines lie; nothing when the font decides.
    struct Pitch {
        int height = 0;
        int ascent = 0;
    };

    void AddParagraph(std::unique_ptr<QTextLayout> paragraph, TextRange range, CSize limit, Pitch pitch);
    [[nodiscard]] LineIterator LineOf(int position) const;
    [[nodiscard]] LineIterator LineAt(int y) const;
    [[nodiscard]] int StepBack(int position, QTextLayout::CursorMode mode) const;
    [[nodiscard]] int StepForward(int position, QTextLayout::CursorMode mode) const;

    std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
    std::vector<Line> m_lines; ///< Never empty.
    CSize m_extent;
};

} // namespace kvx
