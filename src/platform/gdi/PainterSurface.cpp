/*
 * Passes shapes, lines, text and images on to a QPainter. Drawing reaches the painter through
 * Paint, which does nothing on an inactive painter and otherwise clips, shifts, runs the drawing
 * code and restores the state, so that no pen, clip or transform carries over to the next call.
 * Fills and hairlines in exclusive-or ink are skipped.
 */
#include "platform/gdi/PainterSurface.h"

#include "platform/QtGeometry.h"
#include "platform/gdi/DC.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kvx::gdi {
namespace {

// A painter has whole coordinates on the corners of pixels, not on their centres.
constexpr QPointF HalfPixel{0.5, 0.5};

void AddOutline(QPainterPath& path, const QPolygonF& outline)
{
    path.addPolygon(outline.translated(HalfPixel));
    path.closeSubpath();
}

} // namespace

PainterSurface::PainterSurface(QPainter& painter) : m_painter(painter) {}

CSize PainterSurface::PixelsPerInch() const
{
    const QPaintDevice* device = m_painter.device();
    return device ? CSize{device->logicalDpiX(), device->logicalDpiY()} : CSize{PagePixelsPerInch, PagePixelsPerInch};
}

CSize PainterSurface::Size() const
{
    if (!m_painter.isActive())
        return {};
    const QRect device(0, 0, m_painter.device()->width(), m_painter.device()->height());
    // The device's rectangle is taken back through the painter's transform, so the size is in the
    // units that callers draw in: under a plain scale of 2, a device 1000 pixels wide gives 500.
    const CRect reach = FromQt(m_painter.combinedTransform().inverted().mapRect(device));
    return {reach.right, reach.bottom};
}

double PainterSurface::DotSize() const
{
    // Needs a painter that has a device, so it is called from code that Paint runs. A device
    // coarser than the page still gets a dot of one pixel.
    return std::max(1.0, static_cast<double>(m_painter.device()->logicalDpiX()) / PagePixelsPerInch);
}

