/*
 * Measures text and draws it, from a single aligned line up to wrapped paragraphs with tabs.
 * Measuring and drawing both take their font from GetCurrentFont, so they agree. Fonts measure in
 * their own units, and TextAspect converts widths between those and logical units; heights need no
 * conversion. TextOut lays out one line and draws its glyph runs, the aligned DrawText places and
 * clips a TextOut, and the DrawText with formats leaves line breaking to CTextLayout.
 */
#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/TextLayout.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kvx {
namespace {

constexpr int DefaultPoints = 10;
constexpr int DefaultTabCharacters = 8;

/// With DT_TABSTOP the bits of the tab width stand where other formats would.
constexpr std::uint32_t TabWidthBits = 0xFF00;
constexpr int TabWidthShift = 8;

/// A single line shows its line ends as blanks, so that the words on either side stay apart.
QString OnOneLine(QString text)
{
    // The pair must go first, or CR LF would become two blanks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

Qt::Alignment AlignmentOf(std::uint32_t format)
{
    // Centring wins when both bits are set.
    if ((format & DT_CENTER) != 0)
        return Qt::AlignHCenter;
    return (format & DT_RIGHT) != 0 ? Qt::AlignRight : Qt::AlignLeft;
}

/// In scaled coordinates, and at least a pixel thick at any scale.
gdi::Shape Underline(const QGlyphRun& run, const QTransform& toScaled)
{
    const QRawFont font = run.rawFont();
    const QList<QPointF> positions = run.positions();
    const QList<QPointF> advances = font.advancesForGlyphIndexes(run.glyphIndexes());
    // The caller must have turned away an empty run, since this takes the first position. The
    // baseline of the first glyph serves the whole run, and the union of the advances joins the
    // pieces into one strip.
    const double top = positions.first().y() + font.underlinePosition();
    QRectF line;
    for (qsizetype i = 0; i < positions.size(); ++i)
        line |= QRectF(positions[i].x(), top, advances[i].x(), font.lineThickness());
    line = toScaled.mapRect(line);
    // A height of 0.3 rounds to 0 and is raised to 1; 1.4 becomes 1. The shift by half a pixel
    // below fits the strip to scaled coordinates, where pixel centres are whole numbers.
    line.setHeight(std::max(1.0, std::round(line.height())));
    return {{QPolygonF(line.translated(-0.5, -0.5))}};
}

} // namespace

CFont CDC::GetCurrentFont() const
{
    if (m_state.font)
        return *m_state.font;
    if (!IsPrinting())
        return {};
    // At 600 pixels an inch ten points are 83 pixels. Converting them to logical units makes this
    // font follow the mapping, so it must be worked out at each call and not kept.
    const int onPaper = CFont::HeightOfPoints(DefaultPoints, PixelsPerInch().cy);
    return {.height = std::max(1, DPtoLP(CSize{0, onPaper}).cy)};
}

double CDC::TextAspect() const
{
    // With scales of 2 across and 3 down the aspect is 1.5: text that advances 100 font units
    // takes 150 logical units, or 300 pixels, the same factor of 3 as its height. Elsewhere the
    // glyphs stretch with the mapping, so the factor is 1.
    return IsPrinting() ? m_state.mapping.ScaleY() / m_state.mapping.ScaleX() : 1.0;
}

CSize CDC::GetTextExtent(const QString& text) const
{
    const CFont font = GetCurrentFont();
    // Rounded up, so that the extent is never narrower than the text's advance.
    return {static_cast<int>(std::ceil(font.Advance(text) * TextAspect())), font.Metrics().height};
}

TextMetrics CDC::GetTextMetrics() const
{
    TextMetrics metrics = GetCurrentFont().Metrics();
    metrics.averageCharWidth = static_cast<int>(std::lround(metrics.averageCharWidth * TextAspect()));
    return metrics;
}

void CDC::TextOut(CPoint point, const QString& text)
{
    if (!CanDraw() || text.isEmpty())
        return;
    // The cell is painted before the glyphs, which would otherwise be covered.
    if (m_state.bkMode == BkMode::Opaque)
        FillSolidRect(CRect::FromSize(point, GetTextExtent(text)), m_state.bkColor);

    // AlignAbsolute keeps right-to-left text at the left edge as well.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    QTextLayout layout(text, GetCurrentFont().ToQFont());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    // Puts the baseline at the font's rounded ascent below `point`, whatever ascent the line
    // itself reports. With 12 and 11.6 the layout moves down by 0.4, and the baseline lies at
    // exactly 12.
    const QPointF origin(point.x, static_cast<double>(point.y) + GetTextMetrics().ascent - line.ascent());
    for (const QGlyphRun& run : layout.glyphRuns())
        DrawGlyphRun(origin, run);
}

void CDC::DrawText(const QString& text, const CRect& rect, Qt::Alignment alignment)
{
    const CRect box = rect.Normalized();
    // Negative when the text is larger than the box. Centred text then overhangs both sides about
    // equally, and the clipping cuts it there.
    const CSize spare = box.Size() - GetTextExtent(text);
    const auto share = [alignment](int length, Qt::AlignmentFlag middle, Qt::AlignmentFlag end) {
        return alignment.testFlag(middle) ? length / 2 : alignment.testFlag(end) ? length : 0;
    };
    const SavedDC saved(*this);
    IntersectClipRect(box);
    TextOut(box.TopLeft() + CSize{share(spare.cx, Qt::AlignHCenter, Qt::AlignRight),
                                  share(spare.cy, Qt::AlignVCenter, Qt::AlignBottom)},
            text);
}

int CDC::DrawText(const QString& text, CRect& rect, DrawTextFormat format)
{
    std::uint32_t flags = format;
    int tabCharacters = DefaultTabCharacters;
    if ((flags & DT_TABSTOP) != 0) {
        tabCharacters = static_cast<int>((flags & TabWidthBits) >> TabWidthShift);
        tabCharacters = tabCharacters == 0 ? DefaultTabCharacters : tabCharacters;
        // These bits must go before the formats below are read. In 0x0480 the width is 4
        // characters; if 0x0400 stayed, it would be taken for DT_CALCRECT and nothing would be
        // drawn.
        flags &= ~TabWidthBits;
    }
    const bool singleLine = (flags & DT_SINGLELINE) != 0;
    const bool measureOnly = (flags & DT_CALCRECT) != 0;
    const bool wrap = !singleLine && (flags & DT_WORDBREAK) != 0;
    if (text.isEmpty()) {
        if (measureOnly)
            rect = CRect::FromSize(rect.TopLeft(), {});
        return 0;
    }

    QString shown = singleLine ? OnOneLine(text) : text;
    // A tab that is not expanded takes the room of a blank.
    if ((flags & (DT_EXPANDTABS | DT_TABSTOP)) == 0)
        shown.replace(u'\t', u' ');

    const CFont font = GetCurrentFont();
    // Taken from the font and not from GetTextMetrics, whose character width already includes the
    // aspect; the layout would otherwise have it applied twice to its tabs.
    const TextMetrics metrics = font.Metrics();
    const LayoutFormat layoutFormat{.font = font,
                                    .alignment = AlignmentOf(flags),
                                    .wrap = wrap,
                                    .tabWidth = tabCharacters * std::max(1, metrics.averageCharWidth),
                                    .lineHeight = std::max(1, metrics.height)};
    // The layout is in the font's units, which a printer with unequal scales makes wider or narrower than ours.
    const double aspect = TextAspect();
    const CRect box = rect.Normalized();
    // A box 300 units wide at an aspect of 1.5 holds 200 font units. Measuring without wrapping
    // sets no limit, so the result does not depend on the width passed in.
    const int width =
        measureOnly && !wrap ? CTextLayout::Unlimited : static_cast<int>(std::lround(box.Width() / aspect));
    const CTextLayout layout(shown, layoutFormat, width);
    const int height = layout.GetExtent().cy;
    if (measureOnly) {
        // Counts from the caller's own left and top, not from the normalised box, and leaves both
        // as they are.
        rect.right = rect.left + static_cast<int>(std::ceil(layout.GetExtent().cx * aspect));
        rect.bottom = rect.top + height;
        return height;
    }

    int top = box.top;
    if (singleLine && (flags & DT_VCENTER) != 0)
        top += (box.Height() - height) / 2;
    else if (singleLine && (flags & DT_BOTTOM) != 0)
        top = box.bottom - height;

    // Must come before the clipping, so that the caller gets the old clip region back on return.
    const SavedDC saved(*this);
    if ((flags & DT_NOCLIP) == 0)
        IntersectClipRect(box);
    const CPoint origin{box.left, top};
    // All backgrounds are painted before any text, so that one line's background cannot cover
    // glyphs that reach out of the line above.
    if (m_state.bkMode == BkMode::Opaque) {
        for (const CRect& line : layout.GetLineRects()) {
            const auto across = [&](int x) { return box.left + static_cast<int>(std::lround(x * aspect)); };
            FillSolidRect({across(line.left), top + line.top, across(line.right), top + line.bottom}, m_state.bkColor);
        }
    }
    layout.Draw(*this, origin);
    return height;
}

void CDC::DrawGlyphRun(QPointF origin, const QGlyphRun& run, bool withinWidth)
{
    if (!CanDraw() || run.isEmpty() || !run.rawFont().isValid())
        return;
    // Through a painter the glyphs take the vertical scale both ways, so that they keep their shape; held within
    // the width, they take the smaller scale both ways.
    const double scaleX = m_state.mapping.ScaleX();
    const double scaleY = m_state.mapping.ScaleY();
    const double aspect = TextAspect();
    // With scales of 2 across and 3 down, glyphs normally take 3 both ways; held within the width
    // they take 2 across and 3 / 1.5 = 2 down. With an aspect below 1 the vertical scale is
    // already the smaller one, and nothing needs holding back.
    const bool narrower = withinWidth && aspect > 1.0;
    const QTransform toScaled(narrower ? scaleX : scaleX * aspect, 0, 0, narrower ? scaleY / aspect : scaleY,
                              origin.x() * scaleX, origin.y() * scaleY);
    // The underline is taken off the copy because it is drawn below as a shape of its own, which
    // keeps it at least a pixel thick.
    QGlyphRun plain = run;
    plain.setUnderline(false);
    m_surface->Glyphs(Place(), toScaled, plain, m_state.textColor);
    if (run.underline())
        m_surface->FillShape(Place(), Underline(run, toScaled), {m_state.textColor});
}

} // namespace kvx
