/*
 * Turns lines, shapes and areas from logical units into scaled outlines or pixel rectangles and
 * passes them to the surface with an ink. Outlined figures go through FillAndStroke, which fills
 * first and then strokes, so the pen lies over the edge of the filling. Plain areas skip the pen
 * and always use MixMode::Copy or an inverting ink. In scaled coordinates a whole number is the
 * centre of a pixel, which explains the half-pixel shifts. LineTo depends on the position and dash
 * phase left by the calls before it.
 */
#include "platform/QtGeometry.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Surface.h"

#include <algorithm>
#include <array>

namespace kvx {
namespace {

// Xor with white flips every colour bit, so inverting the same area twice restores it.
constexpr gdi::Ink Inversion{Color::White, gdi::Pattern::Plain, true};

QPointF ScaledPoint(const Mapping& mapping, CPoint point)
{
    return ToQt(mapping.Scale(point));
}

QPolygonF ScaledPoints(const Mapping& mapping, std::span<const CPoint> points)
{
    QPolygonF scaled;
    // The extra place is for the closing point that FillAndStroke appends.
    scaled.reserve(std::ssize(points) + 1);
    for (const CPoint point : points)
        scaled << ScaledPoint(mapping, point);
    return scaled;
}

/// Runs through the centres of the outermost pixels inside the rectangle.
QRectF OutlineBounds(const Mapping& mapping, const CRect& rect)
{
    const CRect scaled = mapping.Scale(rect.Normalized());
    // Right and bottom are left out, so a side from 10 to 20 at 1:1 gives an outline from 10 to
    // 19. A rectangle that scales down to nothing gets a size of 0, not -1.
    return QRectF(scaled.left, scaled.top, std::max(scaled.Width() - 1, 0), std::max(scaled.Height() - 1, 0));
}

QPolygonF ScaledArc(const Mapping& mapping, const CRect& rect, CPoint start, CPoint end)
{
    // The rays are meant from the middle of the rectangle's edges, half a pixel beyond that of its outline.
    constexpr QPointF HalfPixel{0.5, 0.5};
    return gdi::ArcOutline(OutlineBounds(mapping, rect), ScaledPoint(mapping, start) - HalfPixel,
                           ScaledPoint(mapping, end) - HalfPixel);
}

QPolygonF RgnOutline(const Mapping& mapping, const CRgn& area)
{
    // An area has no pen to cover its rim, so it must reach the outer edges of its pixels: 10 to
    // 20 becomes 9.5 to 19.5, which encloses the centres 10 to 19.
    const QRectF bounds = QRectF(ToQt(mapping.Scale(area.bounds.Normalized()))).translated(-0.5, -0.5);
    return gdi::RoundRectOutline(bounds, {area.corner.cx * mapping.ScaleX(), area.corner.cy * mapping.ScaleY()});
}

} // namespace

std::optional<QRgb> CDC::GapColor() const
{
    return m_state.bkMode == BkMode::Opaque ? std::optional(m_state.bkColor) : std::nullopt;
}

gdi::Ink CDC::BrushInk(const CBrush& brush, MixMode mode) const
{
    // Every style but the two hatches keeps the dithered pattern, BrushStyle::Null included, so
    // callers must turn a null brush away first.
    gdi::Ink ink{brush.color, gdi::Pattern::Dithered, mode == MixMode::Xor, GapColor()};
    if (brush.style == BrushStyle::Diagonal)
        ink.pattern = gdi::Pattern::Diagonal;
    else if (brush.style == BrushStyle::DiagonalCross)
        ink.pattern = gdi::Pattern::DiagonalCross;
    return ink;
}

std::int64_t CDC::Stroke(const QPolygonF& line, std::int64_t dashPhase)
{
    const CPen& pen = m_state.pen;
    // The phase goes back unchanged when nothing is drawn, so that LineTo can store the result
    // without a check.
    if (!CanDraw() || pen.style == PenStyle::Null)
        return dashPhase;
    const gdi::Placement place = Place();
    const gdi::Ink ink{pen.color, gdi::Pattern::Plain, m_state.mixMode == MixMode::Xor, GapColor()};
    const int width = LPtoDP(CSize{pen.width, 0}).cx;
    // A pen wider than one unit is drawn solid even where scaling thins it to a hairline: width 3
    // at a quarter scale is at most one pixel, and its style is dropped just as for the wide line
    // below. Only pens of a unit or less show their dashes and move the phase on.
    if (width <= 1)
        return m_surface->Hairline(place, line, pen.width > 1 ? PenStyle::Solid : pen.style, ink, dashPhase);
    m_surface->FillShape(place, gdi::WideLine(line, width, place.Visible()), ink);
    return dashPhase;
}

void CDC::Fill(const gdi::Shape& shape, const CBrush& brush, MixMode mode)
{
    if (CanDraw() && brush.style != BrushStyle::Null)
        m_surface->FillShape(Place(), shape, BrushInk(brush, mode));
}

void CDC::FillAndStroke(QPolygonF outline)
{
    // An empty outline has no first point to close with, and constFirst must not be called on it.
    if (outline.isEmpty())
        return;
    Fill({{outline}}, m_state.brush, m_state.mixMode);
    // Filling takes the outline open, but the pen needs the first point again to draw the last
    // side. For a chord that side is the straight line between the ends of the arc.
    outline << outline.constFirst();
    Stroke(outline);
}

void CDC::MoveTo(CPoint point)
{
    // Kept in logical units and scaled only in LineTo, so a mapping changed in between moves the
    // start of the line too. Neither the position nor the phase is part of State, so SavedDC does
    // not put them back.
    m_position = point;
    m_dashPhase = 0;
}

void CDC::LineTo(CPoint point)
{
    m_dashPhase = Stroke(ScaledPoints(m_state.mapping, std::array{m_position, point}), m_dashPhase);
    m_position = point;
}

void CDC::Polyline(std::span<const CPoint> points)
{
    // Starts its dashes afresh and drops the resulting phase; the current position is neither used
    // nor moved.
    Stroke(ScaledPoints(m_state.mapping, points));
}

void CDC::Polygon(std::span<const CPoint> points)
{
    FillAndStroke(ScaledPoints(m_state.mapping, points));
}

void CDC::Rectangle(const CRect& rect)
{
    if (!rect.Normalized().IsEmpty())
        FillAndStroke(gdi::RoundRectOutline(OutlineBounds(m_state.mapping, rect), {0, 0}));
}

void CDC::Ellipse(const CRect& rect)
{
    const QRectF bounds = OutlineBounds(m_state.mapping, rect);
    // Corners as large as the bounds leave no straight side, which makes the outline an ellipse;
    // Rectangle passes zero for square corners.
    if (!rect.Normalized().IsEmpty())
        FillAndStroke(gdi::RoundRectOutline(bounds, bounds.size()));
}

void CDC::Arc(const CRect& rect, CPoint start, CPoint end)
{
    if (!rect.Normalized().IsEmpty())
        Stroke(ScaledArc(m_state.mapping, rect, start, end));
}

void CDC::Chord(const CRect& rect, CPoint start, CPoint end)
{
    if (!rect.Normalized().IsEmpty())
        FillAndStroke(ScaledArc(m_state.mapping, rect, start, end));
}

void CDC::FillRect(const CRect& rect, const CBrush& brush)
{
    if (CanDraw() && brush.style != BrushStyle::Null)
        m_surface->FillRect(Place(), m_state.mapping.Scale(rect.Normalized()), BrushInk(brush, MixMode::Copy));
}

void CDC::FillFrame(const CRect& rect, const gdi::Ink& ink)
{
    const CRect outer = m_state.mapping.Scale(rect.Normalized());
    if (!CanDraw() || outer.IsEmpty())
        return;
    // The sides must not overlap, or inverting would undo itself there.
    const CRect inner{outer.left + 1, outer.top + 1, std::max(outer.right - 1, outer.left + 1),
                      std::max(outer.bottom - 1, outer.top + 1)};
    // The top and bottom sides own the corners. An outer frame of 0, 0, 10, 6 has rows 0 and 5 in
    // full, and columns 0 and 9 only from row 1 to 4. In a frame one pixel high the inner top and
    // bottom are both 1, so only the top side is left.
    for (const CRect& side : {CRect{outer.left, outer.top, outer.right, inner.top},
                              CRect{outer.left, inner.bottom, outer.right, outer.bottom},
                              CRect{outer.left, inner.top, inner.left, inner.bottom},
                              CRect{inner.right, inner.top, outer.right, inner.bottom}})
        m_surface->FillRect(Place(), side, ink);
}

void CDC::FrameRect(const CRect& rect, const CBrush& brush)
{
    if (brush.style != BrushStyle::Null)
        FillFrame(rect, BrushInk(brush, MixMode::Copy));
}

void CDC::DrawFocusRect(const CRect& rect)
{
    FillFrame(rect, {Color::White, gdi::Pattern::Alternate, true});
}

void CDC::FillRgn(const CRgn& area, const CBrush& brush)
{
    Fill({{RgnOutline(m_state.mapping, area)}}, brush, MixMode::Copy);
}

void CDC::FillRgn(const CRgn& area, const CRgn& excluded, const CBrush& brush)
{
    Fill({.outlines = {RgnOutline(m_state.mapping, area)}, .hole = RgnOutline(m_state.mapping, excluded)}, brush,
         MixMode::Copy);
}

void CDC::InvertRect(const CRect& rect)
{
    if (CanDraw())
        m_surface->FillRect(Place(), m_state.mapping.Scale(rect.Normalized()), Inversion);
}

void CDC::SetPixel(CPoint point, QRgb color)
{
    // Only the position is scaled: the mark is one device pixel at any scale.
    if (CanDraw())
        m_surface->FillRect(Place(), CRect::FromSize(m_state.mapping.Scale(point), {1, 1}), {color});
}

} // namespace kvx