template <typename Draw>
void PainterSurface::Paint(const Placement& place, const Draw& draw)
{
    if (!m_painter.isActive())
        return;
    m_painter.save();
    // The clip region already includes the shift, so it must be set before the translation. A clip
    // that the painter had before is narrowed, not replaced.
    m_painter.setClipRegion(place.clip, m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    m_painter.translate(place.shift.cx, place.shift.cy);
    draw();
    m_painter.restore();
}

void PainterSurface::FillPath(const Placement& place, const QPainterPath& path, const Ink& ink)
{
    if (ink.exclusiveOr)
        return;
    Paint(place, [&] {
        QBrush brush{QColor(ink.color)};
        if (ink.pattern == Pattern::Diagonal || ink.pattern == Pattern::DiagonalCross) {
            // A hatch brush paints only its lines, so the gap colour has to go underneath first.
            // Without one, what was there shows between the lines.
            if (ink.gap)
                m_painter.fillPath(path, QColor(*ink.gap));
            brush.setStyle(ink.pattern == Pattern::Diagonal ? Qt::BDiagPattern : Qt::DiagCrossPattern);
            brush.setTransform(QTransform::fromScale(DotSize(), DotSize()));
        }
        m_painter.fillPath(path, brush);
    });
}

void PainterSurface::FillRect(const Placement& place, const CRect& rect, const Ink& ink)
{
    QPainterPath path;
    // A rectangle's sides are edges of pixels, not centres, so it takes no half-pixel move as
    // outlines do.
    path.addRect(ToQt(rect.Intersected(place.Visible())));
    FillPath(place, path, ink);
}

void PainterSurface::FillShape(const Placement& place, const Shape& shape, const Ink& ink)
{
    QPainterPath path;
    path.setFillRule(shape.rule);
    for (const QPolygonF& outline : shape.outlines)
        AddOutline(path, outline);
    if (!shape.hole.isEmpty()) {
        QPainterPath hole;
        AddOutline(hole, shape.hole);
        // Added as one more outline, the hole would stay open under the winding rule only if it
        // ran the opposite way. Subtracting it works under either rule.
        path -= hole;
    }
    FillPath(place, path, ink);
}

std::int64_t PainterSurface::Hairline(const Placement& place, const QPolygonF& line, PenStyle style, const Ink& ink,
                                      std::int64_t dashPhase)
{
    if (ink.exclusiveOr)
        return dashPhase;
    QPainterPath path;
    path.addPolygon(line.translated(HalfPixel));
    Paint(place, [&] {
        QPen pen(QColor(ink.color), DotSize(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (const std::span<const int> dashes = DashLengths(style); !dashes.empty()) {
            // Round caps would reach into the gaps from both sides and could close short ones.
            pen.setCapStyle(Qt::FlatCap);
            if (ink.gap)
                m_painter.strokePath(path, QPen(QColor(*ink.gap), DotSize(), Qt::SolidLine, Qt::FlatCap));
            pen.setDashPattern({dashes.begin(), dashes.end()});
            // Qt measures dash lengths and the offset in pen widths, while the phase counts
            // pixels: with a DotSize of 2, a phase of 12 becomes an offset of 6.
            pen.setDashOffset(static_cast<double>(dashPhase) / DotSize());
        }
        m_painter.strokePath(path, pen);
    });
    return PhaseAfter(line, dashPhase);
}

std::int64_t PainterSurface::PhaseAfter(const QPolygonF& line, std::int64_t dashPhase)
{
    QPainterPath path;
    path.addPolygon(line);
    // The length is measured along the slope, as the painter lays out its dashes: a line from (0,
    // 0) to (3, 4) adds 5, where TraceLine would count 4 pixels.
    return dashPhase + std::llround(path.length());
}

void PainterSurface::Glyphs(const Placement& place, const QTransform& toScaled, const QGlyphRun& run, QRgb color)
{
    Paint(place, [&] {
        // Combining, rather than replacing, keeps the shift that Paint has set.
        m_painter.setTransform(toScaled, true);
        m_painter.setPen(QColor(color));
        m_painter.drawGlyphRun({}, run);
    });
}

void PainterSurface::Blit(const Placement& place, const Stretch& stretch, const CBitmap& source, RasterOp op)
{
    QImage image = op == RasterOp::And ? source.ToMono().ToImage() : source.ToImage();
    // And with black gives black, and with white it leaves what is there. Painting black and
    // making white transparent does the same without reading the device.
    if (op == RasterOp::And)
        image.setColorTable({Color::Black, qRgba(0, 0, 0, 0)});
    else if (op == RasterOp::NotCopy)
        image.invertPixels();
    Picture(place, stretch, image);
}

void PainterSurface::Picture(const Placement& place, const Stretch& stretch, const QImage& image)
{
    const CRect target = stretch.mapping.Scale(stretch.target);
    const CRect from = stretch.from.Intersected(FromQt(image.rect()));
    if (from.IsEmpty() || target.IsEmpty())
        return;
    QImage part = image.copy(ToQt(from));
    if (CBitmap::IsBlackAndWhite(part))
        part = CBitmap::FromImage(part).ToImage();

    const double scaleX = target.Width() / (static_cast<double>(stretch.from.right) - stretch.from.left);
    const double scaleY = target.Height() / (static_cast<double>(stretch.from.bottom) - stretch.from.top);
    // When the source rectangle reaches past the image, only the matching share of the target is
    // drawn: 100 source columns over 200 pixels, with 80 of them in the image, fill 160.
    const QRectF area(target.left + (static_cast<double>(from.left) - stretch.from.left) * scaleX,
                      target.top + (static_cast<double>(from.top) - stretch.from.top) * scaleY, from.Width() * scaleX,
                      from.Height() * scaleY);
    Paint(place, [&] { m_painter.drawImage(area, part); });
}

} // namespace kvx::gdi
